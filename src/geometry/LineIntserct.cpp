#include "geometry/LineIntserct.h"

#include <algorithm>
#include <cmath>

namespace {

// How near two segments must come to count as touching, relative to the
// largest coordinate: about eight steps of a 32-bit float. The callers'
// segments come from 32-bit points, and a point that lies on a chord as
// closely as 32-bit rounding allows must still meet it (the perpendicular
// from such a point is so short that rounding decides its direction).
constexpr double kRelativeTolerance = 1e-6;

struct Vec {
    double x, y;
};

double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// The point of the closed segment a-b nearest to p.
Vec nearestOnSegment(Vec p, Vec a, Vec b)
{
    const Vec d{b.x - a.x, b.y - a.y};
    const double len2 = d.x * d.x + d.y * d.y;
    double t = 0.0;
    if (len2 > 0.0)
        t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0, 1.0);
    return Vec{a.x + t * d.x, a.y + t * d.y};
}

double distance(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }

int write(Vec p, float& x, float& y)
{
    x = float(p.x);
    y = float(p.y);
    return 1;
}

} // namespace

int LineIntserct(double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4,
                 float& x, float& y)
{
    const double all[] = {x1, y1, x2, y2, x3, y3, x4, y4};
    double scale = 1.0;
    for (double v : all) {
        if (!std::isfinite(v))
            return 0;
        scale = std::max(scale, std::abs(v));
    }
    const Vec p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    const Vec r{x2 - x1, y2 - y1}, s{x4 - x3, y4 - y3}, qp{x3 - x1, y3 - y1};

    const double denom = cross(r, s);
    if (denom != 0.0) {
        const double t = cross(qp, s) / denom;   // along segment one
        const double u = cross(qp, r) / denom;   // along segment two
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)
            return write(Vec{x1 + t * r.x, y1 + t * r.y}, x, y);
    }

    // No crossing inside both: segments that do not cross come nearest at an
    // end point of one of them. Within the tolerance that counts as touching
    // (this also covers parallel overlapping segments and zero-length ones),
    // and the point written is the touching spot on segment one.
    const double tol = kRelativeTolerance * scale;
    for (Vec end : {p3, p4}) {
        const Vec onOne = nearestOnSegment(end, p1, p2);
        if (distance(end, onOne) <= tol)
            return write(onOne, x, y);
    }
    for (Vec end : {p1, p2})
        if (distance(end, nearestOnSegment(end, p3, p4)) <= tol)
            return write(end, x, y);
    return 0;
}
