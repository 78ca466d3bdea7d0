// The boolean engine on small figures built from tables of points: point and
// chord tests, the crossing search with its labels, the three pairwise
// operations and the sequence over several figures.

#include "geometry/ClassCombine.h"
#include "geometry/ModCombinFun.h"
#include "support/RegionShapes.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace ModCombinFun;
using regionshapes::straight;

namespace {

// Joins each point to the next and the last back to the first, so n points give n straight
// segments; every append must be accepted.
TuXing polygon(const std::vector<PointF>& pts)
{
    TuXing f;
    for (size_t i = 0; i < pts.size(); ++i)
        EXPECT_EQ(AppendBLine(f, straight(pts[i], pts[(i + 1) % pts.size()])), 0);
    return f;
}

// Only the anchors in contour order, so outlines are compared without their control points.
std::vector<PointF> anchors(const Contour& c)
{
    std::vector<PointF> out;
    for (const BNode& n : c.nodes)
        out.push_back(n.anchor);
    return out;
}

// Lengths must match first; a mismatch ends only this helper, with nodes compared pair by pair in
// order.
void expectNear(const std::vector<PointF>& got, const std::vector<PointF>& want, float tol = 0.02f)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, tol) << "node " << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, tol) << "node " << i;
    }
}

// Two 10-unit squares overlapping in a 5 by 5 quarter; their outlines cross at (10, 5) and (5,
// 10).
const std::vector<PointF> kSquareA = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<PointF> kSquareB = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};

// Both crossing searches must give the same answers; every engine test runs
// through both.
class Engine : public ::testing::TestWithParam<bool> {
protected:
    // true selects the plain reference search, false the indexed one, as the instance names below
    // show.
    CombineContext ctx() const
    {
        CombineContext c;
        c.reference = GetParam();
        return c;
    }
};

} // namespace

TEST(EnginePoints, ArcCosAndClassifyPoint)
{
    EXPECT_NEAR(ArcCos(-1.0000000000000002), M_PI, 1e-12);  // clamped, not 0
    EXPECT_NEAR(ArcCos(0.3), std::acos(0.3), 1e-12);
    EXPECT_NEAR(ArcCos(-0.7), std::acos(-0.7), 1e-12);
    EXPECT_NEAR(ArcCos(0.9), std::acos(0.9), 1e-12);

    const TuXing sq = polygon(kSquareA);
    // 1 inside, 0 outside, 2 on the outline.
    EXPECT_EQ(ClassifyPoint({5, 5}, sq), 1);
    EXPECT_EQ(ClassifyPoint({50, 5}, sq), 0);
    EXPECT_EQ(ClassifyPoint({3.3f, 0}, sq), 2);   // on a chord
    EXPECT_EQ(ClassifyPoint({10, 10}, sq), 2);    // an anchor
    EXPECT_EQ(ClassifyPoint({10.5f, 5}, sq), 0);
    // The overload taking a context must give the same answer as the one without for every point
    // here.
    CombineContext fast;
    for (const PointF p : {PointF(5, 5), PointF(50, 5), PointF(3.3f, 0), PointF(10, 10), PointF(10.5f, 5)})
        EXPECT_EQ(ClassifyPoint(p, sq, fast), ClassifyPoint(p, sq));

    // The bent segment's control polygon is (0, 0), (3, 6), (6, 6), (9, 0): (4.5, 3) lies inside
    // it, (4.5, 7) above it, and (3, 6) is one of its corners.
    const BLine s = straight({0, 0}, {9, 0});
    BLine bent = s;
    bent.p1 = {3, 6};
    bent.p2 = {6, 6};
    EXPECT_EQ(PointInControlPolygon({4.5f, 3}, bent), 1);
    EXPECT_EQ(PointInControlPolygon({4.5f, 7}, bent), 0);
    EXPECT_EQ(PointInControlPolygon({3, 6}, bent), 2);
}

