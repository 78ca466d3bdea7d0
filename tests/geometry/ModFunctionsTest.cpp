// Routines on outlines: hit boxes, flattened points, the foot of a point on
// an outline, interior hits on a segment, stroked-outline hits, straightening
// and snapping.
#include "geometry/ModFunctions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

QPainterPath polyline(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    auto it = pts.begin();
    path.moveTo(*it);
    for (++it; it != pts.end(); ++it)
        path.lineTo(*it);
    return path;
}

TEST(PointInBox, HalfOpenBoxAroundTheCentre)
{
    struct Case { const char* name; PointF p; int w, h; bool in; };
    const PointF centre(10, 10);
    const Case cases[] = {
        {"centre", {10, 10}, 20, 20, true},
        {"top-left corner", {0, 0}, 20, 20, true},
        {"just inside right", {19.9f, 10}, 20, 20, true},
        {"right edge", {20, 10}, 20, 20, false},
        {"bottom edge", {10, 20}, 20, 20, false},
        {"left of the box", {-0.1f, 10}, 20, 20, false},
        {"odd width", {4.5f, 10}, 11, 3, true},
        {"empty box", {10, 10}, 0, 20, false},
        {"negative size", {10, 10}, -20, 20, false},
        {"NaN", {kNaN, 10}, 20, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInBox(c.p, centre, c.w, c.h), c.in) << c.name;
}

TEST(GetOutlinePoints, FlattenedPointsAndTheirWholeNumbers)
{
    QPainterPath square;
    square.addRect(0.5, 1.5, 2, 1);   // corners at halves: rounding goes to even
    const std::vector<PointF> pts = GetOutlinePoints(square);
    ASSERT_EQ(pts.size(), 5u);
    EXPECT_EQ(pts.front(), pts.back());
    EXPECT_EQ(pts[0], PointF(0.5f, 1.5f));
    const std::vector<QPoint> ints = GetOutlinePointsInt(square);
    ASSERT_EQ(ints.size(), 5u);
    EXPECT_EQ(ints[0], QPoint(0, 2));   // 0.5 -> 0, 1.5 -> 2
    EXPECT_EQ(ints[1], QPoint(2, 2));   // 2.5 -> 2
    EXPECT_EQ(ints[2], QPoint(2, 2));   // (2.5, 2.5)

    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(0, 100, 100, 100, 100, 0);
    EXPECT_GT(GetOutlinePoints(curve).size(), 10u);
    EXPECT_LT(GetOutlinePoints(curve, 5.0f).size(), GetOutlinePoints(curve).size());
    EXPECT_TRUE(GetOutlinePoints(QPainterPath()).empty());
}

TEST(NearestPointOnPath, FootOnTheFirstQualifyingChord)
{
    struct Case { const char* name; QPainterPath outline; PointF p; int tol; bool found; PointF foot; };
    const QPainterPath line = polyline({{0, 0}, {100, 0}});
    const Case cases[] = {
        {"9 units away, tolerance 20", line, {50, 9}, 20, true, {50, 0}},
        {"10 units away is not less than 10", line, {50, 10}, 20, false, {}},
        {"on the line itself", line, {50, 0}, 20, true, {50, 0}},
        {"beyond the segment's end", line, {103, 1}, 20, false, {}},
        {"other side", line, {25, -4}, 10, true, {25, 0}},
        // both chords are near; the first in outline order wins, not the nearer one
        {"first chord wins", polyline({{0, 0}, {100, 0}, {100, 50}}), {97, 5}, 20, true, {97, 0}},
        // a repeated point makes a zero-length chord: skipped, the rest still found
        {"zero-length chord", polyline({{0, 0}, {0, 0}, {100, 0}}), {50, 3}, 20, true, {50, 0}},
        {"NaN point", line, {kNaN, 3}, 20, false, {}},
        {"empty outline", QPainterPath(), {0, 0}, 20, false, {}},
    };
    for (const Case& c : cases) {
        PointF foot(-7, -7);
        EXPECT_EQ(NearestPointOnPath(c.outline, c.p, foot, c.tol), c.found) << c.name;
        EXPECT_EQ(foot, c.found ? c.foot : PointF(-7, -7)) << c.name;
    }
}

TEST(NearestPointOnPath, PointsOnSlantedChordsAreFound)
{
    // A point on a slanted chord is on it only as closely as 32-bit rounding
    // allows; its mirror image then lies a rounding step away in a direction
    // of its own, and the perpendicular must still meet the chord.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-500, 500), along(0.05f, 0.95f);
    for (int i = 0; i < 5000; ++i) {
        const PointF a(coord(rng), coord(rng)), b(coord(rng), coord(rng));
        const float t = along(rng);
        const PointF p(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y));
        PointF foot;
        ASSERT_TRUE(NearestPointOnPath(polyline({a.toQPointF(), b.toQPointF()}), p, foot, 20))
            << i;
        EXPECT_LT(PointDistance(foot, p), 1e-3) << i;
    }
}

TEST(NearestPointOnPath, NoChordBetweenTwoFigures)
{
    // The jump from (10, 0) to (0, 100) passes through (5, 50), but it is no part
    // of the outline.
    QPainterPath two = polyline({{0, 0}, {10, 0}});
    two.moveTo(0, 100);
    two.lineTo(10, 100);
    PointF foot;
    EXPECT_FALSE(NearestPointOnPath(two, PointF(5, 50), foot, 20));
    EXPECT_TRUE(NearestPointOnPath(two, PointF(5, 95), foot, 20));
    EXPECT_EQ(foot, PointF(5, 100));
}

