#pragma once
// A point of two 32-bit floats, as the records, files and history hold them.
// A Bezier segment is four of them: start, first control, second control, end.

#include <QPointF>

struct PointF {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr PointF() = default;
    constexpr PointF(float x, float y) : X(x), Y(y) {}

    QPointF toQPointF() const { return QPointF(X, Y); }
    static PointF fromQPointF(const QPointF& p) { return PointF(float(p.x()), float(p.y())); }

    friend constexpr bool operator==(const PointF&, const PointF&) = default;
};
