// The hit test and the selection tool: picking, selecting with and without
// Shift (groups go together), the drag preview, and the move on release
// with snapping to the guides.
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "geometry/ModGeometry.h"
#include "model/LayerTable.h"
#include "platform/Cursors.h"
#include "platform/Outline.h"

#include <QPainter>

#include <set>

using namespace tool_code;

namespace {

// The hit test's pen: 5 px wide, so a segment counts within 2.5 px.
constexpr double kHitPenWidth = 5.0;
// End points count within 5 units (a 10 x 10 box, HitEndpoint).
constexpr double kEndpointReach = 5.0;
// A moved selection snaps to a guide closer than this many pixels.
constexpr float kSnapReach = 10.0f;

// A segment lies inside the hull of its four points, so a point farther
// than the reach from that box can neither touch its stroke nor its ends.
bool nearSegment(const BezierPoints& c, PointF q)
{
    float left = c[0].X, right = c[0].X, top = c[0].Y, bottom = c[0].Y;
    for (const PointF& p : c) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    return q.X > left - kEndpointReach && q.X < right + kEndpointReach && q.Y > top - kEndpointReach
           && q.Y < bottom + kEndpointReach;
}

} // namespace

int frmDocument::pickAt(PointF q)
{
    pickedPath = -1;
    pickedRegion = -1;
    pickedEdge = -1;
    nodeHit = 0;
    const qint32 layer = m_host.layerList().SelLayerID();
    const QPointF qp = q.toQPointF();
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = n - 1; i >= 0 && pickedPath < 0 && pickedRegion < 0; --i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.hidden || r.locked || r.layerId != layer)
            continue;
        if (!r.selected && r.kind != kTextRegion && r.kind != kImageRegion) {
            const int edges = std::min<int>(r.edgeCount, int(r.edges.size()));
            for (int e = 0; e < edges; ++e) {
                const int pi = r.edges[size_t(e)];
                if (!validPath(pi) || paths[size_t(pi)].deleted)
                    continue;
                const BezierPoints& c = paths[size_t(pi)].curve;
                if (!nearSegment(c, q))
                    continue;
                float ox = 0.0f, oy = 0.0f;
                const int end = HitEndpoint(c[0], c[3], q.X, q.Y, ox, oy);
                if (end != 0 || pointOnStroke(segmentPath(c), qp, kHitPenWidth)) {
                    pickedPath = pi;
                    pickedEdge = e;
                    nodeHit = end;
                    break;
                }
            }
            if (pickedPath >= 0)
                break;
        }
        if (r.outline.controlPointRect().contains(qp) && pointInFill(r.outline, qp))
            pickedRegion = i;
    }
    return pickedRegion;
}

int frmDocument::HitTest(PointF q)
{
    pickAt(q);
    const bool riper = toolCode == kRiper;
    QString cursor;
    if (pickedPath >= 0 && nodeHit != 0)
        cursor = riper ? QStringLiteral("RIPERDEL") : (toolCode == kSelection ? QStringLiteral("DECUES") : QString());
    else if (pickedPath >= 0)
        cursor = riper ? QStringLiteral("RIPERADD") : QStringLiteral("PATHTRANS");
    else if (riper)
        cursor = QStringLiteral("RIPER");
    if (!cursor.isEmpty())
        m_canvas->setCursor(resourceCursor(cursor));
    return pickedRegion;
}

// ---- press

void frmDocument::addSeledWithGroup(int regionIndex)
{
    if (!validRegion(regionIndex) || regions[size_t(regionIndex)].selected)
        return;
    appendSeledRegion(regionIndex);
    const RegionRecord& r = regions[size_t(regionIndex)];
    const int members = std::min<int>(r.groupCount, int(r.groupMembers.size()));
    for (int k = 0; k < members; ++k) {
        const int m = r.groupMembers[size_t(k)];
        if (validRegion(m) && !regions[size_t(m)].selected && !regions[size_t(m)].deleted)
            appendSeledRegion(m);
    }
}

void frmDocument::removeSeledWithGroup(int regionIndex)
{
    if (!validRegion(regionIndex))
        return;
    std::set<int> leaving{regionIndex};
    const RegionRecord& r = regions[size_t(regionIndex)];
    const int members = std::min<int>(r.groupCount, int(r.groupMembers.size()));
    for (int k = 0; k < members; ++k)
        leaving.insert(r.groupMembers[size_t(k)]);
    // The entries that stay close the gaps, in their order.
    int kept = 0;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int k = 0; k < n; ++k) {
        const int idx = seledRegionList[size_t(k)];
        if (leaving.count(idx)) {
            if (validRegion(idx))
                regions[size_t(idx)].selected = false;
            continue;
        }
        seledRegionList[size_t(kept++)] = idx;
    }
    seledRegionCount = kept;
}

