// From the meetings of two figures' chords to labelled crossings and split
// figures; shared by the plain and the indexed crossing search, which only
// differ in how they find the meetings and classify a point.

#include "geometry/ModCombinFun.h"
#include "geometry/ModCombinFunCrossingStep.h"

#include <unordered_map>

namespace ModCombinFun::detail {

Samples sampleFigure(const TuXing& figure)
{
    Samples s(figure.lines.size());
    for (size_t i = 0; i < s.size(); ++i)
        SampleSegment(figure.lines[i], s[i]);
    return s;
}

std::vector<char> sharedSegments(const TuXing& A, const TuXing& B)
{
    // B's segments ordered by start point, so that each of A's is looked up
    // instead of compared with all of B's.
    std::vector<int> order(B.lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    auto before = [](PointF a, PointF b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); };
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return before(B.lines[size_t(x)].p0, B.lines[size_t(y)].p0); });
    std::vector<char> shared(A.lines.size(), 0);
    for (size_t v = 0; v < A.lines.size(); ++v) {
        const BLine& a = A.lines[v];
        auto it = std::lower_bound(order.begin(), order.end(), a.p0,
                                   [&](int i, PointF p) { return before(B.lines[size_t(i)].p0, p); });
        for (; it != order.end() && B.lines[size_t(*it)].p0 == a.p0; ++it)
            if (sameSegment(a, B.lines[size_t(*it)]))
                shared[v] = 1;
    }
    return shared;
}

namespace {

// Where a meeting sits on one figure's sampled outline: at a sample
// (vertex) or inside a chord; segment 0-based, j the sample or the chord.
struct Place {
    bool vertex;
    int seg;
    int j;
};

Place placeOnA(const Meeting& x)
{
    if (x.r == 2 || x.r == 4 || x.r == 9)
        return {true, x.v - 1, x.k + 1};
    if (x.r == 5 || x.r == 7 || x.r == 8)
        return {true, x.v - 1, x.k};
    return {false, x.v - 1, x.k};
}

Place placeOnB(const Meeting& x)
{
    if (x.r == 3 || x.r == 4 || x.r == 8)
        return {true, x.I - 1, x.m + 1};
    if (x.r == 6 || x.r == 7 || x.r == 9)
        return {true, x.I - 1, x.m};
    return {false, x.I - 1, x.m};
}

// What the directions the outlines take from a meeting tell.
constexpr int kRunsOnTogether = -2;  // A goes on along B: the piece is judged at its far end
constexpr int kUndecided = -1;       // a null direction, or the outlines run together behind

// Whether B's two directions from a meeting lie on different sides of A's
// two directions (B passes through A there): 1 yes, 0 no; kRunsOnTogether
// when A's forward direction is one of B's, kUndecided when a direction is
// null or two others coincide.
int raysSeparate(PointF aBack, PointF aOn, PointF bBack, PointF bOn)
{
    constexpr double kTurn = 2 * M_PI;
    auto angle = [](PointF d) { return std::atan2(double(d.Y), double(d.X)); };
    for (const PointF d : {aBack, aOn, bBack, bOn})
        if (d.X == 0.0f && d.Y == 0.0f)
            return kUndecided;
    const double from = angle(aBack);
    auto turn = [&](PointF d) { return std::fmod(angle(d) - from + 2 * kTurn, kTurn); };
    const double to = turn(aOn), b1 = turn(bBack), b2 = turn(bOn);
    if (b1 == to || b2 == to)
        return kRunsOnTogether;
    if (to == 0 || b1 == 0 || b2 == 0)
        return kUndecided;
    return (b1 < to) != (b2 < to) ? 1 : 0;
}

// The samples of one figure with their classes against the other figure,
// each computed once, when a side walk first reaches it.
class Sides {
public:
    Sides(const Samples& s, const SideOracle& oracle) : m_s(s), m_oracle(oracle)
    {
        m_offset.resize(s.size() + 1, 0);
        for (size_t i = 0; i < s.size(); ++i)
            m_offset[i + 1] = m_offset[i] + long(s[i].size());
        m_class.assign(size_t(m_offset.back()), -1);
    }

    // From sample j of segment seg (0-based), back (dir -1) or on (dir +1)
    // sample by sample round the closed figure, to the first sample off the
    // other figure's boundary: its number along the figure, or -1 when a
    // full turn finds none (every sample lies on the other's boundary).
    long walk(int seg, int j, int dir)
    {
        const int n = int(m_s.size());
        for (long step = 0; step < m_offset.back(); ++step) {
            const long g = m_offset[size_t(seg)] + j;
            if (classAt(g, seg, j) != 2)
                return g;
            const int last = int(m_s[size_t(seg)].size()) - 1;
            if (dir < 0 && j == 0) {
                seg = (seg + n - 1) % n;
                j = int(m_s[size_t(seg)].size()) - 1;
            } else if (dir > 0 && j == last) {
                seg = (seg + 1) % n;
                j = 0;
            } else {
                j += dir;
            }
        }
        return -1;
    }