TEST(EnginePoints, ChordCases)
{
    // Nonzero codes say where the chords meet: 1 both interiors, 2 p1 and 5 p0 inside q, 3 q1 and
    // 6 q0 inside p, and 4, 7, 8, 9 shared ends p1 = q1, p0 = q0, p0 = q1, p1 = q0; 0 means apart
    // or collinear.
    struct Case { PointF p0, p1, q0, q1; int r; };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 1},
        {{0, 0}, {1, 0}, {1, -1}, {1, 1}, 2},
        {{0, 0}, {2, 0}, {1, -1}, {1, 0}, 3},
        {{0, 0}, {1, 0}, {1, -1}, {1, 0}, 4},
        {{1, 0}, {2, 0}, {1, -1}, {1, 1}, 5},
        {{0, 0}, {2, 0}, {1, 0}, {1, 1}, 6},
        {{1, 0}, {2, 0}, {1, 0}, {1, 1}, 7},
        {{1, 0}, {2, 0}, {1, -1}, {1, 0}, 8},
        {{0, 0}, {1, 0}, {1, 0}, {1, 1}, 9},
        {{0, 0}, {2, 0}, {3, -1}, {3, 1}, 0},   // apart
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, 0},    // collinear
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyChords(c.p0, c.p1, c.q0, c.q1), c.r) << "case " << c.r;
        EXPECT_EQ(ChordsCross(c.p0, c.p1, c.q0, c.q1), c.r != 0) << "case " << c.r;
    }
    EXPECT_TRUE(ControlPolygonsCross(straight({0, 0}, {4, 4}), straight({0, 4}, {4, 0})));
    EXPECT_FALSE(ControlPolygonsCross(straight({0, 0}, {4, 0}), straight({0, 1}, {4, 1})));
}

TEST(EnginePoints, AppendBLineAnswers)
{
    TuXing f;
    EXPECT_EQ(AppendBLine(f, straight({0, 0}, {10, 0})), 0);
    EXPECT_EQ(AppendBLine(f, straight({10, 3}, {10, 10})), 0);  // only y differs: accepted
    // A refused segment is not kept, so the count stays at two.
    EXPECT_EQ(AppendBLine(f, straight({11, 11}, {0, 0})), 2);   // both differ: a gap
    EXPECT_EQ(f.segCount(), 2);
    // Ending at (0, 0), the figure's first start, closes the loop: three segments, three nodes.
    EXPECT_EQ(AppendBLine(f, straight({10, 10}, {0, 0})), 0);   // closes
    EXPECT_EQ(f.segCount(), 3);
    EXPECT_EQ(f.contour.nodeCount(), 3);
    // Closing links the first node's incoming control point to the last segment's second control
    // point.
    EXPECT_EQ(f.contour.nodes[0].ctlIn, f.lines[2].p2);
    EXPECT_EQ(AppendBLine(f, straight({0, 0}, {5, 5})), 1);     // already closed
    EXPECT_EQ(f.segCount(), 3);
}

TEST_P(Engine, CrossingsOfTwoSquares)
{
    TuXing A = polygon(kSquareA), B = polygon(kSquareB);
    // Both squares run the same way round, so B keeps its direction and each crossing gets
    // opposite labels on A and B.
    ASSERT_EQ(FindCrossings(A, B, ctx()), 2);
    EXPECT_EQ(B.contour.reverse, 0);
    std::vector<PointF> ca, cb;
    for (const BNode& n : A.contour.nodes) {
        if (n.crossId == 1) { EXPECT_EQ(n.label, 1); ca.push_back(n.anchor); }
        if (n.crossId == 2) { EXPECT_EQ(n.label, 2); ca.push_back(n.anchor); }
    }
    for (const BNode& n : B.contour.nodes) {
        if (n.crossId == 1) { EXPECT_EQ(n.label, 2); cb.push_back(n.anchor); }
        if (n.crossId == 2) { EXPECT_EQ(n.label, 1); cb.push_back(n.anchor); }
    }
    expectNear(ca, {{10, 5}, {5, 10}}, 0.0015f);  // a hundredth of a 0.1 chord
    expectNear(cb, {{10, 5}, {5, 10}}, 0.0015f);
    // Each crossing splits one segment of A, so its four segments become six.
    EXPECT_EQ(A.segCount(), 6);
    EXPECT_EQ(A.contour.nodeCount(), 6);
}

