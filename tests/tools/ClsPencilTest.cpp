// The pencil's stroke keeper and the rule that turns a stroke into
// segments: which positions are kept, the spline through them, its
// flattened points and the segments cut from them.
#include "tools/ClsPencil.h"

#include "geometry/ModFunctions.h"
#include "geometry/ModGeometry.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::vector<PointF> kept(const ClsPencil& pencil)
{
    return {pencil.keptPoints().begin(), pencil.keptPoints().end()};
}

// n flattened points on a wide arc, none of them near the first one unless
// the arc comes back round (`turns` = 1 ends on the start).
std::vector<PointF> arcPoints(int n, double turns)
{
    std::vector<PointF> v;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * turns * i / (n - 1);
        v.emplace_back(float(200 + 100 * std::cos(a)), float(200 + 100 * std::sin(a)));
    }
    if (turns == 1.0)
        v.back() = v.front();   // exactly, not to rounding
    return v;
}

double distanceToPolyline(PointF p, const std::vector<PointF>& line)
{
    double best = INFINITY;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const double ax = line[i].X, ay = line[i].Y, bx = line[i + 1].X, by = line[i + 1].Y;
        const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((p.X - ax) * dx + (p.Y - ay) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.X - (ax + t * dx), p.Y - (ay + t * dy)));
    }
    return best;
}

} // namespace

// A position is kept only more than 5 units from the last kept one; the
// press point is the first, also when a stroke starts where the last ended.
TEST(ClsPencil, KeepsThePressAndPositionsMoreThanFiveUnitsOnFromTheLastKept)
{
    ClsPencil pencil;
    pencil.MouseMove(50, 50);   // no stroke yet: nothing kept
    EXPECT_FALSE(pencil.isDrawing());
    EXPECT_EQ(pencil.keptCount(), 0);

    pencil.MouseDown(10, 10);
    const PointF moves[] = {
        {15, 10},       // exactly 5 from (10, 10)
        {13, 14},       // exactly 5 again, diagonally
        {14, 14},       // 5.66: kept
        {17, 18},       // 5 from (14, 14)
        {19.5f, 14},    // 5.5: kept
        {NAN, 14},      // no distance at all
        {100, 100},
    };
    for (PointF m : moves)
        pencil.MouseMove(m.X, m.Y);
    EXPECT_EQ(kept(pencil), (std::vector<PointF>{{10, 10}, {14, 14}, {19.5f, 14}, {100, 100}}));

    std::vector<BezierPoints> segments;
    ASSERT_TRUE(pencil.FinishStroke(segments));
    EXPECT_FALSE(pencil.isDrawing());
    pencil.MouseDown(100, 100);
    pencil.MouseMove(103, 100);
    EXPECT_EQ(kept(pencil), (std::vector<PointF>{{100, 100}}));
}

// 10,001 positions fill the buffer; the stroke ends where it filled.
TEST(ClsPencil, FullBufferEndsTheStrokeWhereItFilled)
{
    ClsPencil pencil;
    pencil.MouseDown(0, 0);
    for (int i = 1; i <= 10100; ++i)
        pencil.MouseMove(float(6 * i), 0);
    ASSERT_EQ(pencil.keptCount(), ClsPencil::kCapacity);
    EXPECT_EQ(pencil.keptPoints().back(), PointF(6 * 10000, 0));
    std::vector<BezierPoints> segments;
    ASSERT_TRUE(pencil.FinishStroke(segments));
    ASSERT_FALSE(segments.empty());
    EXPECT_EQ(segments.back()[3], PointF(6 * 10000, 0));
    EXPECT_EQ(pencil.Count(), qint32(segments.size()));
}

// Without a press there is nothing to finish; a click keeps one position,
// which lays no curve and makes no segment.
TEST(ClsPencil, NoStrokeOrAClickMakesNoSegment)
{
    ClsPencil pencil;
    std::vector<BezierPoints> segments{BezierPoints{}};
    EXPECT_FALSE(pencil.FinishStroke(segments));
    EXPECT_TRUE(segments.empty());

    pencil.MouseDown(40, 40);
    pencil.MouseMove(42, 43);
    EXPECT_TRUE(pencil.FinishStroke(segments));
    EXPECT_TRUE(segments.empty());
    EXPECT_EQ(pencil.Count(), 0);
    EXPECT_TRUE(pencil.CurveDatas().isEmpty());

    pencil.MouseDown(40, 40);
    pencil.Abandon();
    EXPECT_FALSE(pencil.FinishStroke(segments));
}

// The spline piece from Pi to Pi+1 is (Pi, Pi + (Pi+1 - Pi-1)/6,
// Pi+1 - (Pi+2 - Pi)/6, Pi+1), an end standing in for its missing neighbour.
TEST(ClsPencil, SplinePiecesFollowTheCardinalRule)
{
    const std::vector<PointF> p = {{0, 0}, {60, 0}, {60, 60}, {0, 120}};
    const QPainterPath spline = ClsPencil::strokeSpline(p);
    ASSERT_EQ(spline.elementCount(), 1 + 3 * 3);
    const QPointF want[] = {
        {0, 0},
        {10, 0}, {50, -10}, {60, 0},     // P0 + (P1 - P0)/6, P1 - (P2 - P0)/6
        {70, 10}, {70, 40}, {60, 60},    // P1 + (P2 - P0)/6, P2 - (P3 - P1)/6
        {50, 80}, {10, 110}, {0, 120},   // P2 + (P3 - P1)/6, P3 - (P3 - P2)/6
    };
    for (int i = 0; i < spline.elementCount(); ++i) {
        const QPointF e = spline.elementAt(i);
        EXPECT_NEAR(e.x(), want[i].x(), 1e-9) << i;
        EXPECT_NEAR(e.y(), want[i].y(), 1e-9) << i;
    }
    EXPECT_TRUE(ClsPencil::strokeSpline(std::vector<PointF>{{5, 5}}).isEmpty());
}

