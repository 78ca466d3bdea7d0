// The arithmetic of node editing, headless: a drag leaves the segments that
// meet at a dragged node meeting at its new place (snapped, or collapsed onto
// a neighbour), never at the press position; a bend moves one control by
// twice the drag; a cut splits a segment where the pointer's foot lies.
#include "tools/NodeEdit.h"

#include "geometry/ModGeometry.h"

#include <gtest/gtest.h>

namespace {

BezierPoints line(PointF a, PointF b)
{
    return {a, a, b, b};
}

SeledPathEntry node(int path, const BezierPoints& c, qint16 end, qint32 straight = 1)
{
    SeledPathEntry e;
    e.pathIndex = path;
    e.points = c;
    e.whichEnd = end;
    e.straight = straight;
    e.editState = kEditNodeAtEnd;
    return e;
}

SnapPoint snap(PointF p, qint32 layer = 0)
{
    SnapPoint s;
    s.X = p.X;
    s.Y = p.Y;
    s.layerId = layer;
    return s;
}

// The snap points of the segments' ends, as the document keeps them.
std::vector<SnapPoint> snapsOf(std::initializer_list<BezierPoints> segments)
{
    std::vector<SnapPoint> out;
    for (const BezierPoints& c : segments) {
        out.push_back(snap(c[0]));
        out.push_back(snap(c[3]));
    }
    return out;
}

} // namespace

TEST(NodeEdit, SmallComponentsOfTheDragAreDropped)
{
    struct Case { PointF pointer, want; };
    const Case cases[] = {
        {{3, 40}, {0, 40}}, {{-4.9f, 5}, {0, 5}}, {{5, -5}, {5, -5}}, {{4, -4}, {0, 0}},
    };
    for (const Case& c : cases) {
        const PointF d = nodeDragOffset(PointF(0, 0), c.pointer);
        EXPECT_EQ(d.X, c.want.X);
        EXPECT_EQ(d.Y, c.want.Y);
    }
}

// Two segments meet at (100, 0); a third runs elsewhere. The node moves by
// d and both segments follow it, straight ones staying straight.
TEST(NodeEdit, EverySegmentAtADraggedNodeFollowsIt)
{
    const BezierPoints a = line({0, 0}, {100, 0}), b = line({100, 0}, {100, 100});
    const BezierPoints far = line({300, 300}, {400, 300});
    const auto snaps = snapsOf({a, b, far});
    const SeledPathEntry entries[] = {node(0, a, kNodeIsEnd), node(1, b, kNodeIsStart)};
    const auto w = nodeEditList(entries, PointF(0, 40), snaps, 0);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].points, (BezierPoints{PointF(0, 0), PointF(0, 0), PointF(100, 40), PointF(100, 40)}));
    EXPECT_EQ(w[1].points, (BezierPoints{PointF(100, 40), PointF(100, 40), PointF(100, 100), PointF(100, 100)}));
    EXPECT_EQ(w[0].snapEnd, 0);
    EXPECT_EQ(w[1].snapStart, 0);
}

// The press position of the moved node itself is no candidate: a 6 px drag
// moves the node by 6 px instead of leaving it where it was.
TEST(NodeEdit, ANodeDoesNotSnapBackToItsOwnPressPosition)
{
    const BezierPoints a = line({0, 0}, {100, 0});
    const auto snaps = snapsOf({a});
    const SeledPathEntry entries[] = {node(0, a, kNodeIsEnd)};
    const auto w = nodeEditList(entries, PointF(6, 0), snaps, 0);
    EXPECT_EQ(w[0].points[3], PointF(106, 0));
}

TEST(NodeEdit, ANodeSnapsToTheNearestNodeOfTheLayerInItsBox)
{
    const BezierPoints a = line({0, 0}, {100, 0});
    std::vector<SnapPoint> snaps = snapsOf({a});
    snaps.push_back(snap({130, 8}, 0));
    snaps.push_back(snap({126, 2}, 1));   // nearer, but on another layer
    snaps.push_back(snap({129, 3}, 0));
    const SeledPathEntry entries[] = {node(0, a, kNodeIsEnd, 0)};
    const auto w = nodeEditList(entries, PointF(25, 0), snaps, 0);
    EXPECT_EQ(w[0].points[3], PointF(129, 3));
    EXPECT_EQ(w[0].snapEnd, -1);
    EXPECT_EQ(w[0].points[2], PointF(100, 0));   // not straight: the control stays
}

