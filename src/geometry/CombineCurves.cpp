/*
 * Finds where two cubic Bezier curves cross, along with the building blocks for that: evaluation,
 * derivatives, de Casteljau splitting, flatness, turning parameters and the nearest point to a
 * query. crossingsOf handles two nearly straight curves directly with one chord crossing.
 * Otherwise Search::run halves one curve or the other recursively. It skips pairs whose control
 * boxes or chord bands cannot touch. Once both pieces are flat, decide starts Newton's method on
 * both curves from the pieces' chord crossing. The results are then de-duplicated by point and cut
 * to the limit.
 */
#include "geometry/CombineCurves.h"

#include <algorithm>

namespace combine {

P2 Cubic::at(double t) const
{
    const double u = 1 - t;
    // These are the Bernstein weights and they sum to 1 for any t; at t = 0.5 they are 1/8, 3/8,
    // 3/8, 1/8.
    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    return {b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x,
            b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y};
}

P2 Cubic::derivative(double t) const
{
    const double u = 1 - t;
    const P2 a = p[1] - p[0], b = p[2] - p[1], c = p[3] - p[2];
    // This is three times the quadratic Bezier of the control differences.
    return (3 * u * u) * a + (6 * u * t) * b + (3 * t * t) * c;
}

namespace {

void split(const Cubic& c, double t, Cubic& left, Cubic& right)
{
    // This is de Casteljau's construction: m equals at(t), and both halves share it as an end.
    const P2 a = lerp(c.p[0], c.p[1], t), b = lerp(c.p[1], c.p[2], t), d = lerp(c.p[2], c.p[3], t);
    const P2 ab = lerp(a, b, t), bd = lerp(b, d, t);
    const P2 m = lerp(ab, bd, t);
    left = {{c.p[0], a, ab, m}};
    right = {{m, bd, d, c.p[3]}};
}

P2 secondDerivative(const Cubic& c, double t)
{
    // This is six times the linear Bezier of the second differences of the controls.
    const P2 a = c.p[2] - 2 * c.p[1] + c.p[0], b = c.p[3] - 2 * c.p[2] + c.p[1];
    return (6 * (1 - t)) * a + (6 * t) * b;
}

double diagonal(const Box& b) { return length({b.x1 - b.x0, b.y1 - b.y0}); }

} // namespace

Cubic Cubic::sub(double t0, double t1) const
{
    if (t0 > t1)
        return sub(t1, t0).reversed();
    Cubic left, right, out;
    // When t1 is at least 1, the whole curve is kept rather than split at its end.
    if (t1 >= 1)
        left = *this;
    else
        split(*this, t1, left, right);
    if (t0 <= 0)
        return left;
    // left covers [0, t1] of the original, so t0 maps to t0 / t1 within it; for example t0 = 0.2
    // and t1 = 0.8 split left at 0.25.
    split(left, t1 > 0 ? t0 / t1 : 0, right, out);
    return out;
}

Box Cubic::box() const
{
    // The curve lies in the hull of its controls, so this box holds it.
    Box b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < 4; ++i) {
        b.x0 = std::min(b.x0, p[i].x);
        b.y0 = std::min(b.y0, p[i].y);
        b.x1 = std::max(b.x1, p[i].x);
        b.y1 = std::max(b.y1, p[i].y);
    }
    return b;
}

double Cubic::flatness() const
{
    const P2 d = p[3] - p[0];
    const double len = length(d);
    // When the chord has no length, flatness falls back to the distances from p0.
    if (len == 0)
        return std::max(length(p[1] - p[0]), length(p[2] - p[0]));
    // |cross| / len is each control's perpendicular distance from the chord line.
    return std::max(std::fabs(cross(p[1] - p[0], d)), std::fabs(cross(p[2] - p[0], d))) / len;
}

P2 Cubic::startDirection() const
{
    // This threshold scales with the curve's size, so the test does not depend on units.
    const double tiny = 1e-12 * diagonal(box());
    for (int i = 1; i < 4; ++i)
        if (length(p[i] - p[0]) > tiny)
            return p[i] - p[0];
    // All controls coincide here, so any direction serves.
    return {1, 0};
}

