// Node editing with the selection tool: picking a node (every segment of the
// current layer that ends there) or a segment, the drag preview, the commit
// at the release, and turning a segment straight. The arithmetic of a drag
// is the headless NodeEdit core; here it meets the document's records.
#include "document/frmDocument.h"

#include "document/ToolCodes.h"
#include "geometry/ModFunctions.h"
#include "model/LayerTable.h"
#include "tools/NodeEdit.h"

#include <QPainter>

#include <algorithm>

using namespace tool_code;

namespace {

// Markers round the dragged node's segment ends, 6 x 6 px.
constexpr double kMarkSide = 6.0;

void storeEntry(std::vector<SeledPathEntry>& list, int slot, const SeledPathEntry& e)
{
    if (slot < int(list.size()))
        list[size_t(slot)] = e;
    else
        list.push_back(e);
}

// Whether both controls lie on the segment's own stroke. A control on its
// anchor (as the tools make straight segments) counts as on it, though the
// flat-capped stroke's edge runs exactly through it.
bool controlsOnCurve(const BezierPoints& c, const QPen& pen)
{
    const QPainterPath outline = segmentOutline(c);
    const auto on = [&](PointF q) {
        return PointsEqual(q, c[0]) || PointsEqual(q, c[3]) || BothPointsOnOutline(outline, q, q, pen);
    };
    return on(c[1]) && on(c[2]);
}

} // namespace

// ---- shared with path cutting

bool frmDocument::liveRegion(int index) const
{
    return validRegion(index) && !regions[size_t(index)].deleted;
}

std::vector<int> frmDocument::liveRegionsUsing(const std::vector<int>& pathIndexes) const
{
    std::vector<char> wanted(size_t(std::max(pathCount, 0)), 0);
    for (int p : pathIndexes)
        if (validPath(p))
            wanted[size_t(p)] = 1;
    std::vector<int> out;
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = 0; i < n; ++i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.deleted)
            continue;
        const int edges = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
        for (int e = 0; e < edges; ++e) {
            const int p = r.edges[size_t(e)];
            if (validPath(p) && wanted[size_t(p)]) {
                out.push_back(i);
                break;
            }
        }
    }
    return out;
}

bool frmDocument::pathUsedByOtherRegion(int pathIndex, int regionIndex) const
{
    for (int i : liveRegionsUsing({pathIndex}))
        if (i != regionIndex)
            return true;
    return false;
}

// An edit may leave a region with too little outline to chain (all its
// edges collapsed, or one left): rather than keep an invisible region that a
// rubber band could still select, it is deleted, with the segments no other
// region uses.
void frmDocument::settleEditedRegions(const std::vector<int>& regionIndexes)
{
    for (int i : regionIndexes) {
        if (!liveRegion(i))
            continue;
        RegionRecord& r = regions[size_t(i)];
        r.dirty = true;
        if (r.kind == kTextRegion || r.kind == kImageRegion)
            continue;
        const std::vector<qint32> before(r.edges.begin(),
                                         r.edges.begin() + std::clamp<int>(r.edgeCount, 0, int(r.edges.size())));
        rebuildOutline(r);
        if (r.edgeCount > 0)
            continue;
        DeleteRegionSlot(i);
        int kept = 0;
        const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
        for (int k = 0; k < n; ++k)
            if (seledRegionList[size_t(k)] != i)
                seledRegionList[size_t(kept++)] = seledRegionList[size_t(k)];
        seledRegionCount = kept;
        for (int p : before)
            if (validPath(p) && !pathUsedByOtherRegion(p, i))
                DeletePathSlot(p);
    }
}

// ---- picking

void frmDocument::SelectSegmentForEdit(float x, float y)
{
    if (!validPath(pickedPath) || paths[size_t(pickedPath)].deleted || seledPathCount >= kSlotCapacity)
        return;
    const int n = std::min<int>(seledPathCount, int(seledPathList.size()));
    for (int k = 0; k < n; ++k)
        if (seledPathList[size_t(k)].pathIndex == pickedPath)
            return;
    PathRecord& path = paths[size_t(pickedPath)];
    SeledPathEntry e;
    e.pathIndex = pickedPath;
    e.points = path.curve;
    const PointF q(x, y);
    if (path.selected)
        e.editState = kEditWithSelection;
    else
        e.editState = PointDistance(q, path.curve[0]) < PointDistance(q, path.curve[3]) ? kEditBodyNearStart
                                                                                        : kEditBodyNearEnd;
    path.fromPen = true;
    storeEntry(seledPathList, n, e);
    seledPathCount = n + 1;
}

