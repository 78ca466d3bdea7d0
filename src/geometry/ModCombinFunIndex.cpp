#include "geometry/ModCombinFunIndex.h"

#include "geometry/ModCombinFunCrossingStep.h"

#include <algorithm>
#include <cmath>

namespace ModCombinFun::detail {

namespace {

// Bands and cells are sized from the number of chords: about eight chords'
// worth of bands, two chords per cell, within bounds that keep the tables
// small for huge figures.
constexpr long kChordsPerBand = 16;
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

namespace {

// Fills a table of buckets in two passes over the entries: count, then place.
// visit(put) calls put(bucket, entry) for every entry, the same each time.
template <class Entry, class Visit>
void fillBuckets(int buckets, Visit visit, std::vector<int>& start, std::vector<Entry>& entries)
{
    start.assign(size_t(buckets) + 1, 0);
    visit([&](int b, const Entry&) { ++start[size_t(b) + 1]; });
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    entries.resize(size_t(start.back()));
    std::vector<int> next(start.begin(), start.end() - 1);
    visit([&](int b, const Entry& e) { entries[size_t(next[size_t(b)]++)] = e; });
}

} // namespace

SampledFigure::SampledFigure(const TuXing& figure, bool withCells, const ChordBox& area)
    : m_samples(sampleFigure(figure)), m_area(area)
{
    long chords = 0;
    for (const std::vector<PointF>& s : m_samples)
        chords += long(s.size()) - 1;
    m_bands = int(std::clamp<long>(chords / kChordsPerBand, 1, kMaxBands));
    m_bandY0 = area.y0;
    m_bandScale = area.y1 > area.y0 ? float(m_bands / (double(area.y1) - area.y0)) : 0.0f;
    indexBands();
    if (withCells) {
        m_cols = m_rows = int(std::clamp<double>(std::sqrt(2.0 * double(chords)), 1, kMaxCellsPerSide));
        m_cellScaleX = area.x1 > area.x0 ? float(m_cols / (double(area.x1) - area.x0)) : 0.0f;
        m_cellScaleY = area.y1 > area.y0 ? float(m_rows / (double(area.y1) - area.y0)) : 0.0f;
        indexCells();
    }
}

int SampledFigure::bandOf(float y) const
{
    return clampIndex((double(y) - m_bandY0) * m_bandScale, m_bands);
}

void SampledFigure::cellRange(const ChordBox& b, int& c0, int& c1, int& r0, int& r1) const
{
    c0 = clampIndex((double(b.x0) - m_area.x0) * m_cellScaleX, m_cols);
    c1 = clampIndex((double(b.x1) - m_area.x0) * m_cellScaleX, m_cols);
    r0 = clampIndex((double(b.y0) - m_area.y0) * m_cellScaleY, m_rows);
    r1 = clampIndex((double(b.y1) - m_area.y0) * m_cellScaleY, m_rows);
}

void SampledFigure::indexBands()
{
    fillBuckets<BandChord>(m_bands, [&](auto&& put) {
        for (const std::vector<PointF>& s : m_samples) {
            for (size_t k = 0; k + 1 < s.size(); ++k) {
                const PointF a = s[k], b = s[k + 1];
                // The same widened reach as the on-chord test, in the same arithmetic.
                const float m = chordLens(a, b);
                const int b0 = bandOf(std::min(a.Y, b.Y) - m), b1 = bandOf(std::max(a.Y, b.Y) + m);
                for (int band = b0; band <= b1; ++band)
                    put(band, BandChord{a, b});
            }
        }
    }, m_bandStart, m_bandChords);
}

void SampledFigure::indexCells()
{
    fillBuckets<CellChord>(m_cols * m_rows, [&](auto&& put) {
        for (size_t seg = 0; seg < m_samples.size(); ++seg) {
            const std::vector<PointF>& s = m_samples[seg];
            for (size_t k = 0; k + 1 < s.size(); ++k) {
                int c0, c1, r0, r1;
                cellRange(chordBox(s[k], s[k + 1]), c0, c1, r0, r1);
                for (int r = r0; r <= r1; ++r)
                    for (int c = c0; c <= c1; ++c)
                        put(r * m_cols + c, CellChord{int(seg), int(k), c0, r0});
            }
        }
    }, m_cellStart, m_cellChords);
}

int SampledFigure::classify(PointF p) const
{
    int winding = 0;
    const int band = bandOf(p.Y);
    for (int i = m_bandStart[size_t(band)]; i < m_bandStart[size_t(band) + 1]; ++i) {
        const BandChord& e = m_bandChords[size_t(i)];
        if (chordAnswers(p, e.a, e.b, winding))
            return 2;
    }
    return winding != 0 ? 1 : 0;
}

} // namespace ModCombinFun::detail