double Cubic::startCurvature() const
{
    // The first derivative at 0 is 3(p1 − p0), and the curvature is cross(d1, d2) / |d1|³.
    const P2 d1 = 3 * (p[1] - p[0]);
    const double len = length(d1);
    if (len <= 1e-12 * diagonal(box()))
        return 0;
    return cross(d1, secondDerivative(*this, 0)) / (len * len * len);
}

std::vector<double> turningParameters(const Cubic& c)
{
    std::vector<double> out;
    // This finds the roots of one coordinate's derivative, whose Bernstein weights are the control
    // differences; their common factor 3 does not move the roots.
    auto solve = [&](double a, double b, double d) {
        // The derivative's Bernstein weights a, b, d as A t^2 + B t + C.
        const double A = a - 2 * b + d, B = 2 * (b - a), C = a;
        auto keep = [&](double t) {
            // Roots at or within 1e-9 of either end are not turns inside the curve.
            if (t > 1e-9 && t < 1 - 1e-9)
                out.push_back(t);
        };
        // When A is negligible next to B and C, the derivative is linear and has at most one root.
        if (std::fabs(A) <= 1e-12 * (std::fabs(B) + std::fabs(C))) {
            if (B != 0)
                keep(-C / B);
            return;
        }
        const double disc = B * B - 4 * A * C;
        if (disc < 0)
            return;
        // This form of the quadratic formula avoids cancellation; its roots are q / A and C / q.
        const double q = -0.5 * (B + std::copysign(std::sqrt(disc), B));
        keep(q / A);
        if (q != 0)
            keep(C / q);
    };
    solve(c.p[1].x - c.p[0].x, c.p[2].x - c.p[1].x, c.p[3].x - c.p[2].x);
    solve(c.p[1].y - c.p[0].y, c.p[2].y - c.p[1].y, c.p[3].y - c.p[2].y);
    std::sort(out.begin(), out.end());
    // A turn in x and one in y at nearly the same t are reported once.
    out.erase(std::unique(out.begin(), out.end(), [](double x, double y) { return y - x < 1e-9; }), out.end());
    return out;
}

Nearest nearestOn(const Cubic& c, P2 q)
{
    // Seventeen samples at t = 0, 1/16, …, 1 choose the start for Newton's method.
    constexpr int kProbes = 16;
    Nearest best{0, length(c.p[0] - q)};
    for (int i = 1; i <= kProbes; ++i) {
        const double t = double(i) / kProbes;
        const double d = length(c.at(t) - q);
        if (d < best.distance)
            best = {t, d};
    }
    double t = best.t;
    for (int i = 0; i < 10; ++i) {
        const P2 f = c.at(t) - q, d1 = c.derivative(t);
        // Newton's method drives g = f·f′, half the slope of the squared distance, to zero, and dg
        // is g's derivative. A dg ≤ 0 stops the iteration, because a step would not head towards a
        // minimum.
        const double g = dot(f, d1), dg = dot(d1, d1) + dot(f, secondDerivative(c, t));
        if (dg <= 0)
            break;
        const double next = std::clamp(t - g / dg, 0.0, 1.0);
        if (next == t)
            break;
        t = next;
    }
    const double d = length(c.at(t) - q);
    // The Newton result replaces the best sample only if it is closer.
    if (d < best.distance)
        best = {t, d};
    return best;
}

bool besideBand(const Cubic& x, const Cubic& y, double tol)
{
    const P2 d = x.p[3] - x.p[0];
    const double len = length(d);
    if (len == 0)
        return false;
    // This is the unit normal of x's chord.
    const P2 n = {-d.y / len, d.x / len};
    const double d1 = dot(x.p[1] - x.p[0], n), d2 = dot(x.p[2] - x.p[0], n);
    // The band runs from the chord line to the farthest control on each side, widened by tol, so
    // it holds x.
    const double lo = std::min({0.0, d1, d2}) - tol, hi = std::max({0.0, d1, d2}) + tol;
    bool below = true, above = true;
    for (const P2& p : y.p) {
        const double e = dot(p - x.p[0], n);
        // All four controls of y must lie past the same edge of the band; then y's hull, and y,
        // lie outside it.
        below = below && e < lo;
        above = above && e > hi;
    }
    return below || above;
}

