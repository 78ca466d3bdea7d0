// Seeded random pairs of star-shaped Bezier figures, and degenerate pairs
// (identical figures, shared segments, tangent circles, one inside the
// other), through all three operations. Every run must end, every result
// contour must close, and every grid point off the inputs' boundary band
// must be classified as the set operation says. The indexed crossing search
// must give exactly the values of the plain one. No result contour may
// cross another or itself. Regions of several loops
// (nested, crossing themselves, sharing slanted edges) are drawn as well.

#include "geometry/CombineRegions.h"
#include "geometry/ModCombinFun.h"
#include "RegionCheck.h"
#include "support/RegionShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

using Loop = std::vector<BLine>;

PointF polar(double cx, double cy, double r, double a)
{
    return PointF(float(cx + r * std::cos(a)), float(cy + r * std::sin(a)));
}

// Anchors at equal angles with random radii; the controls sit at a third and
// two thirds of the sector with radii near the anchors' (a little bulge or
// dent), so each figure is simple and star-shaped round its centre.
Loop star(std::mt19937& rng, double cx, double cy, double R, int n)
{
    std::uniform_real_distribution<double> radius(0.55 * R, R);
    std::vector<double> r(static_cast<size_t>(n));
    for (double& x : r)
        x = radius(rng);
    Loop loop;
    const double d = 2 * M_PI / n;
    for (int i = 0; i < n; ++i) {
        BLine s;
        s.p0 = polar(cx, cy, r[size_t(i)], i * d);
        const double r0 = r[size_t(i)], r1 = r[size_t((i + 1) % n)];
        std::uniform_real_distribution<double> bulge(0.9, 1.1);
        s.p1 = polar(cx, cy, (r0 + (r1 - r0) / 3) * bulge(rng), i * d + d / 3);
        s.p2 = polar(cx, cy, (r0 + 2 * (r1 - r0) / 3) * bulge(rng), i * d + 2 * d / 3);
        s.p3 = i + 1 == n ? loop.front().p0 : polar(cx, cy, r[size_t(i + 1)], (i + 1) * d);
        loop.push_back(s);
    }
    return loop;
}

Loop circle(double cx, double cy, double r)
{
    const double k = 0.5522847498 * r;
    const PointF p[4] = {polar(cx, cy, r, 0), polar(cx, cy, r, M_PI / 2), polar(cx, cy, r, M_PI), polar(cx, cy, r, 3 * M_PI / 2)};
    const PointF t[4] = {{0, float(k)}, {-float(k), 0}, {0, -float(k)}, {float(k), 0}};
    Loop loop;
    for (int i = 0; i < 4; ++i) {
        BLine s;
        s.p0 = p[i];
        s.p3 = p[(i + 1) % 4];
        s.p1 = PointF(s.p0.X + t[i].X, s.p0.Y + t[i].Y);
        s.p2 = PointF(s.p3.X - t[(i + 1) % 4].X, s.p3.Y - t[(i + 1) % 4].Y);
        loop.push_back(s);
    }
    return loop;
}

Loop scaled(const Loop& l, double cx, double cy, double f)
{
    Loop out = l;
    auto sc = [&](PointF& p) { p = PointF(float(cx + (p.X - cx) * f), float(cy + (p.Y - cy) * f)); };
    for (BLine& s : out) { sc(s.p0); sc(s.p1); sc(s.p2); sc(s.p3); }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].p3 = out[(i + 1) % out.size()].p0;
    return out;
}

// A copy of l whose segments from `from` to `to` bulge outwards; the others
// stay identical to l's (shared segments, same direction).
Loop bulged(const Loop& l, double cx, double cy, size_t from, size_t to)
{
    Loop out = l;
    for (size_t i = from; i <= to && i < out.size(); ++i) {
        auto push = [&](PointF& p) { p = PointF(float(cx + (p.X - cx) * 1.3), float(cy + (p.Y - cy) * 1.3)); };
        push(out[i].p1);
        push(out[i].p2);
    }
    return out;
}