    int classOf(long g) const { return m_class[size_t(g)]; }
    long total() const { return m_offset.back(); }

    // The sample or chord a meeting sits at, as one number along the
    // figure; the end of a segment is the same sample as the next one's start.
    long code(const Place& p) const
    {
        int seg = p.seg, j = p.j;
        normalise(p, seg, j);
        return 2 * (m_offset[size_t(seg)] + j) + (p.vertex ? 0 : 1);
    }

    // The directions in which the outline leaves the place backwards and
    // forwards: to the neighbouring samples of a vertex, along a chord.
    void rays(const Place& p, PointF& back, PointF& on) const
    {
        int seg = p.seg, j = p.j;
        normalise(p, seg, j);
        const std::vector<PointF>& s = m_s[size_t(seg)];
        if (!p.vertex) {
            back = PointF(s[size_t(j)].X - s[size_t(j + 1)].X, s[size_t(j)].Y - s[size_t(j + 1)].Y);
            on = PointF(-back.X, -back.Y);
            return;
        }
        const PointF v = s[size_t(j)];
        const int n = int(m_s.size());
        const std::vector<PointF>& prev = j == 0 ? m_s[size_t((seg + n - 1) % n)] : s;
        const PointF b = j == 0 ? prev[prev.size() - 2] : s[size_t(j - 1)];
        const PointF a = s[size_t(j + 1)];
        back = PointF(b.X - v.X, b.Y - v.Y);
        on = PointF(a.X - v.X, a.Y - v.Y);
    }

private:
    void normalise(const Place& p, int& seg, int& j) const
    {
        if (p.vertex && j == int(m_s[size_t(seg)].size()) - 1) {
            seg = (seg + 1) % int(m_s.size());
            j = 0;
        }
    }

    int classAt(long g, int seg, int j)
    {
        signed char& c = m_class[size_t(g)];
        if (c < 0)
            c = static_cast<signed char>(m_oracle.classify(m_s[size_t(seg)][size_t(j)]));
        return c;
    }

    const Samples& m_s;
    const SideOracle& m_oracle;
    std::vector<long> m_offset;
    std::vector<signed char> m_class;
};

// Meetings at the end of a segment are taken at the start of the next one
// when both are seen.
bool atSegmentEnd(const Meeting& x, int n, int nB)
{
    if (x.k == n - 1 && (x.r == 2 || x.r == 4 || x.r == 9))
        return true;
    return x.m == nB - 1 && (x.r == 3 || x.r == 4 || x.r == 8);
}

// One crossing: the meeting that stands for it and the sides each figure
// comes from (the class of the last sample off the other's boundary).
struct Found {
    Meeting at;
    bool atEnd;
    int sideA, sideB;
};

// A cut of a figure: segment (1-based), parameter, chord, the crossing's
// point, label and number.
struct Cut {
    int seg;
    float t;
    int chord;
    PointF point;
    int label;
    int id;
};

void labelNode(BNode& node, const Cut& c)
{
    node.label = int16_t(c.label);
    node.crossId = int16_t(c.id);
}

// Splits every segment of F at its cuts (given in order along F) and inserts
// a crossing node at each; a cut at a segment's start labels its node. The
// chords of a split segment are shared out between its pieces.
// Cuts at the very end of a segment belong to the next one's start; within
// a segment, a cut at its start comes first.
void orderCuts(std::vector<Cut>& cuts, int count)
{
    for (Cut& c : cuts) {
        if (c.t >= 1.0f) {
            c.seg = c.seg % count + 1;
            c.t = 0.0f;
            c.chord = 0;
        }
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) {
        return x.seg != y.seg ? x.seg < y.seg : (x.t > 0.0f) < (y.t > 0.0f);
    });
}

