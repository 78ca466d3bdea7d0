// The panel drawing routines keep the program's pixel convention: a whole
// coordinate is a pixel centre, so 1 px lines land on exactly one pixel row.
#include "controls/PanelDrawing.h"
#include "controls/ControlTestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

QImage transparentCanvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

TEST(DrawImageAlpha, DrawsTheTopLeftPartUnscaledAtTheGivenOpacity)
{
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0));
    QImage canvas = transparentCanvas(20, 20);
    {
        QPainter p(&canvas);
        DrawImageAlpha(p, picture, 0.5, 3, 4, 2, 3);
    }
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 3 && x < 5 && y >= 4 && y < 7;
            EXPECT_NEAR(qAlpha(canvas.pixel(x, y)), inside ? 128 : 0, 1) << x << "," << y;
        }
    }
}

TEST(DrawEtchedLine, DrawsTwoRowsAboveTheGivenYWithDefaultColours)
{
    QImage canvas = transparentCanvas(20, 12);
    {
        QPainter p(&canvas);
        DrawEtchedLine(p, 0, 10, 20, 10, 1, 1, 0, 0);
    }
    EXPECT_EQ(canvas.pixel(10, 8), qRgba(0, 0, 0, 50));
    EXPECT_EQ(canvas.pixel(10, 9), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(canvas.pixel(10, 7)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(10, 10)), 0);
}

TEST(FillRoundGradientRect, FillsTheRoundedBoxWithAVerticalGradientAndOutlinesIt)
{
    // x 2, y 2, width 10, height 10, arcs 4 x 4: right edge 2 + 10 + 8 = 20,
    // bottom 2 + 10 + 4 = 16. Gradient red at y 2 to blue at y 16.
    const Argb red = argbFromBytes(255, 255, 0, 0), blue = argbFromBytes(255, 0, 0, 255);
    for (bool swap : {false, true}) {
        QImage canvas = transparentCanvas(24, 20);
        {
            QPainter p(&canvas);
            FillRoundGradientRect(p, 0, 2, 16, 2, 2, 10, 10, 4, 4, red, blue, swap, 1, 0);
        }
        const QColor top = canvas.pixelColor(11, 4), bottom = canvas.pixelColor(11, 14);
        EXPECT_EQ(top.red() > top.blue(), !swap) << "swap " << swap;
        EXPECT_EQ(bottom.blue() > bottom.red(), !swap) << "swap " << swap;
        // The default outline: white of alpha 200 along the top edge.
        EXPECT_GT(canvas.pixelColor(11, 2).alpha(), 200);
        EXPECT_GT(canvas.pixelColor(11, 2).green(), 150);
        EXPECT_EQ(canvas.pixelColor(11, 18).alpha(), 0) << "below the bottom edge";
        EXPECT_EQ(canvas.pixelColor(21, 9).alpha(), 0) << "right of the right edge";
        EXPECT_LT(canvas.pixelColor(2, 2).alpha(), 120) << "the corner is cut by the arc";
    }
}

} // namespace
