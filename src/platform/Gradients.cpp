#include "platform/Gradients.h"

#include <QImage>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Parameter along s->e of the point whose dominant coordinate is the
// clamped one.
double clampedParameter(double v, double lo, double hi, double s, double e)
{
    if (hi < lo || e == s)
        return (v - s) / (e - s);
    return (std::clamp(v, lo, hi) - s) / (e - s);
}

QColor blend(const QColor& a, const QColor& b, double t)
{
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

// Farthest crossing of rays from the centre with the outline, sampled at
// `bins` equal angles. Each edge updates only the bins its angular extent
// covers, so the work follows the outline's length, not bins x edges.
std::vector<double> farthestCrossings(const QList<QPolygonF>& polygons, QPointF c, int bins)
{
    std::vector<double> far(size_t(bins), 0.0);
    const double step = 2 * std::numbers::pi / bins;
    for (const QPolygonF& poly : polygons) {
        for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
            const QPointF a = poly[i] - c, b = poly[i + 1] - c;
            double aa = std::atan2(a.y(), a.x()), ab = std::atan2(b.y(), b.x());
            double span = ab - aa;
            if (span > std::numbers::pi) span -= 2 * std::numbers::pi;
            if (span < -std::numbers::pi) span += 2 * std::numbers::pi;
            const double lo = std::min(aa, aa + span), hi = std::max(aa, aa + span);
            const long k0 = long(std::ceil(lo / step)), k1 = long(std::floor(hi / step));
            for (long k = k0; k <= k1; ++k) {
                const double th = k * step;
                const double dx = std::cos(th), dy = std::sin(th);
                // Ray t*(dx,dy) meets a + u*(b-a): solve with cross products.
                const double ex = b.x() - a.x(), ey = b.y() - a.y();
                const double den = dx * ey - dy * ex;
                if (std::abs(den) < 1e-12)
                    continue;
                const double t = (a.x() * ey - a.y() * ex) / den;
                if (t > 0) {
                    const long bin = ((k % bins) + bins) % bins;
                    far[size_t(bin)] = std::max(far[size_t(bin)], t);
                }
            }
        }
    }
    return far;
}

} // namespace

QBrush linearRampBrush(const QRectF& box, QPointF s, QPointF e, const QColor& first,
                       const QColor& second)
{
    if (s == e)
        e = s + QPointF(0, -1e-3);   // no direction: the step of an upward drag
    const bool alongX = std::abs(s.x() - e.x()) > std::abs(s.y() - e.y());
    double ts = 0, te = 1;
    if (!box.isEmpty()) {
        if (alongX) {
            ts = clampedParameter(s.x(), box.left(), box.right(), s.x(), e.x());
            te = clampedParameter(e.x(), box.left(), box.right(), s.x(), e.x());
        } else {
            ts = clampedParameter(s.y(), box.top(), box.bottom(), s.y(), e.y());
            te = clampedParameter(e.y(), box.top(), box.bottom(), s.y(), e.y());
        }
    }
    const QPointF dir = e - s;
    QPointF from = s + dir * ts, to = s + dir * te;
    if (te - ts < 1e-6) {
        // Both ends clamped to one edge: a step there, first colour on S's side.
        from = s + dir * ts;
        to = from + dir * (1e-4 / std::hypot(dir.x(), dir.y()));
    }
    QLinearGradient g(from, to);
    g.setColorAt(0, first);
    g.setColorAt(1, second);
    g.setSpread(QGradient::PadSpread);
    return QBrush(g);
}

QBrush outlineGradientBrush(const QPainterPath& outline, QPointF centre, const QColor& centreColor,
                            const QColor& surroundColor, double core)
{
    const QRectF bounds = outline.boundingRect();
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || bounds.isEmpty()
        || !std::isfinite(bounds.width()) || !std::isfinite(bounds.height()))
        return QBrush(centreColor);
    // The sampled box is counted in whole pixels; an outline reaching past a
    // billion pixels (a file's transform steps can make one) gets the solid fill.
    constexpr double kReach = 1 << 30;
    if (std::abs(bounds.left()) > kReach || std::abs(bounds.right()) > kReach
        || std::abs(bounds.top()) > kReach || std::abs(bounds.bottom()) > kReach)
        return QBrush(centreColor);
    const QRect box = bounds.toAlignedRect().adjusted(-1, -1, 1, 1);
    const double scale = std::min(1.0, 1024.0 / std::max(box.width(), box.height()));
    const int w = std::max(1, int(std::ceil(box.width() * scale)));
    const int h = std::max(1, int(std::ceil(box.height() * scale)));

    const double reach = std::hypot(std::max(std::abs(box.left() - centre.x()), std::abs(box.right() - centre.x())),
                                    std::max(std::abs(box.top() - centre.y()), std::abs(box.bottom() - centre.y())));
    // Clamped before the conversion: a centre far outside the outline (a
    // gradient point read from a file) would not fit in an int.
    const int bins = int(std::clamp(std::ceil(2 * std::numbers::pi * reach * scale), 256.0, 8192.0));
    const std::vector<double> far = farthestCrossings(outline.toSubpathPolygons(), centre, bins);
    const double step = 2 * std::numbers::pi / bins;
    const double coreScale = std::clamp(core, 0.0, 0.999);

    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double px = box.left() + (x + 0.5) / scale - centre.x();
            const double py = box.top() + (y + 0.5) / scale - centre.y();
            double a = std::atan2(py, px);
            if (a < 0) a += 2 * std::numbers::pi;
            const double f = a / step;
            const int k0 = int(f) % bins, k1 = (k0 + 1) % bins;
            const double d0 = far[size_t(k0)], d1 = far[size_t(k1)];
            const double d = (d0 > 0 && d1 > 0) ? d0 + (d1 - d0) * (f - std::floor(f)) : std::max(d0, d1);
            const double s = d > 0 ? std::hypot(px, py) / d : 1.0;
            const double t = std::clamp((s - coreScale) / (1 - coreScale), 0.0, 1.0);
            line[x] = blend(centreColor, surroundColor, t).rgba();
        }
    }
    QBrush brush(img);
    brush.setTransform(QTransform::fromScale(1 / scale, 1 / scale)
                       * QTransform::fromTranslate(box.left(), box.top()));
    return brush;
}