double settleOn(const Cubic& c, P2 q, double t)
{
    // This takes at most four clamped Newton steps on the distance to q, with the same step as
    // nearestOn.
    for (int i = 0; i < 4; ++i) {
        const P2 f = c.at(t) - q, d1 = c.derivative(t);
        const double dg = dot(d1, d1) + dot(f, secondDerivative(c, t));
        if (dg <= 0)
            break;
        t = std::clamp(t - dot(f, d1) / dg, 0.0, 1.0);
    }
    return t;
}

bool linesMeet(P2 p0, P2 p1, P2 q0, P2 q1, double& s, double& u)
{
    const P2 r = p1 - p0, w = q1 - q0, d = q0 - p0;
    const double den = cross(r, w);
    if (den == 0)
        return false;
    // These solve p0 + s·r = q0 + u·w by cross products; s and u are fractions of each chord and
    // may fall outside [0, 1].
    s = cross(d, w) / den;
    u = cross(d, r) / den;
    return true;
}

namespace {

// Newton's method on a(s) = b(t) from a start near the crossing.
bool polish(const Cubic& a, const Cubic& b, double& s, double& t, double tol)
{
    for (int i = 0; i < 12; ++i) {
        const P2 f = a.at(s) - b.at(t);
        if (length(f) <= tol * 1e-6)
            break;
        const P2 da = a.derivative(s), db = b.derivative(t);
        // Newton's method for a(s) − b(t) = 0 solves its 2×2 step by Cramer's rule, and det is
        // zero when the tangents are parallel.
        const double det = cross(db, da);
        if (det == 0)
            break;
        s = std::clamp(s + cross(f, db) / det, 0.0, 1.0);
        t = std::clamp(t + cross(f, da) / det, 0.0, 1.0);
    }
    // The parameters count only if the two points end within tol of each other.
    return length(a.at(s) - b.at(t)) <= tol;
}

double pointToChord(P2 p, P2 a, P2 b)
{
    const P2 d = b - a;
    const double len2 = dot(d, d);
    // The projection is clamped to the segment, and a chord of no length gives a itself.
    const double t = len2 > 0 ? std::clamp(dot(p - a, d) / len2, 0.0, 1.0) : 0.0;
    return length(p - lerp(a, b, t));
}

// The distance between two chords that do not cross.
double chordGap(P2 a0, P2 a1, P2 b0, P2 b1)
{
    return std::min({pointToChord(a0, b0, b1), pointToChord(a1, b0, b1), pointToChord(b0, a0, a1),
                     pointToChord(b1, a0, a1)});
}


// Search holds the state that the recursion shares. Each call carries its pieces' parameter
// ranges, x0..x1 and y0..y1, on the whole curves, and found collects meets in those whole-curve
// parameters.
struct Search {
    double tol, flatTol;
    size_t limit;
    std::vector<Meet>& found;
    long visited = 0;
    // Pieces that run together within the flatness along a long stretch
    // would be cut ever finer: the search of one pair stops here.
    static constexpr long kBudget = 1 << 16;

