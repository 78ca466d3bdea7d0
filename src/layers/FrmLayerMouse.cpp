// Presses in the list (rows, eye, lock and link boxes, Shift marks) and
// dragging a row to another place.
#include "layers/FrmLayer.h"

#include "document/frmDocument.h"
#include "layers/LayersHost.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"

#include <QMouseEvent>
#include <exception>

namespace {

// Half-open, so a point on the line between two rows belongs to one row.
bool inArea(const QRectF& area, QPointF p)
{
    return p.x() >= area.left() && p.x() < area.right() && p.y() >= area.top() && p.y() < area.bottom();
}

} // namespace

void LayerList::mousePressEvent(QMouseEvent* event) { m_panel.listPressed(event); }
void LayerList::mouseMoveEvent(QMouseEvent* event) { m_panel.listMoved(event); }
void LayerList::mouseReleaseEvent(QMouseEvent* event) { m_panel.listReleased(event); }

void FrmLayer::listPressed(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    // A second press at the very point of the last one, with no movement in
    // between, is the same click again (a double-click's second half).
    if (m_pressPoint && *m_pressPoint == point && !m_moved)
        return;
    m_buttonDown = true;
    m_moved = false;
    m_lastPoint = point;
    try {
        hitPress(point, event->modifiers());
        afterPress();
    } catch (const std::exception& e) {
        m_host.dialogs().say(QStringLiteral("Layer Select: ") + QString::fromLocal8Bit(e.what()),
                             MsgIcon::Information, MsgButtons::Ok, this);
    }
}

// Steps 1 to 3 of a press: marks, the part hit, the toggles.
void FrmLayer::hitPress(QPointF point, Qt::KeyboardModifiers modifiers)
{
    // The colours panel's standard-colour drop-down closes here once it exists.
    if (modifiers != Qt::ShiftModifier)
        for (LayerRecord& r : m_layers)
            r.selected = false;
    m_pressPoint = point;
    m_pressHitRow = false;
    for (int i = 0; validIndex(i); ++i) {
        LayerRecord& r = m_layers[size_t(i)];
        int part = -1;
        if (inArea(r.hitAreas[3], point))
            part = kLinkPart;
        else if (inArea(r.hitAreas[2], point))
            part = kLockPart;
        else if (inArea(r.hitAreas[1], point))
            part = kEyePart;
        else if (inArea(r.hitAreas[0], point))
            part = kRowPart;
        if (part < 0)
            continue;
        m_pressPart = part;
        m_pressHitRow = true;
        m_everHit = true;
        m_selLayerIndex = i;
        r.selected = part != kLinkPart;
        if (part == kEyePart)
            r.hidden = !r.hidden;
        else if (part == kLockPart)
            r.locked = !r.locked;
        else if (part == kLinkPart)
            r.linked = !r.linked;
        // A box toggled: the next press at the same spot toggles again.
        if (part != kRowPart)
            m_pressPoint.reset();
        break;
    }
}

// Steps 4 to 6: the document learns the new list and selects by it.
void FrmLayer::afterPress()
{
    m_list->update();
    storeInDocument();
    frmDocument* doc = document();
    if (m_everHit && doc && validIndex(m_selLayerIndex)) {
        const LayerRecord& current = m_layers[size_t(m_selLayerIndex)];
        if (current.linked) {
            std::vector<qint16> ids;
            for (int i = 0; validIndex(i) && int(ids.size()) < kMaxLinks; ++i) {
                const LayerRecord& r = m_layers[size_t(i)];
                if (r.linked && !r.locked)
                    ids.push_back(qint16(r.layerId));
            }
            doc->LinkLayers(ids, int(ids.size()));
        } else if (m_pressPart != kRowPart) {
            doc->SeledLayer(current.layerId, current.hidden, current.locked);
        }
    }
    enableStrip();
}

void FrmLayer::listMoved(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (point != m_lastPoint)
        m_moved = true;
    m_lastPoint = point;
    if (!m_buttonDown || !(event->buttons() & Qt::LeftButton))
        return;
    if (m_pressHitRow && m_pressPart == kRowPart && m_pressPoint && point != *m_pressPoint) {
        m_list->setCursor(resourceCursor(QStringLiteral("LAYERDRAG")));
        m_list->update();
    }
}

void FrmLayer::listReleased(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_buttonDown)
        return;
    m_buttonDown = false;
    const QPointF point = event->position();
    if (m_moved && m_pressHitRow && m_pressPart == kRowPart && m_pressPoint) {
        if (const std::optional<int> target = dropTarget(point)) {
            reorderTo(*target, m_lastPoint.y() >= m_pressPoint->y());
            // The document's copy follows, so that switching documents keeps
            // the new order.
            storeInDocument();
        }
    }
    m_list->update();
    if (frmDocument* doc = document()) {
        doc->RefreshMouseIcon();
        if (m_everHit)
            doc->RefreshAndDraw();
    }
    m_list->unsetCursor();
}

// The row under the point that carries no mark; marked rows (the dragged
// row itself, Shift-marked rows) are no drop targets.
std::optional<int> FrmLayer::dropTarget(QPointF point) const
{
    for (int i = 0; validIndex(i); ++i) {
        const LayerRecord& r = m_layers[size_t(i)];
        if (!r.selected && inArea(r.hitAreas[0], point))
            return i;
    }
    return std::nullopt;
}

// The current layer sinks (towards index 0) or rises to `target` by
// exchanging places with its neighbour step by step.
void FrmLayer::reorderTo(int target, bool sink)
{
    int at = m_selLayerIndex;
    if (!validIndex(at))
        return;
    if (sink) {
        for (; at > target; --at)
            swapLayers(at, at - 1);
    } else {
        for (; at < target; ++at)
            swapLayers(at, at + 1);
    }
    m_selLayerIndex = at;
}
