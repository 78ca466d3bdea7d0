// The crossing search between two figures in its plain form: every chord of
// A against every chord of every segment of B that passes the quick
// rejection, with the side tests walking the other figure's chords. The
// indexed form (ModCombinFunIndexed.cpp) gives the same values faster.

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

namespace {

// Splits segment `index` (1-based) of F at t and inserts the crossing node
// between the halves; the chords of the segment are shared out as given.
void splitAtCrossing(TuXing& F, int index, float t, int steps1, int steps2, PointF X, int label,
                     int crossId)
{
    BLine h1, h2;
    SplitBezier(F.lines[size_t(index - 1)], t, h1, h2);
    h1.figureNo = h2.figureNo = 0;
    h1.steps = int16_t(steps1);
    h2.steps = int16_t(steps2);
    BNode node;
    node.anchor = X;
    node.ctlIn = h1.p2;
    node.ctlOut = h2.p1;
    node.label = int16_t(label);
    node.crossId = int16_t(crossId);
    Contour& c = F.contour;
    InsertBNode(c, node, index);
    c.nodes[size_t(index - 1)].ctlOut = h1.p1;
    const int after = index + 1 < c.nodeCount() ? index + 1 : 0;  // 0-based, after the new node
    c.nodes[size_t(after)].ctlIn = h2.p2;
    F.lines[size_t(index - 1)] = h1;
    InsertBLine(F, h2, index);
}

void labelNode(TuXing& F, int index, int label, int crossId)
{
    BNode& node = F.contour.nodes[size_t(index - 1)];
    node.label = int16_t(label);
    node.crossId = int16_t(crossId);
}

} // namespace

GoOn recordCrossing(TuXing& A, TuXing& B, int v, int k, int n, int I, int m, int nB,
                    const Refined& x, int a, int count)
{
    // Along A the labels alternate enter / leave, starting from A's side.
    const bool odd = count % 2 == 1;
    const int labelA = ((a == 0) == odd) ? 1 : 2;
    const int labelB = 3 - labelA;
    if (x.tP != 0.0f)
        splitAtCrossing(A, v, x.tP, k + 1, n - k, x.point, labelA, count);
    else
        labelNode(A, v, labelA, count);
    if (x.tQ != 0.0f)
        splitAtCrossing(B, I, x.tQ, m + 1, nB - m, x.point, labelB, count);
    else
        labelNode(B, I, labelB, count);
    if (x.tP != 0.0f)
        return GoOn::NextSegmentOfA;
    return x.tQ != 0.0f ? GoOn::NextSegmentOfB : GoOn::NextChordOfB;
}

} // namespace detail

namespace {

using namespace detail;

// From sample j of segment I (1-based) of F, walks back (dir -1) or on
// (dir +1) sample by sample, round the closed figure, to the first sample not
// on G's boundary and returns its class. One full turn at most: -1 when every
// sample lies on G's boundary.
int walkSide(const TuXing& F, int I, int j, int dir, const TuXing& G)
{
    long total = 0;
    for (const BLine& s : F.lines)
        total += std::max<int>(1, s.steps) + 1;
    std::vector<PointF> samples;
    int seg = I;
    SampleSegment(F.lines[size_t(seg - 1)], samples);
    for (long step = 0; step < total; ++step) {
        const int c = ClassifyPoint(samples[size_t(j)], G);
        if (c != 2)
            return c;
        const int n = int(samples.size()) - 1;
        if (dir < 0 && j == 0) {
            seg = seg == 1 ? F.segCount() : seg - 1;
            SampleSegment(F.lines[size_t(seg - 1)], samples);
            j = int(samples.size()) - 1;
        } else if (dir > 0 && j == n) {
            seg = seg == F.segCount() ? 1 : seg + 1;
            SampleSegment(F.lines[size_t(seg - 1)], samples);
            j = 0;
        } else {
            j += dir;
        }
    }
    return -1;
}

} // namespace

int FindCrossings(TuXing& A, TuXing& B, const CombineContext& ctx)
{
    return ctx.reference ? FindCrossingsReference(A, B) : FindCrossingsIndexed(A, B);
}

int FindCrossingsReference(TuXing& A, TuXing& B)
{
    int count = 0, a = 0;
    std::vector<PointF> sa, sb;
    KnownAtStart known;
    for (int v = 1; v <= A.segCount(); ++v) {
        const BLine Av = A.lines[size_t(v - 1)];
        SampleSegment(Av, sa);
        const int n = int(sa.size()) - 1;
        bool nextV = false;
        for (int k = 0; k < n && !nextV; ++k) {
            for (int I = 1; I <= B.segCount() && !nextV; ++I) {
                const BLine BI = B.lines[size_t(I - 1)];
                if (sameSegment(Av, BI)) {
                    nextV = true;  // shared segments never cross; the rest of Av is skipped
                    break;
                }
                if (!segmentsMayMeet(Av, BI))
                    continue;
                SampleSegment(BI, sb);
                const int nB = int(sb.size()) - 1;
                for (int m = 0; m < nB; ++m) {
                    if (known.skips(A, B, v, k, I, m, nB))
                        continue;  // the crossing at A's node v, already recorded
                    const int r = ClassifyChords(sa[size_t(k)], sa[size_t(k + 1)], sb[size_t(m)],
                                                 sb[size_t(m + 1)]);
                    if (r == 0 || excludedAtSegmentEnd(r, k, n, m, nB))
                        continue;
                    const int d = walkSide(B, I, m, -1, A);
                    const int c = d < 0 ? -1 : walkSide(B, I, m + 1, +1, A);
                    if (c < 0 || c == d)
                        continue;  // B only touches A here
                    // A's own samples round the meeting must lie on both
                    // sides of B too: a B corner poking through one chord of
                    // A meets it twice, and keeping one of the two meetings
                    // would break the alternation of the labels.
                    const int before = walkSide(A, v, k, -1, B);
                    const int after = before < 0 ? -1 : walkSide(A, v, k + 1, +1, B);
                    if (after < 0 || after == before)
                        continue;
                    const Refined x = refineOrFallback(Av, k, n, sa[size_t(k)], sa[size_t(k + 1)], BI,
                                                       m, nB, sb[size_t(m)], sb[size_t(m + 1)]);
                    if (count == 0) {
                        a = before;
                        B.contour.reverse = a == d ? -1 : 0;
                    }
                    if (count >= kMaxCrossings)
                        throw CombineOverflow();
                    ++count;
                    const GoOn g = recordCrossing(A, B, v, k, n, I, m, nB, x, a, count);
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
