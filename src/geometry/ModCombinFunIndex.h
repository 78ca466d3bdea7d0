#pragma once
// A figure's samples kept between the steps of the crossing search, with two
// spatial indexes over its chords: horizontal bands for the side test of a
// point (only chords reaching the point's height can answer), and a grid of
// cells for the chords that may meet a given chord. Every answer is that of
// a walk over all chords.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"

#include <vector>

namespace ModCombinFun::detail {

struct ChordBox {
    float x0, y0, x1, y1;
    bool meets(const ChordBox& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// Chords that meet have meeting boxes; the margin keeps the rounding of the
// 32-bit chord parameters on the safe side.
ChordBox chordBox(PointF a, PointF b);

class SampledFigure : public SideOracle {
public:
    // withCells: also index the chords by cells over `area` (the search
    // looks up the chords of B that may meet a chord of A).
    SampledFigure(const TuXing& figure, bool withCells, const ChordBox& area);

    const Samples& samples() const { return m_samples; }

    // 0 outside, 1 inside, 2 on a chord: the plain test's answer.
    int classify(PointF p) const override;

    // The chords (segment 1-based, chord) whose boxes may meet `box`,
    // ordered by segment and chord.
    void chordsNear(const ChordBox& box, std::vector<std::pair<int, int>>& out) const;

    // The box round every chord of both figures (the cells' area).
    static ChordBox areaOf(const TuXing& a, const TuXing& b);

private:
    struct Entry {
        int seg;  // 0-based
        int chord;
    };
    void add(int seg);
    int bandOf(float y) const;
    void cellRange(const ChordBox& b, int& c0, int& c1, int& r0, int& r1) const;

    Samples m_samples;

    float m_bandY0 = 0, m_bandScale = 0;
    std::vector<std::vector<Entry>> m_bands;

    bool m_withCells;
    ChordBox m_area{};
    int m_cols = 0, m_rows = 0;
    float m_cellScaleX = 0, m_cellScaleY = 0;
    std::vector<std::vector<Entry>> m_cells;
};

} // namespace ModCombinFun::detail
