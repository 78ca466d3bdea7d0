#pragma once
// An independent check of a combined region: the figures are flattened
// finely, points of a grid are classified by even-odd ray crossings, and a
// point is compared only when it lies farther than a band from every input
// boundary (inside the band the engine's crossings, which sit within a
// hundredth of a chord, and the flattening may legitimately differ).

#include "geometry/ModCombinFun.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace regioncheck {

using Polyline = std::vector<PointF>;

inline Polyline flatten(const std::vector<BLine>& loop, int perSegment = 24)
{
    Polyline out;
    for (const BLine& s : loop)
        for (int k = 0; k < perSegment; ++k)
            out.push_back(ModCombinFun::BezierPoint(s, float(k) / float(perSegment)));
    return out;
}

inline std::vector<BLine> segmentsOf(const Contour& c)
{
    TuXing f;
    ModCombinFun::FigureFromContour(c, f);
    return f.lines;
}

// Even-odd inside test for every point of an n x n grid over [lo, hi]^2.
inline std::vector<char> insideGrid(const std::vector<Polyline>& loops, double lo, double hi, int n)
{
    std::vector<char> in(size_t(n) * size_t(n), 0);
    const double step = (hi - lo) / (n - 1);
    std::vector<double> xs;
    for (int row = 0; row < n; ++row) {
        const double y = lo + row * step;
        xs.clear();
        for (const Polyline& l : loops) {
            for (size_t i = 0; i < l.size(); ++i) {
                const PointF a = l[i], b = l[(i + 1) % l.size()];
                if ((a.Y <= y) != (b.Y <= y))
                    xs.push_back(a.X + (y - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (int col = 0; col < n; ++col) {
            const double x = lo + col * step;
            const size_t left = size_t(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin());
            in[size_t(row) * size_t(n) + size_t(col)] = char(left % 2);
        }
    }
    return in;
}

// Marks the grid points within `band` of any of the polylines.
inline void markBand(const std::vector<Polyline>& loops, double lo, double hi, int n, double band,
                     std::vector<char>& near)
{
    const double step = (hi - lo) / (n - 1);
    for (const Polyline& l : loops) {
        for (size_t i = 0; i < l.size(); ++i) {
            const PointF a = l[i], b = l[(i + 1) % l.size()];
            const int c0 = std::max(0, int(std::floor((std::min(a.X, b.X) - band - lo) / step)));
            const int c1 = std::min(n - 1, int(std::ceil((std::max(a.X, b.X) + band - lo) / step)));
            const int r0 = std::max(0, int(std::floor((std::min(a.Y, b.Y) - band - lo) / step)));
            const int r1 = std::min(n - 1, int(std::ceil((std::max(a.Y, b.Y) + band - lo) / step)));
            const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, len2 = dx * dx + dy * dy;
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    const double px = lo + c * step - a.X, py = lo + r * step - a.Y;
                    const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
                    const double ex = px - t * dx, ey = py - t * dy;
                    if (ex * ex + ey * ey <= band * band)
                        near[size_t(r) * size_t(n) + size_t(c)] = 1;
                }
            }
        }
    }
}

struct Verdict {
    int mismatches = 0;   // grid points off the band classified differently
    int firstRow = -1, firstCol = -1;
    double expectedArea = 0, resultArea = 0;  // grid estimates
};

// op: 1 union, 2 intersection, 3 A minus B.
inline Verdict check(const std::vector<std::vector<BLine>>& a, const std::vector<std::vector<BLine>>& b,
                     const std::vector<Contour>& result, int op, double lo, double hi, int n, double band)
{
    std::vector<Polyline> pa, pb, pr;
    for (const auto& l : a) pa.push_back(flatten(l));
    for (const auto& l : b) pb.push_back(flatten(l));
    for (const Contour& c : result) pr.push_back(flatten(segmentsOf(c)));
    const std::vector<char> ia = insideGrid(pa, lo, hi, n), ib = insideGrid(pb, lo, hi, n),
                            ir = insideGrid(pr, lo, hi, n);
    std::vector<char> near(ia.size(), 0);
    markBand(pa, lo, hi, n, band, near);
    markBand(pb, lo, hi, n, band, near);
    Verdict v;
    const double cell = ((hi - lo) / (n - 1)) * ((hi - lo) / (n - 1));
    for (size_t i = 0; i < ia.size(); ++i) {
        const bool want = op == 1 ? (ia[i] || ib[i]) : op == 2 ? (ia[i] && ib[i]) : (ia[i] && !ib[i]);
        v.expectedArea += want ? cell : 0;
        v.resultArea += ir[i] ? cell : 0;
        if (!near[i] && bool(ir[i]) != want) {
            if (v.mismatches++ == 0) {
                v.firstRow = int(i) / n;
                v.firstCol = int(i) % n;
            }
        }
    }
    return v;
}

} // namespace regioncheck

namespace regioncheck {

// The number of places where two result contours cross, or one crosses
// itself: each contour is flattened finely and every two chords of segments
// whose control boxes meet are tested for a crossing inside both (contours
// that only touch at a point meet at a chord's end, which does not count).
// A crossing within two chords of an anchor goes unseen.
inline int crossingCount(const std::vector<Contour>& contours, int perSegment = 64)
{
    struct Seg {
        size_t contour;
        size_t first;  // its first chord's number along the contour
        Polyline pts;  // perSegment + 1 points
        float x0, y0, x1, y1;
    };
    std::vector<Seg> segs;
    std::vector<size_t> chordsOf(contours.size());
    for (size_t c = 0; c < contours.size(); ++c) {
        for (const BLine& s : segmentsOf(contours[c])) {
            Seg g{c, chordsOf[c], {}, std::min({s.p0.X, s.p1.X, s.p2.X, s.p3.X}),
                  std::min({s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y}), std::max({s.p0.X, s.p1.X, s.p2.X, s.p3.X}),
                  std::max({s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y})};
            for (int k = 0; k <= perSegment; ++k)
                g.pts.push_back(ModCombinFun::BezierPoint(s, float(k) / float(perSegment)));
            chordsOf[c] += size_t(perSegment);
            segs.push_back(std::move(g));
        }
    }
    // Where two contours touch at an anchor and leave it the same way (curves
    // tangent there), the chords next to the anchor may cross although the
    // curves do not: crossings within two chords of an anchor are not counted.
    std::vector<PointF> anchors;
    for (const Contour& c : contours)
        for (const BNode& n : c.nodes)
            anchors.push_back(n.anchor);
    auto byAnchor = [&](double x, double y, double rx, double ry, double wx, double wy) {
        const double reach = 2 * std::max(std::hypot(rx, ry), std::hypot(wx, wy));
        for (const PointF a : anchors)
            if (std::hypot(a.X - x, a.Y - y) < reach)
                return true;
        return false;
    };
    int count = 0;
    for (size_t i = 0; i < segs.size(); ++i) {
        for (size_t j = i; j < segs.size(); ++j) {
            const Seg &p = segs[i], &q = segs[j];
            if (p.x0 > q.x1 || q.x0 > p.x1 || p.y0 > q.y1 || q.y0 > p.y1)
                continue;
            for (int a = 0; a < perSegment; ++a) {
                for (int b = (i == j ? a + 2 : 0); b < perSegment; ++b) {
                    if (p.contour == q.contour) {
                        // Neighbouring chords share a point.
                        const size_t n = chordsOf[p.contour], ca = p.first + size_t(a), cb = q.first + size_t(b);
                        if ((ca + 1) % n == cb || (cb + 1) % n == ca)
                            continue;
                    }
                    const PointF p0 = p.pts[size_t(a)], p1 = p.pts[size_t(a + 1)];
                    const PointF q0 = q.pts[size_t(b)], q1 = q.pts[size_t(b + 1)];
                    const double rx = double(p1.X) - p0.X, ry = double(p1.Y) - p0.Y;
                    const double wx = double(q1.X) - q0.X, wy = double(q1.Y) - q0.Y;
                    const double den = rx * wy - ry * wx;
                    if (den == 0)
                        continue;
                    const double dx = double(q0.X) - p0.X, dy = double(q0.Y) - p0.Y;
                    const double s = (dx * wy - dy * wx) / den, u = (dx * ry - dy * rx) / den;
                    constexpr double e = 1e-6;
                    if (s > e && s < 1 - e && u > e && u < 1 - e && !byAnchor(p0.X + s * rx, p0.Y + s * ry, rx, ry, wx, wy))
                        ++count;
                }
            }
        }
    }
    return count;
}

} // namespace regioncheck

namespace regioncheck {

// The filled area of contours read with the even-odd rule, exactly for the
// curves: each contour's signed area by Green's formula (three Gauss points
// integrate its degree-5 integrand exactly), nested contours counting with
// alternating signs. Nesting is told by one anchor of each contour, so the
// contours must not cross.
inline double filledArea(const std::vector<Contour>& contours)
{
    static const double t[3] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)};
    static const double w[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    std::vector<Polyline> flat;
    for (const Contour& c : contours)
        flat.push_back(flatten(segmentsOf(c), 16));
    double total = 0;
    for (size_t i = 0; i < contours.size(); ++i) {
        double a = 0;
        for (const BLine& s : segmentsOf(contours[i])) {
            const double x[4] = {s.p0.X, s.p1.X, s.p2.X, s.p3.X}, y[4] = {s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y};
            for (int k = 0; k < 3; ++k) {
                const double u = 1 - t[k], v = t[k];
                const double bx = u * u * u * x[0] + 3 * u * u * v * x[1] + 3 * u * v * v * x[2] + v * v * v * x[3];
                const double by = u * u * u * y[0] + 3 * u * u * v * y[1] + 3 * u * v * v * y[2] + v * v * v * y[3];
                const double dx = 3 * (u * u * (x[1] - x[0]) + 2 * u * v * (x[2] - x[1]) + v * v * (x[3] - x[2]));
                const double dy = 3 * (u * u * (y[1] - y[0]) + 2 * u * v * (y[2] - y[1]) + v * v * (y[3] - y[2]));
                a += w[k] * (bx * dy - by * dx) / 2;
            }
        }
        // Depth: how many other contours hold this one's first anchor.
        int depth = 0;
        const PointF p = contours[i].nodes.front().anchor;
        for (size_t j = 0; j < flat.size(); ++j) {
            if (j == i)
                continue;
            bool in = false;
            const Polyline& l = flat[j];
            for (size_t k = 0; k < l.size(); ++k) {
                const PointF a0 = l[k], b0 = l[(k + 1) % l.size()];
                if ((a0.Y <= p.Y) != (b0.Y <= p.Y)
                    && p.X < a0.X + (double(p.Y) - a0.Y) * (double(b0.X) - a0.X) / (double(b0.Y) - a0.Y))
                    in = !in;
            }
            depth += in;
        }
        total += (depth % 2 == 0 ? 1 : -1) * std::fabs(a);
    }
    return total;
}

} // namespace regioncheck