TEST_P(Engine, PairwiseOperationsOfTwoSquares)
{
    CombineContext c = ctx();
    const TuXing A = polygon(kSquareA), B = polygon(kSquareB);
    // One context serves all three operations, so the failure count at the end covers them all.
    const PairResult u = UnionFigures(A, B, c);
    ASSERT_EQ(u.code, 0);
    ASSERT_EQ(u.contours.size(), 1u);
    // The union starts at the crossing (10, 5) and runs round B's outer corners, then A's.
    expectNear(anchors(u.contours[0]), {{10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}, {0, 0}, {10, 0}});
    const PairResult i = IntersectFigures(A, B, c);
    ASSERT_EQ(i.contours.size(), 1u);
    expectNear(anchors(i.contours[0]), {{10, 5}, {10, 10}, {5, 10}, {5, 5}});
    const PairResult d = SubtractFigures(A, B, c);
    ASSERT_EQ(d.contours.size(), 1u);
    expectNear(anchors(d.contours[0]), {{10, 5}, {5, 5}, {5, 10}, {0, 10}, {0, 0}, {10, 0}});
    EXPECT_EQ(c.failures, 0);
}

TEST_P(Engine, ReturnCodesWithoutCrossings)
{
    const TuXing big = polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    const TuXing small = polygon({{5, 5}, {8, 5}, {8, 8}, {5, 8}});
    const TuXing far = polygon({{50, 50}, {60, 50}, {60, 60}, {50, 60}});
    struct Case { const char* what; int op; const TuXing* a; const TuXing* b; int code; size_t contours; };
    const Case cases[] = {
        {"union disjoint", 1, &big, &far, 1, 2},
        {"union inner", 1, &big, &small, 2, 1},
        {"union outer", 1, &small, &big, 3, 1},
        {"union same", 1, &big, &big, 4, 1},
        {"intersect disjoint", 2, &big, &far, 1, 0},
        {"intersect inner", 2, &big, &small, 2, 1},
        {"intersect outer", 2, &small, &big, 3, 1},
        {"intersect same", 2, &big, &big, 0, 1},
        {"minus disjoint", 3, &big, &far, 1, 1},
        {"minus inner", 3, &big, &small, 2, 2},
        {"minus outer", 3, &small, &big, 3, 0},
        {"minus same", 3, &big, &big, 4, 0},
    };
    // Code 1 means apart, 2 the second figure inside the first, 3 the first inside the second, 4
    // the same figure, except that an intersection of equal figures gives 0.
    for (const Case& k : cases) {
        CombineContext c = ctx();
        const PairResult r = k.op == 1 ? UnionFigures(*k.a, *k.b, c)
                           : k.op == 2 ? IntersectFigures(*k.a, *k.b, c) : SubtractFigures(*k.a, *k.b, c);
        EXPECT_EQ(r.code, k.code) << k.what;
        EXPECT_EQ(r.contours.size(), k.contours) << k.what;
        // Cutting the small square out of the big one gives an outline and a second contour marked
        // hole -1.
        if (k.op == 3 && k.code == 2) {
            EXPECT_EQ(r.contours[1].hole, -1) << k.what;
        }
    }
}

TEST_P(Engine, OppositeSensesAndTouchingFigures)
{
    std::vector<PointF> bRev(kSquareB.rbegin(), kSquareB.rend());
    TuXing A = polygon(kSquareA), B = polygon(bRev);
    ASSERT_EQ(FindCrossings(A, B, ctx()), 2);
    // With B's points reversed the search marks B as reversed, yet the union still has the eight
    // corners of the same-sense case.
    EXPECT_EQ(B.contour.reverse, -1);
    CombineContext c = ctx();
    const PairResult u = UnionFigures(polygon(kSquareA), polygon(bRev), c);
    ASSERT_EQ(u.contours.size(), 1u);
    EXPECT_EQ(u.contours[0].nodeCount(), 8);

    // A square standing on the corner of another only touches it.
    TuXing P = polygon(kSquareA), Q = polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    EXPECT_EQ(FindCrossings(P, Q, ctx()), 0);
    // Identical figures share every segment: no crossing.
    TuXing S = polygon(kSquareA), T = polygon(kSquareA);
    EXPECT_EQ(FindCrossings(S, T, ctx()), 0);
}