TEST(NearestPointOnPath, FindsTheFootOnACurvedSegment)
{
    const BezierPoints arch{PointF(0, 0), PointF(0, -80), PointF(100, -80), PointF(100, 0)};
    PointF foot;
    ASSERT_TRUE(NearestPointOnPath(arch, PointF(50, -58), foot, 20));
    EXPECT_NEAR(foot.X, 50, 1.0);
    EXPECT_NEAR(foot.Y, -60, 0.3);   // the arch's top, within the flatness
}

TEST(HitSegmentInterior, NearTheSegmentButAwayFromItsAnchors)
{
    const BezierPoints seg{PointF(0, 0), PointF(30, 0), PointF(70, 0), PointF(100, 0)};
    struct Case { const char* name; PointF p; bool hit; };
    const Case cases[] = {
        {"middle", {50, 5}, true},
        {"inside the start's box", {5, 3}, false},
        {"inside the end's box", {91, -2}, false},
        {"just past the end's box", {89, 2}, true},
        {"too far from the line", {50, 15}, false},
    };
    for (const Case& c : cases) {
        PointF foot(-1, -1);
        EXPECT_EQ(HitSegmentInterior(seg, c.p, foot), c.hit) << c.name;
        EXPECT_EQ(foot, c.hit ? PointF(c.p.X, 0) : PointF(-1, -1)) << c.name;
    }
}

TEST(BothPointsOnOutline, StrokedWithThePensWidth)
{
    const QPainterPath line = polyline({{0, 0}, {100, 0}});
    const QPen pen(Qt::black, 6);
    EXPECT_TRUE(BothPointsOnOutline(line, PointF(10, 2), PointF(90, -2.5f), pen));
    EXPECT_FALSE(BothPointsOnOutline(line, PointF(10, 2), PointF(90, 4), pen));
    EXPECT_FALSE(BothPointsOnOutline(line, PointF(10, 4), PointF(90, 0), pen));
    EXPECT_FALSE(BothPointsOnOutline(line, PointF(kNaN, 0), PointF(90, 0), pen));
    // a zero-width pen is a one-unit line
    EXPECT_TRUE(BothPointsOnOutline(line, PointF(10, 0.4f), PointF(90, 0), QPen(Qt::black, 0)));
}

TEST(SegmentEdits, StraightenAndScale)
{
    BezierPoints seg{PointF(10, 10), PointF(99, -5), PointF(-3, 77), PointF(10, 40)};
    MakeSegmentStraight(seg);
    EXPECT_EQ(seg[0], PointF(10, 10));
    EXPECT_EQ(seg[1], PointF(10, 20));
    EXPECT_EQ(seg[2], PointF(10, 30));
    EXPECT_EQ(seg[3], PointF(10, 40));

    PointF raw[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};   // a plain array works as well
    const BezierPoints twice = ScaleSegment(raw, 2.0f);
    EXPECT_EQ(twice[0], PointF(2, 4));
    EXPECT_EQ(twice[3], PointF(14, 16));
}

struct Snap {
    float x, y;
    int32_t layer;
};

int snap(PointF& q, PointF& r, const std::vector<Snap>& snaps, bool& fq, bool& fr)
{
    return SnapToNodes(q, r, std::span<const Snap>(snaps), 1, fq, fr,
                       [](const Snap& s) { return PointF(s.x, s.y); },
                       [](const Snap& s) { return s.layer; });
}

TEST(SnapToNodes, NearestNodeOfTheCurrentLayer)
{
    const std::vector<Snap> snaps{
        {105, 100, 1},   // 5 from q
        {102, 101, 2},   // nearer, but on another layer
        {98, 98, 1},     // 2.83 -> 3 from q: the nearest
        {300, 300, 1},   // 3 from r
        {500, 500, 1},   // near neither
    };
    PointF q(100, 100), r(303, 300);
    bool fq = false, fr = false;
    EXPECT_EQ(snap(q, r, snaps, fq, fr), 2);   // the last taken was r's candidate
    EXPECT_EQ(q, PointF(98, 98));
    EXPECT_EQ(r, PointF(300, 300));
    EXPECT_TRUE(fq);
    EXPECT_TRUE(fr);
}

TEST(SnapToNodes, ResultFlagsAndTies)
{
    // Only q snaps: result 1, r and its flag untouched.
    PointF q(0, 0), r(1000, 1000);
    bool fq = false, fr = false;
    EXPECT_EQ(snap(q, r, {{3, 0, 1}, {0, 3, 1}}, fq, fr), 1);
    EXPECT_EQ(q, PointF(3, 0));   // equal whole distances: the first wins
    EXPECT_EQ(r, PointF(1000, 1000));
    EXPECT_TRUE(fq);
    EXPECT_FALSE(fr);

    // An r candidate first, then a q-only one: the last value set is 1.
    q = PointF(0, 0);
    r = PointF(50, 0);
    fq = fr = false;
    EXPECT_EQ(snap(q, r, {{52, 0, 1}, {1, 1, 1}}, fq, fr), 1);
    EXPECT_TRUE(fq && fr);

    // Nothing near: 0, points and flags as they were.
    q = PointF(0, 0);
    r = PointF(50, 0);
    fq = fr = false;
    EXPECT_EQ(snap(q, r, {{200, 0, 1}, {0, 3, 2}}, fq, fr), 0);
    EXPECT_EQ(q, PointF(0, 0));
    EXPECT_EQ(r, PointF(50, 0));
    EXPECT_FALSE(fq || fr);
    EXPECT_EQ(snap(q, r, {}, fq, fr), 0);
}

} // namespace
