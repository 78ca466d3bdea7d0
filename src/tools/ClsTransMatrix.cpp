// The transform step matrix and the rotation snap of the transform
// controller. The file reader and the text replay share the matrix builder.
#include "tools/ClsTrans.h"

#include "model/DocRoutines.h"

#include <cmath>

namespace {

// A new size below one pixel would flatten the shape for good: it is kept
// at one pixel, on the side the drag asked for (a negative size mirrors).
double keepPixel(double size)
{
    if (std::fabs(size) >= 1.0)
        return size;
    return size < 0 ? -1.0 : 1.0;
}

bool finiteTransform(const QTransform& m)
{
    for (double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

bool ClsTrans::transformOnBounds(RectF b, double angle, double scaleWidth, double scaleHeight,
                                 double skewX, double skewY, PointF anchor, QTransform& out)
{
    out = QTransform();
    const double x = b.X, y = b.Y, w = b.Width, h = b.Height;
    if (!(w >= 0) || !(h >= 0))
        return false;
    const double fx = anchor.X, fy = anchor.Y;
    // An axis without extent keeps its size and takes no skew along it.
    const double sx = w > 0 ? keepPixel(w + scaleWidth) / w : 1.0;
    const double sy = h > 0 ? keepPixel(h + scaleHeight) / h : 1.0;
    const double shearY = w > 0 ? skewY / w : 0.0;   // top-right corner down by skewY
    const double shearX = h > 0 ? skewX / h : 0.0;   // bottom-left corner right by skewX
    // About the anchor point: the shear keeps the top-left corner where it
    // was, then scale, then the turn (0.0349 rad is about 2 degrees: the
    // angle is the pointer's turn in whole degrees, the shape turns twice).
    const double ax = x + fx * w, ay = y + fy * h;
    const QTransform shear(1, shearY, shearX, 1, shearX * h * fy, shearY * w * fx);
    const double theta = angle * 0.0349;
    const double c = std::cos(theta), s = std::sin(theta);
    const QTransform turn(c, -s, s, c, 0, 0);
    const QTransform m = QTransform::fromTranslate(-ax, -ay) * shear * QTransform::fromScale(sx, sy)
                         * turn * QTransform::fromTranslate(ax, ay);
    if (!finiteTransform(m))
        return false;
    out = m;
    return true;
}

QTransform ClsTrans::BuildTransformMatrix(const QPainterPath& outline, double angle,
                                          double scaleWidth, double scaleHeight, double skewX,
                                          double skewY, PointF anchor)
{
    if (outline.isEmpty())
        return QTransform();
    QTransform m;
    transformOnBounds(ItemBounds(outline), angle, scaleWidth, scaleHeight, skewX, skewY, anchor, m);
    return m;
}

double ClsTrans::snapAngle(double d)
{
    // The snapped values in the angle's own unit (about 2 degrees of shape
    // turn each); a turn exactly on a boundary snaps to none.
    struct Band {
        double below;
        double value;
    };
    static constexpr Band kBands[] = {{60, 45},     {120, 67.5}, {180, -90},  {240, -67.5},
                                      {300, -45},   {360, -22.5}};
    if (d < 15)
        return 0;
    double from = 15;
    for (const Band& b : kBands) {
        if (d > from && d < b.below)
            return b.value;
        from = b.below;
    }
    return 0;
}
