#pragma once
// The two-tab strip ("Layers", "Symbols") at the top of the layers panel.
// Tabs are rounded-top outlines standing on a grey line along the bottom row;
// the selected tab sits 1 px lower so that it joins the page below.

#include <QPainterPath>
#include <QRectF>
#include <QWidget>
#include <vector>

class UserTabstrip : public QWidget {
    Q_OBJECT
public:
    explicit UserTabstrip(QWidget* parent = nullptr);

    int TabWidth() const { return m_tabWidth; }
    void setTabWidth(int pixels) { m_tabWidth = pixels; }
    int TabHeight() const { return m_tabHeight; }
    void setTabHeight(int pixels) { m_tabHeight = pixels; }
    int TabCount() const { return m_tabCount; }
    void setTabCount(int count) { m_tabCount = std::max(0, count); }
    int SelectedTab() const { return m_selectedTab; }

    // Builds the tabs from the properties and paints them; owners call it
    // once their window is laid out, and again after changing a property.
    void Refreshs();

    // A tab's outline in the program's pixel convention (whole numbers are
    // pixel centres); used for drawing and hit tests.
    QPainterPath tabOutline(int index) const { return m_tabs.at(size_t(index)).outline; }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Tab {
        QString caption;
        QPainterPath outline;
        QRectF captionRect;
    };
    int m_tabWidth = 50;
    int m_tabHeight = 16;
    int m_tabCount = 2;
    int m_selectedTab = 0;
    bool m_mouseDown = false;
    std::vector<Tab> m_tabs;
};