// Dropped 10.4 units from its neighbour (outside the other segment's snap
// box) the node lands on the neighbour: its segment collapses, and the
// other segment at the node ends there too rather than 10.4 units away.
TEST(NodeEdit, ANodeDroppedNearItsNeighbourCollapsesTheSegmentAndTheOthersFollow)
{
    const BezierPoints top = line({0, 0}, {100, 0}), right = line({100, 0}, {100, 100});
    const auto snaps = snapsOf({top, right});
    const SeledPathEntry entries[] = {node(0, top, kNodeIsEnd), node(1, right, kNodeIsStart)};
    const auto w = nodeEditList(entries, PointF(0, 89.6f), snaps, 0);
    EXPECT_TRUE(collapsedSegment(w[1].points));
    EXPECT_EQ(w[1].points, (BezierPoints{PointF(100, 100), PointF(100, 100), PointF(100, 100), PointF(100, 100)}));
    EXPECT_EQ(w[0].points[3], PointF(100, 100));
}

TEST(NodeEdit, ABendMovesOneControlByTwiceTheDrag)
{
    const BezierPoints c{PointF(0, 0), PointF(10, 0), PointF(20, 0), PointF(30, 0)};
    SeledPathEntry nearStart = node(0, c, kNodeIsEnd), nearEnd = node(0, c, kNodeIsEnd);
    nearStart.editState = kEditBodyNearStart;
    nearEnd.editState = kEditBodyNearEnd;
    SeledPathEntry withSelection = node(0, c, kNodeIsEnd);
    withSelection.editState = kEditWithSelection;
    const SeledPathEntry entries[] = {nearStart, nearEnd, withSelection};
    const auto w = nodeEditList(entries, PointF(10, 0), {}, 0);
    EXPECT_EQ(w[0].points, (BezierPoints{PointF(0, 0), PointF(30, 0), PointF(20, 0), PointF(30, 0)}));
    EXPECT_EQ(w[1].points, (BezierPoints{PointF(0, 0), PointF(10, 0), PointF(40, 0), PointF(30, 0)}));
    EXPECT_EQ(w[2].points, c);   // moves with the selection, not here
}

// A segment both of whose ends are dragged moves as a whole, curve and all.
TEST(NodeEdit, ASegmentBetweenTwoDraggedNodesMovesWhole)
{
    const BezierPoints c{PointF(0, 0), PointF(10, -20), PointF(20, -20), PointF(30, 0)};
    const auto snaps = snapsOf({c});
    const SeledPathEntry entries[] = {node(0, c, kBothEnds, 0)};
    const auto w = nodeEditList(entries, PointF(0, 50), snaps, 0);
    EXPECT_EQ(w[0].points, (BezierPoints{PointF(0, 50), PointF(10, 30), PointF(20, 30), PointF(30, 50)}));
}

TEST(NodeEdit, AJitterLeavesEverythingWhereItWas)
{
    const BezierPoints a = line({0, 0}, {100, 0});
    const auto snaps = snapsOf({a, line({103, 2}, {200, 2})});
    const SeledPathEntry entries[] = {node(0, a, kNodeIsEnd)};
    EXPECT_EQ(nodeEditList(entries, PointF(0, 0), snaps, 0)[0].points, a);
}

// ---- cutting

TEST(NodeEdit, ACutOfAStraightSegmentMeetsExactlyAtTheFoot)
{
    const BezierPoints c = line({0, 0}, {30, 0});
    const auto cut = cutSegmentAt(c, PointF(10.4f, 0));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->first[0], PointF(0, 0));
    EXPECT_EQ(cut->first[3], PointF(10.4f, 0));
    EXPECT_EQ(cut->second[0], PointF(10.4f, 0));
    EXPECT_EQ(cut->second[3], PointF(30, 0));
    for (const PointF& p : {cut->first[1], cut->first[2], cut->second[1], cut->second[2]})
        EXPECT_EQ(p.Y, 0.0f);
}

// On a curve the split parameter is the one whose point is nearest the
// foot, not the first to enter its unit cell: the halves join smoothly,
// their controls either side of the cut point in line with it.
TEST(NodeEdit, ACutOfACurveSplitsWhereTheCurvePassesNearestThePoint)
{
    const BezierPoints c{PointF(0, 0), PointF(0, 60), PointF(60, 60), PointF(60, 0)};
    const PointF p = BezierPoint(c, 0.3f);
    const auto cut = cutSegmentAt(c, p);
    ASSERT_TRUE(cut);
    const PointF in = cut->first[2], out = cut->second[1];
    const double cross = (double(p.X) - in.X) * (double(out.Y) - p.Y) - (double(p.Y) - in.Y) * (double(out.X) - p.X);
    const double lengths = PointDistance(in, p) * PointDistance(p, out);
    EXPECT_LT(std::abs(cross) / lengths, 0.01);   // the sine of the kink
}

TEST(NodeEdit, NoCutWhereTheCurveNeverEntersThePointsCell)
{
    const BezierPoints c = line({0, 0}, {30, 0});
    EXPECT_FALSE(cutSegmentAt(c, PointF(10.5f, 3.2f)));
    EXPECT_FALSE(cutSegmentAt(c, PointF(0, 0)));   // an end: nothing to cut off
}
