#pragma once
// The parts of the crossing search shared by its plain and indexed forms:
// the end-of-segment exclusions, the fallback of the refinement, and the
// recording of one crossing (labels, splits, new nodes).

#include "geometry/ModCombinFun.h"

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

// The quick rejection of a segment pair before any chord is compared.
inline bool segmentsMayMeet(const BLine& a, const BLine& b)
{
    return ControlPolygonsCross(a, b)
        || (PointInControlPolygon(a.p0, b) == 1 && PointInControlPolygon(b.p0, a) == 1);
}

// ClassifyPoint against a figure given by its samples, segment by segment:
// the same answer as the angle sum, from the winding number.
int classifyPointSampled(PointF p, const std::vector<std::vector<PointF>>& segments);

// Crossings are numbered in 16 bits.
constexpr int kMaxCrossings = 32767;

} // namespace ModCombinFun::detail
