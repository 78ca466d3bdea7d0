// The path cutter (the Riper tool): released over a region's segment it cuts
// the segment in two at the pointer, so the outline gains a node there;
// released over a node it removes the node, joining its two segments into
// one straight segment.
#include "document/frmDocument.h"

#include "geometry/ModFunctions.h"
#include "platform/Dialogs.h"
#include "tools/NodeEdit.h"

#include <algorithm>

namespace {

// The pointer must lie within half this many units of the flattened curve.
constexpr int32_t kCutReach = 5;

} // namespace

void frmDocument::PathRipper(float x, float y)
{
    if (validPath(pickedPath) && !paths[size_t(pickedPath)].deleted) {
        if (nodeHit != 0)
            removeNodeAt(pickedPath, nodeHit);
        else
            cutPathAt(pickedPath, PointF(x, y));
    }
    seledPathCount = 0;
    pickedPath = -1;
}

void frmDocument::cutPathAt(int pathIndex, PointF q)
{
    PointF foot;
    if (!NearestPointOnPath(paths[size_t(pathIndex)].curve, q, foot, kCutReach))
        return;
    if (!SplitPathAt(pathIndex, foot))
        return;
    RebuildSnapPoints();
    RefreshAndDraw();
}

void frmDocument::sayDocumentFull()
{
    // The message opens with the arrays' upper bound, as every report of
    // a full document does.
    m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                             + QStringLiteral(" The document is full: it has no room for another item."),
                         MsgIcon::Critical, MsgButtons::Ok, this);
}

bool frmDocument::SplitPathAt(int b, PointF p)
{
    if (!validPath(b) || paths[size_t(b)].deleted)
        return false;
    const std::optional<SegmentCut> cut = cutSegmentAt(paths[size_t(b)].curve, p);
    if (!cut)
        return false;
    if (pathCount >= kSlotCapacity) {
        sayDocumentFull();
        return false;
    }
    // The second half is b in every respect but its curve: pen, colour,
    // width and dash style, layer and flags, so that it draws, saves and
    // comes back from the history exactly as b does. b keeps its direction:
    // start to cut point.
    PathRecord half = paths[size_t(b)];
    half.curve = cut->second;
    half.isEdge = false;
    paths[size_t(b)].curve = cut->first;
    const int slot = *addPath(half);
    InsertCutEdge(b, slot);
    return true;
}

void frmDocument::InsertCutEdge(int b, int cutHalf)
{
    if (!validPath(b) || !validPath(cutHalf))
        return;
    // Every region that runs along b runs along both halves now; given to
    // one of them only, the others would open at the cut when rebuilt.
    for (int i : liveRegionsUsing({b})) {
        RegionRecord& r = regions[size_t(i)];
        const int n = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
        std::vector<qint32> edges;
        edges.reserve(size_t(n) + 1);
        for (int e = 0; e < n; ++e) {
            edges.push_back(r.edges[size_t(e)]);
            if (r.edges[size_t(e)] == b)
                edges.push_back(cutHalf);
        }
        r.edges = std::move(edges);
        r.edgeCount = qint32(r.edges.size());
        r.dirty = true;
        paths[size_t(cutHalf)].isEdge = true;
    }
}

// The node is the end of the picked segment the hit test named; the two
// edges of the region that meet there (their ends equal to it exactly)
// become one straight segment between their other ends.
void frmDocument::removeNodeAt(int pathIndex, int hit)
{
    const std::vector<int> users = liveRegionsUsing({pathIndex});
    if (users.empty())
        return;
    const int regionIndex = users.front();
    RegionRecord& r = regions[size_t(regionIndex)];
    const PointF node = hit == 2 ? paths[size_t(pathIndex)].curve[0] : paths[size_t(pathIndex)].curve[3];
    const int n = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    std::vector<int> meeting;
    int liveEdges = 0;
    for (int e = 0; e < n; ++e) {
        const int p = r.edges[size_t(e)];
        if (!validPath(p) || paths[size_t(p)].deleted)
            continue;
        ++liveEdges;
        const BezierPoints& c = paths[size_t(p)].curve;
        if (PointsEqual(c[0], node) || PointsEqual(c[3], node))
            meeting.push_back(e);
    }
    if (meeting.size() != 2 || liveEdges < 3)
        return;   // a node of three segments, or too small a region
    const int a = r.edges[size_t(meeting[0])], b = r.edges[size_t(meeting[1])];
    if (a == b)
        return;
    const BezierPoints& ca = paths[size_t(a)].curve;
    const BezierPoints& cb = paths[size_t(b)].curve;
    if (PointsEqual(ca[0], ca[3]) || PointsEqual(cb[0], cb[3]))
        return;   // a loop on the node has no other end
    const PointF fromA = PointsEqual(ca[0], node) ? ca[3] : ca[0];
    const PointF toB = PointsEqual(cb[0], node) ? cb[3] : cb[0];
    const BezierPoints joined{fromA, fromA, toB, toB};

    // A segment another region shares keeps its shape there: the joined
    // segment then takes a slot of its own.
    int joinedSlot = a;
    if (pathUsedByOtherRegion(a, regionIndex)) {
        if (pathCount >= kSlotCapacity) {
            sayDocumentFull();
            return;
        }
        PathRecord copy = paths[size_t(a)];
        copy.curve = joined;
        joinedSlot = *addPath(copy);
    } else {
        paths[size_t(a)].curve = joined;
    }
    std::vector<qint32> edges;
    for (int e = 0; e < n; ++e) {
        const int p = r.edges[size_t(e)];
        if (p != b)
            edges.push_back(p == a ? joinedSlot : p);
    }
    r.edges = std::move(edges);
    r.edgeCount = qint32(r.edges.size());
    // b no longer belongs to the region; left live it would stay a node to
    // snap to and drag that draws nothing.
    if (!pathUsedByOtherRegion(b, regionIndex))
        DeletePathSlot(b);
    std::vector<int> changed = liveRegionsUsing({joinedSlot});
    if (std::find(changed.begin(), changed.end(), regionIndex) == changed.end())
        changed.push_back(regionIndex);
    settleEditedRegions(changed);
    RebuildSnapPoints();
    RefreshAndDraw();
}
