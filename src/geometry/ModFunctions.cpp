/*
 * Helpers on odd-even outlines: rounding flattened points, building a one-segment outline, box hit
 * tests and finding a point's foot on an outline. The segment overload of NearestPointOnPath wraps
 * the segment with segmentOutline, and HitSegmentInterior builds on that overload. Everything else
 * works on one call's inputs only.
 */
#include "geometry/ModFunctions.h"

#include "geometry/LineIntserct.h"
#include "platform/Outline.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// NaN becomes 0. Clamping before the conversion keeps values outside the int range defined: 1e12
// becomes INT_MAX.
int roundToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // Under the default mode 2.5 rounds to 2 and 3.5 rounds to 4.
    const double r = std::nearbyint(v);   // halves to even
    return int(std::clamp(r, double(INT_MIN), double(INT_MAX)));
}

} // namespace

QPainterPath segmentOutline(std::span<const PointF, 4> segment)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(segment[0].toQPointF());
    path.cubicTo(segment[1].toQPointF(), segment[2].toQPointF(), segment[3].toQPointF());
    return path;
}

bool PointInBox(PointF p, PointF q, int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
        return false;
    // The box is centred on q. With q = (10, 10) and w = h = 20 it spans 0 up to but not including
    // 20 on each axis.
    const double left = double(q.X) - w / 2.0, top = double(q.Y) - h / 2.0;
    return p.X >= left && p.X < left + w && p.Y >= top && p.Y < top + h;
}

std::vector<PointF> GetOutlinePoints(const QPainterPath& outline, float flatness)
{
    const std::vector<QPointF> flat = flattenOutline(outline, flatness);
    std::vector<PointF> out;
    out.reserve(flat.size());
    for (const QPointF& v : flat)
        out.push_back(PointF::fromQPointF(v));
    return out;
}

std::vector<QPoint> GetOutlinePointsInt(const QPainterPath& outline, float flatness)
{
    const std::vector<QPointF> flat = flattenOutline(outline, flatness);
    std::vector<QPoint> out;
    out.reserve(flat.size());
    for (const QPointF& v : flat)
        out.emplace_back(roundToInt(v.x()), roundToInt(v.y()));
    return out;
}

bool NearestPointOnPath(const QPainterPath& outline, PointF p, PointF& foot, int32_t tolerance)
{
    std::vector<std::size_t> starts;
    const std::vector<QPointF> flat = flattenOutline(outline, kOutlineFlatness, &starts);
    // starts holds the flattened index where each figure begins, so a chord ending at such an
    // index would join two separate figures.
    std::size_t nextStart = 1;   // starts[0] is point 0
    for (std::size_t i = 0; i + 1 < flat.size(); ++i) {
        if (nextStart < starts.size() && starts[nextStart] == i + 1) {
            ++nextStart;   // i + 1 opens a new figure: no chord leads there
            continue;
        }
        const PointF a = PointF::fromQPointF(flat[i]), b = PointF::fromQPointF(flat[i + 1]);
        if (PointsEqual(a, b))
            continue;   // no line to mirror across
        const PointF mirror = ReflectPoint(LineThroughPoints(a, b), p);
        // Because g is twice the distance, a tolerance of 20 accepts a line up to 10 units from p.
        const double g = PointDistance(p, mirror);   // twice p's distance from the line
        if (!(g < tolerance))
            continue;
        float fx = 0, fy = 0;
        if (LineIntserct(a.X, a.Y, b.X, b.Y, p.X, p.Y, mirror.X, mirror.Y, fx, fy)) {
            foot = PointF(fx, fy);
            return true;
        }
    }
    return false;
}

bool NearestPointOnPath(std::span<const PointF, 4> segment, PointF p, PointF& foot,
                        int32_t tolerance)
{
    return NearestPointOnPath(segmentOutline(segment), p, foot, tolerance);
}

bool HitSegmentInterior(std::span<const PointF, 4> segment, PointF p, PointF& foot)
{
    PointF found;
    // The nearness test runs first, so foot stays untouched both when p is off the segment and
    // when it sits in an anchor's box.
    if (!NearestPointOnPath(segment, p, found, 20))
        return false;
    if (PointInBox(p, segment[0], 20, 20) || PointInBox(p, segment[3], 20, 20))
        return false;
    foot = found;
    return true;
}

bool BothPointsOnOutline(const QPainterPath& outline, PointF p, PointF q, const QPen& pen)
{
    const double width = pen.widthF();
    return pointOnStroke(outline, p.toQPointF(), width)
        && pointOnStroke(outline, q.toQPointF(), width);
}

void MakeSegmentStraight(std::span<PointF, 4> segment)
{
    StraightBezierControls(segment[0], segment[3], segment[1], segment[2]);
}

BezierPoints ScaleSegment(std::span<const PointF, 4> segment, float factor)
{
    BezierPoints out;
    // Scaling is about the origin, not the segment's start: factor 2 maps (3, 4) to (6, 8).
    for (int k = 0; k < 4; ++k)
        out[k] = PointF(segment[k].X * factor, segment[k].Y * factor);
    return out;
}
