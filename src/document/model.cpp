// The document's items: slots, edge chains, regions made from paths, snap
// points and tombstones.
#include "document/frmDocument.h"

#include "document/EdgeChain.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"
#include "tools/NodeEdit.h"

#include <algorithm>
#include <cmath>

namespace {

// Stores `value` at `slot`, reusing a stale record above the count.
template <class T>
void storeAt(std::vector<T>& v, int slot, const T& value)
{
    // The vector may still hold stale records past the live count; a slot inside it is overwritten
    // in place, otherwise the vector grows by one.
    if (slot < int(v.size()))
        v[size_t(slot)] = value;
    else
        v.push_back(value);
}

// Swaps the anchors and the two controls, so the same cubic is traced from its old end back to its
// old start.
BezierPoints reversed(const BezierPoints& c)
{
    return {c[3], c[2], c[1], c[0]};
}

} // namespace

// Slots are handed out in order from pathCount: with three paths the record lands in slot 3, the
// count becomes 4 and 3 is returned. It returns nullopt at kSlotCapacity, so a caller that
// dereferences the result must have checked the capacity first.
std::optional<int> frmDocument::addPath(const PathRecord& path)
{
    if (pathCount >= kSlotCapacity)
        return std::nullopt;
    const int slot = pathCount;
    storeAt(paths, slot, path);
    ++pathCount;
    return slot;
}

std::optional<int> frmDocument::addRegion(const RegionRecord& region)
{
    if (regionCount >= kSlotCapacity)
        return std::nullopt;
    const int slot = regionCount;
    storeAt(regions, slot, region);
    ++regionCount;
    return slot;
}

// The entry keeps a copy of the curve, so a later drag can compute the new shape from where the
// segment started.
bool frmDocument::appendSeledPath(int pathIndex)
{
    if (!validPath(pathIndex) || seledPathCount >= kSlotCapacity)
        return false;
    PathRecord& p = paths[size_t(pathIndex)];
    SeledPathEntry e;
    e.pathIndex = pathIndex;
    e.points = p.curve;
    // Selected with the items, not picked for a node edit: a drag moves it
    // with the regions and the node edit's commit leaves it alone.
    e.editState = kEditWithSelection;
    storeAt(seledPathList, seledPathCount, e);
    ++seledPathCount;
    p.selected = true;
    return true;
}

bool frmDocument::appendSeledRegion(int regionIndex)
{
    if (!validRegion(regionIndex) || seledRegionCount >= kSlotCapacity)
        return false;
    storeAt(seledRegionList, seledRegionCount, qint32(regionIndex));
    ++seledRegionCount;
    regions[size_t(regionIndex)].selected = true;
    return true;
}

// The resize drops stale edges beyond edgeCount (a negative count counts as zero) before
// appending. With noAdd the edge is only recorded and the outline is left unchanged.
void frmDocument::AppendEdge(RegionRecord& region, int pathIndex, bool noAdd)
{
    if (!validPath(pathIndex))
        return;
    region.edges.resize(size_t(std::max(region.edgeCount, 0)));
    region.edges.push_back(pathIndex);
    region.edgeCount = qint32(region.edges.size());
    PathRecord& p = paths[size_t(pathIndex)];
    p.isEdge = true;
    if (noAdd)
        return;
    // If the outline ends at (10,0) and this segment starts at (12,0), a straight line to (12,0)
    // is added before the cubic.
    const QPointF start = p.curve[0].toQPointF();
    if (region.outline.elementCount() == 0)
        region.outline.moveTo(start);
    else if (region.outline.currentPosition() != start)
        region.outline.lineTo(start);
    region.outline.cubicTo(p.curve[1].toQPointF(), p.curve[2].toQPointF(), p.curve[3].toQPointF());
}

namespace {

// Reverses the segments the plan turns round and makes one closed figure
// per chain in the region's new outline.
void applyPlan(frmDocument& doc, const ChainPlan& plan, RegionRecord& region)
{
    // The old outline is discarded. OddEvenFill makes a chain nested inside another one draw as a
    // hole.
    region.outline = QPainterPath();
    region.outline.setFillRule(Qt::OddEvenFill);
    for (const std::vector<ChainStep>& chain : plan.chains) {
        // The stored curves are turned round before the outline is drawn, so each path record runs
        // in the same direction as its chain.
        for (const ChainStep& step : chain)
            if (step.reversed) {
                PathRecord& p = doc.paths[size_t(step.pathIndex)];
                p.curve = reversed(p.curve);
            }
        // Each chain starts its own subpath at the start of its first step, read after any
        // reversal.
        region.outline.moveTo(doc.paths[size_t(chain.front().pathIndex)].curve[0].toQPointF());
        for (const ChainStep& step : chain)
            doc.AppendEdge(region, step.pathIndex);
        region.outline.closeSubpath();
    }
}

} // namespace

// On return, candidates holds only the paths the plan left over, and first and last hold the ends
// the plan reports. The result says whether the chains closed.
bool frmDocument::ChainEdges(std::vector<int>& candidates, RegionRecord& region, PointF& first,
                             PointF& last)
{
    const ChainPlan plan = planEdgeChains(candidates, paths, pathCount);
    applyPlan(*this, plan, region);
    candidates = plan.leftover;
    first = plan.first;
    last = plan.last;
    return plan.closed;
}

