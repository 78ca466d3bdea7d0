// The transform step matrix: the anchor stays put, sizes change by the drag
// distances, skews shift the corners, the angle turns about the anchor.
#include "model/DocRoutines.h"
#include "tools/ClsTrans.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QPainterPath rect100x50()
{
    QPainterPath p;
    p.addRect(10, 20, 100, 50);
    return p;
}

struct StepCase {
    const char* name;
    double angle, dw, dh, kx, ky;
    PointF anchor;
    RectF expected;   // bounds of the transformed rectangle
};

const StepCase kSteps[] = {
    {"corner drag from the top-left", 0, 10, 20, 0, 0, {0, 0}, {10, 20, 110, 70}},
    {"shrink about the centre", 0, -50, -10, 0, 0, {0.5f, 0.5f}, {35, 25, 50, 40}},
    {"width from the right side", 0, 30, 0, 0, 0, {1, 0.5f}, {-20, 20, 130, 50}},
    {"horizontal skew", 0, 0, 0, 20, 0, {0, 0}, {10, 20, 120, 50}},
    {"vertical skew", 0, 0, 0, 0, -10, {0, 0}, {10, 10, 100, 60}},
    // 45 is a turn of about 90 degrees: the box stands up about its centre.
    {"quarter turn about the centre", 45, 0, 0, 0, 0, {0.5f, 0.5f}, {35, -5, 50, 100}},
};

} // namespace

TEST(ClsTrans, BuildTransformMatrixStepsTable)
{
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        const QPainterPath p = rect100x50();
        const QTransform m = ClsTrans::BuildTransformMatrix(p, c.angle, c.dw, c.dh, c.kx, c.ky, c.anchor);
        const RectF b = ItemBounds(m.map(p));
        EXPECT_NEAR(b.X, c.expected.X, 1.01);
        EXPECT_NEAR(b.Y, c.expected.Y, 1.01);
        EXPECT_NEAR(b.Width, c.expected.Width, 1.01);
        EXPECT_NEAR(b.Height, c.expected.Height, 1.01);
    }
}

TEST(ClsTrans, PositiveAngleTurnsAnticlockwiseOnScreen)
{
    const QPainterPath p = rect100x50();
    const QTransform m = ClsTrans::BuildTransformMatrix(p, 45, 0, 0, 0, 0, PointF(0.5f, 0.5f));
    // The right-hand middle goes up (screen y grows downward).
    const QPointF moved = m.map(QPointF(110, 45));
    EXPECT_NEAR(moved.x(), 60, 1.0);
    EXPECT_LT(moved.y(), 0);
}

TEST(ClsTrans, OutlinesWithoutAreaOrInfiniteValuesGiveTheIdentity)
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(0, 0);
    EXPECT_TRUE(ClsTrans::BuildTransformMatrix(QPainterPath(), 10, 1, 1, 0, 0, {}).isIdentity());
    EXPECT_TRUE(ClsTrans::BuildTransformMatrix(line, 10, 1, 1, 0, 0, {}).isIdentity());
    EXPECT_TRUE(ClsTrans::BuildTransformMatrix(rect100x50(), 0, std::numeric_limits<double>::infinity(), 0, 0, 0, {}).isIdentity());
}
