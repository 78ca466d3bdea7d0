#pragma once
// The parts of the crossing search shared by its plain and indexed forms.
//
// Both figures are sampled once and every decision is taken on those fixed
// samples: first every place where a chord of A meets a chord of B is
// collected, then each meeting is told apart from a touch by the side
// walks, meetings that are one crossing seen on several chords are merged,
// and only then are both figures split, each segment at all its crossings at
// once. Splitting while searching would sample the rest of a split segment
// anew, and a meeting judged on the old samples could be judged again,
// differently, on the new ones (a spike tip poking through one chord of the
// other figure would keep one of its two meetings).

#include "geometry/ModCombinFun.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ModCombinFun::detail {

// Where the lines of chords P0->P1 and Q0->Q1 meet (s on P, u on Q), in
// 32-bit; false for parallel or collinear chords.
bool chordParameters(PointF p0, PointF p1, PointF q0, PointF q1, float& s, float& u);
// ClassifyChords, also giving the positions on both chords.
int classifyChords(PointF p0, PointF p1, PointF q0, PointF q1, float& s, float& u);

// The crossing of two coarse chords of segments P (chord k of n) and Q
// (chord m of nB), refined; when the refinement finds nothing (near
// tangency) the coarse chords' meeting point serves.
Refined refineOrFallback(const BLine& P, int k, int n, PointF p0, PointF p1, const BLine& Q, int m,
                         int nB, PointF q0, PointF q1);

inline bool sameSegment(const BLine& a, const BLine& b)
{
    return a.p0 == b.p0 && a.p1 == b.p1 && a.p2 == b.p2 && a.p3 == b.p3;
}

// The quick rejection of a segment pair before any chord is compared. A
// segment's samples, and so its chords, lie in the convex hull of its four
// points, hence in their box; boxes apart means no chord pair can meet. (The
// edges of the two control quadrilaterals are not enough: a short segment
// crossing the middle of a long flat one meets none of the long one's edges
// and holds neither start point, and its crossing would be lost.) The margin
// covers the rounding of the 32-bit samples and chord parameters.
inline bool segmentsMayMeet(const BLine& a, const BLine& b)
{
    auto box = [](const BLine& s, float out[4]) {
        out[0] = std::min({s.p0.X, s.p1.X, s.p2.X, s.p3.X});
        out[1] = std::min({s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y});
        out[2] = std::max({s.p0.X, s.p1.X, s.p2.X, s.p3.X});
        out[3] = std::max({s.p0.Y, s.p1.Y, s.p2.Y, s.p3.Y});
        const float m = 1e-3f + 1e-4f * ((out[2] - out[0]) + (out[3] - out[1]));
        out[0] -= m;
        out[1] -= m;
        out[2] += m;
        out[3] += m;
    };
    float ba[4], bb[4];
    box(a, ba);
    box(b, bb);
    return ba[0] <= bb[2] && bb[0] <= ba[2] && ba[1] <= bb[3] && bb[1] <= ba[3];
}

// How far round a chord a point may lie and still be "on the chord".
inline float chordLens(PointF a, PointF b)
{
    return 0.01f * (std::fabs(b.X - a.X) + std::fabs(b.Y - a.Y)) + 1e-3f;
}

// One chord's part in the side test of p: true when p is on the chord;
// otherwise the chord's crossing of the ray from p towards +x is added to
// the winding number.
bool chordAnswers(PointF p, PointF a, PointF b, int& winding);

// ClassifyPoint against a figure given by its samples, segment by segment:
// the same answer as the angle sum, from the winding number.
int classifyPointSampled(PointF p, const std::vector<std::vector<PointF>>& segments);

// The samples of a figure, segment by segment (steps + 1 points each).
using Samples = std::vector<std::vector<PointF>>;
Samples sampleFigure(const TuXing& figure);

// One place where chord k of A's segment v meets chord m of B's segment I
// (segments 1-based, chords 0-based): r is the ClassifyChords case, s and u
// the positions on the two chords.
struct Meeting {
    int v, k, I, m;
    int r;
    float s, u;
};

// Collects the meeting of two chords, if any.
inline void addMeeting(std::vector<Meeting>& out, int v, int k, int I, int m, PointF p0, PointF p1, PointF q0,
                       PointF q1)
{
    float s = 0, u = 0;
    const int r = classifyChords(p0, p1, q0, q1, s, u);
    if (r != 0)
        out.push_back({v, k, I, m, r, s, u});
}

// The class (0 outside, 1 inside, 2 on the boundary) of a point against the
// other figure.
class SideOracle {
public:
    virtual ~SideOracle() = default;
    virtual int classify(PointF p) const = 0;
};

// Turns the meetings into crossings: side walks, merging, refinement,
// numbering, labels, B's sense, and the splits of both figures. Returns the
// number of crossings, or -1 when the crossings' sides do not alternate
// along both figures (a meeting closer than the sampling resolves).
int resolveCrossings(TuXing& A, TuXing& B, const Samples& sa, const Samples& sb, std::vector<Meeting> meetings,
                     const SideOracle& againstB, const SideOracle& againstA);

// Whether A's segment v (1-based) is shared with B: such a segment yields no
// crossing and is not searched.
std::vector<char> sharedSegments(const TuXing& A, const TuXing& B);

// Crossings are numbered in 16 bits.
constexpr int kMaxCrossings = 32767;

} // namespace ModCombinFun::detail
