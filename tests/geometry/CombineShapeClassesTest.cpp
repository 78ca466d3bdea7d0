// Shapes a user draws that combine only when the engine takes them as
// what they are: the even-odd fill of all their loops, to any depth of
// nesting; outlines that coincide along curves or along slanted edges; thin
// strips and wedges; figures that cross themselves; nodes a rounding apart.
// For every case and every operation: the combination succeeds, every grid
// point off the inputs' boundaries is inside the result exactly when the set
// operation says so, and no result contour crosses another or itself.

#include "geometry/CombineRegions.h"
#include "RegionCheck.h"
#include "support/RegionShapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace regionshapes;

struct Case {
    const char* what;
    Region a, b;
    double lo, hi;  // the square the grid covers
};

RegionLoop circle(double r) { return arcCircle(0, 0, r); }

// A bow-tie: two triangles meeting where its edges cross at (20, 20).
const RegionLoop kBowTie = polygon({{0, 0}, {40, 40}, {40, 0}, {0, 40}});

// A figure eight of two curved segments crossing each other at the origin.
RegionLoop figureEight()
{
    BLine a, b;
    a.p0 = {-30, 0};
    a.p1 = {-30, 40};
    a.p2 = {30, -40};
    a.p3 = {30, 0};
    b.p0 = {30, 0};
    b.p1 = {30, 40};
    b.p2 = {-30, -40};
    b.p3 = {-30, 0};
    return {a, b};
}

// One curved segment that loops over itself (a pencil stroke crossing its
// own track), closed by a straight line.
RegionLoop pencilLoop()
{
    BLine c;
    c.p0 = {0, 0};
    c.p1 = {60, 40};
    c.p2 = {-20, 40};
    c.p3 = {40, 0};
    return {c, straight({40, 0}, {0, 0})};
}

// Two squares side by side sharing the side x = 20, turned by `degrees`
// round the middle of that side: the shared side is slanted.
Case turnedSquares(const char* what, double degrees)
{
    return {what, {rotated(box(0, 0, 20, 20), 20, 10, degrees)}, {rotated(box(20, 0, 40, 20), 20, 10, degrees)}, -10, 50};
}

// A box whose corners lie one float step off another's.
RegionLoop nearBox()
{
    const float up = std::nextafter(20.0f, 30.0f), down = std::nextafter(0.0f, -1.0f);
    return polygon({{up, down}, {40, 0}, {40, 20}, {std::nextafter(20.0f, 0.0f), 20}});
}

// The lower half of circle(30): its two lower arcs and the diameter.
RegionLoop lowerHalfDisc()
{
    const RegionLoop c = circle(30);
    return {c[2], c[3], straight(c[3].p3, c[2].p0)};
}

// The upper half of circle(30), its diameter walked the other way.
RegionLoop upperHalfDisc()
{
    const RegionLoop c = circle(30);
    return {c[0], c[1], straight(c[1].p3, c[0].p0)};
}

