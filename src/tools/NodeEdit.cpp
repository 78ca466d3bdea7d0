#include "tools/NodeEdit.h"

#include "geometry/ModFunctions.h"
#include "geometry/ModGeometry.h"

#include <cmath>

namespace {

// Drags shorter than this (per axis, in pixels) are taken as a hand's jitter.
constexpr float kDragDeadZone = 5.0f;

PointF plus(PointF p, PointF d)
{
    return PointF(p.X + d.X, p.Y + d.Y);
}

PointF minus(PointF p, PointF q)
{
    return PointF(p.X - q.X, p.Y - q.Y);
}

bool movesStart(const SeledPathEntry& e)
{
    return isNodeDragState(e.editState) && (e.whichEnd == kNodeIsStart || e.whichEnd == kBothEnds);
}

bool movesEnd(const SeledPathEntry& e)
{
    return isNodeDragState(e.editState) && (e.whichEnd == kNodeIsEnd || e.whichEnd == kBothEnds);
}

// One dragged node: where it was at the press and where it lands.
struct MovedNode {
    PointF press;
    PointF target;
    bool snapped = false;
    bool placed = false;        // landed on a neighbour: no further snapping
};

int findNode(const std::vector<MovedNode>& nodes, PointF p)
{
    for (size_t k = 0; k < nodes.size(); ++k)
        if (PointsEqual(nodes[k].press, p))
            return int(k);
    return -1;
}

// The nearest snap point of the layer in the box round `q`, moved nodes'
// press positions left out; the first one wins ties.
std::optional<PointF> nearestNode(PointF q, std::span<const SnapPoint> snapPoints, qint32 layerId,
                                  const std::vector<MovedNode>& moved)
{
    std::optional<PointF> best;
    int32_t bestDistance = 0;
    for (const SnapPoint& s : snapPoints) {
        if (s.layerId != layerId)
            continue;
        const PointF node(s.X, s.Y);
        if (!PointInBox(node, q, kNodeSnapBox, kNodeSnapBox) || findNode(moved, node) >= 0)
            continue;
        const int32_t d = PointDistanceInt(node, q);
        if (!best || d < bestDistance) {
            best = node;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

PointF nodeDragOffset(PointF press, PointF pointer)
{
    PointF d = minus(pointer, press);
    if (!(std::fabs(d.X) >= kDragDeadZone))
        d.X = 0.0f;   // NaN too
    if (!(std::fabs(d.Y) >= kDragDeadZone))
        d.Y = 0.0f;
    return d;
}

bool collapsedSegment(const BezierPoints& c)
{
    return PointsEqual(c[0], c[3]);
}

BezierPoints straightSegment(PointF p, PointF q)
{
    PointF r(float(p.X + (double(q.X) - p.X) / 3.0), float(p.Y + (double(q.Y) - p.Y) / 3.0));
    PointF s(float(q.X + (double(p.X) - q.X) / 3.0), float(q.Y + (double(p.Y) - q.Y) / 3.0));
    StraightBezierControls(p, q, r, s);
    return {p, r, s, q};
}

std::vector<SeledPathEntry> nodeEditList(std::span<const SeledPathEntry> entries, PointF d,
                                         std::span<const SnapPoint> snapPoints, qint32 layerId)
{
    std::vector<SeledPathEntry> out(entries.begin(), entries.end());
    for (SeledPathEntry& w : out) {
        w.snapStart = 0;
        w.snapEnd = 0;
    }
    if (d.X == 0.0f && d.Y == 0.0f)
        return out;   // a jitter: everything stays where it was

    // The dragged nodes, each once, in the order the entries name them.
    std::vector<MovedNode> nodes;
    for (const SeledPathEntry& e : entries) {
        if (movesStart(e) && findNode(nodes, e.points[0]) < 0)
            nodes.push_back({e.points[0], plus(e.points[0], d)});
        if (movesEnd(e) && findNode(nodes, e.points[3]) < 0)
            nodes.push_back({e.points[3], plus(e.points[3], d)});
    }
    // A node that comes near the far end of one of its segments lands on it.
    for (const SeledPathEntry& e : entries) {
        if (!isNodeDragState(e.editState) || e.whichEnd == kBothEnds)
            continue;
        const bool start = e.whichEnd == kNodeIsStart;
        MovedNode& n = nodes[size_t(findNode(nodes, start ? e.points[0] : e.points[3]))];
        const PointF fixed = start ? e.points[3] : e.points[0];
        if (!n.placed && PointDistanceInt(n.target, fixed) <= kCollapseReach) {
            n.target = fixed;
            n.placed = true;
            n.snapped = true;
        }
    }
    for (MovedNode& n : nodes) {
        if (n.placed)
            continue;
        if (const std::optional<PointF> to = nearestNode(n.target, snapPoints, layerId, nodes)) {
            n.target = *to;
            n.snapped = true;
        }
    }

    for (SeledPathEntry& w : out) {
        BezierPoints& p = w.points;
        if (w.editState == kEditBodyNearStart) {
            p[1] = plus(p[1], plus(d, d));
        } else if (w.editState == kEditBodyNearEnd) {
            p[2] = plus(p[2], plus(d, d));
        } else if (isNodeDragState(w.editState)) {
            // The controls go with their anchors when both ends move; with
            // one end moving the far control stays (the curve bends).
            if (movesStart(w)) {
                const MovedNode& n = nodes[size_t(findNode(nodes, p[0]))];
                if (w.whichEnd == kBothEnds)
                    p[1] = plus(p[1], minus(n.target, p[0]));
                p[0] = n.target;
                w.snapStart = n.snapped ? -1 : 0;
            }
            if (movesEnd(w)) {
                const MovedNode& n = nodes[size_t(findNode(nodes, p[3]))];
                if (w.whichEnd == kBothEnds)
                    p[2] = plus(p[2], minus(n.target, p[3]));
                p[3] = n.target;
                w.snapEnd = n.snapped ? -1 : 0;
            }
            if (w.whichEnd != kBothEnds && collapsedSegment(p))
                p = {p[0], p[0], p[0], p[0]};
            else if (w.straight == 1) {
                p[1] = p[0];
                p[2] = p[3];
            }
        }
    }
    return out;
}

std::optional<SegmentCut> cutSegmentAt(const BezierPoints& segment, PointF p)
{
    if (!std::isfinite(p.X) || !std::isfinite(p.Y) || PointsEqual(p, segment[0])
        || PointsEqual(p, segment[3]))
        return std::nullopt;
    const double cellX = std::floor(double(p.X)), cellY = std::floor(double(p.Y));
    // 20001 steps of 0.00005; rounding to 4 decimals visits each of the
    // 10001 parameters 0, 0.0001, ... 1 twice, so only every other step
    // needs a split.
    std::optional<double> bestT;
    double bestDistance = 0.0;
    BezierPoints second{}, firstReversed{};
    for (int k = 0; k <= 10000; ++k) {
        const double t = k / 10000.0;
        SplitBezierAt(segment, t, second, firstReversed);
        if (std::floor(double(second[0].X)) != cellX || std::floor(double(second[0].Y)) != cellY)
            continue;
        const double distance = PointDistance(second[0], p);
        if (!bestT || distance < bestDistance) {
            bestT = t;
            bestDistance = distance;
        }
    }
    if (!bestT)
        return std::nullopt;
    SplitBezierAt(segment, *bestT, second, firstReversed);
    SegmentCut cut;
    cut.first = {segment[0], firstReversed[2], firstReversed[1], p};
    cut.second = {p, second[1], second[2], segment[3]};
    return cut;
}
