// The print preview's placement rules on given paper metrics: the sheet in
// the preview, its scales, the printable-area lines, a picture fitted and
// centred in the printable part, the clipping note, and where a rectangle
// of the preview lands on the printer's page.
#include "files/PrintLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 0.01;
const QSizeF kArea(260, 340);

void expectRect(const QRectF& got, const QRectF& want)
{
    EXPECT_NEAR(got.left(), want.left(), kTol);
    EXPECT_NEAR(got.top(), want.top(), kTol);
    EXPECT_NEAR(got.width(), want.width(), kTol);
    EXPECT_NEAR(got.height(), want.height(), kTol);
}

} // namespace

TEST(PrintLayout, PaperScalesLinesAndFittedPictureFollowTheMetrics)
{
    struct Case {
        const char* name;
        PaperMetrics m;
        QSizeF picture;
        QRectF paper;
        double sx, sy;
        std::array<double, 4> lines;   // left x, right x, top y, bottom y
        QRectF fitted;
    } cases[] = {
        // A portrait sheet fills the preview's height and is centred across.
        {"portrait, large picture scaled down", {1000, 1400, 50, 50, 50, 50}, {1024, 1024},
         {10, 2, 238.857, 336}, 0.238857, 0.24, {21.943, 236.914, 14, 326},
         {21.943, 62, 214.971, 214.971}},
        {"portrait, small picture kept at its size", {1000, 1400, 50, 50, 50, 50}, {100, 50},
         {10, 2, 238.857, 336}, 0.238857, 0.24, {21.943, 236.914, 14, 326}, {78.943, 145, 100, 50}},
        // A landscape sheet fills the width; uneven strips move the lines.
        {"landscape, uneven strips", {2000, 1000, 100, 0, 0, 200}, {400, 100},
         {2, 107, 256, 126}, 0.128, 0.126, {14.8, 258, 107, 207.8}, {14.8, 127, 243.2, 60.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewPaper p = previewPaper(c.m, kArea);
        expectRect(p.paper, c.paper);
        EXPECT_NEAR(p.scaleX, c.sx, 1e-5);
        EXPECT_NEAR(p.scaleY, c.sy, 1e-5);
        const auto lines = printableLines(c.m, p);
        EXPECT_NEAR(lines[0].x1(), c.lines[0], kTol);
        EXPECT_NEAR(lines[1].x1(), c.lines[1], kTol);
        EXPECT_NEAR(lines[2].y1(), c.lines[2], kTol);
        EXPECT_NEAR(lines[3].y1(), c.lines[3], kTol);
        // Vertical lines run the paper's height, horizontal ones its width.
        EXPECT_NEAR(lines[0].y1(), c.paper.top(), kTol);
        EXPECT_NEAR(lines[0].y2(), c.paper.bottom(), kTol);
        EXPECT_NEAR(lines[2].x1(), c.paper.left(), kTol);
        EXPECT_NEAR(lines[2].x2(), c.paper.right(), kTol);
        const QRectF fitted = fitPictureInPreview(c.m, p, c.picture);
        expectRect(fitted, c.fitted);
        EXPECT_FALSE(leavesPrintableArea(c.m, p, fitted));
    }
}

TEST(PrintLayout, ZeroMetricsGiveNothingToPlaceOn)
{
    const PaperMetrics zero;
    EXPECT_FALSE(zero.isUsable());
    const PreviewPaper p = previewPaper(zero, kArea);
    EXPECT_TRUE(p.paper.isEmpty());
    EXPECT_EQ(p.scaleX, 0);
    EXPECT_TRUE(fitPictureInPreview(zero, p, QSizeF(64, 64)).isEmpty());
    EXPECT_TRUE(deviceRectOfPicture(zero, p, QRectF(0, 0, 10, 10)).isEmpty());
    // Strips that eat the whole sheet leave it unusable too.
    EXPECT_FALSE((PaperMetrics{100, 100, 60, 0, 40, 0}).isUsable());
}

TEST(PrintLayout, NoteRuleAllowsThreePixelsOnTheRightOnly)
{
    const PaperMetrics m{1000, 1400, 50, 50, 50, 50};
    const PreviewPaper p = previewPaper(m, kArea);
    const QRectF a = printableInPreview(m, p);
    struct Case {
        const char* name;
        QRectF r;
        bool note;
    } cases[] = {
        {"inside", a.adjusted(5, 5, -5, -5), false},
        {"exactly the printable area", a, false},
        {"left of it", a.adjusted(-1, 0, -1, 0), true},
        {"above it", a.adjusted(0, -1, 0, -1), true},
        {"moved 2 px right", a.translated(2, 0), false},
        {"right edge 3 px out", QRectF(a.left(), a.top(), a.width() + 3, 10), false},
        {"right edge 4 px out", QRectF(a.left(), a.top(), a.width() + 4, 10), true},
        {"below it", QRectF(a.left(), a.top() + 10, 10, a.height()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leavesPrintableArea(m, p, c.r), c.note);
    }
}

TEST(PrintLayout, PreviewRectangleMapsToDevicePixelsFromThePrintableCorner)
{
    const PaperMetrics m{1000, 1400, 50, 50, 50, 50};
    const PreviewPaper p = previewPaper(m, kArea);
    // The fitted 1024 x 1024 picture starts at the printable corner across
    // and 48 preview pixels (200 device pixels) down.
    expectRect(deviceRectOfPicture(m, p, QRectF(21.943, 62, 214.971, 214.971)), {0, 200, 900, 895.71});
    // The paper's own corner lies outside the printable area, at minus the strips.
    expectRect(deviceRectOfPicture(m, p, QRectF(p.paper.topLeft(), QSizeF(p.paper.width(), 24))),
               {-50, -50, 1000, 100});
}
