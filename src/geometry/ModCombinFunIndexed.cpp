// The crossing search with the chords of B that may meet a chord of A looked
// up in a grid instead of walking all of B, and the side tests counting the
// winding number over the chords of one band instead of summing angles over
// all chords. It finds the same meetings and classes as the plain search, so
// every value (crossings, parameters, labels, splits) is the plain one.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"
#include "geometry/ModCombinFunIndex.h"

namespace ModCombinFun {

using namespace detail;

int FindCrossingsIndexed(TuXing& A, TuXing& B)
{
    const ChordBox area = SampledFigure::areaOf(A, B);
    const SampledFigure SA(A, false, area), SB(B, true, area);
    const Samples& sa = SA.samples();
    const Samples& sb = SB.samples();
    const std::vector<char> shared = sharedSegments(A, B);
    std::vector<Meeting> meetings;
    std::vector<signed char> mayMeet(B.lines.size());
    for (int v = 1; v <= A.segCount(); ++v) {
        if (shared[size_t(v - 1)])
            continue;  // shared segments never cross; the segment is not searched
        const BLine& Av = A.lines[size_t(v - 1)];
        std::fill(mayMeet.begin(), mayMeet.end(), -1);  // not yet asked
        const std::vector<PointF>& pa = sa[size_t(v - 1)];
        for (int k = 0; k + 1 < int(pa.size()); ++k) {
            const PointF p0 = pa[size_t(k)], p1 = pa[size_t(k + 1)];
            SB.forChordsNear(chordBox(p0, p1), [&](int I, int m) {
                signed char& may = mayMeet[size_t(I - 1)];
                if (may < 0)
                    may = segmentsMayMeet(Av, B.lines[size_t(I - 1)]) ? 1 : 0;
                if (may) {
                    const std::vector<PointF>& pb = sb[size_t(I - 1)];
                    addMeeting(meetings, v, k, I, m, p0, p1, pb[size_t(m)], pb[size_t(m + 1)]);
                }
            });
        }
    }
    return resolveCrossings(A, B, sa, sb, std::move(meetings), SB, SA);
}

} // namespace ModCombinFun