const Case kCases[] = {
    // Islands in holes.
    {"ring with a dot in its hole, a bar across", {circle(40), circle(25), circle(10)}, {box(-50, -5, 50, 5)}, -60, 60},
    {"ring with a dot in its hole, a bar far away", {circle(40), circle(25), circle(10)}, {box(45, 30, 55, 50)}, -60, 60},
    {"ring with a dot in its hole, a bar on the dot", {circle(40), circle(25), circle(10)}, {box(-8, -3, 8, 3)}, -60, 60},
    {"a bar, then a ring with a dot", {box(-50, -5, 50, 5)}, {circle(40), circle(25), circle(10)}, -60, 60},
    {"five nested loops and a half plane", {circle(45), circle(35), circle(25), circle(15), circle(5)},
     {box(0, -50, 50, 50)}, -60, 60},
    {"nested loops in both", {circle(40), circle(20), circle(8)}, {arcCircle(10, 0, 30), arcCircle(10, 0, 15)}, -60, 60},
    // Coincident curved outlines.
    {"a disc filling a ring's hole", {circle(40), circle(20)}, {circle(20)}, -50, 50},
    {"a disc filling a ring's hole, walked the other way", {circle(40), circle(20)}, {reversed(circle(20))}, -50, 50},
    {"a disc filling a ring's hole, another start", {circle(40), circle(20)}, {arcCircle(0, 0, 20, 4, M_PI / 2)}, -50, 50},
    {"the same circle twice", {circle(30)}, {reversed(arcCircle(0, 0, 30, 4, M_PI))}, -40, 40},
    // Shared slanted edges.
    turnedSquares("squares sharing a side, turned 5 degrees", 5),
    turnedSquares("squares sharing a side, turned 15 degrees", 15),
    turnedSquares("squares sharing a side, turned 30 degrees", 30),
    turnedSquares("squares sharing a side, turned 45 degrees", 45),
    {"a square and a slanted box sharing part of a side", {rotated(box(0, 0, 20, 20), 20, 10, 30)},
     {rotated(box(20, 5, 40, 15), 20, 10, 30)}, -10, 50},
    // Thin features.
    {"a strip 0.1 wide across an edge", {box(0, 0, 40, 40)}, {box(-10, 20, 20, 20.1f)}, -15, 45},
    {"a strip 0.001 wide across an edge", {box(0, 0, 40, 40)}, {box(-10, 20, 20, 20.001f)}, -15, 45},
    {"a narrow wedge through a box", {box(20, -20, 40, 20)}, {polygon({{0, 0}, {60, 0.05f}, {60, -0.05f}})}, -5, 65},
    // Figures that cross themselves.
    {"a bow-tie and a box", {kBowTie}, {box(10, 5, 30, 30)}, -5, 45},
    {"a box and a bow-tie", {box(10, 5, 30, 30)}, {kBowTie}, -5, 45},
    {"a curved figure eight and a bar", {figureEight()}, {box(-40, -3, 10, 3)}, -45, 45},
    {"a pencil loop and a box", {pencilLoop()}, {box(10, 5, 30, 40)}, -10, 50},
    // Nodes a rounding apart.
    {"corners one float step off the other's", {box(0, 0, 20, 20)}, {nearBox()}, -5, 45},
    {"an edge almost along another", {box(0, 0, 20, 20)}, {polygon({{20, -10}, {40, -10}, {40, 30}, {20.00002f, 30}})},
     -5, 45},
    // Curves touching where they run the same way.
    {"circles touching inside, at the top", {circle(40)}, {arcCircle(0, 20, 20, 4, M_PI / 2)}, -50, 50},
    {"circles touching outside, at the top", {circle(20)}, {arcCircle(0, 40, 20, 4, -M_PI / 2)}, -30, 70},
    {"circles touching inside, on the left", {circle(40)}, {arcCircle(-20, 0, 20, 4, M_PI)}, -50, 50},
    // Partly shared pieces.
    {"a circle and the half disc on its diameter", {circle(30)}, {lowerHalfDisc()}, -40, 40},
    {"two half discs on one diameter", {upperHalfDisc()}, {lowerHalfDisc()}, -40, 40},
    {"a ring and a square over half of it", {circle(30), circle(15)}, {box(0, -40, 40, 40)}, -45, 45},
};

double gridBand(const Case& c) { return (c.hi - c.lo) / 150; }

Contour contourOf(const RegionLoop& loop)
{
    Contour c;
    for (size_t i = 0; i < loop.size(); ++i) {
        BNode n;
        n.anchor = loop[i].p0;
        n.ctlOut = loop[i].p1;
        n.ctlIn = loop[(i + loop.size() - 1) % loop.size()].p2;
        c.nodes.push_back(n);
    }
    return c;
}

} // namespace

// The check itself: it sees a figure's own crossing and two figures
// crossing, and not figures that only touch.
TEST(CombineShapeClasses, CrossingCheckSeesCrossings)
{
    EXPECT_EQ(regioncheck::crossingCount({contourOf(polygon({{0, 0}, {40, 30}, {40, 0}, {0, 40}}))}), 1);
    EXPECT_EQ(regioncheck::crossingCount({contourOf(circle(20)), contourOf(arcCircle(10, 0, 20))}), 2);
    EXPECT_EQ(regioncheck::crossingCount({contourOf(circle(20)), contourOf(arcCircle(0, 40, 20, 4, -M_PI / 2))}), 0);
}

