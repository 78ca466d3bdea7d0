#include "geometry/LineIntserct.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kParamTolerance = 1e-9;

struct Vec {
    double x, y;
};

double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// True when p lies on the closed segment a-b, to within `tol` units.
bool onSegment(Vec p, Vec a, Vec b, double tol)
{
    const Vec d{b.x - a.x, b.y - a.y};
    const double len2 = d.x * d.x + d.y * d.y;
    double t = 0.0;
    if (len2 > 0.0)
        t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * d.x), p.y - (a.y + t * d.y)) <= tol;
}

bool write(Vec p, float& x, float& y)
{
    x = float(p.x);
    y = float(p.y);
    return true;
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
    const double lengths = std::hypot(r.x, r.y) * std::hypot(s.x, s.y);

    if (std::abs(denom) > 1e-12 * lengths && lengths > 0.0) {
        const double t = cross(qp, s) / denom;   // along segment one
        const double u = cross(qp, r) / denom;   // along segment two
        if (t < -kParamTolerance || t > 1 + kParamTolerance || u < -kParamTolerance
            || u > 1 + kParamTolerance)
            return 0;
        const double tc = std::clamp(t, 0.0, 1.0);
        return write(Vec{x1 + tc * r.x, y1 + tc * r.y}, x, y) ? 1 : 0;
    }

    // Parallel, or one segment is a point: they meet only where an end point
    // of one lies on the other.
    const double tol = 1e-9 * scale;
    if (onSegment(p3, p1, p2, tol))
        return write(p3, x, y) ? 1 : 0;
    if (onSegment(p4, p1, p2, tol))
        return write(p4, x, y) ? 1 : 0;
    if (onSegment(p1, p3, p4, tol))
        return write(p1, x, y) ? 1 : 0;
    if (onSegment(p2, p3, p4, tol))
        return write(p2, x, y) ? 1 : 0;
    return 0;
}
