// The crossing search with each figure's samples kept between steps (and
// refreshed only for the segments a crossing splits), chord pairs rejected by
// their boxes before any arithmetic, and the side tests counting the winding
// number instead of summing angles. Every value (crossings, parameters,
// labels, splits) is that of the plain search.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"

#include <algorithm>

namespace ModCombinFun {

namespace {

using namespace detail;
using Samples = std::vector<std::vector<PointF>>;

struct Box {
    float x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// Chords that meet have meeting boxes; the margin keeps the rounding of the
// 32-bit chord parameters on the safe side.
Box chordBox(PointF a, PointF b)
{
    const float m = 1e-3f + 1e-4f * (std::fabs(a.X - b.X) + std::fabs(a.Y - b.Y));
    return {std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
}

Box boxOf(const std::vector<PointF>& pts)
{
    Box b{pts[0].X, pts[0].Y, pts[0].X, pts[0].Y};
    for (const PointF p : pts) {
        b.x0 = std::min(b.x0, p.X);
        b.y0 = std::min(b.y0, p.Y);
        b.x1 = std::max(b.x1, p.X);
        b.y1 = std::max(b.y1, p.Y);
    }
    return b;
}

struct Sampled {
    TuXing& fig;
    Samples samples;
    std::vector<Box> boxes;
    long total = 0;  // samples in one full turn

    explicit Sampled(TuXing& f) : fig(f)
    {
        samples.resize(f.lines.size());
        boxes.resize(f.lines.size());
        for (size_t i = 0; i < samples.size(); ++i)
            refresh(i);
    }
    void refresh(size_t i)
    {
        SampleSegment(fig.lines[i], samples[i]);
        boxes[i] = boxOf(samples[i]);
    }
    // Segment `index` (1-based) was split into two: re-sample both halves.
    void split(int index)
    {
        samples.insert(samples.begin() + index, std::vector<PointF>());
        boxes.insert(boxes.begin() + index, Box{});
        refresh(size_t(index - 1));
        refresh(size_t(index));
    }
    void count()
    {
        total = 0;
        for (const auto& s : samples)
            total += long(s.size());
    }
};

int walkSide(const Sampled& F, int I, int j, int dir, const Sampled& G)
{
    int seg = I - 1;
    const int n = int(F.samples.size());
    for (long step = 0; step < F.total; ++step) {
        const std::vector<PointF>& s = F.samples[size_t(seg)];
        const int c = classifyPointSampled(s[size_t(j)], G.samples);
        if (c != 2)
            return c;
        if (dir < 0 && j == 0) {
            seg = (seg + n - 1) % n;
            j = int(F.samples[size_t(seg)].size()) - 1;
        } else if (dir > 0 && j == int(s.size()) - 1) {
            seg = (seg + 1) % n;
            j = 0;
        } else {
            j += dir;
        }
    }
    return -1;
}

} // namespace

int FindCrossingsIndexed(TuXing& A, TuXing& B)
{
    Sampled SA(A), SB(B);
    SA.count();
    SB.count();
    int count = 0, a = 0;
    KnownAtStart known;
    for (int v = 1; v <= A.segCount(); ++v) {
        const BLine Av = A.lines[size_t(v - 1)];
        const std::vector<PointF> sa = SA.samples[size_t(v - 1)];
        const Box boxA = SA.boxes[size_t(v - 1)];
        const int n = int(sa.size()) - 1;
        bool nextV = false;
        for (int k = 0; k < n && !nextV; ++k) {
            const Box ck = chordBox(sa[size_t(k)], sa[size_t(k + 1)]);
            for (int I = 1; I <= B.segCount() && !nextV; ++I) {
                const BLine& BI = B.lines[size_t(I - 1)];
                if (sameSegment(Av, BI)) {
                    nextV = true;
                    break;
                }
                if (!ck.meets(chordBox({SB.boxes[size_t(I - 1)].x0, SB.boxes[size_t(I - 1)].y0},
                                       {SB.boxes[size_t(I - 1)].x1, SB.boxes[size_t(I - 1)].y1}))
                    || !boxA.meets(SB.boxes[size_t(I - 1)]))
                    continue;
                if (!segmentsMayMeet(Av, BI))
                    continue;
                const BLine BIcopy = BI;
                const std::vector<PointF> sb = SB.samples[size_t(I - 1)];
                const int nB = int(sb.size()) - 1;
                for (int m = 0; m < nB; ++m) {
                    if (known.skips(A, B, v, k, I, m, nB))
                        continue;
                    if (!ck.meets(chordBox(sb[size_t(m)], sb[size_t(m + 1)])))
                        continue;
                    const int r = ClassifyChords(sa[size_t(k)], sa[size_t(k + 1)], sb[size_t(m)], sb[size_t(m + 1)]);
                    if (r == 0 || excludedAtSegmentEnd(r, k, n, m, nB))
                        continue;
                    const int d = walkSide(SB, I, m, -1, SA);
                    const int c = d < 0 ? -1 : walkSide(SB, I, m + 1, +1, SA);
                    if (c < 0 || c == d)
                        continue;
                    // A's own samples round the meeting must lie on both
                    // sides of B too: a B corner poking through one chord of
                    // A meets it twice, and keeping one of the two meetings
                    // would break the alternation of the labels.
                    const int before = walkSide(SA, v, k, -1, SB);
                    const int after = before < 0 ? -1 : walkSide(SA, v, k + 1, +1, SB);
                    if (after < 0 || after == before)
                        continue;
                    const Refined x = refineOrFallback(Av, k, n, sa[size_t(k)], sa[size_t(k + 1)], BIcopy, m,
                                                       nB, sb[size_t(m)], sb[size_t(m + 1)]);
                    if (count == 0) {
                        a = before;
                        B.contour.reverse = a == d ? -1 : 0;
                    }
                    if (count >= kMaxCrossings)
                        throw CombineOverflow();
                    ++count;
                    const GoOn g = recordCrossing(A, B, v, k, n, I, m, nB, x, a, count);
                    if (x.tP != 0.0f) {
                        SA.split(v);
                        SA.count();
                    }
                    if (x.tQ != 0.0f) {
                        SB.split(I);
                        SB.count();
                    }
                    if (g == GoOn::NextSegmentOfA)
                        nextV = true;
                    if (g != GoOn::NextChordOfB)
                        break;
                }
            }
        }
    }
    return count;
}

} // namespace ModCombinFun
