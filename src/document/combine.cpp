// Union, intersection and exclusion of the selected regions. Each region is
// cut into its closed loops, the boolean engine combines the shapes, and the
// result becomes one region whose edges are new segments.
//
// Everything is computed before the document is touched: a failed or refused
// combination leaves every region, segment and selection exactly as it was.
#include "document/frmDocument.h"

#include "geometry/CombineRegions.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

int usedEdges(const RegionRecord& r)
{
    return std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
}

bool pathSlot(const frmDocument& doc, int index)
{
    return index >= 0 && index < doc.pathCount && index < int(doc.paths.size());
}

// A segment that can take part in a loop: in use, not deleted, finite.
const PathRecord* livePath(const frmDocument& doc, int index)
{
    if (!pathSlot(doc, index))
        return nullptr;
    const PathRecord& p = doc.paths[size_t(index)];
    if (p.deleted)
        return nullptr;
    for (const PointF& q : p.curve)
        if (!std::isfinite(q.X) || !std::isfinite(q.Y))
            return nullptr;
    return &p;
}

// The selected regions that can be combined, in selection order, each once.
std::vector<int> combinableSelection(const frmDocument& doc)
{
    std::vector<int> out;
    std::unordered_set<int> seen;
    const int n = std::min<int>(doc.seledRegionCount, int(doc.seledRegionList.size()));
    for (int i = 0; i < n; ++i) {
        const int index = doc.seledRegionList[size_t(i)];
        if (index < 0 || index >= doc.regionCount || index >= int(doc.regions.size()))
            continue;
        if (!doc.regions[size_t(index)].deleted && seen.insert(index).second)
            out.push_back(index);
    }
    return out;
}

// The closed loops of a region, in edge order. A loop starts at the first
// edge not yet in a loop and is closed by the first edge that ends exactly
// at its start; edges left over at the end form no loop. Edges naming no
// live segment take no part (the outline drawn from the edges leaves them
// out too), so a loop that has lost one, or whose edges do not join end to
// start, is left out as well.
Region loopsOf(const frmDocument& doc, const RegionRecord& r)
{
    Region loops;
    RegionLoop loop;
    bool joined = true;
    for (int i = 0; i < usedEdges(r); ++i) {
        const PathRecord* p = livePath(doc, r.edges[size_t(i)]);
        if (!p) {
            joined = loop.empty() && joined;
            continue;
        }
        if (!loop.empty() && !(loop.back().p3 == p->curve[0]))
            joined = false;
        BLine s;
        s.p0 = p->curve[0];
        s.p1 = p->curve[1];
        s.p2 = p->curve[2];
        s.p3 = p->curve[3];
        loop.push_back(s);
        if (s.p3 == loop.front().p0) {
            if (joined)
                loops.push_back(std::move(loop));
            loop.clear();
            joined = true;
        }
    }
    return loops;
}

std::vector<BLine> segmentsOf(const Contour& c)
{
    TuXing f;
    ModCombinFun::FigureFromContour(c, f);
    return f.lines;
}

// Combines the shapes in order: ((s0 op s1) op s2) ... The engine's message,
// if a pair fails, has been shown by then; there is no result at all.
std::optional<std::vector<Contour>> combineInOrder(const std::vector<Region>& shapes, RegionOp op,
                                                   Dialogs& dialogs)
{
    const BusyCursor busy;
    Region running = shapes.front();
    std::vector<Contour> result;
    for (size_t i = 1; i < shapes.size(); ++i) {
        RegionResult r = combineRegions(running, shapes[i], op, &dialogs);
        if (!r.ok)
            return std::nullopt;
        result = std::move(r.contours);
        if (i + 1 < shapes.size()) {
            running.clear();
            for (const Contour& c : result)
                running.push_back(segmentsOf(c));
        }
    }
    return result;
}

int segmentCount(const std::vector<Contour>& contours)
{
    int n = 0;
    for (const Contour& c : contours)
        n += c.nodeCount();
    return n;
}

// The path slots the result's segments are written to, in order: the first
// region's edge slots, then the last region's, each once; further segments
// get new slots at the end of the path list.
std::vector<int> reusableSlots(const frmDocument& doc, const RegionRecord& first, const RegionRecord& last)
{
    std::vector<int> out;
    std::unordered_set<int> seen;
    for (const RegionRecord* r : {&first, &last})
        for (int i = 0; i < usedEdges(*r); ++i) {
            const int index = r->edges[size_t(i)];
            if (pathSlot(doc, index) && seen.insert(index).second)
                out.push_back(index);
        }
    return out;
}

