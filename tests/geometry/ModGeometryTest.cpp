// Arithmetic of the geometry module: every result here is one a tool or the
// boolean engine relies on, so the cases are the worked examples plus the
// inputs that used to divide by zero or loop.
#include "geometry/ModGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

::testing::AssertionResult near(PointF a, PointF b, float tol = 1e-4f)
{
    if (std::abs(a.X - b.X) <= tol && std::abs(a.Y - b.Y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "(" << a.X << ", " << a.Y << ") vs (" << b.X << ", " << b.Y << ")";
}

TEST(PointAngle, AbsoluteAnglesOnScreen)
{
    struct Case { const char* name; PointF p; double lo, hi; };
    const PointF q(50, 50);
    const Case cases[] = {
        // dy = 0 becomes 0.00001 > 0: the last quadrant rule, just under 360, not 0
        {"straight right", {80, 50}, 359.99, 360.0},
        // dx = 0 becomes 0.00001, dy < 0: atan(-big) + 6.283, about 90
        {"straight up", {50, 20}, 89.99, 90.02},
        {"straight left", {20, 50}, 179.97, 180.0},
        {"straight down", {50, 80}, 269.98, 270.01},
        {"up and right", {80, 20}, 44.99, 45.02},
    };
    for (const Case& c : cases) {
        bool started = false;
        const float a = PointAngle(c.p, q, started, false);
        EXPECT_GT(a, c.lo) << c.name;
        EXPECT_LT(a, c.hi) << c.name;
        EXPECT_FALSE(started) << c.name;
        EXPECT_NEAR(PointAngleLast(), a, 1e-4) << c.name;
    }
}

TEST(PointAngle, RelativeMeasurementWrapsBelowTheStart)
{
    const PointF centre(0, 0);
    auto at = [](double deg) {
        const double r = deg * std::numbers::pi / 180.0;
        return PointF(float(100 * std::cos(r)), float(-100 * std::sin(r)));
    };
    bool started = false;
    EXPECT_EQ(PointAngle(at(10.5), centre, started, true), 0.0f);
    EXPECT_TRUE(started);
    EXPECT_EQ(PointAngleStart(), 10.0f);
    EXPECT_EQ(PointAngle(at(40.5), centre, started, true), 30.0f);
    // trunc(5.x) - 10 = -5, so the turn reads 355
    EXPECT_EQ(PointAngle(at(5.5), centre, started, true), 355.0f);

    // A fresh measurement takes a new start.
    started = false;
    EXPECT_EQ(PointAngle(at(200.5), centre, started, true), 0.0f);
    EXPECT_EQ(PointAngleStart(), 200.0f);
}

TEST(PointAngle, NonFiniteInputLeavesTheMeasurementAlone)
{
    setPointAngleStart(42.0f);
    bool started = false;
    EXPECT_EQ(PointAngle(PointF(kNaN, 0), PointF(0, 0), started, true), 0.0f);
    EXPECT_EQ(PointAngle(PointF(kInf, 0), PointF(0, 0), started, true), 0.0f);
    EXPECT_FALSE(started);
    EXPECT_EQ(PointAngleStart(), 42.0f);
}

TEST(Distances, RoundingAnd32BitDifferences)
{
    struct Case { PointF p, q; double dist; int32_t whole; };
    const Case cases[] = {
        {{0, 0}, {3, 4}, 5.0, 5},
        {{0, 0}, {2.5f, 0}, 2.5, 2},           // half to even: down
        {{0, 0}, {3.5f, 0}, 3.5, 4},           // half to even: up
        {{1, 0}, {1e-8f, 0}, 1.0, 1},          // 1 - 1e-8 is 1 in 32-bit
        {{-7, 2}, {-7, 2}, 0.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointDistance(c.p, c.q), c.dist);
        EXPECT_EQ(PointDistanceInt(c.p, c.q), c.whole);
    }
    // Too far to say: never a hit, never garbage.
    EXPECT_EQ(PointDistanceInt(PointF(kNaN, 0), PointF(0, 0)), INT32_MAX);
    EXPECT_EQ(PointDistanceInt(PointF(kInf, 0), PointF(0, 0)), INT32_MAX);
    EXPECT_EQ(PointDistanceInt(PointF(3e38f, 0), PointF(-3e38f, 0)), INT32_MAX);
}

TEST(PointsEqual, IsExactEqualityInPractice)
{
    EXPECT_TRUE(PointsEqual(PointF(1.5f, -2), PointF(1.5f, -2)));
    EXPECT_FALSE(PointsEqual(PointF(1.5f, -2), PointF(1.5f + 1e-6f, -2)));
    EXPECT_FALSE(PointsEqual(PointF(0, 1e-9f), PointF(0, 0)));
    EXPECT_FALSE(PointsEqual(PointF(kNaN, 0), PointF(kNaN, 0)));
    EXPECT_EQ(PointsEqualSingle(PointF(3, 4), PointF(3, 4)), -1.0f);
    EXPECT_EQ(PointsEqualSingle(PointF(3, 4), PointF(4, 3)), 0.0f);
}

TEST(Lines, CoefficientsAndReflection)
{
    // A is never negative, whichever way the points are given.
    const LineCoef up = LineThroughPoints(PointF(0, 10), PointF(10, 0));
    EXPECT_GT(up.A, 0);
    const LineCoef down = LineThroughPoints(PointF(10, 0), PointF(0, 10));
    EXPECT_DOUBLE_EQ(up.A, down.A);
    EXPECT_DOUBLE_EQ(up.B, down.B);
    EXPECT_DOUBLE_EQ(up.C, down.C);

    struct Case { const char* name; PointF a, b, pt, mirror; };
    const Case cases[] = {
        {"diagonal", {0, 0}, {10, 10}, {3, 1}, {1, 3}},
        {"vertical x = 5", {5, 0}, {5, 100}, {2, 7}, {8, 7}},
        {"horizontal y = -1", {0, -1}, {9, -1}, {4, 3}, {4, -5}},
        {"anti-diagonal", {0, 10}, {10, 0}, {0, 0}, {10, 10}},
    };
    for (const Case& c : cases) {
        const LineCoef l = LineThroughPoints(c.a, c.b);
        EXPECT_TRUE(near(ReflectPoint(l, c.pt), c.mirror)) << c.name;
        EXPECT_TRUE(near(ReflectPoint(l, ReflectPoint(l, c.pt)), c.pt)) << c.name;
    }
    // Two equal points make no line: the point is left where it is.
    const LineCoef none = LineThroughPoints(PointF(4, 4), PointF(4, 4));
    EXPECT_EQ(none.A, 0.0);
    EXPECT_EQ(none.B, 0.0);
    EXPECT_EQ(ReflectPoint(none, PointF(1, 2)), PointF(1, 2));
    EXPECT_EQ(ReflectPoint(LineThroughPoints(PointF(kNaN, 0), PointF(1, 1)), PointF(1, 2)),
              PointF(1, 2));
}

TEST(RotatePoint, TurnsAboutTheCentre)
{
    EXPECT_TRUE(near(RotatePoint(PointF(0, 0), std::numbers::pi / 2, PointF(10, 0)), PointF(0, 10)));
    EXPECT_TRUE(near(RotatePoint(PointF(5, 5), std::numbers::pi, PointF(7, 5)), PointF(3, 5)));
    // The pen tool mirrors the pointer through an anchor with a half turn.
    EXPECT_TRUE(near(RotatePoint(PointF(100, 50), 3.14159265, PointF(110, 60)), PointF(90, 40)));
}

TEST(Bezier, EvaluationAndBothSplitsAgree)
{
    const BezierPoints seg{PointF(0, 0), PointF(10, 40), PointF(60, 40), PointF(80, 0)};
    EXPECT_EQ(BezierPoint(seg, 0.0f), seg[0]);
    EXPECT_EQ(BezierPoint(seg, 1.0f), seg[3]);
    EXPECT_TRUE(near(BezierPoint(seg, 0.5f), PointF(36.25f, 30)));

    for (float t : {0.25f, 0.5f, 0.8f}) {
        BezierPoints first, second;
        SplitBezier(seg, t, first, second);
        const PointF mid = BezierPoint(seg, t);
        EXPECT_EQ(first[0], seg[0]);
        EXPECT_EQ(second[3], seg[3]);
        EXPECT_TRUE(near(first[3], mid));
        EXPECT_EQ(first[3], second[0]);
        // Each half traces its own part of the original curve.
        for (float s : {0.3f, 0.7f}) {
            EXPECT_TRUE(near(BezierPoint(first, s), BezierPoint(seg, s * t), 1e-3f));
            EXPECT_TRUE(near(BezierPoint(second, s), BezierPoint(seg, t + s * (1 - t)), 1e-3f));
        }
        BezierPoints fwd, rev;
        SplitBezierAt(seg, t, fwd, rev);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(near(fwd[k], second[k]));
            EXPECT_TRUE(near(rev[k], first[3 - k]));
        }
    }
    // The segment may itself receive a half.
    BezierPoints inPlace = seg, other;
    SplitBezier(inPlace, 0.5f, inPlace, other);
    EXPECT_EQ(inPlace[0], seg[0]);
    EXPECT_TRUE(near(other[3], seg[3]));
    EXPECT_TRUE(near(inPlace[3], BezierPoint(seg, 0.5f)));
}

TEST(StraightBezierControls, WorkedCases)
{
    struct Case { const char* name; PointF p, q, r, s; };
    const Case cases[] = {
        {"vertical down", {10, 10}, {10, 40}, {10, 20}, {10, 30}},
        {"vertical up", {10, 40}, {10, 10}, {10, 30}, {10, 20}},
        {"horizontal left", {40, 5}, {10, 5}, {30, 5}, {20, 5}},
        {"one point", {7, 7}, {7, 7}, {7, 7}, {7, 7}},
        // a = round(67 / 3) = 22: the unit walk along x meets 22 units at x = 10, then
        // 22 units further on at x = 20 (the walk measures from the last point taken)
        {"diagonal", {0, 0}, {30, 60}, {10, 20}, {20, 40}},
        // a = 1: the walk's first and last probes touch the ends, which count as met
        {"short", {0, 0}, {1, 2}, {0, 0}, {1, 2}},
        // steep: along x only the two ends are met, too near or too far; the y walk
        // meets 32 units (a - 1) at y = 32 and again at y = 64
        {"steep", {0, 0}, {1, 100}, {0.32f, 32}, {0.64f, 64}},
    };
    for (const Case& c : cases) {
        PointF r(-1, -1), s(-1, -1);
        StraightBezierControls(c.p, c.q, r, s);
        EXPECT_TRUE(near(r, c.r)) << c.name;
        EXPECT_TRUE(near(s, c.s)) << c.name;
    }
}

TEST(StraightBezierControls, ControlsLieOnTheSegmentNearTheThirds)
{
    std::mt19937 rng(4711);
    std::uniform_real_distribution<float> coord(-400.0f, 400.0f);
    for (int i = 0; i < 300; ++i) {
        const PointF p(std::round(coord(rng)), std::round(coord(rng)));
        const PointF q(coord(rng), coord(rng));
        const double len = PointDistance(p, q);
        if (len < 30)
            continue;
        PointF r(kNaN, kNaN), s(kNaN, kNaN);
        StraightBezierControls(p, q, r, s);
        ASSERT_TRUE(std::isfinite(r.X) && std::isfinite(s.X)) << i;
        for (PointF c : {r, s}) {
            // on the segment's line: no bend
            const LineCoef l = LineThroughPoints(p, q);
            EXPECT_LT(std::abs(l.A * c.X + l.B * c.Y + l.C) / std::hypot(l.A, l.B), 1e-2) << i;
        }
        // whole-unit probes and the a - 1 .. a + 1 window make it "about" a third
        EXPECT_NEAR(PointDistance(p, r) / len, 1.0 / 3, 0.1) << i;
        EXPECT_NEAR(PointDistance(q, s) / len, 1.0 / 3, 0.1) << i;
    }
}

TEST(StraightBezierControls, BadAndHugeInputEndsAtOnce)
{
    PointF r(1, 2), s(3, 4);
    StraightBezierControls(PointF(kNaN, 0), PointF(10, 10), r, s);
    EXPECT_EQ(r, PointF(1, 2));
    EXPECT_EQ(s, PointF(3, 4));
    StraightBezierControls(PointF(0, 0), PointF(kInf, 5), r, s);
    EXPECT_EQ(r, PointF(1, 2));

    // Too long for the unit walk (and for a 16-bit third): exact thirds.
    StraightBezierControls(PointF(0, 0), PointF(300000, 150000), r, s);
    EXPECT_TRUE(near(r, PointF(100000, 50000), 0.1f));
    EXPECT_TRUE(near(s, PointF(200000, 100000), 0.1f));
    // Beyond 2^24 a 32-bit counter stops moving: still no endless walk.
    StraightBezierControls(PointF(3e7f, 0), PointF(3e7f + 30, 60), r, s);
    EXPECT_TRUE(near(r, PointF(3e7f + 10, 20), 4.0f));
}

TEST(HitEndpoint, OpenTenByTenBoxes)
{
    struct Case { const char* name; float x, y; int result; PointF out; };
    const PointF p(100, 100), q(200, 100);
    const Case cases[] = {
        {"inside p's box", 104.9f, 95.1f, 2, p},
        {"exactly 5 to the right of p", 105, 100, 0, {-1, -1}},
        {"exactly 5 above p", 100, 95, 0, {-1, -1}},
        {"inside q's box", 197, 103, 3, q},
        {"between the boxes", 150, 100, 0, {-1, -1}},
        {"NaN", kNaN, 100, 0, {-1, -1}},
    };
    for (const Case& c : cases) {
        float ox = -1, oy = -1;
        EXPECT_EQ(HitEndpoint(p, q, c.x, c.y, ox, oy), c.result) << c.name;
        EXPECT_EQ(PointF(ox, oy), c.out) << c.name;
    }
    // Overlapping boxes: p is tested first.
    float ox = 0, oy = 0;
    EXPECT_EQ(HitEndpoint(PointF(0, 0), PointF(4, 0), 2, 0, ox, oy), 2);
}

TEST(ArrayHelpers, SortLongsAndDropMarkedPoints)
{
    std::vector<int32_t> a{5, 1, 4};
    EXPECT_TRUE(SortLongs(a, 3));
    EXPECT_EQ(a, (std::vector<int32_t>{1, 4, 5}));
    std::vector<int32_t> part{9, 3, 1, 0};
    EXPECT_TRUE(SortLongs(part, 2));   // only the first two
    EXPECT_EQ(part, (std::vector<int32_t>{3, 9, 1, 0}));
    EXPECT_FALSE(SortLongs(part, 5));   // more than the array holds
    EXPECT_EQ(part, (std::vector<int32_t>{3, 9, 1, 0}));

    const std::vector<MarkedPoint> three{{1, 1, 0}, {2, 2, 1}, {3, 3, 0}};
    std::vector<MarkedPoint> pts = three;
    EXPECT_EQ(DropMarkedPoints(pts, 3), 2);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0].X, 1);
    EXPECT_EQ(pts[1].X, 3);

    std::vector<MarkedPoint> lonely{{1, 1, -1}, {2, 2, 0}, {3, 3, -1}};
    EXPECT_EQ(DropMarkedPoints(lonely, 3), 0);
    EXPECT_EQ(lonely.size(), 3u);   // left as it was
    EXPECT_EQ(lonely[0].mark, -1);
    // n beyond the array is its size; n = 2 ignores the third record.
    pts = three;
    EXPECT_EQ(DropMarkedPoints(pts, 99), 2);
    pts = three;
    EXPECT_EQ(DropMarkedPoints(pts, 2), 0);
}