// The picked region's colours are shown in the colours panel, which passes
// them on to the palette as a reload: selecting never restyles anything.
void frmDocument::showSelectionColors(const RegionRecord& r)
{
    Argb front = m_host.ColorFront(), back = m_host.ColorBack(), border = m_host.ColorBorder();
    if (r.kind == kLinearRegion) {
        front = r.fillColor2;
        back = r.fillColor;
    } else if (r.kind != kImageRegion) {
        back = r.fillColor;
    }
    const int first = r.edgeCount > 0 && !r.edges.empty() ? r.edges[0] : -1;
    if (validPath(first))
        border = paths[size_t(first)].color;
    m_host.pickColors(front, back, border);
}

void frmDocument::selectionPress(Qt::KeyboardModifiers mods)
{
    // The hover's hit test at the press point again: the same answer when
    // the pointer came here by moving, the right one when no move came.
    HitTest(pressPoint);
    const bool shiftOnly = (mods & Qt::ShiftModifier) && !(mods & (Qt::ControlModifier | Qt::AltModifier));
    if (shiftOnly) {
        if (pickedPath >= 0 && !paths[size_t(pickedPath)].selected)
            pickForEdit(pressPoint);
        if (pickedRegion >= 0) {
            if (!regions[size_t(pickedRegion)].selected) {
                addSeledWithGroup(pickedRegion);
            } else {
                removeSeledWithGroup(pickedRegion);
                pickedRegion = -1;
            }
        }
    } else {
        // A node already in the node selection drags the whole of it.
        const bool already = (pickedRegion >= 0 && regions[size_t(pickedRegion)].selected)
                             || (pickedPath >= 0 && paths[size_t(pickedPath)].selected)
                             || (pickedPath >= 0 && nodeHit != 0 && nodeListed(pickedPath, nodeHit));
        if (!already) {
            const int np = std::min<int>(pathCount, int(paths.size()));
            for (int i = 0; i < np; ++i)
                if (i != pickedPath)
                    paths[size_t(i)].selected = false;
            seledPathCount = 0;
            if (pickedPath >= 0)
                pickForEdit(pressPoint);
            const int nr = std::min<int>(regionCount, int(regions.size()));
            for (int i = 0; i < nr; ++i)
                if (i != pickedRegion)
                    regions[size_t(i)].selected = false;
            seledRegionCount = 0;
            if (pickedRegion >= 0) {
                regions[size_t(pickedRegion)].selected = false;
                addSeledWithGroup(pickedRegion);
                showSelectionColors(regions[size_t(pickedRegion)]);
            }
        }
    }
    if (pickedRegion >= 0) {
        const RegionRecord& r = regions[size_t(pickedRegion)];
        const int first = r.edgeCount > 0 && !r.edges.empty() ? r.edges[0] : -1;
        if (validPath(first))
            m_host.setLineWidthValue(paths[size_t(first)].width);
    }
    refreshSelectionEnabling();
}

// A press on a node lists the segments ending there, a press on a
// segment's stroke the segment itself.
void frmDocument::pickForEdit(PointF q)
{
    if (nodeHit != 0)
        SelectNodeAt(q.X, q.Y);
    else
        SelectSegmentForEdit(q.X, q.Y);
}

void frmDocument::refreshSelectionEnabling()
{
    // The commands and the options bar's line style strip follow the signal.
    emit commandStateChanged();
    m_host.setHideBorderTick(*this, GetHideBorder());
}

// ---- drag

void frmDocument::selectionDrag(QPainter& s)
{
    const bool picked = pickedRegion >= 0 || pickedPath >= 0;
    if (!picked) {
        DrawRubberBand(s);
        return;
    }
    const float dx = pointerPoint.X - pressPoint.X, dy = pointerPoint.Y - pressPoint.Y;
    if (dx == 0.0f && dy == 0.0f)
        return;
    nodeEditPreview(s);
    s.save();
    s.translate(dx, dy);
    s.setBrush(Qt::NoBrush);
    const QPen hatch(QBrush(Qt::black, Qt::Dense4Pattern), 1);
    const QPen black(Qt::black, 1);
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int k = 0; k < n; ++k) {
        const int idx = seledRegionList[size_t(k)];
        if (!validRegion(idx))
            continue;
        const RegionRecord& r = regions[size_t(idx)];
        if (r.kind == kTextRegion) {
            s.setPen(hatch);
            s.drawRect(ItemBounds(r.outline).toQRectF());
        } else {
            s.setPen(black);
            s.drawPath(r.outline);
        }
    }
    s.restore();
}