// Splits one segment at its cuts [from, to), appending its pieces to lines
// and the crossing nodes after its start node (the last of nodes). Returns
// whether it was split.
bool splitSegment(const BLine& line, const Cut* from, const Cut* to, std::vector<BLine>& lines,
                  std::vector<BNode>& nodes)
{
    BLine cur = line;
    const int n = std::max<int>(1, cur.steps);
    float done = 0.0f;
    int firstChord = 0;
    bool split = false;
    for (const Cut* c = from; c != to; ++c) {
        if (c->t <= 0.0f && !split) {
            labelNode(nodes.back(), *c);
            continue;
        }
        const float t = std::max(c->t, done);
        BLine h1, h2;
        SplitBezier(cur, (t - done) / (1.0f - done), h1, h2);
        h1.figureNo = h2.figureNo = 0;
        h1.steps = int16_t(std::max(1, c->chord + 1 - firstChord));
        h2.steps = int16_t(std::max(1, n - c->chord));
        if (!split)
            nodes.back().ctlOut = h1.p1;
        lines.push_back(h1);
        BNode node;
        node.anchor = c->point;
        node.ctlIn = h1.p2;
        node.ctlOut = h2.p1;
        labelNode(node, *c);
        nodes.push_back(node);
        if (int(nodes.size()) >= 32767)
            throw CombineOverflow();
        cur = h2;
        done = t;
        firstChord = c->chord;
        split = true;
    }
    lines.push_back(cur);
    return split;
}

// Splits every segment of F at its cuts (given in order along F) and inserts
// a crossing node at each; a cut at a segment's start labels its node. The
// chords of a split segment are shared out between its pieces.
void splitFigure(TuXing& F, std::vector<Cut> cuts)
{
    const int count = F.segCount();
    orderCuts(cuts, count);
    std::vector<BLine> lines;
    std::vector<BNode> nodes;
    lines.reserve(F.lines.size() + cuts.size());
    nodes.reserve(F.lines.size() + cuts.size());
    std::vector<size_t> splitEnds;  // pieces that end a split segment
    size_t ci = 0;
    for (int seg = 1; seg <= count; ++seg) {
        nodes.push_back(F.contour.nodes[size_t(seg - 1)]);
        size_t end = ci;
        while (end < cuts.size() && cuts[end].seg == seg)
            ++end;
        if (splitSegment(F.lines[size_t(seg - 1)], cuts.data() + ci, cuts.data() + end, lines, nodes))
            splitEnds.push_back(lines.size() - 1);
        ci = end;
    }
    for (const size_t i : splitEnds)
        nodes[(i + 1) % nodes.size()].ctlIn = lines[i].p2;
    F.lines = std::move(lines);
    F.contour.nodes = std::move(nodes);
}

bool alongA(const Meeting& x, const Meeting& y)
{
    if (x.v != y.v) return x.v < y.v;
    if (x.k != y.k) return x.k < y.k;
    return x.s < y.s;
}

bool alongB(const Meeting& x, const Meeting& y)
{
    if (x.I != y.I) return x.I < y.I;
    if (x.m != y.m) return x.m < y.m;
    return x.u < y.u;
}

// Whether the outlines pass through each other at a meeting at a sample:
// by the directions they take from it, or where those coincide, by the sides
// of the samples off the other's boundary before and after (a0, b0 before).
// Outlines running together along a piece meet at both of its ends, and the
// walks from either end reach the same samples beyond the piece: it is one
// passage at most, taken where A leaves the piece. At the end where A comes
// onto it the meeting is passed over.
bool passesThrough(const Meeting& x, const Place& pa, const Place& pb, long a0, long b0, Sides& SA, Sides& SB)
{
    PointF aBack, aOn, bBack, bOn;
    SA.rays(pa, aBack, aOn);
    SB.rays(pb, bBack, bOn);
    const int through = raysSeparate(aBack, aOn, bBack, bOn);
    if (through == kRunsOnTogether)
        return false;
    if (through >= 0)
        return through == 1;
    const long b1 = SB.walk(x.I - 1, x.m + 1, +1);
    const long a1 = SA.walk(x.v - 1, x.k + 1, +1);
    return b1 >= 0 && a1 >= 0 && SB.classOf(b0) != SB.classOf(b1) && SA.classOf(a0) != SA.classOf(a1);
}