TEST(MirrorMatrix, FlipsTheRectangleOntoItselfAndBackExactly)
{
    // Odd sizes: a shift by rounded half sizes would move the item half a pixel.
    const QRectF rect(3, 7, 11, 5);
    const QPointF tl(3, 7), tr(14, 7), bl(3, 12), br(14, 12);
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> coord(-50.0f, 50.0f);
    for (int axis : {1, 0}) {
        LineCoef line;
        const QTransform m = MirrorMatrix(rect, axis, line);
        if (axis == 1) {
            EXPECT_EQ(m.map(tl), tr);
            EXPECT_EQ(m.map(bl), br);
        } else {
            EXPECT_EQ(m.map(tl), bl);
            EXPECT_EQ(m.map(tr), br);
        }
        for (int i = 0; i < 50; ++i) {
            const QPointF pt(coord(rng), coord(rng));
            EXPECT_EQ(m.map(m.map(pt)), pt) << axis;
            // Loose points (gradient ends) reflected on the line land where the matrix puts them.
            const PointF viaLine = ReflectPoint(line, PointF::fromQPointF(pt));
            EXPECT_TRUE(near(viaLine, PointF::fromQPointF(m.map(pt)), 1e-3f)) << axis;
        }
    }
    LineCoef line{1, 2, 3};
    EXPECT_TRUE(MirrorMatrix(QRectF(0, 0, qQNaN(), 4), 1, line).isIdentity());
    EXPECT_EQ(line.A, 0.0);
}

