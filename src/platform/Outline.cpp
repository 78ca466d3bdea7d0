#include "platform/Outline.h"

#include <QPainterPathStroker>
#include <cmath>

namespace {

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Distance of p from the line through a and b (from a when a == b).
double distanceFromChord(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    if (len == 0.0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs((p.x() - a.x()) * dy - (p.y() - a.y()) * dx) / len;
}

// A cubic lies within the hull of its control points, so when both inner
// control points are within `flatness` of the chord, so is the whole curve.
// Depth is bounded: 2^24 chords are far below any flatness we use.
void flattenCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                  double flatness, int depth, std::vector<QPointF>& out)
{
    if (depth >= 24 || (distanceFromChord(p1, p0, p3) <= flatness
                        && distanceFromChord(p2, p0, p3) <= flatness)) {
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

std::vector<QPointF> flattenOutline(const QPainterPath& outline, double flatness)
{
    std::vector<QPointF> out;
    if (!(flatness > 0.0))
        flatness = 0.25;
    out.reserve(size_t(outline.elementCount()) * 2);
    QPointF figureStart;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            figureStart = e;
            out.push_back(e);
            break;
        case QPainterPath::LineToElement:
            out.push_back(e);
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= outline.elementCount())
                return out;
            const QPointF p0 = out.empty() ? QPointF(e) : out.back();
            const QPointF p1 = e, p2 = outline.elementAt(i + 1), p3 = outline.elementAt(i + 2);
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
    // QPainterPath closes a figure with an explicit line back to its start,
    // so a closed figure already ends where it began.
    (void)figureStart;
    return out;
}

bool pointInFill(const QPainterPath& outline, const QPointF& p)
{
    if (!finite(p))
        return false;
    QPainterPath copy = outline;
    copy.setFillRule(Qt::OddEvenFill);
    return copy.contains(p);
}

bool pointOnStroke(const QPainterPath& outline, const QPointF& p, double width)
{
    if (!finite(p) || outline.isEmpty())
        return false;
    QPainterPathStroker stroker;
    stroker.setWidth(width > 0 ? width : 1.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath stroke = stroker.createStroke(outline);
    stroke.setFillRule(Qt::WindingFill);
    return stroke.contains(p);
}

QRectF itemBounds(const QPainterPath& outline)
{
    if (outline.isEmpty())
        return QRectF();
    const QRectF r = outline.boundingRect();   // the curves' own extremes
    if (!std::isfinite(r.left()) || !std::isfinite(r.right()) || !std::isfinite(r.top())
        || !std::isfinite(r.bottom()))
        return QRectF();
    const double left = std::ceil(r.left() - 0.5), right = std::floor(r.right() - 0.5);
    const double top = std::ceil(r.top() - 0.5), bottom = std::floor(r.bottom() - 0.5);
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}
