/*
 * Sizes and places the drop-down and its dialog button, paints the preview and the standard-colour
 * grid, shows the colour under the pointer in the preview and, on a left release over the grid,
 * hides and hands the preview to the panel's gridChosen. The button's left release hides the
 * drop-down instead and offers the preview to the system colour dialog, whose choice goes to
 * dialogChosen. Whenever the window is activated, focus returns to the active document.
 */
#include "colour/FrmColorStand.h"

#include "colour/ColorsHost.h"
#include "colour/ColourModel.h"
#include "colour/FrmColor.h"
#include "colour/PickSystemColour.h"
#include "controls/ToolbarImg.h"
#include "document/frmDocument.h"
#include "platform/Cursors.h"
#include "platform/Folders.h"
#include "platform/Look.h"

#include <QMouseEvent>
#include <QPainter>

using namespace colour_model;

namespace {

constexpr QColor kFrame(80, 80, 80);
constexpr QColor kOutline(128, 128, 128);
constexpr int kButtonStripLead = 8;
constexpr int kButtonStripTail = 2;
constexpr int kButtonStripHeight = 18;

} // namespace

FrmColorStand::FrmColorStand(FrmColor& panel, ColorsHost& host)
    : QWidget(&panel, Qt::Tool | Qt::FramelessWindowHint), m_panel(panel), m_host(host)
{
    // 181 x 144: the grid's top at 28, plus 11 rows of 10 px, plus a 6 px margin.
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    // Showing never activates it; if it is activated anyway, event() gives focus back to the
    // document.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_dialog = new ToolbarImg(this);
    m_dialog->setImagesFolder(host.folders().images());
    // No picture of its own: the strip draws its face and the caption.
    m_dialog->setButtonCaptions(QStringLiteral("More..."));
    m_dialog->setImageTips(QStringLiteral("More Colors..."));
    m_dialog->setImagePath(QStringLiteral("Colorbg.png"));
    m_dialog->Refreshs();
    m_dialog->EnabledID(0, true);
    // The strip starts its button 8 px in and centres it vertically (one
    // pixel low): 18 px high at y = 1 puts the button 3 px from the top,
    // and its end 5 px from the right edge, inside the frame.
    const int w = kButtonStripLead + 16 + QFontMetrics(m_dialog->captionFont()).horizontalAdvance(QStringLiteral("More..."))
                  + kButtonStripTail;
    // With a caption 40 px wide, w = 8 + 16 + 40 + 2 = 66 and x = 181 - 5 - 64 = 112, so the
    // strip, less its 2 px tail, ends 5 px from the right edge.
    m_dialog->setGeometry(kWidth - 5 - (w - kButtonStripTail), 1, w, kButtonStripHeight);
    connect(m_dialog, &ToolbarImg::released, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            openDialog();
    });
    // Starts hidden; dropAt and toggleAt show it.
    hide();
}

QRect FrmColorStand::gridRect()
{
    const int w = kGridColumns * kCell, h = kGridRows * kCell;
    // Centred across the window; the top is fixed under the preview and the button.
    return QRect((kWidth - w) / 2, kGridTop, w, h);
}

std::optional<QPoint> FrmColorStand::cellAt(QPoint p)
{
    const QRect g = gridRect();
    if (!g.contains(p))
        return std::nullopt;
    const int dx = p.x() - g.left(), dy = p.y() - g.top();
    // Offsets that are multiples of 10 are outline pixels: dx = 20 is the line between columns 1
    // and 2, while dx = 25 is in column 2.
    if (dx % kCell == 0 || dy % kCell == 0)
        return std::nullopt;   // the outline between cells
    return QPoint(dx / kCell, dy / kCell);   // (column, row)
}

QPoint FrmColorStand::cellCentre(int row, int column)
{
    return gridRect().topLeft() + QPoint(column * kCell + kCell / 2, row * kCell + kCell / 2);
}

void FrmColorStand::setColorValue(SysRgb c)
{
    // Only the low 24 bits are kept, so any alpha byte given is dropped.
    m_preview = c & 0xFFFFFFu;
    update(kPreview);
}

void FrmColorStand::dropAt(QPoint globalTopLeft, SysRgb colour)
{
    setColorValue(colour);
    move(globalTopLeft);
    // The dialog button is enabled again on each show.
    m_dialog->EnabledID(0, true);
    show();
    raise();
}

void FrmColorStand::toggleAt(QPoint globalTopLeft, SysRgb colour)
{
    if (isVisible())
        hide();
    else
        dropAt(globalTopLeft, colour);
}

void FrmColorStand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    p.setPen(kFrame);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(kPreview, sysToQColor(m_preview));
    p.setPen(kOutline);
    p.drawRect(kPreview.adjusted(-1, -1, 0, 0));
    const QRect g = gridRect();
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col)
            p.fillRect(QRect(g.left() + col * kCell, g.top() + row * kCell, kCell, kCell),
                       sysToQColor(standardColour(row, col)));
    // The outlines are drawn over the cells' first row and column, the same pixels cellAt reports
    // as no cell.
    for (int col = 0; col <= kGridColumns; ++col)
        p.drawLine(g.left() + col * kCell, g.top(), g.left() + col * kCell, g.top() + kGridRows * kCell);
    for (int row = 0; row <= kGridRows; ++row)
        p.drawLine(g.left(), g.top() + row * kCell, g.left() + kGridColumns * kCell, g.top() + row * kCell);
}

void FrmColorStand::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (gridRect().contains(p))
        setCursor(resourceCursor(QStringLiteral("PICK")));
    else
        unsetCursor();
    // Over an outline the preview keeps the last cell's colour.
    if (const std::optional<QPoint> cell = cellAt(p))
        setColorValue(standardColour(cell->y(), cell->x()));
}

void FrmColorStand::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Other buttons, and releases outside the grid, leave the drop-down open with nothing applied.
    if (event->button() != Qt::LeftButton || !gridRect().contains(p))
        return;
    // On an outline the preview from the last move is the colour applied.
    if (const std::optional<QPoint> cell = cellAt(p))
        setColorValue(standardColour(cell->y(), cell->x()));
    hide();
    m_panel.gridChosen(m_preview);
}

void FrmColorStand::openDialog()
{
    m_panel.Paint();
    hide();
    // When the dialog returns no colour, nothing reaches the panel.
    if (const std::optional<Argb> chosen = PickSystemColour(m_host.dialogs(), this, m_preview))
        m_panel.dialogChosen(*chosen);
}

// The drop-down never keeps the keyboard: the document gets it back.
bool FrmColorStand::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (frmDocument* doc = m_host.activeDocument()) {
            doc->activateWindow();
            doc->setFocus();
        }
    }
    return QWidget::event(event);
}
