#pragma once
// Outlines as the program's drawing rules see them: QPainterPaths filled with
// the odd-even ("alternate") rule, flattened by our own adaptive subdivision
// at a given flatness, hit-tested as filled areas or stroked lines, and
// bounded by whole pixels.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

// Points of the outline with every curve replaced by chords that deviate
// from it by at most `flatness` (canvas units). Points come in path order;
// a closed figure ends at its start point. Non-finite coordinates are passed
// through as they are, never subdivided.
std::vector<QPointF> flattenOutline(const QPainterPath& outline, double flatness);

// True when the point lies in the filled area (odd-even rule).
bool pointInFill(const QPainterPath& outline, const QPointF& p);

// True when the point lies on the outline stroked with a pen of the given width.
bool pointOnStroke(const QPainterPath& outline, const QPointF& p, double width);

// Whole-pixel bounds of the filled area. The pixels that count are those
// whose centres lie in the area: left = ceil(min x - 0.5), right =
// floor(max x - 0.5), likewise for y; width = right - left + 1. The extremes
// are those of the curves themselves (not of their control points). An empty
// or non-finite outline gives an empty rectangle at 0, 0.
QRectF itemBounds(const QPainterPath& outline);
