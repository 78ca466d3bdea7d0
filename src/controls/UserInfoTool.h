#pragma once
// The status bar along the bottom of the main window: the tool hint, the
// document name, a progress box, the pointer position and the zoom.

#include "platform/Colors.h"

#include <QImage>
#include <QWidget>

class QLabel;

class UserInfoTool : public QWidget {
    Q_OBJECT
public:
    explicit UserInfoTool(QWidget* parent = nullptr);

    // Loads "Infopos.png" and "Infozoom.png" from the folder and repaints.
    void setImagesFolder(const QString& folder);

    QString InfoToolCaption() const;
    void setInfoToolCaption(const QString& text);
    void setInfoProject(const QString& text);
    void setInfoPostion(const QString& text);
    void setInfoZoom(const QString& text);

    int Max() const { return m_max; }
    // 0 or less becomes 1.
    void setMax(int max);
    int Value() const { return m_value; }
    // Repaints the progress box only when its filled width changes.
    void setValue(int value);
    // System RGB: the empty and the filled part of the progress box.
    SysRgb BackColor() const { return m_backColor; }
    void setBackColor(SysRgb color);
    SysRgb ForeColor() const { return m_foreColor; }
    void setForeColor(SysRgb color);

    void Paint() { update(); }

    QLabel* LabTool() const { return m_labTool; }
    QLabel* LabProject() const { return m_labProject; }
    QLabel* LabPostion() const { return m_labPostion; }
    QLabel* LabZoom() const { return m_labZoom; }
    QWidget* Progress() const { return m_progress; }
    // Pixels of the progress box painted in ForeColor.
    int filledWidth() const { return m_filled; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ProgressBox;
    void PaintSplit(QPainter& p, int x) const;
    // The zoom label's width: its longest text fits.
    int zoomFieldWidth() const;
    void paintProgress(QPainter& p) const;
    // Recomputes the filled width; true when it changed.
    bool recomputeFilled();

    QLabel* m_labTool = nullptr;
    QLabel* m_labProject = nullptr;
    QLabel* m_labPostion = nullptr;
    QLabel* m_labZoom = nullptr;
    QWidget* m_progress = nullptr;
    QImage m_infoPos, m_infoZoom;
    int m_max = 100;
    int m_value = 0;
    int m_filled = 0;
    SysRgb m_backColor = sysRgb(236, 233, 216);
    SysRgb m_foreColor = 0;
};
