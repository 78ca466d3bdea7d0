#pragma once
// Drawing routines shared by the panels and the small controls.
//
// Coordinates follow the convention of the program's drawing rules: a whole
// number names the centre of a pixel, so a 1 px line at y = 5 covers exactly
// pixel row 5. Qt puts pixel centres at n + 0.5; the routines shift shapes
// and lines by half a pixel to keep the program's convention.

#include "platform/Colors.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The top-left width x height pixels of `picture` at (x, y), unscaled, with
// every pixel's alpha multiplied by `opacity` (0..1). A picture smaller than
// the asked size gives what it has; a null picture draws nothing.
void DrawImageAlpha(QPainter& target, const QImage& picture, double opacity,
                    double x, double y, int width, int height);

// Two lines one pixel apart that read as an etched groove: the first from
// (x1, y1 - 2) to (x2, y2 - 2), the second from (x1, y1 - 1) to (x2, y2 - 1).
// A colour of 0 stands for ARGB(50, 0, 0, 0) (first) and opaque white (second).
void DrawEtchedLine(QPainter& target, double x1, double y1, double x2, double y2,
                    double firstWidth, double secondWidth, Argb firstColor, Argb secondColor);

// An anti-aliased rounded rectangle with corner arcs of arcWidth x arcHeight:
// left x, right x + width + 2 * arcWidth, top y, bottom y + height + arcHeight.
// Filled with a vertical gradient from startColor at (gradientX, gradientStartY)
// to endColor at (gradientX, gradientEndY), mirrored beyond (colours exchanged
// when `swap`), and outlined at penWidth in penColor (0: ARGB(200, 255, 255, 255)).
void FillRoundGradientRect(QPainter& target, double gradientX, double gradientStartY,
                           double gradientEndY, double x, double y, double width,
                           double height, double arcWidth, double arcHeight,
                           Argb startColor, Argb endColor, bool swap, double penWidth,
                           Argb penColor);

// The outline of a rectangle from (left, top) to (right, bottom) whose corners
// are quarter arcs of ellipses arcWidth x arcHeight, in the program's pixel
// convention (no half-pixel shift applied).
QPainterPath roundedOutline(double left, double top, double right, double bottom,
                            double arcWidth, double arcHeight);

// The separator the strips draw between button groups: two 1 px vertical lines
// from y = top to y = bottom, ARGB(50, 0, 0, 0) at x and opaque white at x + 1.
void drawSeparator(QPainter& target, double x, double top, double bottom);
