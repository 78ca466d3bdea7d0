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