// The segments a node drag may move: the edges of the current layer's
// vector regions that are in use, shown and not locked. An invisible closing
// segment carries layer 0 but belongs to its region's layer: a node it
// shares moves it too.
std::vector<char> frmDocument::editablePaths(qint32 layerId) const
{
    std::vector<char> editable(size_t(std::max(pathCount, 0)), 0);
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = 0; i < n; ++i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.hidden || r.locked || r.layerId != layerId || r.kind == kTextRegion
            || r.kind == kImageRegion)
            continue;
        const int edges = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
        for (int e = 0; e < edges; ++e)
            if (validPath(r.edges[size_t(e)]))
                editable[size_t(r.edges[size_t(e)])] = 1;
    }
    return editable;
}

std::optional<PointF> frmDocument::nodeUnder(PointF q, qint32 layerId) const
{
    std::optional<PointF> best;
    int32_t bestDistance = 0;
    const int n = std::min<int>(snapCount, int(snapPoints.size()));
    for (int i = 0; i < n; ++i) {
        const SnapPoint& s = snapPoints[size_t(i)];
        const PointF node(s.X, s.Y);
        if (s.layerId != layerId || !PointInBox(q, node, kNodeSnapBox, kNodeSnapBox))
            continue;
        const int32_t d = PointDistanceInt(node, q);
        if (!best || d < bestDistance) {
            best = node;
            bestDistance = d;
        }
    }
    return best;
}

void frmDocument::SelectNodeAt(float x, float y)
{
    const qint32 layer = m_host.layerList().SelLayerID();
    const std::optional<PointF> node = nodeUnder(PointF(x, y), layer);
    if (!node)
        return;
    const std::vector<char> editable = editablePaths(layer);
    const qint32 state = nodeHit == 2 ? kEditNodeAtStart : kEditNodeAtEnd;
    const QPen hitPen(Qt::black, 1);
    const int np = std::min<int>(pathCount, int(paths.size()));
    for (int i = 0; i < np; ++i) {
        PathRecord& path = paths[size_t(i)];
        if (!editable[size_t(i)] || path.deleted || path.saveFlag != 0)
            continue;
        const bool atStart = PointsEqual(path.curve[0], *node), atEnd = PointsEqual(path.curve[3], *node);
        if (!atStart && !atEnd)
            continue;
        const qint16 end = atStart && atEnd ? kBothEnds : (atStart ? kNodeIsStart : kNodeIsEnd);
        const qint32 straight = controlsOnCurve(path.curve, hitPen) ? 1 : 0;
        // A segment is listed once: picked again at its other end it moves
        // as a whole; picked for its body first, it now follows the node.
        const int n = std::min<int>(seledPathCount, int(seledPathList.size()));
        auto listed = std::find_if(seledPathList.begin(), seledPathList.begin() + n,
                                   [i](const SeledPathEntry& e) { return e.pathIndex == i; });
        if (listed != seledPathList.begin() + n) {
            if (isNodeDragState(listed->editState) && listed->whichEnd != end)
                listed->whichEnd = kBothEnds;
            else if (listed->editState == kEditBodyNearStart || listed->editState == kEditBodyNearEnd) {
                listed->whichEnd = end;
                listed->editState = state;
                listed->straight = straight;
            }
            continue;
        }
        if (n >= kSlotCapacity)
            break;
        SeledPathEntry e;
        e.pathIndex = i;
        e.points = path.curve;
        e.whichEnd = end;
        e.straight = straight;
        e.editState = state;
        path.fromPen = true;
        storeEntry(seledPathList, n, e);
        seledPathCount = n + 1;
    }
}

bool frmDocument::nodeListed(int pathIndex, int hit) const
{
    const qint16 end = hit == 2 ? kNodeIsStart : kNodeIsEnd;
    const int n = std::min<int>(seledPathCount, int(seledPathList.size()));
    for (int k = 0; k < n; ++k) {
        const SeledPathEntry& e = seledPathList[size_t(k)];
        if (e.pathIndex == pathIndex && isNodeDragState(e.editState)
            && (e.whichEnd == end || e.whichEnd == kBothEnds))
            return true;
    }
    return false;
}