std::string describe(const Loop& l)
{
    std::ostringstream o;
    o.precision(9);
    o << "[";
    for (const BLine& s : l)
        o << "[" << s.p0.X << "," << s.p0.Y << "," << s.p1.X << "," << s.p1.Y << "," << s.p2.X << ","
          << s.p2.Y << "," << s.p3.X << "," << s.p3.Y << "]";
    return o.str() + "]";
}

TuXing figureOf(const Loop& l)
{
    TuXing f;
    for (const BLine& s : l)
        ModCombinFun::AppendBLine(f, s);
    return f;
}

bool sameFigure(const TuXing& a, const TuXing& b)
{
    if (a.segCount() != b.segCount() || a.contour.nodeCount() != b.contour.nodeCount()
        || a.contour.reverse != b.contour.reverse)
        return false;
    for (int i = 0; i < a.segCount(); ++i) {
        const BLine &x = a.lines[size_t(i)], &y = b.lines[size_t(i)];
        if (!(x.p0 == y.p0 && x.p1 == y.p1 && x.p2 == y.p2 && x.p3 == y.p3 && x.steps == y.steps))
            return false;
        const BNode &m = a.contour.nodes[size_t(i)], &n = b.contour.nodes[size_t(i)];
        if (!(m.anchor == n.anchor && m.ctlIn == n.ctlIn && m.ctlOut == n.ctlOut && m.label == n.label
              && m.crossId == n.crossId))
            return false;
    }
    return true;
}

} // namespace

namespace {

// pairs: how many; minSegs..maxSegs: segments per star. Pairs 0, 8, 16, ...
// are ordinary overlaps, the others cycle through the degenerate kinds.
void runRandomPairs(unsigned seed, int pairs, int minSegs, int maxSegs)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> segs(minSegs, maxSegs);
    std::uniform_real_distribution<double> shift(-60, 60);
    for (int p = 0; p < pairs; ++p) {
        Loop a, b;
        const int kind = p % 8;
        a = star(rng, 0, 0, 80, segs(rng));
        if (kind == 4) b = a;                                      // identical
        else if (kind == 5) b = bulged(a, 0, 0, 0, a.size() / 2);  // shared segments
        else if (kind == 6) b = scaled(a, 0, 0, 0.4);              // one inside the other
        else if (kind == 7) { a = circle(-30, 0, 30); b = circle(30, 0, 30); }  // tangent
        else b = star(rng, shift(rng), shift(rng), 80, segs(rng));

        SCOPED_TRACE(::testing::Message() << "seed " << seed << " pair " << p << "\nA = " << describe(a)
                                          << "\nB = " << describe(b));
        // The plain search is slow; it checks the indexed one on the smaller pairs.
        if (a.size() + b.size() <= 48) {
            TuXing ra = figureOf(a), rb = figureOf(b), fa = ra, fb = rb;
            const int nRef = ModCombinFun::FindCrossingsReference(ra, rb);
            const int nFast = ModCombinFun::FindCrossingsIndexed(fa, fb);
            ASSERT_EQ(nFast, nRef);
            ASSERT_TRUE(sameFigure(fa, ra) && sameFigure(fb, rb)) << "indexed search differs";
        }

        for (const int op : {1, 2, 3}) {
            const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
            const RegionResult r = combineRegions({a}, {b}, rop);
            EXPECT_EQ(r.failedPairs, 0) << "op " << op;
            for (const Contour& c : r.contours)
                ASSERT_GE(c.nodeCount(), 1) << "op " << op;
            // The band: crossings sit within a hundredth of a chord (under
            // 0.05 units here) and the check flattens each segment into 24
            // chords (sagitta under 0.5 units for these sizes); 1.5 units
            // covers both with room to spare on a 320-unit field.
            const regioncheck::Verdict v = regioncheck::check({a}, {b}, r.contours, op, -160, 160, 81, 1.5);
            EXPECT_EQ(v.mismatches, 0) << "op " << op << ": first at row " << v.firstRow << " col "
                                       << v.firstCol << "; grid area " << v.resultArea << ", expected "
                                       << v.expectedArea;
            EXPECT_EQ(regioncheck::crossingCount(r.contours), 0) << "op " << op;
        }
    }
}

} // namespace

