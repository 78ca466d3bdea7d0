/*
 * Builds closed loops of cubic segments for geometry tests: straight lines, polygons, boxes, a
 * spiky star and circles of arcs, plus copies of a loop walked backwards or rotated. Each loop's
 * segments join end to start, and the last segment ends on the first one's start point.
 */
#include "support/RegionShapes.h"

#include <cmath>

namespace regionshapes {

BLine straight(PointF a, PointF b)
{
    BLine s;
    s.p0 = a;
    // Controls at one and two thirds keep the cubic on the chord at even speed; a=(0,0), b=(3,6)
    // gives p1=(1,2), p2=(2,4).
    s.p1 = PointF(a.X + (b.X - a.X) / 3, a.Y + (b.Y - a.Y) / 3);
    s.p2 = PointF(a.X + 2 * (b.X - a.X) / 3, a.Y + 2 * (b.Y - a.Y) / 3);
    s.p3 = b;
    return s;
}

RegionLoop polygon(const std::vector<PointF>& pts)
{
    RegionLoop loop;
    for (size_t i = 0; i < pts.size(); ++i)
        loop.push_back(straight(pts[i], pts[(i + 1) % pts.size()]));
    return loop;
}

RegionLoop box(float x0, float y0, float x1, float y1)
{
    return polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

RegionLoop spikyStar(double cx, double cy, int n)
{
    RegionLoop loop;
    auto at = [&](double r, double a) { return PointF(float(cx + r * std::cos(a)), float(cy + r * std::sin(a))); };
    // Even anchors lie at radius 100 and odd ones at 70.
    auto radius = [](int i) { return i % 2 ? 70.0 : 100.0; };
    const double d = 2 * M_PI / n;
    for (int i = 0; i < n; ++i) {
        const double r0 = radius(i), r1 = radius(i + 1);
        BLine s;
        s.p0 = at(r0, i * d);
        // The controls sit at the thirds of both the radius and the angle, pushed 5 % outwards;
        // for r0=100 and r1=70 their radii are 94.5 and 84.
        s.p1 = at((r0 + (r1 - r0) / 3) * 1.05, i * d + d / 3);
        s.p2 = at((r0 + 2 * (r1 - r0) / 3) * 1.05, i * d + 2 * d / 3);
        // Reusing the first anchor closes the loop exactly, with no rounding gap from recomputing
        // the angle 2π.
        s.p3 = i + 1 == n ? loop.front().p0 : at(r1, (i + 1) * d);
        loop.push_back(s);
    }
    return loop;
}

} // namespace regionshapes

namespace regionshapes {

RegionLoop arcCircle(double cx, double cy, double r, int n, double start)
{
    RegionLoop loop;
    // k is the usual handle length for one arc of angle d: for n=4, d=π/2 and k≈0.5523·r.
    const double d = 2 * M_PI / n, k = 4.0 / 3.0 * std::tan(d / 4) * r;
    auto at = [&](double a, double along) {
        // Takes the point at angle a on the circle, then moves it `along` units on the
        // counter-clockwise tangent (−sin a, cos a).
        return PointF(float(cx + r * std::cos(a) - along * std::sin(a)), float(cy + r * std::sin(a) + along * std::cos(a)));
    };
    for (int i = 0; i < n; ++i) {
        const double a0 = start + i * d, a1 = start + (i + 1) * d;
        BLine s;
        s.p0 = at(a0, 0);
        s.p1 = at(a0, k);
        s.p2 = at(a1, -k);
        // As in spikyStar, the closing anchor is copied rather than recomputed.
        s.p3 = i + 1 == n ? loop.front().p0 : at(a1, 0);
        loop.push_back(s);
    }
    return loop;
}

RegionLoop reversed(const RegionLoop& loop)
{
    RegionLoop out;
    // Taking segments last to first and flipping each one's points keeps every start on the
    // previous segment's end.
    for (auto it = loop.rbegin(); it != loop.rend(); ++it) {
        BLine s;
        s.p0 = it->p3;
        s.p1 = it->p2;
        s.p2 = it->p1;
        s.p3 = it->p0;
        out.push_back(s);
    }
    return out;
}

RegionLoop rotated(const RegionLoop& loop, double cx, double cy, double degrees)
{
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    auto turn = [&](PointF p) {
        const double x = p.X - cx, y = p.Y - cy;
        return PointF(float(cx + c * x - s * y), float(cy + s * x + c * y));
    };
    // Equal input points go through the same arithmetic, so joined ends stay exactly equal.
    RegionLoop out = loop;
    for (BLine& b : out) {
        b.p0 = turn(b.p0);
        b.p1 = turn(b.p1);
        b.p2 = turn(b.p2);
        b.p3 = turn(b.p3);
    }
    return out;
}

} // namespace regionshapes