// The meetings that are crossings, one per crossing, in order along A.
std::vector<Found> crossingsOf(std::vector<Meeting>& meetings, const Samples& sa, const Samples& sb, Sides& SA,
                               Sides& SB)
{
    std::sort(meetings.begin(), meetings.end(), [](const Meeting& x, const Meeting& y) {
        if (x.v != y.v) return x.v < y.v;
        if (x.k != y.k) return x.k < y.k;
        if (x.I != y.I) return x.I < y.I;
        return x.m < y.m;
    });
    std::vector<Found> found;
    std::unordered_map<long long, size_t> byKey;
    for (const Meeting& x : meetings) {
        if (x.r == 1) {
            // Two chords crossing inside both are a crossing of the two
            // outlines as sampled, whatever else happens round them: every
            // such crossing takes the outline to the other side. Judging it
            // by the samples round it instead would drop crossings one at a
            // time where a chord crosses the other figure twice, and the
            // sides would no longer alternate.
            const long a0 = SA.walk(x.v - 1, x.k, -1), b0 = SB.walk(x.I - 1, x.m, -1);
            if (a0 >= 0 && b0 >= 0)
                found.push_back({x, false, SA.classOf(a0), SB.classOf(b0)});
            continue;
        }
        // A meeting at a sample (within a ten-thousandth of a chord of its
        // end) may be a touch, and may be seen on both chords round the
        // sample: it is one meeting of that sample, told by the directions
        // the two outlines take from it. Where they run together, by the
        // sides of the samples off the other's boundary before and after.
        const Place pa = placeOnA(x), pb = placeOnB(x);
        const long a0 = SA.walk(x.v - 1, x.k, -1), b0 = SB.walk(x.I - 1, x.m, -1);
        if (a0 < 0 || b0 < 0 || !passesThrough(x, pa, pb, a0, b0, SA, SB))
            continue;  // the outlines only touch here
        const bool atEnd = atSegmentEnd(x, int(sa[size_t(x.v - 1)].size()) - 1, int(sb[size_t(x.I - 1)].size()) - 1);
        const auto [it, fresh] = byKey.try_emplace(SA.code(pa) * (2 * SB.total() + 2) + SB.code(pb), found.size());
        if (fresh)
            found.push_back({x, atEnd, SA.classOf(a0), SB.classOf(b0)});
        else if (found[it->second].atEnd && !atEnd)
            found[it->second] = {x, false, SA.classOf(a0), SB.classOf(b0)};
    }
    // A chord crossed several times has the side of its start only before
    // its first crossing; each further one comes from the other side.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return alongB(x.at, y.at); });
    for (size_t i = 1; i < found.size(); ++i)
        if (found[i].at.I == found[i - 1].at.I && found[i].at.m == found[i - 1].at.m)
            found[i].sideB = 1 - found[i - 1].sideB;
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return alongA(x.at, y.at); });
    for (size_t i = 1; i < found.size(); ++i)
        if (found[i].at.v == found[i - 1].at.v && found[i].at.k == found[i - 1].at.k)
            found[i].sideA = 1 - found[i - 1].sideA;
    return found;
}

} // namespace

int resolveCrossings(TuXing& A, TuXing& B, const Samples& sa, const Samples& sb, std::vector<Meeting> meetings,
                     const SideOracle& againstB, const SideOracle& againstA)
{
    Sides SA(sa, againstB), SB(sb, againstA);
    const std::vector<Found> found = crossingsOf(meetings, sa, sb, SA, SB);
    const int count = int(found.size());
    if (count == 0)
        return 0;
    if (count > kMaxCrossings)
        throw CombineOverflow();
    // Along A the labels alternate enter / leave from A's side before its
    // first crossing; B's label is the other one, and B runs against A's
    // sense when both arrive at the first crossing from the same side.
    const int a = found.front().sideA;
    const bool reversed = a == found.front().sideB;
    bool consistent = count % 2 == 0;
    std::vector<Cut> cutsA, cutsB;
    std::vector<size_t> orderB;
    for (int i = 0; i < count; ++i) {
        const Found& f = found[size_t(i)];
        const bool odd = (i + 1) % 2 == 1;
        const int labelA = ((a == 0) == odd) ? 1 : 2;
        const int labelB = 3 - labelA;
        // Each crossing's own sides must agree with the alternation.
        consistent = consistent && (f.sideA == 0) == (labelA == 1) && (f.sideB == 0) == ((labelB == 1) != reversed);
        const Meeting& x = f.at;
        const std::vector<PointF>& pa = sa[size_t(x.v - 1)];
        const std::vector<PointF>& pb = sb[size_t(x.I - 1)];
        const Refined r = refineOrFallback(A.lines[size_t(x.v - 1)], x.k, int(pa.size()) - 1, pa[size_t(x.k)],
                                           pa[size_t(x.k + 1)], B.lines[size_t(x.I - 1)], x.m, int(pb.size()) - 1,
                                           pb[size_t(x.m)], pb[size_t(x.m + 1)]);
        cutsA.push_back({x.v, r.tP, x.k, r.point, labelA, i + 1});
        cutsB.push_back({x.I, r.tQ, x.m, r.point, labelB, i + 1});
        orderB.push_back(size_t(i));
    }
    if (!consistent)
        return -1;
    B.contour.reverse = reversed ? -1 : 0;
    std::sort(orderB.begin(), orderB.end(), [&](size_t x, size_t y) { return alongB(found[x].at, found[y].at); });
    std::vector<Cut> sortedB;
    for (const size_t i : orderB)
        sortedB.push_back(cutsB[i]);
    splitFigure(A, std::move(cutsA));
    splitFigure(B, std::move(sortedB));
    return count;
}

} // namespace ModCombinFun::detail