bool frmDocument::nodeEditUnderway() const
{
    return seledPathCount > 0 && !seledPathList.empty() && isNodeEditState(seledPathList[0].editState);
}

// ---- drag and release

void frmDocument::TrackDrag()
{
    switch (toolCode) {
    case kRectangle:
    case kEllipse:
        if (pressActive)
            shapeTrackMove(pressShift != 0);
        else
            shapeTrackRelease(pressShift != 0);
        break;
    case kSelection:
        if (pressActive)
            drawFeedbackFrame([this](QPainter& s) { selectionDrag(s); });
        else
            nodeEditCommit();
        break;
    default:
        break;
    }
}

std::vector<SeledPathEntry> frmDocument::currentNodeEdit() const
{
    const int n = std::clamp<int>(seledPathCount, 0, int(seledPathList.size()));
    const int snaps = std::clamp<int>(snapCount, 0, int(snapPoints.size()));
    return nodeEditList(std::span<const SeledPathEntry>(seledPathList.data(), size_t(n)),
                        nodeDragOffset(pressPoint, pointerPoint),
                        std::span<const SnapPoint>(snapPoints.data(), size_t(snaps)),
                        m_host.layerList().SelLayerID());
}

void frmDocument::nodeEditPreview(QPainter& s)
{
    if (!nodeEditUnderway() || (pointerPoint.X == pressPoint.X && pointerPoint.Y == pressPoint.Y))
        return;
    nodeEditEntries = currentNodeEdit();
    s.save();
    s.setBrush(Qt::NoBrush);
    s.setPen(QPen(Qt::black, 1));
    const bool nodeDrag = nodeHit == 2 || nodeHit == 3;
    for (const SeledPathEntry& w : nodeEditEntries) {
        if (!isNodeEditState(w.editState) || collapsedSegment(w.points))
            continue;
        s.drawPath(segmentPath(w.points));
        if (nodeDrag)
            for (const PointF& p : {w.points[3], w.points[0]})
                s.drawEllipse(QRectF(p.X - kMarkSide / 2, p.Y - kMarkSide / 2, kMarkSide, kMarkSide));
    }
    s.restore();
}

void frmDocument::nodeEditCommit()
{
    // Arrow keys move the selected regions only; a drag within the dead
    // zone changes nothing.
    if (nudging || !nodeEditUnderway())
        return;
    const PointF d = nodeDragOffset(pressPoint, pointerPoint);
    if (d.X == 0.0f && d.Y == 0.0f)
        return;
    nodeEditEntries = currentNodeEdit();
    std::vector<int> touched;
    int kept = 0;
    for (SeledPathEntry& w : nodeEditEntries) {
        if (isNodeEditState(w.editState) && validPath(w.pathIndex)) {
            PathRecord& path = paths[size_t(w.pathIndex)];
            path.deleted = collapsedSegment(w.points);
            if (!path.deleted && w.straight == 1 && isNodeDragState(w.editState))
                w.points = straightSegment(w.points[0], w.points[3]);
            path.curve = w.points;
            touched.push_back(w.pathIndex);
            if (path.deleted) {
                path.selected = false;
                continue;   // a collapsed segment leaves the node selection
            }
        }
        seledPathList[size_t(kept++)] = w;
    }
    seledPathCount = kept;
    settleEditedRegions(liveRegionsUsing(touched));
}

// ---- straight line

void frmDocument::ToStraightLine()
{
    if (!validPath(pickedPath) || paths[size_t(pickedPath)].deleted)
        return;
    PathRecord& path = paths[size_t(pickedPath)];
    path.curve = straightSegment(path.curve[0], path.curve[3]);
    // A node selection holding the segment starts from its new shape.
    const int n = std::min<int>(seledPathCount, int(seledPathList.size()));
    for (int k = 0; k < n; ++k)
        if (seledPathList[size_t(k)].pathIndex == pickedPath)
            seledPathList[size_t(k)].points = path.curve;
    for (int i : liveRegionsUsing({pickedPath}))
        regions[size_t(i)].dirty = true;
    RefreshAndDraw();
}
