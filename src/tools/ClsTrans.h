#pragma once
// The transform controller behind the Transfer tool: scales, skews, rotates
// and moves the selected regions through a frame with handles. For now it
// holds the matrix builder that text replays and the document file share.

#include "geometry/PointF.h"

#include <QPainterPath>
#include <QTransform>

class ClsTrans {
public:
    // The matrix of one transform step on `outline`: with (x, y, w, h) the
    // outline's whole-pixel bounds and (fx, fy) the anchor as fractions of
    // them, the anchor point stays fixed, the shape is scaled by (w + dw)/w
    // and (h + dh)/h, sheared so that the top-right corner moves down by
    // `skewY` and the bottom-left corner right by `skewX`, and turned by
    // `angle` × 0.0349 radians (positive turns anticlockwise on screen).
    // An outline without area, or values that give no finite matrix, give
    // the identity.
    static QTransform BuildTransformMatrix(const QPainterPath& outline, double angle,
                                           double scaleWidth, double scaleHeight,
                                           double skewX, double skewY, PointF anchor);
};
