// The crossing search between two figures in its plain form: every chord of
// A against every chord of every segment of B that passes the quick
// rejection, with the side tests summing angles over all of the other
// figure's chords. The indexed form (ModCombinFunIndexed.cpp) gives the same
// values faster.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"

namespace ModCombinFun {

namespace detail {

Refined refineOrFallback(const BLine& P, int k, int n, PointF p0, PointF p1, const BLine& Q, int m,
                         int nB, PointF q0, PointF q1)
{
    const float tP = float(k) / float(n), eP = float(k + 1) / float(n);
    const float tQ = float(m) / float(nB), eQ = float(m + 1) / float(nB);
    Refined x = RefineCrossing(P, tP, eP, Q, tQ, eQ);
    if (x.found)
        return x;
    // Near a tangency the fine chords may miss what the coarse ones met: the
    // coarse chords' meeting serves, with each parameter taken at the same
    // fraction of its chord (the chord starts would split short of a meeting
    // at a chord's end, and the crossing would be found again after it).
    float s = 0.0f, u = 0.0f;
    const float den = (p1.Y - p0.Y) * (q0.X - q1.X) - (p1.X - p0.X) * (q0.Y - q1.Y);
    if (den != 0.0f) {
        s = ((q0.X - p0.X) * (q1.Y - q0.Y) - (q0.Y - p0.Y) * (q1.X - q0.X)) / den;
        u = ((q0.X - p0.X) * (p1.Y - p0.Y) - (q0.Y - p0.Y) * (p1.X - p0.X)) / den;
    }
    x.tP = tP + s * (eP - tP);
    x.tQ = tQ + u * (eQ - tQ);
    x.point = PointF(p0.X + s * (p1.X - p0.X), p0.Y + s * (p1.Y - p0.Y));
    x.found = true;
    return x;
}

} // namespace detail

namespace {

using namespace detail;

class AngleSum : public SideOracle {
public:
    explicit AngleSum(const TuXing& figure) : m_figure(figure) {}
    int classify(PointF p) const override { return ClassifyPoint(p, m_figure); }

private:
    const TuXing& m_figure;
};

} // namespace

int FindCrossings(TuXing& A, TuXing& B, const CombineContext& ctx)
{
    return ctx.reference ? FindCrossingsReference(A, B) : FindCrossingsIndexed(A, B);
}

int FindCrossingsReference(TuXing& A, TuXing& B)
{
    const Samples sa = sampleFigure(A), sb = sampleFigure(B);
    const std::vector<char> shared = sharedSegments(A, B);
    std::vector<Meeting> meetings;
    for (int v = 1; v <= A.segCount(); ++v) {
        if (shared[size_t(v - 1)])
            continue;  // shared segments never cross; the segment is not searched
        const std::vector<PointF>& pa = sa[size_t(v - 1)];
        for (int I = 1; I <= B.segCount(); ++I) {
            if (!segmentsMayMeet(A.lines[size_t(v - 1)], B.lines[size_t(I - 1)]))
                continue;
            const std::vector<PointF>& pb = sb[size_t(I - 1)];
            for (size_t k = 0; k + 1 < pa.size(); ++k)
                for (size_t m = 0; m + 1 < pb.size(); ++m)
                    addMeeting(meetings, v, int(k), I, int(m), pa[k], pa[k + 1], pb[m], pb[m + 1]);
        }
    }
    // The figures are read before either is split.
    const TuXing plainA = A, plainB = B;
    return resolveCrossings(A, B, sa, sb, std::move(meetings), AngleSum(plainB), AngleSum(plainA));
}

} // namespace ModCombinFun