void frmDocument::CreateRegion()
{
    if (seledPathCount <= 0)
        return;
    std::vector<int> candidates;
    // The count is bounded by the list size as well, since the list may be shorter than the count
    // says.
    const int n = std::min<int>(seledPathCount, int(seledPathList.size()));
    for (int i = 0; i < n; ++i)
        candidates.push_back(seledPathList[size_t(i)].pathIndex);

    // Plan first: a refused region must leave every segment as it was.
    const ChainPlan plan = planEdgeChains(candidates, paths, pathCount);
    if (plan.chains.empty())
        return;   // nothing usable was selected
    // An open plan needs one more path, the closing segment, so the path capacity is checked too.
    const bool needsClosing = !plan.closed;
    if (regionCount >= kSlotCapacity || (needsClosing && pathCount >= kSlotCapacity)) {
        // The message opens with the arrays' upper bound, as every report of
        // this operation does.
        m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                                 + QStringLiteral(" The document is full: it has no room for another item."),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }

    RegionRecord region;
    region.layerId = m_host.layerList().SelLayerID();
    applyPlan(*this, plan, region);

    const float width = m_host.toolOptions().lineWidth;
    if (needsClosing) {
        // Invisible: alpha 1 tells the colour and dash commands to leave it be.
        // The figure's own closing line already draws it, so the outline is
        // not extended.
        PathRecord closing;
        // A straight segment from the last end back to the first, with the controls on the
        // anchors: last (40,10) and first (0,0) give {(40,10),(40,10),(0,0),(0,0)}.
        closing.curve = {plan.last, plan.last, plan.first, plan.first};
        // Keeps the RGB of the front colour and replaces the top byte with the alpha.
        closing.color = (m_host.ColorFront() & 0x00FFFFFFu) | (Argb(kInvisibleAlpha) << 24);
        closing.dashStyle = dashStyleOfLineStyle(m_host.toolOptions().lineStyle);
        closing.width = width;
        closing.pen = makeSegmentPen(closing.color, closing.width, closing.dashStyle);
        // This cannot be nullopt: the check above already returned when pathCount had reached
        // kSlotCapacity.
        const int slot = *addPath(closing);
        AppendEdge(region, slot, true);
    }
    region.kind = kSolidRegion;
    // The line width is rounded to the nearest integer, so 1.6 becomes 2; NaN or an infinite width
    // gives 0.
    region.borderWidth = std::isfinite(width) ? qint32(std::lrint(width)) : 0;
    addRegion(region);
}

// Lists both ends of each path that is not deleted, not hidden and not a text border. Three paths
// with one hidden give four snap points.
void frmDocument::RebuildSnapPoints()
{
    snapPoints.clear();
    snapCount = 0;
    const int n = std::min<int>(pathCount, int(paths.size()));
    snapPoints.reserve(size_t(2 * n));
    // The flags are sized by pathCount, and n never exceeds it, so every index used here fits.
    const std::vector<bool> textBorders = textBorderPaths();
    for (int i = 0; i < n; ++i) {
        const PathRecord& p = paths[size_t(i)];
        if (p.deleted || p.hidden || textBorders[size_t(i)])
            continue;
        for (const PointF& q : {p.curve[0], p.curve[3]}) {
            SnapPoint s;
            s.X = q.X;
            s.Y = q.Y;
            s.layerId = p.layerId;
            snapPoints.push_back(s);
        }
    }
    snapCount = qint32(snapPoints.size());   // at most 2 * kSlotCapacity
}

std::vector<bool> frmDocument::textBorderPaths() const
{
    std::vector<bool> flags(size_t(std::max(pathCount, 0)), false);
    // The loop runs until the first index that validRegion rejects.
    for (int i = 0; validRegion(i); ++i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.kind != kTextRegion)
            continue;
        for (qint32 e : r.edges)
            if (validPath(e))
                flags[size_t(e)] = true;
    }
    return flags;
}

// Only a tombstone: the slot and the counts stay, so the indexes held by edge lists and selection
// lists keep pointing at the same records.
void frmDocument::DeleteRegionSlot(int index)
{
    if (!validRegion(index))
        return;
    RegionRecord& r = regions[size_t(index)];
    r.selected = false;
    r.deleted = true;
    r.outline = QPainterPath();
    r.brush = QBrush();
    r.matrix = QTransform();
}

void frmDocument::DeletePathSlot(int index)
{
    if (!validPath(index))
        return;
    PathRecord& p = paths[size_t(index)];
    p.deleted = true;
    p.selected = false;
}

// Only the top byte of the ARGB value changes: alpha 0x80 turns 0xFF112233 into 0x80112233. The
// pen is updated too, so drawing follows the record.
void frmDocument::SetPathAlpha(int index, quint8 alpha)
{
    if (!validPath(index))
        return;
    PathRecord& p = paths[size_t(index)];
    p.color = (p.color & 0x00FFFFFFu) | (Argb(alpha) << 24);
    p.pen.setColor(toQColor(p.color));
}

// Returns regionIndex when the path is among the first edgeCount edges, and -1 otherwise.
int frmDocument::PathWithinRegion(int pathIndex, int regionIndex) const
{
    if (!validRegion(regionIndex))
        return -1;
    const RegionRecord& r = regions[size_t(regionIndex)];
    const int n = std::min<int>(r.edgeCount, int(r.edges.size()));
    return std::find(r.edges.begin(), r.edges.begin() + std::max(n, 0), pathIndex)
                   != r.edges.begin() + std::max(n, 0)
               ? regionIndex
               : -1;
}

void frmDocument::BuildSegmentPen(PathRecord& path, float extraWidth) const
{
    path.color = m_host.ColorBorder();
    path.dashStyle = dashStyleOfLineStyle(m_host.toolOptions().lineStyle);
    path.width = m_host.toolOptions().lineWidth;
    // The record keeps the plain tool width, while the pen is drawn with extraWidth added to it.
    path.pen = makeSegmentPen(path.color, path.width + extraWidth, path.dashStyle);
}