// Every pair ends, closes its contours and gives the set operation (partly
// shared outlines included), and both searches agree.
TEST(CombineRandom, PairsGiveTheSetOperationAndBothSearchesAgree)
{
    // QC_RANDOM_PAIRS pairs, 240 by default.
    const char* n = std::getenv("QC_RANDOM_PAIRS");
    runRandomPairs(20240613, n && std::atoi(n) > 0 ? std::atoi(n) : 240, 4, 64);
}

// A few large figures, whose chords are short against their bumps: many
// crossings per segment, some within one chord of each other.
TEST(CombineRandom, LargeFiguresGiveTheSetOperation)
{
    runRandomPairs(77031, 12, 100, 256);
}

namespace {

// A closed loop of straight segments through n random points in the
// square [-r, r]^2, in random order: it crosses itself.
Loop tangle(std::mt19937& rng, double r, int n)
{
    std::uniform_real_distribution<double> at(-r, r);
    std::vector<PointF> pts;
    for (int i = 0; i < n; ++i)
        pts.emplace_back(float(at(rng)), float(at(rng)));
    return regionshapes::polygon(pts);
}

// A star of straight segments and its mirror image across the line through
// its first two anchors: the two share that slanted edge, walked each way.
void mirroredPair(std::mt19937& rng, Loop& a, Loop& b)
{
    std::uniform_real_distribution<double> radius(40, 80);
    std::vector<PointF> pts;
    const int n = 7;
    for (int i = 0; i < n; ++i)
        pts.push_back(polar(0, 0, radius(rng), 2 * M_PI * i / n));
    a = regionshapes::polygon(pts);
    const double x0 = pts[0].X, y0 = pts[0].Y, dx = double(pts[1].X) - x0, dy = double(pts[1].Y) - y0;
    const double len2 = dx * dx + dy * dy;
    std::vector<PointF> mirrored = {pts[0], pts[1]};
    for (int i = 2; i < n; ++i) {
        const double px = pts[size_t(i)].X - x0, py = pts[size_t(i)].Y - y0;
        const double k = 2 * (px * dx + py * dy) / len2;
        mirrored.emplace_back(float(x0 + k * dx - px), float(y0 + k * dy - py));
    }
    b = regionshapes::polygon(mirrored);
}

// Regions of several loops: rings with islands (a star and its copies
// scaled round its centre, nested to depth three), figures that cross
// themselves, and polygons sharing a slanted edge.
void runRandomRegions(unsigned seed, int pairs)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> segs(4, 24);
    std::uniform_real_distribution<double> shift(-50, 50);
    for (int p = 0; p < pairs; ++p) {
        Region a, b;
        const Loop s = star(rng, 0, 0, 80, segs(rng));
        switch (p % 4) {
        case 0:
            a = {s, scaled(s, 0, 0, 0.6), scaled(s, 0, 0, 0.3)};
            b = {star(rng, shift(rng), shift(rng), 50, segs(rng))};
            break;
        case 1:
            a = {tangle(rng, 70, 6)};
            b = {star(rng, shift(rng), shift(rng), 60, segs(rng))};
            break;
        case 2: {
            Loop x, y;
            mirroredPair(rng, x, y);
            a = {x};
            b = {y, scaled(y, double(y[2].p0.X), double(y[2].p0.Y), 0.3)};
            break;
        }
        default: {
            const double cx = shift(rng), cy = shift(rng);
            const Loop t = star(rng, cx, cy, 70, segs(rng));
            a = {s, scaled(s, 0, 0, 0.5)};
            b = {t, scaled(t, cx, cy, 0.5), tangle(rng, 30, 5)};
            break;
        }
        }
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " region pair " << p << " kind " << p % 4);
        for (const int op : {1, 2, 3}) {
            const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
            const RegionResult r = combineRegions(a, b, rop);
            ASSERT_TRUE(r.ok) << "op " << op;
            const regioncheck::Verdict v = regioncheck::check(a, b, r.contours, op, -160, 160, 81, 1.5);
            EXPECT_EQ(v.mismatches, 0) << "op " << op << ": first at row " << v.firstRow << " col "
                                       << v.firstCol << "; grid area " << v.resultArea << ", expected "
                                       << v.expectedArea;
            EXPECT_EQ(regioncheck::crossingCount(r.contours), 0) << "op " << op;
        }
    }
}

