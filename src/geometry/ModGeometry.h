#pragma once
// Pure arithmetic shared by the tools, the editing operations and the boolean
// engine: distances, point equality, lines, reflection and rotation, screen
// angles, cubic Bezier evaluation and splitting, straight control points, end
// point hit boxes, two small array helpers and two matrix builders.
//
// Points are 32-bit (PointF); where a routine works in 64-bit it says so and
// rounds to 32-bit when it stores a point. round() here always means the
// nearest integer with halves going to the even one.
//
// A Bezier segment is four points: start anchor, first control, second
// control, end anchor. Segments are passed as std::span<…, 4>, which takes a
// PointF[4] as well as a std::array<PointF, 4>.

#include "geometry/PointF.h"

#include <QRectF>
#include <QTransform>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

using BezierPoints = std::array<PointF, 4>;

// The line A·x + B·y + C = 0, A never negative.
struct LineCoef {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
};

// ---- distances and equality

// sqrt(dx² + dy²) in 64-bit, dx and dy being the 32-bit differences.
// Non-finite input gives a non-finite (or NaN) distance.
double PointDistance(PointF p, PointF q);

// PointDistance rounded to the nearest integer, halves to even. A distance
// that is NaN, infinite or beyond the 32-bit range gives INT32_MAX ("too far
// for anything"), so hit and snap tests built on it simply fail.
int32_t PointDistanceInt(PointF p, PointF q);

// Both 32-bit differences smaller than 1e-10 (as a 32-bit float): in practice
// exact equality. NaN coordinates are never equal.
bool PointsEqual(PointF p, PointF q);
// The same test with its answer as -1.0 (equal) or 0.0, for arithmetic callers.
float PointsEqualSingle(PointF p, PointF q);

// ---- lines, reflection, rotation

// The line through p and q, in 64-bit: s = 1 when q.y - p.y >= 0, else -1;
// A = s·(q.y - p.y), B = s·(p.x - q.x), C = s·(p.y·q.x - p.x·q.y).
// Equal points give A = B = C = 0, a line that ReflectPoint treats as absent.
LineCoef LineThroughPoints(PointF p, PointF q);

// The mirror image of pt across the line, in 64-bit, rounded to 32-bit.
// When A² + B² is zero or not finite (a line from two equal points, or from
// non-finite ones) there is no line to mirror across: pt comes back unchanged.
PointF ReflectPoint(const LineCoef& line, PointF pt);

// pt turned about c by `angle` radians (positive turns x towards y). The
// offset pt - c is taken in 32-bit, the turn in 64-bit, the result rounded to
// 32-bit. The caller's point is taken by value and left as it was.
PointF RotatePoint(PointF c, double angle, PointF pt);

// ---- screen angle

// The direction from q to p as seen on screen (y grows downward), in
// degrees: 0 < angle < 360 with 90 straight up, about 360 straight right.
// Zero differences are replaced by 0.00001 and the quadrants are corrected
// with the constants 6.283 and 3.142, so "straight right" is just under 360.
//
// With `relative` set the result is the turn in whole degrees since the
// start of a measurement: when `started` is false it is set and the start
// angle becomes trunc(angle); the result is trunc(angle) - start, plus 360
// when that is negative.
//
// The start angle and the last absolute angle are process-wide state shared
// by every caller, so one relative measurement runs at a time (the user
// drags one handle at a time). Non-finite coordinates give 0 and change
// neither the state nor `started`.
float PointAngle(PointF p, PointF q, bool& started, bool relative);
// The start angle of the current relative measurement (whole degrees).
float PointAngleStart();
void setPointAngleStart(float degrees);
// The last absolute angle PointAngle computed.
double PointAngleLast();

// ---- Bezier segments

// B(t) per coordinate in 64-bit, rounded to 32-bit.
PointF BezierPoint(std::span<const PointF, 4> segment, float t);

// Splits at t by de Casteljau in 32-bit: `first` runs P0 … B(t), `second`
// B(t) … P3. Only the eight points are written; the segment may be one of
// the outputs.
void SplitBezier(std::span<const PointF, 4> segment, float t,
                 std::span<PointF, 4> first, std::span<PointF, 4> second);

// Splits at t (64-bit arithmetic, every level stored as 32-bit points):
// `secondHalf` in forward order (B(t), Q1, Q2, P3) and `firstHalfReversed`
// (B(t), R2, R1, P0).
void SplitBezierAt(std::span<const PointF, 4> points, double t,
                   std::span<PointF, 4> secondHalf, std::span<PointF, 4> firstHalfReversed);

// Control points r, s that make p, r, s, q a straight segment, r about a
// third of the way from p and s about a third of the way back from q, found
// on the whole-unit grid the segment crosses (see the .cpp). When no spot at
// the right distance is found, an output that was not set keeps what the
// caller put in. Non-finite input leaves r and s unchanged; a segment too
// long for the unit walk (over 98,302 units, or beyond ±2^24) gets r and s at
// exactly a third of the way from each end.
void StraightBezierControls(PointF p, PointF q, PointF& r, PointF& s);

// ---- hit boxes

// 2 when (x, y) lies strictly inside the 10 × 10 box centred on p (writing p
// to ox, oy), else 3 when strictly inside the box centred on q (writing q),
// else 0 with ox, oy untouched. NaN never hits.
int HitEndpoint(PointF p, PointF q, float x, float y, float& ox, float& oy);

// ---- array helpers

// Sorts a[0 .. n-1] ascending in place. Returns false, leaving the array as it
// was, when n exceeds the array; n <= 0 is an empty sort (true).
bool SortLongs(std::span<int32_t> a, int n);

// A point with a mark; a non-zero mark means "drop this point". (The 16-byte
// stored form pads the record with 6 bytes that carry nothing.)
struct MarkedPoint {
    float X = 0.0f;
    float Y = 0.0f;
    int16_t mark = 0;
};

// Keeps, in order, the records among points[0 .. n-1] whose mark is 0. When
// fewer than 2 remain returns 0 and leaves `points` as it was; otherwise
// `points` becomes the kept records and their count is returned. An n beyond
// the array is taken as its size.
int DropMarkedPoints(std::vector<MarkedPoint>& points, int n);

// ---- matrices

// The matrix that mirrors the rectangle onto itself: left and right swap for
// axis 1 (about the vertical centre line), top and bottom otherwise. `line`
// receives the mirror line, for reflecting loose points the same way.
// Applying the matrix twice gives every point back exactly.
// A rectangle with a non-finite field gives the identity and a zero line.
QTransform MirrorMatrix(const QRectF& rect, int axis, LineCoef& line);

// A matrix that scales by kx = 10^((sx - 100)/100), ky = 10^((sy - 100)/100)
// (100 means 1, 200 means 10, 0 means 0.1) and places the point at fractions
// (fx, fy) of the rectangle at round(w·fx) + offset.x, round(h·fy) + offset.y.
// Works for a rectangle of zero width or height too. Non-finite input gives
// the identity.
QTransform AnchorScaleMatrix(const QRectF& rect, double sx, double sy, PointF offset,
                             double fx, double fy);
