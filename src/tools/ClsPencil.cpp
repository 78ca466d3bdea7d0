#include "tools/ClsPencil.h"

#include "geometry/ModFunctions.h"
#include "geometry/ModGeometry.h"

void ClsPencil::MouseDown(float x, float y)
{
    // The press point starts the stroke: without it a stroke would begin
    // only at the first move more than 5 units away, and not at all where
    // the previous stroke happened to end.
    m_drawing = true;
    m_points.clear();
    m_curve = QPainterPath();
    m_last = PointF(x, y);
    m_points.push_back(m_last);
}

void ClsPencil::MouseMove(float x, float y)
{
    if (!m_drawing || int(m_points.size()) >= kCapacity)
        return;
    const PointF p(x, y);
    // A NaN distance fails the test: such a position is never kept.
    if (!(PointDistance(p, m_last) > kMinStep))
        return;
    m_points.push_back(p);
    m_last = p;
}

void ClsPencil::Abandon()
{
    m_drawing = false;
    m_points.clear();
}

void ClsPencil::Zoom(const QTransform& matrix)
{
    for (PointF& p : m_points)
        p = PointF::fromQPointF(matrix.map(p.toQPointF()));
    m_last = PointF::fromQPointF(matrix.map(m_last.toQPointF()));
}

bool ClsPencil::FinishStroke(std::vector<BezierPoints>& out)
{
    out.clear();
    if (!m_drawing)
        return false;
    m_drawing = false;
    m_curve = strokeSpline(m_points);
    m_points.clear();
    out = strokeSegments(flattenStroke(m_curve));
    m_count = qint32(out.size());
    return true;
}

QPainterPath ClsPencil::strokeSpline(std::span<const PointF> points)
{
    QPainterPath path;
    const size_t n = points.size();
    if (n < 2)
        return path;
    auto at = [&](size_t i) { return points[i].toQPointF(); };
    path.moveTo(at(0));
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF before = at(i == 0 ? 0 : i - 1);
        const QPointF after = at(i + 2 < n ? i + 2 : n - 1);
        const QPointF p = at(i), q = at(i + 1);
        // Tension 0.5: the tangent at a knot is half the chord between its
        // neighbours, and a cubic's control lies a third of it away.
        path.cubicTo(p + (q - before) / 6.0, q - (after - p) / 6.0, q);
    }
    return path;
}

std::vector<PointF> ClsPencil::flattenStroke(const QPainterPath& spline)
{
    return GetOutlinePoints(spline, kOutlineFlatness);
}

std::vector<BezierPoints> ClsPencil::strokeSegments(std::span<const PointF> flat)
{
    std::vector<BezierPoints> segments;
    const size_t n = flat.size();
    if (n == 0)
        return segments;
    constexpr size_t step = kPointsPerSegment;
    PointF prev = flat[0];
    for (size_t k = 0; k + step <= n - 1; k += step) {
        segments.push_back({prev, flat[k + step / 3], flat[k + 2 * step / 3], flat[k + step]});
        prev = flat[k + step];
    }
    // The tail is straight; a stroke ending near its start closes exactly.
    const PointF last = flat[n - 1];
    const PointF end = PointInBox(last, flat[0], kCloseBox, kCloseBox) ? flat[0] : last;
    BezierPoints tail{prev, prev, end, end};
    // Exact thirds unless the whole-unit rule finds its points.
    tail[1] = PointF(prev.X + (end.X - prev.X) / 3.0f, prev.Y + (end.Y - prev.Y) / 3.0f);
    tail[2] = PointF(end.X - (end.X - prev.X) / 3.0f, end.Y - (end.Y - prev.Y) / 3.0f);
    StraightBezierControls(prev, end, tail[1], tail[2]);
    segments.push_back(tail);

    // A segment that shrank to a point has nothing to draw or to chain (a
    // tail from an exact multiple of 18 points, a short stroke closing on its
    // start); it is left out. A full segment that returns to its start
    // through controls elsewhere is a drawn loop and stays.
    std::erase_if(segments, [](const BezierPoints& s) {
        return PointsEqual(s[0], s[3]) && PointsEqual(s[1], s[0]) && PointsEqual(s[2], s[0]);
    });
    return segments;
}
