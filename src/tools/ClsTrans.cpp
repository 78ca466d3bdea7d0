#include "tools/ClsTrans.h"

#include "model/DocRoutines.h"

#include <cmath>

QTransform ClsTrans::BuildTransformMatrix(const QPainterPath& outline, double angle,
                                          double scaleWidth, double scaleHeight, double skewX,
                                          double skewY, PointF anchor)
{
    const RectF b = ItemBounds(outline);
    const double x = b.X, y = b.Y, w = b.Width, h = b.Height;
    if (!(w > 0) || !(h > 0))
        return QTransform();
    const double fx = anchor.X, fy = anchor.Y;
    // The images of the top-left, top-right and bottom-left corners, first
    // relative to the anchor point.
    QPointF p[3] = {{-fx * w, -fy * h}, {0, 0}, {0, 0}};
    p[1] = {p[0].x() + w, p[0].y() + skewY};
    p[2] = {p[0].x() + skewX, p[0].y() + h};
    const double sx = (w + scaleWidth) / w, sy = (h + scaleHeight) / h;
    // 0.0349 rad is about 2 degrees: the angle is the pointer's turn in
    // whole degrees, and the shape turns through twice that.
    const double theta = angle * 0.0349;
    const double c = std::cos(theta), s = std::sin(theta);
    for (QPointF& q : p) {
        const double qx = q.x() * sx, qy = q.y() * sy;
        q = {qx * c + qy * s + fx * w + x, -qx * s + qy * c + fy * h + y};
    }
    // The affine map taking (x, y) to p0, (x + w, y) to p1, (x, y + h) to p2.
    const double m11 = (p[1].x() - p[0].x()) / w, m12 = (p[1].y() - p[0].y()) / w;
    const double m21 = (p[2].x() - p[0].x()) / h, m22 = (p[2].y() - p[0].y()) / h;
    const double dx = p[0].x() - m11 * x - m21 * y, dy = p[0].y() - m12 * x - m22 * y;
    for (double v : {m11, m12, m21, m22, dx, dy})
        if (!std::isfinite(v))
            return QTransform();
    return QTransform(m11, m12, m21, m22, dx, dy);
}
