#pragma once
// Gradient brushes as the program's fills need them.
//
// Linear ramp: the first colour up to the press point S, a linear ramp from
// S to the release point E, the second colour beyond E. The ramp is measured
// along the drag's dominant axis within the box it fills: where S or E lies
// outside the box, its position is clamped to the box's edge along S->E, so
// a press just outside a shape never turns the colours round.
//
// Outline gradient: Qt has no gradient shaped by an outline, so it is
// defined here. For a point P, let s be the scale, about the centre C, of the
// copy of the outline that passes through P: s = |P - C| / d, where d is the
// distance from C to the farthest crossing of the ray C->P with the outline.
// The colour is the centre colour for s <= core, the surround colour for
// s >= 1 and a linear blend between. Points whose ray misses the outline
// (a centre outside the shape) take the surround colour. The brush is a
// texture rendered over the outline's bounds (at most 1024 pixels a side;
// the texture is stretched beyond that, which a smooth blend does not show).

#include <QBrush>
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

QBrush linearRampBrush(const QRectF& box, QPointF s, QPointF e, const QColor& first,
                       const QColor& second);

QBrush outlineGradientBrush(const QPainterPath& outline, QPointF centre, const QColor& centreColor,
                            const QColor& surroundColor, double core = 0.05);