    // Two flat pieces: true when their chords settle whether and where they
    // cross; false when they must be cut finer.
    bool decide(const Cubic& x, double x0, double x1, const Cubic& y, double y0, double y1, double fx, double fy,
                int depth)
    {
        auto add = [&](double s, double u) {
            // This maps piece parameters into whole-curve ones and takes the midpoint of the two
            // curve points as the meet.
            found.push_back({x0 + s * (x1 - x0), y0 + u * (y1 - y0), lerp(x.at(s), y.at(u), 0.5)});
        };
        // A pair is fine when both pieces are straight within tol or the depth cap is reached;
        // then no further cutting is asked for.
        const bool fine = (fx <= tol && fy <= tol) || depth >= 48;
        double s = 0, u = 0;
        constexpr double kSlack = 0.05;  // a chord's crossing just past its end
        const bool meet = linesMeet(x.p[0], x.p[3], y.p[0], y.p[3], s, u);
        if (meet && s >= -kSlack && s <= 1 + kSlack && u >= -kSlack && u <= 1 + kSlack) {
            // Newton's method on these two pieces, from their chords'
            // crossing: it cannot run off to another crossing of the whole
            // curves. One just past a chord's end that does not converge
            // here is found in the neighbouring piece.
            const bool inside = s >= 0 && s <= 1 && u >= 0 && u <= 1;
            const double cs = std::clamp(s, 0.0, 1.0), cu = std::clamp(u, 0.0, 1.0);
            s = cs;
            u = cu;
            if (polish(x, y, s, u, tol)) {
                add(s, u);
                return true;
            }
            if (inside && fine)
                add(cs, cu);  // as close as the pieces tell
            // A failed polish of a crossing inside both chords asks for finer pieces until they
            // are fine. A failed one just past a chord's end is left to the neighbouring piece.
            return !inside || fine;
        }
        // Each curve lies within its flatness of its chord: chords farther
        // apart than that hold no crossing. Closer ones (a shallow or
        // grazing meeting) are looked at more finely, down to pieces as
        // straight as the tolerance, which their chords decide.
        const double gap = chordGap(x.p[0], x.p[3], y.p[0], y.p[3]);
        if (gap > fx + fy + tol)
            return true;
        if (!fine)
            return false;
        if (gap <= tol && meet)
            add(0.5, nearestOn(y, x.at(0.5)).t);  // where the two come closest, on both
        return true;
    }

    void run(const Cubic& x, double x0, double x1, const Cubic& y, double y0, double y1, int depth)
    {
        // found may grow to 4 × limit because de-duplication later drops repeats.
        if (++visited > kBudget || found.size() >= 4 * limit || !x.box().meets(y.box(), tol)
            || besideBand(x, y, tol) || besideBand(y, x, tol))
            return;
        const double fx = x.flatness(), fy = y.flatness();
        if (fx <= flatTol && fy <= flatTol && decide(x, x0, x1, y, y0, y1, fx, fy, depth))
            return;
        if (depth >= 48)
            return;
        // A piece that is not yet flat is cut, and the larger box is cut when both are not flat.
        // When both are flat but decide asked for more, the less flat one is cut.
        const bool splitX = fx > flatTol ? (fy <= flatTol || diagonal(x.box()) >= diagonal(y.box())) : fx >= fy;
        Cubic l, r;
        if (splitX) {
            split(x, 0.5, l, r);
            const double xm = 0.5 * (x0 + x1);
            run(l, x0, xm, y, y0, y1, depth + 1);
            run(r, xm, x1, y, y0, y1, depth + 1);
        } else {
            split(y, 0.5, l, r);
            const double ym = 0.5 * (y0 + y1);
            run(x, x0, x1, l, y0, ym, depth + 1);
            run(x, x0, x1, r, ym, y1, depth + 1);
        }
    }
};

} // namespace

void crossingsOf(const Cubic& a, const Cubic& b, double tol, std::vector<Meet>& out, size_t limit)
{
    std::vector<Meet> found;
    if (a.flatness() <= tol && b.flatness() <= tol) {
        // Straight edges meet exactly where their lines do.
        double s = 0, u = 0;
        if (linesMeet(a.p[0], a.p[3], b.p[0], b.p[3], s, u) && s >= 0 && s <= 1 && u >= 0 && u <= 1) {
            const P2 x = lerp(a.p[0], a.p[3], s);
            // Parameters on the curves come from the nearest points to the chord crossing, not
            // from s and u.
            out.push_back({nearestOn(a, x).t, nearestOn(b, x).t, x});
        }
        return;
    }
    // flatTol = 100 × tol lets decide try chords before the pieces are straight to tol.
    Search search{tol, 100 * tol, limit, found};
    search.run(a, 0, 1, b, 0, 1, 0);
    std::vector<Meet> kept;
    for (const Meet& m : found) {
        bool seen = false;
        for (const Meet& k : kept)
            seen = seen || length(k.point - m.point) <= tol;
        if (!seen)
            kept.push_back(m);
        if (kept.size() >= limit)
            break;
    }
    out.insert(out.end(), kept.begin(), kept.end());
}

} // namespace combine