// How many random region pairs to try: QC_RANDOM_REGIONS, 40 by default.
int regionPairs()
{
    const char* n = std::getenv("QC_RANDOM_REGIONS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 40;
}

} // namespace

// Regions with nested loops, self-crossing loops and slanted shared edges
// give the set operation as contours that never cross.
TEST(CombineRandom, RegionsOfManyLoopsGiveTheSetOperation)
{
    runRandomRegions(5150, regionPairs());
}

namespace {

Loop shifted(Loop l, double dx, double dy)
{
    for (BLine& s : l)
        for (PointF* p : {&s.p0, &s.p1, &s.p2, &s.p3})
            *p = PointF(float(p->X + dx), float(p->Y + dy));
    return l;
}

} // namespace

// A figure and a copy of it turned or moved by between a ten-millionth and
// a tenth of its size: outlines within a hair of each other along their
// whole length, too close for a grid. Where they combine, the exact areas
// add up (to 2e-4, the largest tolerance taken for outlines that close);
// a pair that no tolerance resolves is refused, never given a wrong shape,
// and that stays rare. QC_RANDOM_NEAR pairs, 90 by default.
TEST(CombineRandom, NearlyCoincidentCopiesKeepTheirAreas)
{
    const char* env = std::getenv("QC_RANDOM_NEAR");
    const int pairs = env && std::atoi(env) > 0 ? std::atoi(env) : 90;
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> segs(3, 40);
    std::uniform_real_distribution<double> exponent(-7, -1);
    int refused = 0;
    auto area = [](const Region& a, const Region& b, RegionOp op, bool& ok) {
        const RegionResult r = combineRegions(a, b, op);
        ok = ok && r.ok;
        return regioncheck::filledArea(r.contours);
    };
    for (int p = 0; p < pairs; ++p) {
        const Loop a = star(rng, 0, 0, 80, segs(rng));
        const double amount = std::pow(10.0, exponent(rng));
        const Loop b = p % 3 == 0   ? regionshapes::rotated(a, 0, 0, amount * 10)
                       : p % 3 == 1 ? shifted(a, amount * 10, amount * 3)
                                    : regionshapes::rotated(a, 5, -3, amount * 10);
        SCOPED_TRACE(::testing::Message() << "near pair " << p << ", moved by " << amount);
        bool ok = true;
        const double A = area({a}, {a}, RegionOp::Union, ok), B = area({b}, {b}, RegionOp::Union, ok);
        const double u = area({a}, {b}, RegionOp::Union, ok), i = area({a}, {b}, RegionOp::Intersect, ok);
        const double d = area({a}, {b}, RegionOp::Exclude, ok);
        if (!ok) {
            ++refused;
            continue;
        }
        EXPECT_NEAR(u + i, A + B, 2e-4 * A);
        EXPECT_NEAR(d, A - i, 2e-4 * A);
        EXPECT_GT(i, 0.9 * A);
    }
    EXPECT_LE(refused, 1 + pairs / 50);
}