// ---- release

void frmDocument::selectionRelease()
{
    const float dx = pointerPoint.X - pressPoint.X, dy = pointerPoint.Y - pressPoint.Y;
    const bool moved = dx != 0.0f || dy != 0.0f;
    const bool picked = pickedRegion >= 0 || pickedPath >= 0;
    if (!moved) {
        // The node under the release joins the node selection (the
        // press's own entries are not listed again).
        if (nodeHit != 0 && pickedPath >= 0)
            SelectNodeAt(pointerPoint.X, pointerPoint.Y);
    } else if (!picked) {
        SeledRectPath();
        refreshSelectionEnabling();
    } else {
        float mx = dx, my = dy;
        if (alignVisible && !nudging)
            snapToGuides(mx, my);
        moveSelection(mx, my);
        TrackDrag();   // the node edit's commit, the button being up
    }
    RebuildSnapPoints();
    RefreshAndDraw();
}

// The frames the redraw puts round the selected regions (view
// coordinates), taken from the selection as it is now: a press that
// selected a region a moment ago has drawn no frame yet.
QRectF frmDocument::selectionFrameBounds() const
{
    QRectF bounds;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int k = 0; k < n; ++k) {
        const int idx = seledRegionList[size_t(k)];
        if (!validRegion(idx) || regions[size_t(idx)].deleted)
            continue;
        const RectF b = ItemBounds(regions[size_t(idx)].outline);
        const QRectF frame(b.X - 1.0, b.Y - 1.0, b.Width + 1.0, b.Height + 1.0);
        bounds = bounds.isNull() ? frame : bounds.united(frame);
    }
    return bounds;
}

// A side of the moved selection closer than 10 px to a guide lands on it:
// left before right (top before bottom); the last guide that matches wins.
void frmDocument::snapToGuides(float& dx, float& dy) const
{
    const QRectF b = selectionFrameBounds();
    if (b.isNull())
        return;
    const float left = float(b.left()) + dx, right = float(b.left() + b.width()) + dx;
    const float top = float(b.top()) + dy, bottom = float(b.top() + b.height()) + dy;
    float extraX = 0.0f, extraY = 0.0f;
    const int n = std::min<int>(alignLineCount, int(alignLines.size()));
    for (int i = 0; i < n; ++i) {
        const AlignLine& a = alignLines[size_t(i)];
        const float at = a.vertical ? a.x1 : a.y1;
        const float lo = a.vertical ? left : top, hi = a.vertical ? right : bottom;
        float& extra = a.vertical ? extraX : extraY;
        if (lo - at > -kSnapReach && lo - at < kSnapReach)
            extra = -(lo - at);
        else if (hi - at > -kSnapReach && hi - at < kSnapReach)
            extra = -(hi - at);
    }
    dx += extraX;
    dy += extraY;
}

void frmDocument::moveSelection(float dx, float dy)
{
    const QTransform shift = QTransform::fromTranslate(dx, dy);
    const auto movePoint = [dx, dy](PointF& p) {
        p.X += dx;
        p.Y += dy;
    };
    // A segment shared by two selected regions moves once.
    std::set<int> movedPaths;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int k = 0; k < n; ++k) {
        const int idx = seledRegionList[size_t(k)];
        if (!validRegion(idx) || regions[size_t(idx)].deleted)
            continue;
        RegionRecord& r = regions[size_t(idx)];
        if (r.kind == kTextRegion) {
            r.outline.translate(dx, dy);
            movePoint(r.gradientStart);
            movePoint(r.gradientEnd);
            r.brush.setTransform(r.brush.transform() * shift);
        } else if (r.kind == kImageRegion) {
            r.outline.translate(dx, dy);
            r.brush.setTransform(r.brush.transform() * shift);
            r.matrix = r.matrix * shift;
            r.imageRect = ItemBounds(r.outline);
        } else {
            const int edges = std::min<int>(r.edgeCount, int(r.edges.size()));
            for (int e = 0; e < edges; ++e) {
                const int pi = r.edges[size_t(e)];
                if (validPath(pi) && movedPaths.insert(pi).second)
                    for (PointF& p : paths[size_t(pi)].curve)
                        movePoint(p);
            }
            if (r.kind == kRadialRegion || r.kind == kLinearRegion) {
                movePoint(r.gradientStart);
                movePoint(r.gradientEnd);
            }
            if (r.kind == kPictureRegion)
                r.brush.setTransform(r.brush.transform() * shift);
            r.dirty = true;
        }
    }
}
