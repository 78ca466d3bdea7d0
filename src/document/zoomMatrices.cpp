// The matrices that take the drawing between the current zoom and zoom level 0.
#include "document/frmDocument.h"

#include <cmath>

void frmDocument::ScaleMatrix(float percent, QTransform& matrix) const
{
    // Logarithmic percent: +100 is ten times, -30 about half (one zoom level).
    const double k = std::pow(10.0, double(percent) / 100.0);
    matrix = QTransform::fromScale(k, k);
}

namespace {
// Integer division of a rounded value, as a whole-number halving of a
// measured width: round to the nearest integer (halves to even), then
// truncate the quotient toward zero.
double wholeHalf(double v)
{
    if (!std::isfinite(v))
        return 0.0;
    return double(std::llrint(v) / 2);
}
} // namespace

void frmDocument::SetFitTrans(QTransform& matrix) const
{
    centredScaleMatrix(-30.0f * float(zoomLevel), matrix);
}

void frmDocument::centredScaleMatrix(float percent, QTransform& matrix) const
{
    QTransform scale;
    ScaleMatrix(percent, scale);
    const QRectF page = scale.mapRect(QRectF(QPointF(pageRect.left, pageRect.top),
                                             QPointF(pageRect.right, pageRect.bottom)));
    const QSize surface = surfaceSize();
    const double dx = -page.x() - viewOffset.X + wholeHalf(surface.width() - page.width());
    const double dy = -page.y() - viewOffset.Y + wholeHalf(surface.height() - page.height());
    matrix = scale * QTransform::fromTranslate(dx, dy);
}
