#pragma once
// A figure's samples kept between the steps of the crossing search, with two
// spatial indexes over its chords: horizontal bands for the side test of a
// point (only chords reaching the point's height can answer), and a grid of
// cells for the chords that may meet a given chord. Every answer is that of
// a walk over all chords.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ModCombinFun::detail {

struct ChordBox {
    float x0, y0, x1, y1;
    bool meets(const ChordBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// Chords that meet have meeting boxes; the margin keeps the rounding of the
// 32-bit chord parameters on the safe side.
inline ChordBox chordBox(PointF a, PointF b)
{
    const float m = 1e-3f + 1e-4f * (std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y));
    return {std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
}

class SampledFigure : public SideOracle {
public:
    // withCells: also index the chords by cells over `area` (the search
    // looks up the chords of B that may meet a chord of A).
    SampledFigure(const TuXing& figure, bool withCells, const ChordBox& area);

    const Samples& samples() const { return m_samples; }

    // 0 outside, 1 inside, 2 on a chord: the plain test's answer.
    int classify(PointF p) const override;

    // Calls f(segment 1-based, chord) once for every chord whose box may
    // meet `box`, in no particular order.
    template <class F>
    void forChordsNear(const ChordBox& box, F&& f) const
    {
        int c0, c1, r0, r1;
        cellRange(box, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = size_t(r) * size_t(m_cols) + size_t(c);
                for (int i = m_cellStart[cell]; i < m_cellStart[cell + 1]; ++i) {
                    const CellChord& e = m_cellChords[size_t(i)];
                    // A chord spanning several cells is reported from the
                    // first cell both ranges share.
                    if (c == std::max(c0, e.c0) && r == std::max(r0, e.r0))
                        f(e.seg + 1, e.chord);
                }
            }
        }
    }

    // The box round every chord of both figures (the cells' area).
    static ChordBox areaOf(const TuXing& a, const TuXing& b);

private:
    struct BandChord {
        PointF a, b;
    };
    struct CellChord {
        int seg;  // 0-based
        int chord;
        int c0, r0;  // the first cell of the chord's range
    };
    void indexBands();
    void indexCells();
    // Band and cell numbers grow with the coordinate (rounding included), so
    // a point inside a chord's widened range always finds the chord.
    static int clampIndex(float v, int count)
    {
        if (!(v >= 0))  // also NaN
            return 0;
        return v >= float(count - 1) ? count - 1 : int(v);
    }
    int bandOf(float y) const { return clampIndex((y - m_bandY0) * m_bandScale, m_bands); }
    void cellRange(const ChordBox& b, int& c0, int& c1, int& r0, int& r1) const
    {
        c0 = clampIndex((b.x0 - m_area.x0) * m_cellScaleX, m_cols);
        c1 = clampIndex((b.x1 - m_area.x0) * m_cellScaleX, m_cols);
        r0 = clampIndex((b.y0 - m_area.y0) * m_cellScaleY, m_rows);
        r1 = clampIndex((b.y1 - m_area.y0) * m_cellScaleY, m_rows);
    }

    Samples m_samples;

    // Each index is a table of buckets: the entries of bucket i are
    // entries[start[i]] .. entries[start[i + 1] - 1].
    float m_bandY0 = 0, m_bandScale = 0;
    int m_bands = 0;
    std::vector<int> m_bandStart;
    std::vector<BandChord> m_chords;  // every chord once
    std::vector<int> m_bandChords;    // numbers in m_chords

    ChordBox m_area{};
    int m_cols = 0, m_rows = 0;
    float m_cellScaleX = 0, m_cellScaleY = 0;
    std::vector<int> m_cellStart;
    std::vector<CellChord> m_cellChords;
};

} // namespace ModCombinFun::detail
