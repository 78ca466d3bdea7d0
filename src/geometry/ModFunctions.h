#pragma once
// Routines on outlines: point in a box, flattened points of an outline, the
// nearest point of an outline, hits on a segment's interior, points on a
// stroked outline, straightening and scaling one segment, and snapping two
// points to the document's nodes.
//
// Outlines are QPainterPaths filled with the odd-even rule; a single segment
// is its four points (see ModGeometry.h) and is turned into an outline here
// where a routine needs one.

#include "geometry/ModGeometry.h"
#include "geometry/PointF.h"

#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <cstdint>
#include <span>
#include <vector>

// The flatness every caller uses, in canvas units.
constexpr float kOutlineFlatness = 0.25f;

// A one-segment outline from the segment's four points.
QPainterPath segmentOutline(std::span<const PointF, 4> segment);

// True when p lies in the w × h box whose top-left corner is
// (q.x - w/2, q.y - h/2). The box is half-open like a pixel region: its left
// and top edges belong to it, its right and bottom edges do not. An empty
// box (w or h not positive) and NaN hold nothing.
bool PointInBox(PointF p, PointF q, int32_t w, int32_t h);

// The outline's points with its curves flattened to within `flatness`
// (canvas units), in path order; a closed figure ends at its start. The
// outline is not changed. Empty outline: no points.
std::vector<PointF> GetOutlinePoints(const QPainterPath& outline,
                                     float flatness = kOutlineFlatness);

// The same points rounded to whole numbers, halves to even. A coordinate
// that is NaN becomes 0; one beyond the 32-bit range is clamped to it.
std::vector<QPoint> GetOutlinePointsInt(const QPainterPath& outline,
                                        float flatness = kOutlineFlatness);

// Looks for the foot of p on the outline flattened at 0.25: chord after
// chord in outline order, the first chord whose line lies less than
// tolerance/2 from p (p and its mirror image across the line less than
// `tolerance` apart) and which the perpendicular from p actually meets gives
// the foot. The first such chord wins, not the nearest one. Returns true and
// writes `foot`, or false and leaves it untouched.
// Chords of zero length have no line and are skipped; so is the jump from
// the end of one figure to the start of the next. Empty outline or NaN
// point: false.
bool NearestPointOnPath(const QPainterPath& outline, PointF p, PointF& foot,
                        int32_t tolerance);
bool NearestPointOnPath(std::span<const PointF, 4> segment, PointF p, PointF& foot,
                        int32_t tolerance);

// True when p lies near the segment (NearestPointOnPath with tolerance 20)
// but in neither 20 × 20 box around its two anchors; the foot is then
// written. Otherwise false and `foot` untouched.
bool HitSegmentInterior(std::span<const PointF, 4> segment, PointF p, PointF& foot);

// Whether p, and then q, lie on the outline stroked with the pen's width
// (the pen's dash pattern is not considered: a gap still counts as line).
// p is tested first; when it is off the line q is not tested.
bool BothPointsOnOutline(const QPainterPath& outline, PointF p, PointF q, const QPen& pen);

// Makes the segment straight: its control points become
// StraightBezierControls(start, end). The anchors stay.
void MakeSegmentStraight(std::span<PointF, 4> segment);

// The four points each multiplied by `factor` (32-bit).
BezierPoints ScaleSegment(std::span<const PointF, 4> segment, float factor);

// ---- snapping to nodes

// Snaps q and r to the document's snap points on layer `currentLayerId`:
// a snap point whose 20 × 20 box centred on q holds it (PointInBox) is a
// candidate for q, likewise for r. Each of q and r that has candidates moves
// to the one with the smallest PointDistanceInt (the first one on ties) and
// has its flag (fq, fr) set; flags are only ever set, never cleared, so the
// caller clears them first. Returns 0 when nothing snapped; otherwise 1 or 2,
// the last value taken while walking the snap points in order (1 for a q
// candidate, then 2 for an r candidate of the same snap point).
//
// `pointOf` and `layerOf` read a snap record's point and layer id, so the
// document's own snap record can be passed as it is, e.g.
//   SnapToNodes(q, r, std::span(snapPoints.data(), snapCount), layer, fq, fr,
//               [](const SnapPoint& s) { return PointF(s.x, s.y); },
//               [](const SnapPoint& s) { return s.layerId; });
template <class SnapRecord, class PointOf, class LayerOf>
int SnapToNodes(PointF& q, PointF& r, std::span<const SnapRecord> snapPoints,
                int32_t currentLayerId, bool& fq, bool& fr, PointOf pointOf, LayerOf layerOf)
{
    int result = 0;
    const PointF q0 = q, r0 = r;
    int32_t bestQ = INT32_MAX, bestR = INT32_MAX;
    bool haveQ = false, haveR = false;
    PointF toQ, toR;
    for (const SnapRecord& rec : snapPoints) {
        if (int32_t(layerOf(rec)) != currentLayerId)
            continue;
        const PointF node = pointOf(rec);
        if (PointInBox(node, q0, 20, 20)) {
            fq = true;
            result = 1;
            const int32_t d = PointDistanceInt(node, q0);
            if (!haveQ || d < bestQ) {
                haveQ = true;
                bestQ = d;
                toQ = node;
            }
        }
        if (PointInBox(node, r0, 20, 20)) {
            fr = true;
            result = 2;
            const int32_t d = PointDistanceInt(node, r0);
            if (!haveR || d < bestR) {
                haveR = true;
                bestR = d;
                toR = node;
            }
        }
    }
    if (haveR)
        r = toR;
    if (haveQ)
        q = toQ;
    return result;
}
