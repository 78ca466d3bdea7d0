// Drawing the layer list.
#include "layers/FrmLayer.h"

#include "controls/PanelDrawing.h"
#include "platform/Look.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

const QColor kListBackground(250, 250, 250);
const QColor kCurrentRow = toQColor(argbFromBytes(150, 180, 190, 210));
const QColor kNameColor = toQColor(argbFromBytes(150, 0, 0, 0));
const QColor kDragMarkColor = toQColor(argbFromBytes(100, 0, 0, 0));
// Pictures of a state that is off (and of hidden layers) are drawn faint.
constexpr double kFaint = 55.0 / 255.0;

// Picture columns and the name box, in list pixels from the row's left.
constexpr double kSymbolX = 3, kEyeX = 25, kLockX = 48, kLinkX = 73;
// Every picture sits this far below its row's top.
constexpr double kPictureDown = 2;
// Moved down to each row's top; a name wider than the box is cut with an ellipsis.
const QRectF kNameBox(95, 3, 120, 12);

void drawPicture(QPainter& p, const QImage& picture, bool on, double x, double y)
{
    // Drawn at the picture's own size, fully opaque when on and at kFaint (about 0.22) when off.
    DrawImageAlpha(p, picture, on ? 1.0 : kFaint, x, y, picture.width(), picture.height());
}

} // namespace

void FrmLayer::Paint(QPainter& p, int listWidth, int rowHeight, bool dragMark) const
{
    p.fillRect(QRectF(0, 0, listWidth, m_list ? m_list->height() : 0), kListBackground);
    QFont nameFont(kPanelFont);
    nameFont.setPointSizeF(7);
    p.setFont(nameFont);
    // Metrics for the painter's own device, so the cut-off matches the drawn text.
    const QFontMetricsF metrics(nameFont, p.device());
    for (int i = 0; validIndex(i); ++i) {
        const LayerRecord& r = m_layers[size_t(i)];
        // Rows are drawn where hitAreas[0] lies, the same rectangle the presses test, so drawing
        // and hit testing agree.
        const QRectF row = r.hitAreas[0];
        const double top = row.top();
        p.fillRect(row, i == m_selLayerIndex ? kCurrentRow : kPanelColor);
        DrawEtchedLine(p, row.left(), row.bottom(), listWidth - 3, row.bottom(), 1, 1, 0, 0);
        // The layer symbol and the eye both follow the hidden flag, so a hidden layer shows both
        // faint.
        drawPicture(p, m_layerPicture, !r.hidden, kSymbolX, top + kPictureDown);
        drawPicture(p, m_eyePicture, !r.hidden, kEyeX, top + kPictureDown);
        drawPicture(p, m_lockPicture, r.locked, kLockX, top + kPictureDown);
        drawPicture(p, m_linkPicture, r.linked, kLinkX, top + kPictureDown);
        const QRectF nameBox = kNameBox.translated(0, top);
        p.setPen(kNameColor);
        p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   metrics.elidedText(r.name, Qt::ElideRight, nameBox.width()));
    }
    if (dragMark && validIndex(m_selLayerIndex)) {
        // The current row's size, 1 px inset, centred on the pointer.
        const QRectF row = m_layers[size_t(m_selLayerIndex)].hitAreas[0];
        // Centred on the last pointer position: with y 100 and a row height of 20, the top is 100
        // - 10 + 1 = 91 and the height 18.
        QRectF mark(row.left() + 1, m_lastPoint.y() - rowHeight / 2.0 + 1, row.width() - 2,
                    rowHeight - 2);
        p.setPen(QPen(kDragMarkColor, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The half-pixel shift puts the 1 px pen on pixel centres, so the dashes stay sharp.
        p.drawRect(mark.translated(0.5, 0.5));
    }
}

LayerList::LayerList(FrmLayer& panel, QWidget* parent) : QWidget(parent), m_panel(panel)
{
    // Moves arrive with no button down too, so m_moved and m_lastPoint stay current between
    // presses.
    setMouseTracking(true);
    // Paint fills the whole area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LayerList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The mark shows only while a press on a row's body has moved with the button still down.
    const bool dragging = m_panel.m_buttonDown && m_panel.m_pressHitRow
                          && m_panel.m_pressPart == FrmLayer::kRowPart && m_panel.m_moved;
    m_panel.Paint(p, width(), FrmLayer::kRowHeight, dragging);
}
