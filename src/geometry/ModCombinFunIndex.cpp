/*
 * Keeps a figure's sampled chords in two bucket tables so that side tests and chord lookups visit
 * only nearby chords. The constructor samples the figure once, sizes bands and cells from the
 * chord count, and fills the tables through fillBuckets. classify walks only the band holding the
 * point's height, and forChordsNear in the header reads the cell table. All figures of one search
 * share the box from areaOf, so their cells line up.
 */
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
// Example: 100 segments of 100 steps give 10000 chords, hence 625 bands and 141 cells per side.
constexpr int kMaxBands = 65536;
constexpr int kMaxCellsPerSide = 1024;

} // namespace

// Samples lie in the hull of the control points, so this box holds every chord of both figures.
// With no segments at all it stays all zeros.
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
    // start[b + 1] first counts bucket b; the running sum then makes start[b] its first slot.
    start.assign(size_t(buckets) + 1, 0);
    visit([&](int b, const Entry&) { ++start[size_t(b) + 1]; });
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    entries.resize(size_t(start.back()));
    std::vector<int> next(start.begin(), start.end() - 1);
    // The second visit must yield the same entries in the same order, or next overruns start.
    visit([&](int b, const Entry& e) { entries[size_t(next[size_t(b)]++)] = e; });
}

} // namespace

SampledFigure::SampledFigure(const TuXing& figure, bool withCells, const ChordBox& area)
    : m_samples(sampleFigure(figure)), m_area(area)
{
    long chords = 0;
    for (const std::vector<PointF>& s : m_samples)
        chords += long(s.size()) - 1;
    // Integer division: fewer than 16 chords still get one band.
    m_bands = int(std::clamp<long>(chords / kChordsPerBand, 1, kMaxBands));
    m_bandY0 = area.y0;
    // A flat area gives scale 0, so every height falls in band 0, which holds every chord.
    m_bandScale = area.y1 > area.y0 ? float(m_bands / (double(area.y1) - area.y0)) : 0.0f;
    indexBands();
    // Without cells m_cols stays 0, so forChordsNear may only be used on a figure built with
    // cells.
    if (withCells) {
        m_cols = m_rows = int(std::clamp<double>(std::sqrt(2.0 * double(chords)), 1, kMaxCellsPerSide));
        m_cellScaleX = area.x1 > area.x0 ? float(m_cols / (double(area.x1) - area.x0)) : 0.0f;
        m_cellScaleY = area.y1 > area.y0 ? float(m_rows / (double(area.y1) - area.y0)) : 0.0f;
        indexCells();
    }
}

void SampledFigure::indexBands()
{
    // Each chord's band range, worked out once for both passes.
    std::vector<std::pair<int, int>> ranges;
    std::vector<BandChord>& chords = m_chords;
    size_t count = 0;
    for (const std::vector<PointF>& s : m_samples)
        count += s.size() - 1;
    ranges.reserve(count);
    chords.reserve(count);
    for (const std::vector<PointF>& s : m_samples) {
        for (size_t k = 0; k + 1 < s.size(); ++k) {
            const PointF a = s[k], b = s[k + 1];
            // The same widened reach as the on-chord test, in the same arithmetic.
            const float m = chordLens(a, b);
            // Widened by chordLens like chordAnswers' box, so a point the on-chord test could
            // accept always finds this chord in its band.
            ranges.emplace_back(bandOf(std::min(a.Y, b.Y) - m), bandOf(std::max(a.Y, b.Y) + m));
            chords.push_back({a, b});
        }
    }
    fillBuckets<int>(m_bands, [&](auto&& put) {
        for (size_t i = 0; i < chords.size(); ++i)
            for (int band = ranges[i].first; band <= ranges[i].second; ++band)
                put(band, int(i));
    }, m_bandStart, m_bandChords);
}

void SampledFigure::indexCells()
{
    struct Range {
        int c0, c1, r0, r1;
    };
    std::vector<Range> ranges;
    for (const std::vector<PointF>& s : m_samples) {
        for (size_t k = 0; k + 1 < s.size(); ++k) {
            Range r;
            cellRange(chordBox(s[k], s[k + 1]), r.c0, r.c1, r.r0, r.r1);
            ranges.push_back(r);
        }
    }
    fillBuckets<CellChord>(m_cols * m_rows, [&](auto&& put) {
        size_t i = 0;
        for (size_t seg = 0; seg < m_samples.size(); ++seg) {
            for (size_t k = 0; k + 1 < m_samples[seg].size(); ++k, ++i) {
                const Range& g = ranges[i];
                for (int r = g.r0; r <= g.r1; ++r)
                    for (int c = g.c0; c <= g.c1; ++c)
                        put(r * m_cols + c, CellChord{int(seg), int(k), g.c0, g.r0});
            }
        }
    }, m_cellStart, m_cellChords);
}

int SampledFigure::classify(PointF p) const
{
    int winding = 0;
    const int band = bandOf(p.Y);
    // Chords outside this band neither span the point's height nor reach it through their lens, so
    // skipping them changes neither the winding nor the on-chord answer.
    for (int i = m_bandStart[size_t(band)]; i < m_bandStart[size_t(band) + 1]; ++i) {
        const BandChord& e = m_chords[size_t(m_bandChords[size_t(i)])];
        if (chordAnswers(p, e.a, e.b, winding))
            return 2;
    }
    return winding != 0 ? 1 : 0;
}

} // namespace ModCombinFun::detail
