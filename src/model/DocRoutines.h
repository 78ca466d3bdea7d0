#pragma once
// The small routines of the document model that need no document: item
// bounds, point transformation, colour forms, pen styling and the region
// brush builder.

#include "model/records.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>


// Whole-pixel bounds of the filled area of an outline (x, y, width, height);
// see itemBounds for the rule. Empty outlines give an empty rectangle at 0, 0.
RectF ItemBounds(const QPainterPath& outline);

// Transforms both points in place.
void TransformPointPair(PointF& p, PointF& q, const QTransform& matrix);
// Maps a region's geometry as a zoom (or the fit to zoom level 0) moves it:
// its outline, its gradient points (text, solid, linear and radial kinds
// alike), the brush transform of text, image and picture-filled regions, and
// an image region's rectangle.
void mapRegionGeometry(RegionRecord& region, const QTransform& matrix);

Argb ArgbFromBytes(quint8 a, quint8 r, quint8 g, quint8 b);
Argb ArgbFromRgb(SysRgb rgb, quint8 alpha);
SysRgb RgbFromArgb(Argb argb);

// Dash style, round caps at both ends and on the dashes. (Qt strokes every
// pen centred on its line, which is the alignment segments use.)
void ApplyPenStyle(QPen& pen, qint32 dashStyle);
// A segment pen: colour, width in pixels, then ApplyPenStyle.
QPen makeSegmentPen(Argb color, float width, qint32 dashStyle);

// The outline of one segment, as drawing and hit tests use it.
QPainterPath segmentPath(const BezierPoints& curve);

// Rebuilds the region's brush from its fill fields and kind:
//   10 / 3 by fillType: 0 solid (fillColor for 10, fillColor2 for text),
//          1 linear, 2 outline-shaped radial;
//   16 linear gradient, 15 outline-shaped radial gradient;
//   45 the picture of imageFile stretched onto the outline's bounds;
//   19 the picture of imageFile stretched onto imageRect;
//   any other kind: no brush.
// Gradients use fillColor as the first colour (from gradientStart, or at
// the centre gradientEnd) and fillColor2 as the second. Non-finite gradient
// points give a solid brush of fillColor; an unreadable picture no brush.
void BuildRegionBrush(RegionRecord& region);
// Makes the region's brush a texture of its picture file (tiled, untransformed);
// no brush when the file cannot be read. Returns whether a picture was read.
bool LoadTextureBrush(RegionRecord& region);