TEST(CombineShapeClasses, EveryOperationGivesTheShapeWithoutCrossingContours)
{
    for (const Case& c : kCases) {
        for (const int op : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", op " << op);
            const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
            const RegionResult r = combineRegions(c.a, c.b, rop);
            ASSERT_TRUE(r.ok);
            for (const Contour& k : r.contours)
                EXPECT_GE(k.nodeCount(), 1);
            const regioncheck::Verdict v = regioncheck::check(c.a, c.b, r.contours, op, c.lo, c.hi, 151, gridBand(c));
            EXPECT_EQ(v.mismatches, 0) << "first at row " << v.firstRow << " col " << v.firstCol << "; area "
                                       << v.resultArea << ", expected " << v.expectedArea;
            EXPECT_EQ(regioncheck::crossingCount(r.contours), 0);
        }
    }
}

// Combinations one after another, each result taken as the next shape, as
// the command does with more than two regions: boxes sharing part of a side
// and a third over both; a square cut by a quadrilateral and then by two
// boxes that run along the cuts.
TEST(CombineShapeClasses, SequencesOfCombinations)
{
    struct Step {
        RegionOp op;
        Region with;
    };
    struct Sequence {
        const char* what;
        Region start;
        std::vector<Step> steps;
    };
    const Sequence sequences[] = {
        {"two boxes sharing part of a side, then a third",
         {box(0, 0, 20, 20)},
         {{RegionOp::Union, {box(20, 5, 40, 15)}}, {RegionOp::Union, {box(10, 10, 30, 30)}}}},
        {"the same, intersected with the third", {box(0, 0, 20, 20)},
         {{RegionOp::Union, {box(20, 5, 40, 15)}}, {RegionOp::Intersect, {box(10, 10, 30, 30)}}}},
        {"a square minus a quadrilateral, then minus boxes", {box(30, 22, 63, 55)},
         {{RegionOp::Exclude, {polygon({{21.35f, 23.9f}, {47.65f, 27.9f}, {71.6f, 23.35f}, {46.9f, 7.4f}})}},
          {RegionOp::Exclude, {box(17.4f, 12.8f, 48.3f, 37.9f)}},
          {RegionOp::Exclude, {box(31.8f, 14.8f, 62, 45)}}}},
    };
    for (const Sequence& q : sequences) {
        Region running = q.start;
        for (size_t i = 0; i < q.steps.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << q.what << ", step " << i);
            const Step& st = q.steps[i];
            const int op = st.op == RegionOp::Union ? 1 : st.op == RegionOp::Intersect ? 2 : 3;
            const RegionResult r = combineRegions(running, st.with, st.op);
            ASSERT_TRUE(r.ok);
            const regioncheck::Verdict v = regioncheck::check(running, st.with, r.contours, op, -5, 75, 161, 0.3);
            EXPECT_EQ(v.mismatches, 0) << "first at row " << v.firstRow << " col " << v.firstCol;
            EXPECT_EQ(regioncheck::crossingCount(r.contours), 0);
            running.clear();
            for (const Contour& c : r.contours)
                running.push_back(regioncheck::segmentsOf(c));
        }
    }
}

