#pragma once
// The parts of the crossing search shared by its plain and indexed forms:
// the end-of-segment exclusions, the fallback of the refinement, and the
// recording of one crossing (labels, splits, new nodes).

#include "geometry/ModCombinFun.h"

#include <algorithm>
#include <cmath>

namespace ModCombinFun::detail {

// Meetings at the end of a segment are found again at the start of the next.
inline bool excludedAtSegmentEnd(int r, int k, int n, int m, int nB)
{
    if (k == n - 1 && (r == 2 || r == 4 || r == 9))
        return true;
    return m == nB - 1 && (r == 3 || r == 4 || r == 8);
}

// The crossing of two coarse chords of segments P (chord k of n) and Q
// (chord m of nB), refined; when the refinement finds nothing (near
// tangency) the coarse chords' meeting point and start parameters serve.
Refined refineOrFallback(const BLine& P, int k, int n, PointF p0, PointF p1, const BLine& Q, int m,
                         int nB, PointF q0, PointF q1);

enum class GoOn { NextSegmentOfA, NextSegmentOfB, NextChordOfB };

// Records crossing number `count` between A's segment v (1-based, chord k of
// n) and B's segment I: labels it from a (A's side before its first
// crossing), splits both segments where the crossing is inside them and
// inserts the crossing nodes. Returns where the search goes on.
GoOn recordCrossing(TuXing& A, TuXing& B, int v, int k, int n, int I, int m, int nB,
                    const Refined& x, int a, int count);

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

// A crossing recorded at A's node v (the start of segment v) sits at one node
// of B: chord 0 of A's segment v meets B there again, on the last chord of
// the B segment ending at that node and on the first chord of the one
// starting there. Those two chord pairs are the known crossing; every other
// chord of B is still searched, since a second crossing may lie in the same
// first chord of A (two meetings close together, or a crossing just after a
// split).
class KnownAtStart {
public:
    bool skips(const TuXing& A, const TuXing& B, int v, int k, int I, int m, int nB)
    {
        if (k != 0)
            return false;
        const int id = A.contour.nodes[size_t(v - 1)].crossId;
        if (A.contour.nodes[size_t(v - 1)].label == 0 || id == 0)
            return false;
        if (id != m_id || v != m_v || B.segCount() != m_bCount) {
            m_id = id;
            m_v = v;
            m_bCount = B.segCount();
            m_after = m_before = 0;
            for (int i = 0; i < B.contour.nodeCount(); ++i) {
                if (B.contour.nodes[size_t(i)].crossId == id) {
                    m_after = i + 1;
                    m_before = i == 0 ? B.segCount() : i;
                    break;
                }
            }
        }
        return (I == m_after && m == 0) || (I == m_before && m == nB - 1);
    }

private:
    int m_id = 0, m_v = 0, m_bCount = 0;
    int m_after = 0, m_before = 0;  // 1-based B segments round the known crossing
};

// Crossings are numbered in 16 bits.
constexpr int kMaxCrossings = 32767;

} // namespace ModCombinFun::detail
