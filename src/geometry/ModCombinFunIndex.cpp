#include "geometry/ModCombinFunIndex.h"

#include "geometry/ModCombinFunCrossingStep.h"

#include <algorithm>
#include <cmath>

namespace ModCombinFun::detail {

namespace {

// Bands and cells are sized from the number of chords: about eight chords'
// worth of bands, two chords per cell, within bounds that keep the tables
// small for huge figures.
constexpr long kChordsPerBand = 8;
constexpr int kMaxBands = 65536;
constexpr int kMaxCellsPerSide = 1024;

int clampIndex(double v, int count)
{
    if (!(v >= 0))  // also NaN
        return 0;
    return v >= count - 1 ? count - 1 : int(v);
}

} // namespace

ChordBox chordBox(PointF a, PointF b)
{
    const float m = 1e-3f + 1e-4f * (std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y));
    return {std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
}

ChordBox SampledFigure::areaOf(const TuXing& a, const TuXing& b)
{
    ChordBox box{0, 0, 0, 0};
    bool first = true;
    for (const TuXing* f : {&a, &b}) {
        for (const BLine& s : f->lines) {
            for (const PointF p : {s.p0, s.p1, s.p2, s.p3}) {
                if (first) {
                    box = {p.X, p.Y, p.X, p.Y};
                    first = false;
                }
                box = {std::min(box.x0, p.X), std::min(box.y0, p.Y), std::max(box.x1, p.X), std::max(box.y1, p.Y)};
            }
        }
    }
    return box;
}

SampledFigure::SampledFigure(const TuXing& figure, bool withCells, const ChordBox& area)
    : m_samples(sampleFigure(figure)), m_withCells(withCells), m_area(area)
{
    long chords = 0;
    for (const std::vector<PointF>& s : m_samples)
        chords += long(s.size()) - 1;
    const int bands = int(std::clamp<long>(chords / kChordsPerBand, 1, kMaxBands));
    m_bands.resize(size_t(bands));
    m_bandY0 = area.y0;
    m_bandScale = area.y1 > area.y0 ? float(bands / (double(area.y1) - area.y0)) : 0.0f;
    if (withCells) {
        m_cols = m_rows = int(std::clamp<double>(std::sqrt(2.0 * double(chords)), 1, kMaxCellsPerSide));
        m_cells.resize(size_t(m_cols) * size_t(m_rows));
        m_cellScaleX = area.x1 > area.x0 ? float(m_cols / (double(area.x1) - area.x0)) : 0.0f;
        m_cellScaleY = area.y1 > area.y0 ? float(m_rows / (double(area.y1) - area.y0)) : 0.0f;
    }
    for (int i = 0; i < int(m_samples.size()); ++i)
        add(i);
}

int SampledFigure::bandOf(float y) const
{
    return clampIndex((double(y) - m_bandY0) * m_bandScale, int(m_bands.size()));
}

void SampledFigure::cellRange(const ChordBox& b, int& c0, int& c1, int& r0, int& r1) const
{
    c0 = clampIndex((double(b.x0) - m_area.x0) * m_cellScaleX, m_cols);
    c1 = clampIndex((double(b.x1) - m_area.x0) * m_cellScaleX, m_cols);
    r0 = clampIndex((double(b.y0) - m_area.y0) * m_cellScaleY, m_rows);
    r1 = clampIndex((double(b.y1) - m_area.y0) * m_cellScaleY, m_rows);
}

void SampledFigure::add(int seg)
{
    const std::vector<PointF>& s = m_samples[size_t(seg)];
    for (int k = 0; k + 1 < int(s.size()); ++k) {
        const PointF a = s[size_t(k)], b = s[size_t(k + 1)];
        // The same widened reach as the on-chord test, in the same arithmetic.
        const float m = chordLens(a, b);
        const int b0 = bandOf(std::min(a.Y, b.Y) - m), b1 = bandOf(std::max(a.Y, b.Y) + m);
        for (int band = b0; band <= b1; ++band)
            m_bands[size_t(band)].push_back({seg, k});
        if (!m_withCells)
            continue;
        int c0, c1, r0, r1;
        cellRange(chordBox(a, b), c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                m_cells[size_t(r) * size_t(m_cols) + size_t(c)].push_back({seg, k});
    }
}

int SampledFigure::classify(PointF p) const
{
    int winding = 0;
    for (const Entry& e : m_bands[size_t(bandOf(p.Y))]) {
        const std::vector<PointF>& s = m_samples[size_t(e.seg)];
        if (chordAnswers(p, s[size_t(e.chord)], s[size_t(e.chord + 1)], winding))
            return 2;
    }
    return winding != 0 ? 1 : 0;
}

void SampledFigure::chordsNear(const ChordBox& box, std::vector<std::pair<int, int>>& out) const
{
    out.clear();
    int c0, c1, r0, r1;
    cellRange(box, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            for (const Entry& e : m_cells[size_t(r) * size_t(m_cols) + size_t(c)])
                out.emplace_back(e.seg + 1, e.chord);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace ModCombinFun::detail
