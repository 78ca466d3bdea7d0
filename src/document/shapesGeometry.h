#pragma once
// The outlines of the rectangle and ellipse tools, as plain segments: no
// document needed, so the arithmetic can be checked point by point.
//
// Coordinates are view coordinates. Sums are taken in 64-bit and each point
// is rounded to 32-bit when it is stored.

#include "geometry/ModGeometry.h"
#include "geometry/PointF.h"

#include <QPainterPath>
#include <QtGlobal>

#include <vector>

// Where a dragged shape lies: its top-left corner and its size.
struct ShapeBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The box of a drag from `press` to `pointer`. Without Shift it is the
// rectangle the two points span. With Shift it is a square whose side is the
// distance between the points, with its corner at the press point whichever
// way the pointer went.
ShapeBox shapeBox(PointF press, PointF pointer, bool shift);

// The rectangle's outline, clockwise on screen from the top-left corner.
// `roundSize` 0 or less: four straight segments (top, right, bottom, left),
// their control points from StraightBezierControls. Otherwise eight
// segments, corner arcs and sides alternating from the top-left arc; a box
// smaller than 2r on a side grows to 2r, its straight sides shrinking to
// single points. Segments that shrink to a point are kept here.
std::vector<BezierPoints> rectangleSegments(const ShapeBox& box, qint32 roundSize);

// The ellipse inscribed in the box: four quarter arcs from the rightmost
// point, downwards first (clockwise on screen), each control point at
// kEllipseControl of the half axis from its axis point.
inline constexpr double kEllipseControl = 0.5523;
std::vector<BezierPoints> ellipseSegments(const ShapeBox& box);

// The segments joined into one closed figure (odd-even fill).
QPainterPath shapeOutline(const std::vector<BezierPoints>& segments);
