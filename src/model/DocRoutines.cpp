/*
 * Adapters between the model's float records and Qt's geometry, colour and pen types, plus the
 * mapping a view transform applies to one region. Each routine works only on the values passed in
 * and keeps no state. The colour routines forward to lower-case helpers of the same names, and
 * ItemBounds narrows itemBounds' QRectF to the record's float rectangle.
 */
#include "model/DocRoutines.h"
#include "model/records.h"

#include "platform/Outline.h"

RectF ItemBounds(const QPainterPath& outline)
{
    const QRectF r = itemBounds(outline);
    return RectF{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

void TransformPointPair(PointF& p, PointF& q, const QTransform& matrix)
{
    p = PointF::fromQPointF(matrix.map(p.toQPointF()));
    q = PointF::fromQPointF(matrix.map(q.toQPointF()));
}

Argb ArgbFromBytes(quint8 a, quint8 r, quint8 g, quint8 b)
{
    return argbFromBytes(a, r, g, b);
}

Argb ArgbFromRgb(SysRgb rgb, quint8 alpha)
{
    return argbFromRgb(rgb, alpha);
}

SysRgb RgbFromArgb(Argb argb)
{
    return rgbFromArgb(argb);
}

void ApplyPenStyle(QPen& pen, qint32 dashStyle)
{
    switch (dashStyle) {
    case kDash: pen.setStyle(Qt::DashLine); break;
    case kDot: pen.setStyle(Qt::DotLine); break;
    case kDashDot: pen.setStyle(Qt::DashDotLine); break;
    case kDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    pen.setCapStyle(Qt::RoundCap);   // ends and dashes alike
    pen.setJoinStyle(Qt::RoundJoin);
}

QPen makeSegmentPen(Argb color, float width, qint32 dashStyle)
{
    QPen pen(toQColor(color));
    // A non-positive or NaN width becomes 0, which Qt draws as a one-pixel cosmetic pen.
    pen.setWidthF(width > 0.0f ? double(width) : 0.0);
    ApplyPenStyle(pen, dashStyle);
    return pen;
}

QPainterPath segmentPath(const BezierPoints& curve)
{
    QPainterPath path;
    // One cubic from curve[0] to curve[3], with curve[1] and curve[2] as its control points.
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(curve[0].toQPointF());
    path.cubicTo(curve[1].toQPointF(), curve[2].toQPointF(), curve[3].toQPointF());
    return path;
}

void mapRegionGeometry(RegionRecord& r, const QTransform& m)
{
    // The outline is mapped first because the image case below derives imageRect from the mapped
    // outline.
    r.outline = m.map(r.outline);
    switch (r.kind) {
    case kTextRegion:
        TransformPointPair(r.gradientStart, r.gradientEnd, m);
        // In Qt, a * b applies a and then b, so the brush's existing transform runs before the new
        // matrix.
        r.brush.setTransform(r.brush.transform() * m);
        break;
    case kSolidRegion:   // its gradient points, should it carry a gradient
    case kLinearRegion:
    case kRadialRegion:
        TransformPointPair(r.gradientStart, r.gradientEnd, m);
        break;
    case kImageRegion:
        r.brush.setTransform(r.brush.transform() * m);
        r.imageRect = ItemBounds(r.outline);
        break;
    case kPictureRegion:
        r.brush.setTransform(r.brush.transform() * m);
        break;
    default:
        break;
    }
}
