#pragma once
// A row of image buttons with optional captions and separators (the button
// rows of the layers panel, the colours panel and the tool options bar).
//
// The owner sets the strip's properties (pictures, tips, captions, separators)
// and the "Images" folder the pictures come from. Every rebuild leaves all
// buttons disabled and not pressed; owners enable the buttons they offer.
// Owners read PressID() on `pressed` to know which button was meant.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <vector>

struct ImageButton {
    bool enabled = false;
    bool pressed = false;        // the toggled-down state
    bool separatorAfter = false;
    QString caption;
    QString tip;
    QImage image;                // null when the picture file is missing
};

class ToolbarImg : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarImg(QWidget* parent = nullptr);

    // The folder the ImagePath names are looked up in (without regard to case).
    void setImagesFolder(const QString& folder);
    QString imagesFolder() const { return m_imagesFolder; }

    QString ImagePath() const { return m_imagePath; }
    void setImagePath(const QString& names);
    // Stored only; the tips take effect at the next rebuild.
    QString ImageTips() const { return m_imageTips; }
    void setImageTips(const QString& tips);
    QString ButtonCaptions() const { return m_buttonCaptions; }
    void setButtonCaptions(const QString& captions);
    QString ButtonSplit() const { return m_buttonSplit; }
    void setButtonSplit(const QString& indexes);
    int ButtonSize() const { return m_buttonSize; }
    void setButtonSize(int pixels);
    int ButtonInterval() const { return m_buttonInterval; }
    void setButtonInterval(int pixels);

    void Refreshs();
    // Does not repaint: owners follow it with Refreshs() or another repaint.
    void EnabledID(int index, bool enabled);
    void PressDownID(int index, bool pressed);
    bool RpressDown(int index) const;
    int PressID() const { return m_pressId; }
    void GetIconHandle();

    int buttonCount() const { return int(m_buttons.size()); }
    const ImageButton& button(int index) const { return m_buttons.at(size_t(index)); }
    // The font captions are measured and drawn in: the strip's family at 7 pt.
    QFont captionFont() const;
    // Where a press raises the events; empty while no button is hovered.
    QRect hoverArea() const { return m_hoverArea; }

signals:
    // x: left edge of the hovered button; y: the pointer's y inside the hover area.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Cell {
        double left = 0;   // x0 of the button
        double top = 0;
        double width = 0;  // button cell plus caption
        QRect hoverRect;   // right and bottom edges excluded
    };
    std::vector<Cell> layoutCells() const;
    int hoveredAt(const std::vector<Cell>& cells, QPoint pointer) const;
    void showState(QPoint pointer, bool buttonDown);
    void leaveCheck();
    void drawButton(QPainter& p, const ImageButton& b, const Cell& c, bool hovered) const;
    void drawFace(QPainter& p, const Cell& c, int kind) const;

    std::vector<ImageButton> m_buttons;
    QString m_imagesFolder;
    QString m_imagePath, m_imageTips, m_buttonCaptions, m_buttonSplit;
    int m_buttonSize = 16;
    int m_buttonInterval = 10;
    int m_pressId = -1;
    float m_hoverLeft = 0;
    QPoint m_lastPointer{-100, 0};
    QPoint m_shownPointer{-100, 0};   // the pointer the last repaint was asked for
    bool m_shownDown = false;
    QRect m_hoverArea;
    int m_hoverButton = -1;           // the button the hover area belongs to
    QTimer m_leaveTimer;
};
