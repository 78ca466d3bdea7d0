// The transform step matrix: the anchor stays put, sizes change by the drag
// distances, skews shift the corners, the angle turns about the anchor.
#include "model/DocRoutines.h"
#include "tools/ClsTrans.h"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(ClsTrans, EmptyOutlinesOrInfiniteValuesGiveTheIdentity)
{
    EXPECT_TRUE(ClsTrans::BuildTransformMatrix(QPainterPath(), 10, 1, 1, 0, 0, {}).isIdentity());
    EXPECT_TRUE(ClsTrans::BuildTransformMatrix(rect100x50(), 0, std::numeric_limits<double>::infinity(), 0, 0, 0, {}).isIdentity());
    EXPECT_TRUE(ClsTrans::BuildTransformMatrix(rect100x50(), std::nan(""), 0, 0, 0, 0, {}).isIdentity());
}

// A straight stroke has no extent across it: that axis keeps its size and
// takes no skew, while the other axis and the turn still act.
TEST(ClsTrans, StrokesWithoutWidthStillTurnAndStretch)
{
    QPainterPath line;
    line.moveTo(50, 0);
    line.lineTo(50, 100);
    const QTransform turn = ClsTrans::BuildTransformMatrix(line, 45, 0, 0, 0, 0, PointF(0.5f, 0.5f));
    const RectF t = ItemBounds(turn.map(line));
    EXPECT_NEAR(t.Width, 100, 1.01);    // a quarter turn lays it down
    EXPECT_NEAR(t.Height, 0, 1.01);
    const QTransform stretch = ClsTrans::BuildTransformMatrix(line, 0, 40, 100, 30, 30, PointF(0, 0));
    const RectF s = ItemBounds(stretch.map(line));
    EXPECT_NEAR(s.Height, 200, 1.01);
    EXPECT_NEAR(s.X, 50, 1.01);          // the x skew still shifts the bottom end,
    EXPECT_NEAR(s.Width, 30, 1.01);      // the width drag and the y skew do nothing
}

// A drag past the opposite side mirrors the shape; one that would leave no
// size keeps a pixel, so a later drag can bring the shape back.
TEST(ClsTrans, ScaleKeepsAtLeastOnePixel)
{
    struct Case {
        double dw;
        float left, width;
    };
    for (const Case& c : {Case{-100, 10, 1}, Case{-100.5, 9, 1}, Case{-250, -140, 150}}) {
        SCOPED_TRACE(c.dw);
        const QTransform m = ClsTrans::BuildTransformMatrix(rect100x50(), 0, c.dw, 0, 0, 0, PointF(0, 0));
        const RectF b = ItemBounds(m.map(rect100x50()));
        EXPECT_NEAR(b.X, c.left, 1.01);
        EXPECT_NEAR(b.Width, c.width, 1.01);
    }
}
