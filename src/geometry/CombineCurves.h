#pragma once
// Cubic Bezier arithmetic in 64-bit for the region combination: evaluation,
// sub-curves, the parameters where a curve turns in x or y, the nearest point
// of a curve, and the crossings of two curves refined on the curves
// themselves. The figures are 32-bit; everything computed from them here is
// 64-bit, so a crossing is found to far below the figures' own rounding.

#include "geometry/PointF.h"

#include <cmath>
#include <vector>

namespace combine {

struct P2 {
    double x = 0, y = 0;
};

inline P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline P2 operator*(double k, P2 a) { return {k * a.x, k * a.y}; }
inline double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
inline double length(P2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline P2 lerp(P2 a, P2 b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline P2 fromF(PointF p) { return {double(p.X), double(p.Y)}; }
inline PointF toF(P2 p) { return PointF(float(p.x), float(p.y)); }

struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o, double margin) const
    {
        return x0 - margin <= o.x1 && o.x0 - margin <= x1 && y0 - margin <= o.y1 && o.y0 - margin <= y1;
    }
};

struct Cubic {
    P2 p[4];

    P2 at(double t) const;
    P2 derivative(double t) const;
    // The piece from t0 to t1; t1 < t0 gives it reversed.
    Cubic sub(double t0, double t1) const;
    Cubic reversed() const { return {{p[3], p[2], p[1], p[0]}}; }
    Box box() const;  // of the control points, which hold the curve
    // Farthest distance of the controls from the chord (from p0 when the
    // chord has no length).
    double flatness() const;
    // The direction in which the curve leaves p0 (the first non-null of
    // p1 - p0, p2 - p0, p3 - p0), and its signed curvature there.
    P2 startDirection() const;
    double startCurvature() const;
};

// The parameters in (0, 1), ascending, where x or y of the curve turns: the
// pieces between them are monotone in both.
std::vector<double> turningParameters(const Cubic& c);

// The parameter of the point of a curve (monotone in x and y) nearest to q,
// and its distance.
struct Nearest {
    double t = 0;
    double distance = 0;
};
Nearest nearestOn(const Cubic& c, P2 q);
// A parameter near t moved to where the curve comes closest to q (a few
// steps of Newton's method).
double settleOn(const Cubic& c, P2 q, double t);

// A crossing of two curves: the parameters on each and the point.
struct Meet {
    double s, t;
    P2 point;
};

// The crossings of two curves, each monotone in x and y, that are not mere
// end points of one on the other (those are looked for apart). Each is
// found by subdivision to flat pieces, whose chords give a start for Newton's
// method on the two curves. tol is the distance under which two points are
// one; at most `limit` crossings are reported.
void crossingsOf(const Cubic& a, const Cubic& b, double tol, std::vector<Meet>& out, size_t limit = 64);

// Whether y lies wholly beside the band round x's chord that holds x (the
// controls' distances from the chord line, widened by tol): then the two
// cannot meet.
bool besideBand(const Cubic& x, const Cubic& y, double tol);

// Where the lines through chords p0-p1 and q0-q1 meet (s along the first, u
// along the second); false when they are parallel.
bool linesMeet(P2 p0, P2 p1, P2 q0, P2 q1, double& s, double& u);

} // namespace combine
