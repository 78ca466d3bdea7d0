// The crossing search with each figure's samples kept between steps (and
// refreshed only for the segments a crossing splits), the chords of B that
// may meet a chord of A looked up in a grid instead of walking all of B, and
// the side tests counting the winding number over the chords of one band
// instead of summing angles over all chords. The chord pairs are examined in
// the plain search's order (by segment of B, then chord), so every value
// (crossings, parameters, labels, splits) is that of the plain search.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"
#include "geometry/ModCombinFunIndex.h"

#include <algorithm>

namespace ModCombinFun {

namespace {

using namespace detail;

int walkSide(const SampledFigure& F, int I, int j, int dir, const SampledFigure& G)
{
    int seg = I - 1;
    const int n = F.segments();
    for (long step = 0; step < F.samplesPerTurn(); ++step) {
        const std::vector<PointF>& s = F.samples(seg);
        const int c = G.classify(s[size_t(j)]);
        if (c != 2)
            return c;
        if (dir < 0 && j == 0) {
            seg = (seg + n - 1) % n;
            j = int(F.samples(seg).size()) - 1;
        } else if (dir > 0 && j == int(s.size()) - 1) {
            seg = (seg + 1) % n;
            j = 0;
        } else {
            j += dir;
        }
    }
    return -1;
}

// The first segment of B (1-based) equal to `line`, or past the end.
int firstSameSegment(const TuXing& B, const BLine& line)
{
    int I = 1;
    while (I <= B.segCount() && !sameSegment(line, B.lines[size_t(I - 1)]))
        ++I;
    return I;
}

struct Search {
    TuXing& A;
    TuXing& B;
    SampledFigure SA, SB;
    KnownAtStart known;
    int count = 0, a = 0;
    int same = 0;  // the first segment of B equal to A's current one
    std::vector<std::pair<int, int>> near;

    Search(TuXing& fa, TuXing& fb, const ChordBox& area)
        : A(fa), B(fb), SA(fa, false, area), SB(fb, true, area)
    {
    }

    // Examines chord pair (k of A's segment v, m of B's segment I); returns
    // whether a crossing was recorded, with where to go on.
    bool examine(int v, const std::vector<PointF>& sa, int k, int I, int m, GoOn& g)
    {
        const int n = int(sa.size()) - 1;
        const std::vector<PointF>& sb = SB.samples(I - 1);
        const int nB = int(sb.size()) - 1;
        if (known.skips(A, B, v, k, I, m, nB))
            return false;
        if (!chordBox(sa[size_t(k)], sa[size_t(k + 1)]).meets(chordBox(sb[size_t(m)], sb[size_t(m + 1)])))
            return false;
        const int r = ClassifyChords(sa[size_t(k)], sa[size_t(k + 1)], sb[size_t(m)], sb[size_t(m + 1)]);
        if (r == 0 || excludedAtSegmentEnd(r, k, n, m, nB))
            return false;
        const int d = walkSide(SB, I, m, -1, SA);
        const int c = d < 0 ? -1 : walkSide(SB, I, m + 1, +1, SA);
        if (c < 0 || c == d)
            return false;
        const int before = walkSide(SA, v, k, -1, SB);
        const int after = before < 0 ? -1 : walkSide(SA, v, k + 1, +1, SB);
        if (after < 0 || after == before)
            return false;
        const BLine BI = B.lines[size_t(I - 1)];
        const Refined x = refineOrFallback(A.lines[size_t(v - 1)], k, n, sa[size_t(k)], sa[size_t(k + 1)], BI, m, nB,
                                           sb[size_t(m)], sb[size_t(m + 1)]);
        if (count == 0) {
            a = before;
            B.contour.reverse = a == d ? -1 : 0;
        }
        if (count >= kMaxCrossings)
            throw CombineOverflow();
        ++count;
        g = recordCrossing(A, B, v, k, n, I, m, nB, x, a, count);
        if (x.tP != 0.0f)
            SA.split(v);
        if (x.tQ != 0.0f) {
            SB.split(I);
            same = firstSameSegment(B, A.lines[size_t(v - 1)]);
        }
        return true;
    }

    // Chord k of A's segment v against every chord of B near it, in the
    // plain search's order. Returns true when the search moves on to the
    // next segment of A.
    bool chord(int v, const BLine& Av, const std::vector<PointF>& sa, int k)
    {
        const ChordBox box = chordBox(sa[size_t(k)], sa[size_t(k + 1)]);
        SB.chordsNear(box, near);
        size_t at = 0;
        int fromI = 1;  // segments of B before this one are done
        while (at < near.size()) {
            const int I = near[at].first, m = near[at].second;
            ++at;
            if (I < fromI)
                continue;
            if (I >= same)
                return true;  // shared segments never cross; the rest of Av is skipped
            if (!segmentsMayMeet(Av, B.lines[size_t(I - 1)]))
                continue;
            GoOn g = GoOn::NextChordOfB;
            if (!examine(v, sa, k, I, m, g))
                continue;
            if (g == GoOn::NextSegmentOfA)
                return true;
            if (g == GoOn::NextSegmentOfB) {
                // B's segment I was split: go on with its second half, I + 1.
                fromI = I + 1;
                SB.chordsNear(box, near);
                at = 0;
            }
        }
        return same <= B.segCount();
    }
};

} // namespace

int FindCrossingsIndexed(TuXing& A, TuXing& B)
{
    Search s(A, B, SampledFigure::areaOf(A, B));
    for (int v = 1; v <= A.segCount(); ++v) {
        const BLine Av = A.lines[size_t(v - 1)];
        const std::vector<PointF> sa = s.SA.samples(v - 1);
        const int n = int(sa.size()) - 1;
        s.same = firstSameSegment(B, Av);
        for (int k = 0; k < n; ++k)
            if (s.chord(v, Av, sa, k))
                break;
    }
    return s.count;
}

} // namespace ModCombinFun
