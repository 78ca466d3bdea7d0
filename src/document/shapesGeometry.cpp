/*
 * Works out the Bezier segments of the rectangle and ellipse tools from a drag, then joins them
 * into one closed painter path. shapeBox turns the press and pointer points into a ShapeBox.
 * rectangleSegments or ellipseSegments turn that box into four-point segments. shapeOutline chains
 * those segments in their given order. Nothing is shared between calls: each function depends only
 * on its arguments.
 */
#include "document/shapesGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The only narrowing step: every coordinate is computed in double and becomes float here.
PointF at(double x, double y)
{
    return PointF(float(x), float(y));
}

BezierPoints straight(PointF p, PointF q)
{
    // Exact thirds first: StraightBezierControls keeps them when its unit
    // walk finds no better spot.
    PointF r(float(p.X + (double(q.X) - p.X) / 3.0), float(p.Y + (double(q.Y) - p.Y) / 3.0));
    PointF s(float(q.X + (double(p.X) - q.X) / 3.0), float(q.Y + (double(p.Y) - q.Y) / 3.0));
    // For p=(0,0) and q=(9,0), r starts at (3,0) and s at (6,0) before the adjustment.
    StraightBezierControls(p, q, r, s);
    return {p, r, s, q};
}

} // namespace

ShapeBox shapeBox(PointF press, PointF pointer, bool shift)
{
    if (shift) {
        // The side is the straight distance between the points. A drag from (0,0) to (3,4) gives a
        // 5 by 5 square at (0,0), even when the pointer moves up or left.
        const double side = PointDistance(press, pointer);
        return {press.X, press.Y, side, side};
    }
    // The differences are 32-bit, as the pointer positions are.
    const float dx = pointer.X - press.X;
    const float dy = pointer.Y - press.Y;
    // Press (10,20) and pointer (4,25) give a box at (4,20) that is 6 wide and 5 high.
    return {std::min(press.X, pointer.X), std::min(press.Y, pointer.Y), std::fabs(dx), std::fabs(dy)};
}

std::vector<BezierPoints> rectangleSegments(const ShapeBox& b, qint32 roundSize)
{
    const double x = b.x, y = b.y;
    if (roundSize <= 0) {
        const PointF tl = at(x, y), tr = at(x + b.width, y);
        const PointF br = at(x + b.width, y + b.height), bl = at(x, y + b.height);
        return {straight(tl, tr), straight(tr, br), straight(br, bl), straight(bl, tl)};
    }
    const double r = roundSize;
    // With roundSize 5, half is 2.5 and halfDown is 2. Only the top-right arc uses halfDown; the
    // other three arcs use half.
    const double half = r / 2.0;                 // exact half
    const double halfDown = double(roundSize / 2);   // halved, rounded down
    // Width 30 with r 10 gives W 20 and right x+30. Width 12 with r 10 gives W 10, so right is
    // x+20 and the top side runs from x+10 to x+10.
    const double W = std::max(b.width - r, r);
    const double H = std::max(b.height - r, r);
    const double right = x + W + r, bottom = y + H + r;
    return {
        {at(x, y + r), at(x, y + half), at(x + half, y), at(x + r, y)},
        {at(x + r, y), at(x + r, y), at(x + W, y), at(x + W, y)},
        {at(x + W, y), at(x + W + halfDown, y), at(right, y + halfDown), at(right, y + r)},
        // The right side carries its control points crosswise; it is
        // straight all the same.
        {at(right, y + r), at(right, y + H), at(right, y + r), at(right, y + H)},
        {at(right, y + H), at(right, y + H + half), at(x + W + half, bottom), at(x + W, bottom)},
        {at(x + W, bottom), at(x + W, bottom), at(x + r, bottom), at(x + r, bottom)},
        {at(x + r, bottom), at(x + half, bottom), at(x, y + H + half), at(x, y + H)},
        {at(x, y + H), at(x, y + H), at(x, y + r), at(x, y + r)},
    };
}

std::vector<BezierPoints> ellipseSegments(const ShapeBox& b)
{
    // A box at (0,0), 100 by 60, gives centre (50,30), a=50 and c=30, with control offsets 27.615
    // and 16.569.
    const double a = b.width / 2.0, c = b.height / 2.0;
    const double cx = b.x + a, cy = b.y + c;
    const double ka = kEllipseControl * a, kc = kEllipseControl * c;
    return {
        {at(cx + a, cy), at(cx + a, cy + kc), at(cx + ka, cy + c), at(cx, cy + c)},
        {at(cx, cy + c), at(cx - ka, cy + c), at(cx - a, cy + kc), at(cx - a, cy)},
        {at(cx - a, cy), at(cx - a, cy - kc), at(cx - ka, cy - c), at(cx, cy - c)},
        {at(cx, cy - c), at(cx + ka, cy - c), at(cx + a, cy - kc), at(cx + a, cy)},
    };
}

QPainterPath shapeOutline(const std::vector<BezierPoints>& segments)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    // With no segments, the result is an empty path that has only its fill rule set.
    if (segments.empty())
        return path;
    path.moveTo(segments.front()[0].toQPointF());
    for (const BezierPoints& s : segments) {
        // A segment that does not start where the previous one ended is joined to it with a
        // straight line. The comparison is exact.
        if (path.currentPosition() != s[0].toQPointF())
            path.lineTo(s[0].toQPointF());
        path.cubicTo(s[1].toQPointF(), s[2].toQPointF(), s[3].toQPointF());
    }
    // Closes back to the first segment's start.
    path.closeSubpath();
    return path;
}