TEST(AnchorScaleMatrix, LogarithmicScaleAboutTheAnchor)
{
    struct Case { const char* name; QRectF rect; double sx, sy; PointF off; double fx, fy;
                  QPointF in, out; };
    const Case cases[] = {
        {"100 is scale 1", {0, 0, 100, 100}, 100, 100, {0, 0}, 0, 0, {30, 40}, {30, 40}},
        {"200 is scale 10", {0, 0, 100, 100}, 200, 200, {0, 0}, 0, 0, {3, 4}, {30, 40}},
        {"0 is scale 0.1", {0, 0, 100, 100}, 0, 0, {0, 0}, 0, 0, {30, 40}, {3, 4}},
        {"centre stays", {0, 0, 10, 10}, 200, 200, {0, 0}, 0.5, 0.5, {5, 5}, {5, 5}},
        {"top-left to the offset", {20, 30, 10, 10}, 200, 100, {7, 8}, 0, 0, {20, 30}, {7, 8}},
        {"zero width still scales", {0, 0, 0, 10}, 200, 200, {0, 0}, 0, 0, {1, 1}, {10, 10}},
    };
    for (const Case& c : cases) {
        const QPointF got = AnchorScaleMatrix(c.rect, c.sx, c.sy, c.off, c.fx, c.fy).map(c.in);
        EXPECT_NEAR(got.x(), c.out.x(), 1e-4) << c.name;
        EXPECT_NEAR(got.y(), c.out.y(), 1e-4) << c.name;
    }
    // Zooming in one level (+30) scales by 10^0.3.
    const QTransform zoom = AnchorScaleMatrix(QRectF(0, 0, 640, 480), 130, 130, {}, 0, 0);
    EXPECT_NEAR(zoom.m11(), std::pow(10.0, 0.3), 1e-12);
    EXPECT_TRUE(AnchorScaleMatrix(QRectF(0, 0, 10, 10), qQNaN(), 100, {}, 0, 0).isIdentity());
    EXPECT_TRUE(AnchorScaleMatrix(QRectF(0, 0, 10, 10), 1e9, 100, {}, 0, 0).isIdentity());
}

} // namespace