// The result region: the first region's record (kind, layer, fills, border)
// with the combined outline as its edges, written into the `targets` slots and
// new path slots. Its edges take the current tool settings.
RegionRecord buildResult(frmDocument& doc, const std::vector<Contour>& contours, const RegionRecord& first,
                         const std::vector<int>& targets)
{
    RegionRecord result = first;
    result.selected = false;
    result.groupMembers.clear();   // the group named regions that are gone now
    result.groupCount = 0;
    result.edges.clear();
    result.edgeCount = 0;
    result.outline = QPainterPath();
    result.outline.setFillRule(Qt::OddEvenFill);
    result.dirty = true;           // brush (and outline) rebuilt at the next redraw
    size_t k = 0;
    for (const Contour& c : contours) {
        const std::vector<BLine> segments = segmentsOf(c);
        if (segments.empty())
            continue;
        result.outline.moveTo(segments.front().p0.toQPointF());
        for (const BLine& s : segments) {
            PathRecord p;
            p.curve = {s.p0, s.p1, s.p2, s.p3};
            p.fromPen = true;
            p.layerId = first.layerId;
            doc.BuildSegmentPen(p, doc.penExtra);
            // Room for the new slots was checked before anything changed.
            const int slot = k < targets.size() ? targets[k] : *doc.addPath(p);
            ++k;
            doc.paths[size_t(slot)] = p;
            doc.AppendEdge(result, slot, true);
            result.outline.cubicTo(s.p1.toQPointF(), s.p2.toQPointF(), s.p3.toQPointF());
        }
        result.outline.closeSubpath();
    }
    return result;
}

// Removes the selected regions' segments from the path selection: they are
// deleted or rewritten now.
void dropSeledPaths(frmDocument& doc, const std::unordered_set<int>& gone)
{
    std::vector<SeledPathEntry> kept;
    const int n = std::min<int>(doc.seledPathCount, int(doc.seledPathList.size()));
    for (int i = 0; i < n; ++i)
        if (!gone.count(doc.seledPathList[size_t(i)].pathIndex))
            kept.push_back(doc.seledPathList[size_t(i)]);
    doc.seledPathList = std::move(kept);
    doc.seledPathCount = qint32(doc.seledPathList.size());
}

} // namespace

bool frmDocument::IncludeImageOrText() const
{
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int i = 0; i < n; ++i) {
        const int index = seledRegionList[size_t(i)];
        if (validRegion(index)
            && (regions[size_t(index)].kind == kImageRegion || regions[size_t(index)].kind == kTextRegion))
            return true;
    }
    return false;
}

void frmDocument::CombinRegion(qint32 nType)
{
    static constexpr RegionOp kOps[] = {RegionOp::Union, RegionOp::Intersect, RegionOp::Exclude};
    const std::vector<int> sel = combinableSelection(*this);
    // One region would be deleted into its own result; pictures and texts
    // have no outline of segments to combine.
    if (nType < 0 || nType > 2 || sel.size() < 2 || IncludeImageOrText())
        return;
    std::vector<Region> shapes;
    for (int index : sel)
        shapes.push_back(loopsOf(*this, regions[size_t(index)]));
    const std::optional<std::vector<Contour>> result = combineInOrder(shapes, kOps[nType], m_host.dialogs());
    if (!result)
        return;

    const RegionRecord first = regions[size_t(sel.front())];
    const int last = sel.back();
    const std::vector<int> targets = reusableSlots(*this, first, regions[size_t(last)]);
    const int fresh = segmentCount(*result) - int(targets.size());
    if (fresh > kSlotCapacity - pathCount) {
        // The message opens with the arrays' upper bound, as every report of
        // a full document does.
        m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                                 + QStringLiteral(" The document is full: it has no room for another item."),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }

    std::unordered_set<int> gone;
    for (int index : sel)
        for (int i = 0; i < usedEdges(regions[size_t(index)]); ++i) {
            gone.insert(regions[size_t(index)].edges[size_t(i)]);
            DeletePathSlot(regions[size_t(index)].edges[size_t(i)]);
        }
    if (!result->empty())
        regions[size_t(last)] = buildResult(*this, *result, first, targets);
    for (int index : sel)
        if (index != last || result->empty())
            DeleteRegionSlot(index);   // an empty result leaves nothing behind
    seledRegionList.clear();
    seledRegionCount = 0;
    dropSeledPaths(*this, gone);
    RebuildSnapPoints();
    RefreshAndDraw();
}
