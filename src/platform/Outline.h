#pragma once
// Outlines as the program's drawing rules see them: QPainterPaths filled with
// the odd-even ("alternate") rule, flattened by our own adaptive subdivision
// at a given flatness, hit-tested as filled areas or stroked lines, and
// bounded by whole pixels.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cstddef>
#include <vector>

// Points of the outline with every curve replaced by chords, each of which
// lies within `flatness` (canvas units) of its piece of curve and vice versa.
// Points come in path order, figure after figure; a closed figure ends at its
// start point. A flatness that is not a positive number means 0.25.
//
// When `figureStarts` is given it receives the index of the first point of
// every figure, so callers can tell a chord of the outline from the jump
// between two figures.
//
// Bad input: a curve with a non-finite coordinate is not subdivided (its end
// point is passed through as it is). Subdivision of one curve stops after 16
// halvings (65536 chords); the flatness bound therefore holds for curves
// whose control points lie within about 10^9 units of their chord, far beyond
// any drawing surface.
std::vector<QPointF> flattenOutline(const QPainterPath& outline, double flatness,
                                    std::vector<std::size_t>* figureStarts = nullptr);

// True when the point lies in the filled area (odd-even rule). False for a
// non-finite point or an empty outline.
bool pointInFill(const QPainterPath& outline, const QPointF& p);

// True when the point lies on the outline stroked with a pen of the given
// width (flat caps, mitred joins, the line's own pen defaults). A width that
// is not a positive finite number counts as 1. False for a non-finite point
// or an empty outline.
bool pointOnStroke(const QPainterPath& outline, const QPointF& p, double width);

// Whole-pixel bounds of the filled area: the box of the pixels whose centres
// lie within the outline's extent. Pixel i covers [i, i + 1] with its centre
// at i + 0.5, so
//     left  = ceil(min x - 0.5),  right  = floor(max x - 0.5),
//     top   = ceil(min y - 0.5),  bottom = floor(max y - 0.5),
//     width = right - left + 1,   height = bottom - top + 1,
// where min and max are the extremes of the curves themselves, not of their
// control points. A 100 x 50 rectangle on whole coordinates keeps its box, so
// the result applied to its own rectangle gives the same box back, and a
// shape scaled to 110 x 70 measures 110 x 70. An outline thinner than a pixel
// centre spacing may measure 0 wide; widths are never negative.
// An empty outline, or one with a non-finite coordinate, gives QRectF() (an
// empty rectangle at 0, 0).
QRectF itemBounds(const QPainterPath& outline);
