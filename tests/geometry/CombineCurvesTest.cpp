// Crossings of two curves are found on the curves themselves, in 64-bit:
// each lies on both curves to far below a billionth of the figures' size,
// straight edges meet exactly where their lines do, and shallow crossings
// are found as well as steep ones.

#include "geometry/CombineCurves.h"
#include "geometry/CombineRegions.h"
#include "support/RegionShapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using combine::Cubic;
using combine::P2;

Cubic line(P2 a, P2 b) { return {{a, combine::lerp(a, b, 1.0 / 3), combine::lerp(a, b, 2.0 / 3), b}}; }

// A quarter arc of radius r round c, from angle a0 (radians) on.
Cubic arc(P2 c, double r, double a0)
{
    const double k = 0.5522847498 * r, a1 = a0 + M_PI / 2;
    const P2 p0 = {c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
    const P2 p3 = {c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
    return {{p0, {p0.x - k * std::sin(a0), p0.y + k * std::cos(a0)}, {p3.x + k * std::sin(a1), p3.y - k * std::cos(a1)}, p3}};
}

struct Case {
    const char* what;
    Cubic a, b;
    int crossings;
};

} // namespace

TEST(CombineCurves, CrossingsLieOnBothCurves)
{
    const Case cases[] = {
        {"two arcs", arc({0, 0}, 50, 0), arc({40, 40}, 30, M_PI / 2), 1},
        {"an arc and a line through it twice", arc({0, 0}, 50, 0), line({10, 52}, {52, 10}), 2},
        {"lines a thousandth of a radian apart", line({0, 0}, {100, 0}), line({0, -0.05}, {100, 0.05}), 1},
        {"a line grazing past an arc", arc({0, 0}, 50, 0), line({20, 50.7117}, {50.7117, 20}), 0},
    };
    const double size = 100, tol = 1e-7 * size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<combine::Meet> out;
        combine::crossingsOf(c.a, c.b, tol, out);
        ASSERT_EQ(int(out.size()), c.crossings);
        for (const combine::Meet& m : out) {
            EXPECT_LE(combine::length(c.a.at(m.s) - m.point), 1e-9 * size);
            EXPECT_LE(combine::length(c.b.at(m.t) - m.point), 1e-9 * size);
        }
    }
}

TEST(CombineCurves, StraightEdgesMeetExactly)
{
    std::vector<combine::Meet> out;
    combine::crossingsOf(line({0, 25}, {40, 25}), line({20, 0}, {20, 50}), 4e-6, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].point.x, 20.0);
    EXPECT_EQ(out[0].point.y, 25.0);
}

// Every segment of a result is a piece of one input segment: its control
// points lie within that segment's control box, never beyond the curve.
TEST(CombineCurves, ResultSegmentsArePiecesOfTheInput)
{
    const RegionLoop a = regionshapes::arcCircle(0, 0, 40, 4), b = regionshapes::arcCircle(30, 20, 35, 5, 0.3);
    for (const RegionOp op : {RegionOp::Union, RegionOp::Intersect, RegionOp::Exclude}) {
        const RegionResult r = combineRegions({a}, {b}, op);
        ASSERT_FALSE(r.contours.empty());
        for (const Contour& c : r.contours) {
            for (size_t j = 0; j < c.nodes.size(); ++j) {
                const BNode &n = c.nodes[j], &m = c.nodes[(j + 1) % c.nodes.size()];
                const PointF pts[4] = {n.anchor, n.ctlOut, m.ctlIn, m.anchor};
                bool within = false;
                for (const RegionLoop* loop : {&a, &b}) {
                    for (const BLine& s : *loop) {
                        const float m0 = 1e-4f;
                        bool all = true;
                        for (const PointF p : pts)
                            all = all && p.X >= std::min({s.p0.X, s.p1.X, s.p2.X, s.p3.X}) - m0
                                  && p.X <= std::max({s.p0.X, s.p1.X, s.p2.X, s.p3.X}) + m0
                                  && p.Y >= std::min({s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y}) - m0
                                  && p.Y <= std::max({s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y}) + m0;
                        within = within || all;
                    }
                }
                EXPECT_TRUE(within) << "segment " << j << " of a result of op " << int(op);
            }
        }
    }
}
