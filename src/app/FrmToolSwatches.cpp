// The tool palette's swatch area: the back and the border colour, the
// press that picks the colours panel's slot and places the standard-colour
// drop-down, and the colour update from the colours panel.
#include "app/FrmTool.h"

#include "app/Workspace.h"
#include "colour/FrmColorStand.h"
#include "controls/PanelDrawing.h"
#include "document/ToolCodes.h"
#include "document/frmDocument.h"
#include "platform/Look.h"

#include <QPainter>

using namespace tool_code;

namespace {

constexpr Argb kFramePen = 0x64000000u;        // black at alpha 100
constexpr Argb kWhite = 0xFFFFFFFFu;

int swatchTop(int k)
{
    return 23 + 30 * k;
}

} // namespace

QRect FrmTool::swatchRect(int k) const
{
    return QRect(m_swatchArea->width() / 2, swatchTop(k) - 2, 20, 16);
}

void FrmTool::DrawSwatches(std::optional<QPoint> press)
{
    for (int k = 0; k < 2; ++k)
        if (press && m_leftDown && swatchRect(k).contains(*press))
            m_activeSwatch = k;
    m_swatchArea->update();
}

void FrmTool::paintSwatches(QPainter& p)
{
    const int w = m_swatchArea->width();
    p.fillRect(m_swatchArea->rect(), kPanelColor);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Argb colors[2] = {m_back, m_border};
    for (int k = 0; k < 2; ++k) {
        const int t = swatchTop(k);
        if (k == m_activeSwatch)
            FillRoundGradientRect(p, 0, 0, 20, 5, t - 5, w - 18, 24, 2, 2, kWhite, kWhite, false, 1, kFramePen);
        const QRectF box(w / 2 + 2, t, 20, 16);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        if (!m_checker.isNull())
            p.fillRect(box, QBrush(m_checker));
        p.fillRect(box, toQColor(colors[k]));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(toQColor(0x96000000u), 1));   // black at alpha 150
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(box.adjusted(1, 1, -2, -2));
        p.restore();
        p.drawImage(QRect(10, t - 2, 16, 16), m_swatchImages[size_t(k)]);
    }
    DrawEtchedLine(p, 0, 5, w, 5, 1, 1, 0, 0);
}

QPoint FrmTool::dropDownPos(int k) const
{
    const int left = x() + 10;
    if (k == 0)
        return QPoint(left, y() + m_swatchArea->y() + 70);
    return QPoint(left, y() + m_swatchArea->y() + m_swatchArea->height() + 7);
}

// The colours panel takes the swatch's slot (and shows it in its sliders);
// the left button opens or closes its drop-down below the swatch, any other
// button closes it.
void FrmTool::swatchPressed(QPoint point, Qt::MouseButton button)
{
    m_leftDown = button == Qt::LeftButton;
    DrawSwatches(point);
    FrmColor& panel = m_ws.colors();
    panel.setColorType(activeSlot());
    FrmColorStand& stand = panel.stand();
    if (m_leftDown)
        stand.toggleAt(dropDownPos(m_activeSwatch), rgbFromArgb(m_activeSwatch == 0 ? m_back : m_border));
    else
        stand.hide();
}

void FrmTool::swatchReleased()
{
    m_leftDown = false;
    DrawSwatches();
}

void FrmTool::GetColor(Argb front, Argb back, Argb border, int slot, bool dontRefresh)
{
    m_front = front;
    m_back = back;
    m_border = border;
    DrawSwatches();
    if (dontRefresh)
        return;
    frmDocument* doc = m_ws.activeDocument();
    if (!doc)
        return;
    if (m_tool == kSelection) {
        restyleSelection(*doc, slot);
    } else if (m_tool == kText) {
        doc->SetFontColor(front);
    }
}

// The selected regions take the new fill and border colours, in one redraw
// and so one undo step. With no region selected nothing changes, and a
// redraw would only record an empty step.
void FrmTool::restyleSelection(frmDocument& doc, int slot)
{
    if (doc.SeledRegions() <= 0)
        return;
    doc.SetRegionColor(alphaOf(m_back), redOf(m_back), greenOf(m_back), blueOf(m_back), alphaOf(m_front),
                       redOf(m_front), greenOf(m_front), blueOf(m_front), slot);
    doc.SetPathColor(alphaOf(m_border), redOf(m_border), greenOf(m_border), blueOf(m_border));
    doc.RefreshAndDraw();
}
