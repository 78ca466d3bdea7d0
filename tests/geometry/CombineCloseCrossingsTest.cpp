// Crossings the search used to lose, each cut down from a random pair that
// came out as a wrong shape: a lost crossing leaves an odd count, the
// enter / leave labels then alternate the wrong way round and union,
// intersection and difference trace each other's contours. Figures that
// meet without crossing, which must be told apart by more than the one
// anchor where they may touch. And large star-shaped pairs whose spike tips
// cross the other's chords many times, close together.

#include "geometry/CombineRegions.h"
#include "geometry/ModCombinFun.h"
#include "RegionCheck.h"
#include "support/RegionShapes.h"

#include <gtest/gtest.h>

using namespace ModCombinFun;
using regionshapes::polygon;
using regionshapes::spikyStar;

namespace {

// A circle of four quarter arcs: long, flat segments.
RegionLoop circle(float cx, float cy, float r)
{
    const float k = 0.5522847f * r;
    const PointF p[4] = {{cx + r, cy}, {cx, cy + r}, {cx - r, cy}, {cx, cy - r}};
    const PointF t[4] = {{0, k}, {-k, 0}, {0, -k}, {k, 0}};  // tangent at each anchor
    RegionLoop loop;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        BLine s;
        s.p0 = p[i];
        s.p1 = PointF(p[i].X + t[i].X, p[i].Y + t[i].Y);
        s.p2 = PointF(p[j].X - t[j].X, p[j].Y - t[j].Y);
        s.p3 = p[j];
        loop.push_back(s);
    }
    return loop;
}

TuXing figureOf(const RegionLoop& l)
{
    TuXing f;
    for (const BLine& s : l)
        AppendBLine(f, s);
    return f;
}

// The square's bottom edge runs along y = 0 in 100 chords of one unit.
const RegionLoop kSquare = polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});

struct Case {
    const char* what;
    RegionLoop a, b;
    int crossings;
};

const Case kCases[] = {
    // The small square meets neither edge of the arc's control quadrilateral
    // and holds neither start point; only the segments' boxes meet.
    {"short segments across the middle of a long arc", circle(0, 0, 80),
     polygon({{54.6f, 54.6f}, {58.6f, 54.6f}, {58.6f, 58.6f}, {54.6f, 58.6f}}), 2},
    // A corner of B poking 0.01 through one chord of A: the sampled outlines
    // cross twice, and both crossings are kept (a sliver of the corner).
    {"a corner of B through one chord of A", kSquare, polygon({{50.5f, -0.01f}, {60, 20}, {40, 20}}), 2},
    {"a corner of A through one chord of B", polygon({{50.5f, -0.01f}, {60, 20}, {40, 20}}), kSquare, 2},
    // Figures that only touch; B's first anchor is the touching point.
    {"a square standing on the corner of another", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
     polygon({{10, 10}, {20, 10}, {20, 20}, {10, 20}}), 0},
    // The same corner across A's sample at x = 51: the two meetings lie on
    // two chords of A and on one chord of B, in either role.
    {"a corner of B across a sample of A", kSquare, polygon({{51.003f, -0.01f}, {61, 20}, {41, 20}}), 2},
    {"a corner of A across a sample of B", polygon({{51.003f, -0.01f}, {61, 20}, {41, 20}}), kSquare, 2},
    // Outlines sharing a whole segment (the square's bottom edge, same
    // direction) and both of its corners, crossing elsewhere.
    {"a shared edge and two crossings", kSquare, polygon({{0, 0}, {100, 0}, {60, 150}, {40, 150}}), 2},
    {"a shared edge and two crossings, roles swapped", polygon({{0, 0}, {100, 0}, {60, 150}, {40, 150}}), kSquare, 2},
};

} // namespace

TEST(CombineCloseCrossings, EveryCrossingIsFoundOnceAndTheShapesHold)
{
    for (const Case& c : kCases) {
        for (const bool reference : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.what << (reference ? ", plain search" : ", indexed search"));
            TuXing A = figureOf(c.a), B = figureOf(c.b);
            CombineContext ctx;
            ctx.reference = reference;
            EXPECT_EQ(FindCrossings(A, B, ctx), c.crossings);
            for (const int op : {1, 2, 3}) {
                const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
                const RegionResult r = combineRegions({c.a}, {c.b}, rop);
                EXPECT_EQ(r.failedPairs, 0) << "op " << op;
                const regioncheck::Verdict v = regioncheck::check({c.a}, {c.b}, r.contours, op, -90, 110, 101, 0.3);
                EXPECT_EQ(v.mismatches, 0) << "op " << op << ": area " << v.resultArea << ", expected "
                                           << v.expectedArea;
            }
        }
    }
}

TEST(CombineCloseCrossings, LargeSpikyStarsGiveTheSetOperation)
{
    for (const int n : {256, 512}) {
        const RegionLoop a = spikyStar(0, 0, n), b = spikyStar(40, 25, n);
        for (const int op : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << n << " segments, op " << op);
            const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
            const RegionResult r = combineRegions({a}, {b}, rop);
            ASSERT_TRUE(r.ok);
            // Grid step 1.3 against spikes 1.2 to 2.4 wide at their base;
            // the band (0.4) covers the crossings' hundredth of a 0.3 chord
            // and the check's own flattening of 30-unit segments.
            const regioncheck::Verdict v = regioncheck::check({a}, {b}, r.contours, op, -110, 150, 201, 0.4);
            EXPECT_EQ(v.mismatches, 0) << "first at row " << v.firstRow << " col " << v.firstCol << "; area "
                                       << v.resultArea << ", expected " << v.expectedArea;
        }
    }
}