// Positions on one line flatten to themselves: every knot once, in order.
TEST(ClsPencil, FlatteningKeepsEveryKnotOnce)
{
    std::vector<PointF> line;
    for (int i = 0; i < 12; ++i)
        line.emplace_back(float(100 + 6 * i), 150);
    EXPECT_EQ(ClsPencil::flattenStroke(ClsPencil::strokeSpline(line)), line);

    const std::vector<PointF> bend = {{0, 0}, {60, 0}, {60, 60}};
    const std::vector<PointF> flat = ClsPencil::flattenStroke(ClsPencil::strokeSpline(bend));
    ASSERT_GT(flat.size(), bend.size());
    EXPECT_EQ(std::count(flat.begin(), flat.end(), bend[1]), 1);
    EXPECT_EQ(flat.front(), bend.front());
    EXPECT_EQ(flat.back(), bend.back());
}

struct CutCase {
    const char* name;
    std::vector<PointF> flat;
    // Expected segments as indexes into flat; -1 marks a straight segment
    // whose controls come from StraightBezierControls.
    std::vector<std::array<int, 4>> want;
};

std::vector<PointF> withLast(std::vector<PointF> v, PointF last)
{
    v.back() = last;
    return v;
}

const CutCase kCuts[] = {
    // V18 far from V0: one segment, and the tail from V18 to itself is dropped.
    {"19 points ending far away", arcPoints(19, 0.5), {{0, 6, 12, 18}}},
    // V18 in the box around V0: the tail goes back to V0 and closes.
    {"19 points ending near the start", withLast(arcPoints(19, 0.5), {305, 195}),
     {{0, 6, 12, 18}, {18, -1, -1, 0}}},
    {"10 points", arcPoints(10, 0.25), {{0, -1, -1, 9}}},
    {"37 points", arcPoints(37, 0.5), {{0, 6, 12, 18}, {18, 24, 30, 36}}},
    {"40 points", arcPoints(40, 0.5), {{0, 6, 12, 18}, {18, 24, 30, 36}, {36, -1, -1, 39}}},
    // Under 19 points back in the box: one segment from V0 to V0, dropped.
    {"10 points ending near the start", withLast(arcPoints(10, 0.25), {305, 195}), {}},
    // A loop ending exactly on V0 is a drawn shape and stays.
    {"19 points looping back onto V0", arcPoints(19, 1.0), {{0, 6, 12, 0}}},
    {"one point", {{5, 5}}, {}},
    {"no points", {}, {}},
};

class PencilCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(PencilCuts, SegmentsTakeEverySixthPointAndAStraightTail)
{
    const CutCase& c = GetParam();
    const std::vector<PointF>& flat = c.flat;
    const std::vector<BezierPoints> got = ClsPencil::strokeSegments(flat);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t s = 0; s < got.size(); ++s) {
        const std::array<int, 4>& w = c.want[s];
        EXPECT_EQ(got[s][0], flat[size_t(w[0])]) << s;
        EXPECT_EQ(got[s][3], flat[size_t(w[3])]) << s;
        if (w[1] >= 0) {
            EXPECT_EQ(got[s][1], flat[size_t(w[1])]) << s;
            EXPECT_EQ(got[s][2], flat[size_t(w[2])]) << s;
        } else {
            PointF r = got[s][0], q = got[s][3];
            StraightBezierControls(got[s][0], got[s][3], r, q);
            EXPECT_EQ(got[s][1], r) << s;
            EXPECT_EQ(got[s][2], q) << s;
        }
        if (s > 0) {
            EXPECT_EQ(got[s][0], got[s - 1][3]) << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ClsPencil, PencilCuts, ::testing::ValuesIn(kCuts), CaseName());

// A wavy stroke: every anchor and control of the curved segments, and the
// tail's anchors, lie on the spline through the kept positions (within 0.3,
// measured against a much finer flattening); segments share their ends.
TEST(ClsPencil, SegmentsLieOnTheSplineAndShareTheirEnds)
{
    ClsPencil pencil;
    pencil.MouseDown(20, 200);
    for (int x = 21; x <= 600; ++x)
        pencil.MouseMove(float(x), float(200 + 80 * std::sin(x / 37.0)));
    std::vector<BezierPoints> segments;
    ASSERT_TRUE(pencil.FinishStroke(segments));
    ASSERT_GE(segments.size(), 3u);
    EXPECT_EQ(pencil.Count(), qint32(segments.size()));
    const std::vector<PointF> fine = GetOutlinePoints(pencil.CurveDatas(), 0.01f);
    for (size_t s = 0; s < segments.size(); ++s) {
        const bool tail = s + 1 == segments.size();
        for (size_t k = 0; k < 4; ++k) {
            if (tail && (k == 1 || k == 2))
                continue;   // straight: its controls lie on the chord
            EXPECT_LE(distanceToPolyline(segments[s][k], fine), 0.3) << "segment " << s << " point " << k;
        }
        if (s > 0) {
            EXPECT_EQ(segments[s][0], segments[s - 1][3]) << s;
        }
    }
    EXPECT_EQ(segments.front()[0], PointF(20, 200));
}
