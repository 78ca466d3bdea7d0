#pragma once
// The standard-colour drop-down of the colours panel: a borderless window
// with a 1 px frame, a preview box at the top left, the button that opens
// the system colour dialog at the top right, and the grid of 17 x 11
// standard colours in 10 x 10 px cells, centred. Moving over a cell shows
// its colour in the preview (the cells' outlines show none); releasing the
// left button over the grid applies the preview, opaque, to the panel's
// active slot.

#include "platform/Colors.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

class ColorsHost;
class FrmColor;
class ToolbarImg;

class FrmColorStand : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 10;
    static constexpr int kWidth = 181;
    static constexpr int kGridTop = 28;
    static constexpr int kHeight = kGridTop + 11 * kCell + 6;
    static constexpr QRect kPreview{5, 5, 40, 17};

    FrmColorStand(FrmColor& panel, ColorsHost& host);

    // The preview box's colour, system RGB.
    SysRgb ColorValue() const { return m_preview; }
    void setColorValue(SysRgb c);

    // Shows the drop-down with its top-left at a screen point and `colour`
    // in the preview; toggle() shows it there when hidden and hides it when
    // shown.
    void dropAt(QPoint globalTopLeft, SysRgb colour);
    void toggleAt(QPoint globalTopLeft, SysRgb colour);

    ToolbarImg* dialogButton() const { return m_dialog; }
    // The grid's place in the window, and the cell under a point (none on
    // an outline or outside).
    static QRect gridRect();
    static std::optional<QPoint> cellAt(QPoint p);
    // The centre of a cell (row, column from 0), window pixels.
    static QPoint cellCentre(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void openDialog();

    FrmColor& m_panel;
    ColorsHost& m_host;
    SysRgb m_preview = 0;
    ToolbarImg* m_dialog = nullptr;
};
