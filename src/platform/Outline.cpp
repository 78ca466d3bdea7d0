#include "platform/Outline.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace {

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool allFinite(const QPainterPath& outline)
{
    for (int i = 0; i < outline.elementCount(); ++i)
        if (!finite(outline.elementAt(i)))
            return false;
    return true;
}

// Distance of p from the segment a-b (not from its infinite line: a control
// point on the line but beyond an end would let the curve overshoot the chord).
double distanceFromSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = 0.0;
    if (len2 > 0.0)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

constexpr int kMaxDepth = 16;

// A cubic lies within the convex hull of its control points. When both inner
// control points are within `flatness` of the chord, the hull is too (the
// set of points within a distance of a segment is convex), so the whole
// curve is; and since the curve runs continuously from one end of the chord
// to the other, every point of the chord is that close to the curve as well.
void flattenCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                  double flatness, int depth, std::vector<QPointF>& out)
{
    if (depth >= kMaxDepth
        || (distanceFromSegment(p1, p0, p3) <= flatness
            && distanceFromSegment(p2, p0, p3) <= flatness)) {
        out.push_back(p3);
        return;
    }
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF mid = (p012 + p123) / 2;
    flattenCubic(p0, p01, p012, mid, flatness, depth + 1, out);
    flattenCubic(mid, p123, p23, p3, flatness, depth + 1, out);
}

} // namespace

std::vector<QPointF> flattenOutline(const QPainterPath& outline, double flatness,
                                    std::vector<std::size_t>* figureStarts)
{
    std::vector<QPointF> out;
    if (figureStarts)
        figureStarts->clear();
    if (!(flatness > 0.0))
        flatness = 0.25;
    const int n = outline.elementCount();
    out.reserve(std::size_t(n) * 2);
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (figureStarts)
                figureStarts->push_back(out.size());
            out.push_back(e);
            break;
        case QPainterPath::LineToElement:
            out.push_back(e);
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= n || out.empty())
                return out;   // a curve without its data points: nothing sound to add
            const QPointF p0 = out.back(), p1 = e;
            const QPointF p2 = outline.elementAt(i + 1), p3 = outline.elementAt(i + 2);
            if (finite(p0) && finite(p1) && finite(p2) && finite(p3))
                flattenCubic(p0, p1, p2, p3, flatness, 0, out);
            else
                out.push_back(p3);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // QPainterPath::closeSubpath() ends a figure with a line back to its start
    // (or not at all when it already ends there), so a closed figure already
    // ends at its start point here.
    return out;
}

bool pointInFill(const QPainterPath& outline, const QPointF& p)
{
    if (!finite(p) || outline.isEmpty())
        return false;
    QPainterPath copy = outline;
    copy.setFillRule(Qt::OddEvenFill);
    return copy.contains(p);
}

bool pointOnStroke(const QPainterPath& outline, const QPointF& p, double width)
{
    if (!finite(p) || outline.isEmpty() || !allFinite(outline))
        return false;
    QPainterPathStroker stroker;
    stroker.setWidth(width > 0 && std::isfinite(width) ? width : 1.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath stroke = stroker.createStroke(outline);
    // The stroke's pieces overlap at joins; any cover counts.
    stroke.setFillRule(Qt::WindingFill);
    return stroke.contains(p);
}

QRectF itemBounds(const QPainterPath& outline)
{
    if (outline.isEmpty() || !allFinite(outline))
        return QRectF();
    const QRectF r = outline.boundingRect();   // the curves' own extremes
    const double left = std::ceil(r.left() - 0.5), right = std::floor(r.right() - 0.5);
    const double top = std::ceil(r.top() - 0.5), bottom = std::floor(r.bottom() - 0.5);
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}