TEST_P(Engine, CrossingAtAnAnchorIsNotSplit)
{
    // B's edge runs through A's anchor (10, 0) ... A = a diamond whose first
    // anchor lies inside B's edge line.
    TuXing A = polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    TuXing B = polygon({{5, -5}, {20, -5}, {20, 20}, {5, 20}});
    const int n = FindCrossings(A, B, ctx());
    ASSERT_EQ(n, 2);
    // B's left edge at x = 5 passes through A's anchors (5, 0) and (5, 10), nodes 0 and 2, so the
    // crossing lands on one of them.
    EXPECT_EQ(A.contour.nodes[0].crossId != 0 || A.contour.nodes[2].crossId != 0, true);
    EXPECT_EQ(A.segCount(), 4);  // both crossings sit on A's anchors (5, 0) and (5, 10)
}

TEST_P(Engine, UShapeWithBarGivesOneHole)
{
    CombineContext c = ctx();
    // The bar across the tops of the arms closes the gap between them, leaving the pocket from x
    // 10 to 20, y 10 to 25, as a hole.
    const TuXing U = polygon({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    const TuXing bar = polygon({{-5, 25}, {35, 25}, {35, 35}, {-5, 35}});
    const PairResult r = UnionFigures(U, bar, c);
    ASSERT_EQ(r.code, 0);
    ASSERT_EQ(r.contours.size(), 2u);
    EXPECT_NE(r.contours[0].hole, r.contours[1].hole);
}

TEST_P(Engine, SequenceWithTwoHolesAgainstAFigure)
{
    // A square with two holes (given as holes after the outline) intersected
    // with a bar across both holes: three pieces of the bar remain.
    ClassCombine engine;
    engine.useReferenceSearch(GetParam());
    auto add = [&](const std::vector<PointF>& pts) {
        // Each figure gets an id, and each segment goes in separately and must be accepted.
        const int16_t id = engine.ApplyNewTuXing();
        for (size_t i = 0; i < pts.size(); ++i) {
            BLine s = straight(pts[i], pts[(i + 1) % pts.size()]);
            EXPECT_EQ(engine.SetBLine(id, &s), 0);
        }
    };
    add({{0, 0}, {50, 0}, {50, 20}, {0, 20}});
    add({{10, 5}, {20, 5}, {20, 15}, {10, 15}});
    add({{30, 5}, {40, 5}, {40, 15}, {30, 15}});
    add({{-5, 8}, {55, 8}, {55, 12}, {-5, 12}});
    // The first figure starts the sequence, the next two are taken away as holes, and the bar is
    // intersected last.
    const int32_t ops[] = {0, 3, 3, 2};
    engine.SetYunSuanBiao(ops);
    std::vector<float> out;
    engine.YunSuan(out);
    ASSERT_FALSE(out.empty());
    // The bar over 0 to 50 with the holes cut out leaves three pieces: x 0 to 10, 20 to 30 and 40
    // to 50.
    EXPECT_EQ(engine.result().size(), 3u);
    // out[0] holds the total node count over all contours, and each node adds eight floats, the
    // four points of its segment.
    EXPECT_EQ(out.size(), size_t(1 + 8 * out[0]));
    // Each contour closes: the last end equals the first start.
    size_t at = 1;
    for (const Contour& c : engine.result()) {
        const size_t n = c.nodes.size();
        // A contour's first two floats are its start and the last two of its block are its end,
        // which must coincide.
        EXPECT_EQ(out[at], out[at + 8 * n - 2]);
        EXPECT_EQ(out[at + 1], out[at + 8 * n - 1]);
        at += 8 * n;
    }
}

// The instance names tell which search a failing run used.
INSTANTIATE_TEST_SUITE_P(BothSearches, Engine, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Reference" : "Indexed"; });