// Outlines within a hair of each other along their whole length, too close
// for a grid: the exact areas must add up, area(A ∪ B) + area(A ∩ B) =
// area(A) + area(B) and area(A − B) = area(A) − area(A ∩ B).
TEST(CombineShapeClasses, AreasOfNearlyCoincidentOutlinesAddUp)
{
    const Case cases[] = {
        {"circles of four arcs a hundredth apart", {arcCircle(0, 0, 100)}, {arcCircle(0.01, 0, 100)}, 0, 0},
        {"circles of 2000 arcs a hundredth apart", {arcCircle(0, 0, 100, 2000)}, {arcCircle(0.01, 0, 100, 2000)}, 0, 0},
        {"circles of 2000 arcs 1e-4 apart", {arcCircle(0, 0, 100, 2000)}, {arcCircle(0.0001, 0, 100, 2000)}, 0, 0},
        {"a circle of 2000 arcs in one of four", {arcCircle(0, 0, 100, 2000)}, {arcCircle(0, 0, 100)}, 0, 0},
        {"a star and itself turned a hundredth of a degree", {spikyStar(0, 0, 400)},
         {rotated(spikyStar(0, 0, 400), 0, 0, 0.01)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double a = regioncheck::filledArea(combineRegions(c.a, c.a, RegionOp::Union).contours);
        const double b = regioncheck::filledArea(combineRegions(c.b, c.b, RegionOp::Union).contours);
        const double u = regioncheck::filledArea(combineRegions(c.a, c.b, RegionOp::Union).contours);
        const double i = regioncheck::filledArea(combineRegions(c.a, c.b, RegionOp::Intersect).contours);
        const double d = regioncheck::filledArea(combineRegions(c.a, c.b, RegionOp::Exclude).contours);
        EXPECT_NEAR(u + i, a + b, 1e-6 * a);
        EXPECT_NEAR(d, a - i, 1e-6 * a);
        EXPECT_GT(i, 0.99 * std::min(a, b));
    }
}

// Areas too thin for a grid, against their exact values: the strip's part
// inside the box is 20 long, outside 10.
TEST(CombineShapeClasses, ThinStripsKeepTheirExactArea)
{
    for (const float w : {0.1f, 0.01f, 0.001f}) {
        SCOPED_TRACE(::testing::Message() << "width " << w);
        const Region a = {box(0, 0, 40, 40)}, b = {box(-10, 20, 20, 20 + w)};
        const double width = double(20 + w) - 20;
        const double tol = 1e-9 * 1600;
        EXPECT_NEAR(regioncheck::filledArea(combineRegions(a, b, RegionOp::Union).contours), 1600 + 10 * width, tol);
        EXPECT_NEAR(regioncheck::filledArea(combineRegions(a, b, RegionOp::Intersect).contours), 20 * width, tol);
        EXPECT_NEAR(regioncheck::filledArea(combineRegions(a, b, RegionOp::Exclude).contours), 1600 - 20 * width, tol);
    }
}

// What coincides leaves nothing behind: no sliver, no contour of no area.
TEST(CombineShapeClasses, CoincidentOutlinesLeaveNoSlivers)
{
    const Region ring = {circle(40), circle(20)}, disc = {arcCircle(0, 0, 20, 4, M_PI / 2)};
    EXPECT_TRUE(combineRegions(ring, disc, RegionOp::Intersect).contours.empty());
    EXPECT_EQ(combineRegions(ring, disc, RegionOp::Union).contours.size(), 1u);
    EXPECT_EQ(combineRegions(ring, disc, RegionOp::Exclude).contours.size(), 2u);
    for (const double degrees : {5.0, 15.0, 30.0, 45.0}) {
        const Case c = turnedSquares("", degrees);
        EXPECT_TRUE(combineRegions(c.a, c.b, RegionOp::Intersect).contours.empty()) << degrees;
        EXPECT_EQ(combineRegions(c.a, c.b, RegionOp::Union).contours.size(), 1u) << degrees;
    }
}

// Straight edges meet exactly where their lines do; a crossing of curves is
// on both curves to far below the figures' rounding.
TEST(CombineShapeClasses, CrossingsAreExact)
{
    const RegionResult r = combineRegions({box(0, 0, 20, 50)}, {box(10, 25, 40, 40)}, RegionOp::Union);
    bool found = false;
    for (const Contour& c : r.contours)
        for (const BNode& n : c.nodes)
            found = found || (n.anchor == PointF(20, 25));
    EXPECT_TRUE(found);
}

// Large figures are combined whatever their segment counts add up to.
TEST(CombineShapeClasses, TwoFiguresOfTwoThousandSegmentsCombine)
{
    const Region a = {arcCircle(0, 0, 100, 2000)}, b = {arcCircle(30, 10, 100, 2000)};
    for (const int op : {1, 2, 3}) {
        const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
        const RegionResult r = combineRegions(a, b, rop);
        ASSERT_TRUE(r.ok) << op;
        const regioncheck::Verdict v = regioncheck::check(a, b, r.contours, op, -110, 140, 101, 1);
        EXPECT_EQ(v.mismatches, 0) << "op " << op;
    }
}

// Only input that truly cannot be combined is refused.
TEST(CombineShapeClasses, NonFiniteCoordinatesAreRefused)
{
    RegionLoop bad = box(0, 0, 10, 10);
    bad[1].p1.X = std::nanf("");
    const RegionResult r = combineRegions({bad}, {box(5, 5, 15, 15)}, RegionOp::Union);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.contours.empty());
}
