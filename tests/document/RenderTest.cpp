// The full redraw paints, from back to front, the work colour, the page in
// the background colour and the items by slot (later slots on top), in the
// styles of the view settings. Checked by pixels of the back buffer.
#include "layers/FrmLayer.h"
#include "CanvasSupport.h"

#include "document/Canvas.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace canvas_test;

namespace {

TEST(Render, PageWorkAreaAndSlotOrder)
{
    DocFixture f;
    setUpPage(f);
    square(f, 110, 110, 40, kRed);
    square(f, 130, 120, 40, kBlue);
    const int hidden = square(f, 200, 110, 30, kGreen);
    const int deleted = square(f, 250, 110, 30, kGreen);
    f.doc.regions[size_t(hidden)].hidden = true;
    f.doc.DeleteRegionSlot(deleted);
    f.doc.RefreshAndDraw();

    const QImage& b = f.doc.backBuffer();
    EXPECT_EQ(b.size(), QSize(400, 300));
    EXPECT_TRUE(pixelIs(b, 50, 50, kWorkGrey));
    EXPECT_TRUE(pixelIs(b, 99, 150, kWorkGrey));
    EXPECT_TRUE(pixelIs(b, 100, 150, kWhite));
    EXPECT_TRUE(pixelIs(b, 290, 190, kWhite));
    EXPECT_TRUE(pixelIs(b, 115, 115, kRed));
    EXPECT_TRUE(pixelIs(b, 140, 135, kBlue));   // the later slot covers the earlier
    EXPECT_TRUE(pixelIs(b, 215, 125, kWhite));
    EXPECT_TRUE(pixelIs(b, 265, 125, kWhite));
    EXPECT_TRUE(pixelIs(b, 110, 130, kBlack, 140));   // the border, half a pixel each side
}

// Layers are drawn in list order, index 0 first; slot order only decides
// within a layer. An item on a later slot but a lower layer goes underneath.
TEST(Render, LayerListOrderComesBeforeSlotOrder)
{
    DocFixture f;
    setUpPage(f);
    FrmLayer& layers = f.ws.layers();
    layers.reSet();
    layers.setLayerCount(2);
    layers.LoadLayers(QStringLiteral("Top"), false, false, false, false, 7, 1);
    layers.LoadLayers(QStringLiteral("Bottom"), false, false, false, false, 3, 0);
    layers.Refreshs();
    const int upper = square(f, 110, 110, 40, kRed);
    const int lower = square(f, 130, 120, 40, kBlue);
    f.doc.regions[size_t(upper)].layerId = 7;
    f.doc.regions[size_t(lower)].layerId = 3;
    f.doc.RefreshAndDraw();
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 140, 135, kRed));
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 160, 155, kBlue));
}

TEST(Render, ScrollOffsetMovesPageAndItemsTogether)
{
    DocFixture f;
    setUpPage(f);
    square(f, 110, 110, 40, kRed);
    f.doc.viewOffset = PointF(30, 20);
    f.doc.RefreshAndDraw(true);
    const QImage& b = f.doc.backBuffer();
    EXPECT_TRUE(pixelIs(b, 115, 115, kWorkGrey));
    EXPECT_TRUE(pixelIs(b, 145, 135, kRed));
    EXPECT_TRUE(pixelIs(b, 325, 215, kWhite));
}

TEST(Render, BorderIsTheFirstEdgesPenAndImageRegionsHaveNone)
{
    DocFixture f;
    setUpPage(f);
    const int r = square(f, 110, 110, 40, kRed);
    // The first edge's pen borders the whole outline, the bottom edge too.
    const int first = f.doc.regions[size_t(r)].edges[0];
    f.doc.paths[size_t(first)].pen = makeSegmentPen(kGreen, 5, kDashSolid);
    const int image = square(f, 200, 110, 40, kBlue);
    f.doc.regions[size_t(image)].kind = kImageRegion;
    f.doc.regions[size_t(image)].brush = QBrush(toQColor(kBlue));
    f.doc.regions[size_t(image)].dirty = false;   // keep the brush: it has no picture file
    f.doc.RefreshAndDraw();

    const QImage& b = f.doc.backBuffer();
    EXPECT_TRUE(pixelIs(b, 130, 151, kGreen));
    EXPECT_TRUE(pixelIs(b, 130, 148, kGreen));
    EXPECT_TRUE(pixelIs(b, 130, 145, kRed));
    EXPECT_TRUE(pixelIs(b, 220, 149, kBlue));     // the last row of the fill, no pen over it
    EXPECT_TRUE(pixelIs(b, 220, 150, kWhite));
}

TEST(Render, OutlineViewDrawsOnlyThinBlackOutlines)
{
    DocFixture f;
    setUpPage(f);
    const int r = square(f, 110, 110, 40, kRed);
    f.doc.paths[size_t(f.doc.regions[size_t(r)].edges[0])].pen = makeSegmentPen(kGreen, 5, kDashSolid);
    const int image = square(f, 200, 110, 40, kBlue);
    f.doc.regions[size_t(image)].kind = kImageRegion;
    f.doc.setScreenProfile(true);

    const QImage& b = f.doc.backBuffer();
    EXPECT_TRUE(pixelIs(b, 130, 130, kWhite));          // no fill
    EXPECT_TRUE(pixelIs(b, 130, 152, kWhite));          // no 5 px border
    EXPECT_TRUE(pixelIs(b, 130, 150, kBlack, 140));     // a 1 px black line on the edge
    EXPECT_TRUE(pixelIs(b, 130, 149, kBlack, 140));
    EXPECT_TRUE(pixelIs(b, 220, 130, kWhite));          // the image region: its rectangle only
    EXPECT_TRUE(pixelIs(b, 200, 130, kBlack, 140));
    EXPECT_FALSE(near(b, 130, 150, kGreen, 60));
}

TEST(Render, NodeMarksAndSelectionFrame)
{
    DocFixture f;
    setUpPage(f);
    const int a = square(f, 110, 110, 40, kRed);
    square(f, 200, 120, 30, kBlue);
    f.doc.appendSeledRegion(a);
    f.doc.setDispNode(true);
    f.doc.RefreshAndDraw();
    const QImage& b = f.doc.backBuffer();

    // A 3 px square around each end point of the unselected region's edges,
    // its corner one pixel up and left of the point.
    const Argb nodeGreen = argbFromBytes(255, 100, 255, 100);
    EXPECT_TRUE(pixelIs(b, 199, 119, nodeGreen, 10));
    EXPECT_TRUE(pixelIs(b, 202, 122, nodeGreen, 10));
    EXPECT_TRUE(pixelIs(b, 229, 149, nodeGreen, 10));

    // The frame lies one pixel outside the region's whole-pixel bounds
    // (110..149), drawn black and white alternately.
    int black = 0, white = 0;
    for (int x = 120; x < 140; ++x) {
        for (int y : {109, 150}) {
            black += near(b, x, y, kBlack, 10);
            white += near(b, x, y, kWhite, 10);
        }
    }
    EXPECT_EQ(black, 20);
    EXPECT_EQ(white, 20);
    EXPECT_EQ(f.doc.selectionBounds, (RectF{109, 109, 41, 41}));
}

TEST(Render, DirtyRegionIsRebuiltFromItsEdges)
{
    DocFixture f;
    setUpPage(f);
    const int r = square(f, 110, 110, 40, kRed);
    f.doc.RefreshAndDraw();
    RegionRecord& region = f.doc.regions[size_t(r)];
    const std::vector<qint32> edges = region.edges;
    for (int e : edges)
        for (PointF& p : f.doc.paths[size_t(e)].curve)
            p.X += 100;
    region.fillColor = kBlue;
    region.dirty = true;
    f.doc.RefreshAndDraw();

    const QImage& b = f.doc.backBuffer();
    EXPECT_TRUE(pixelIs(b, 130, 130, kWhite));
    EXPECT_TRUE(pixelIs(b, 230, 130, kBlue));
    EXPECT_FALSE(region.dirty);
    EXPECT_EQ(region.edges, edges);
    EXPECT_EQ(region.edgeCount, 4);
}

TEST(Render, RedrawAfterHistoryFramesThePage)
{
    DocFixture f;
    setUpPage(f);
    square(f, 110, 110, 40, kRed);
    f.doc.viewSize = SizeF{1, 1};
    f.doc.RedrawAfterHistory();
    const QImage& b = f.doc.backBuffer();
    for (QPoint p : {QPoint(99, 150), QPoint(300, 150), QPoint(150, 99), QPoint(150, 200)})
        EXPECT_TRUE(pixelIs(b, p.x(), p.y(), kBlack, 10));
    EXPECT_TRUE(pixelIs(b, 100, 150, kWhite));
    EXPECT_TRUE(pixelIs(b, 98, 150, kWorkGrey));
    EXPECT_TRUE(pixelIs(b, 120, 120, kRed));
    EXPECT_FLOAT_EQ(f.doc.viewSize.width, 400);
    EXPECT_FLOAT_EQ(f.doc.viewSize.height, 300);
    EXPECT_EQ(f.doc.snapCount, 8);
}

// A zoom step is not exactly 2, so the page's edges often lie between
// pixels: the frame still takes the whole pixels just outside it on all four
// sides, and the page stays framed after a scroll.
TEST(Render, RedrawAfterHistoryFramesAPageBetweenPixelsOnEverySide)
{
    struct Case { EdgesF page; PointF offset; };
    const Case cases[] = {
        {{100, 100, 300, 200}, {0, 0}},
        {{100.4f, 99.6f, 299.5f, 200.3f}, {0, 0}},
        {{99.95f, 100.05f, 300.95f, 199.05f}, {7, -3}},
        {{60.25f, 40.75f, 340.75f, 259.25f}, {-12, 5}},
    };
    for (const Case& c : cases) {
        DocFixture f;
        setUpPage(f);
        f.doc.pageRect = c.page;
        f.doc.viewOffset = c.offset;
        f.doc.RedrawAfterHistory();
        const QImage& b = f.doc.backBuffer();
        const int left = int(std::floor(c.page.left + c.offset.X)) - 1;
        const int right = int(std::ceil(c.page.right + c.offset.X));
        const int top = int(std::floor(c.page.top + c.offset.Y)) - 1;
        const int bottom = int(std::ceil(c.page.bottom + c.offset.Y));
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        EXPECT_TRUE(pixelIs(b, left, midY, kBlack, 10)) << "left of " << c.page.left;
        EXPECT_TRUE(pixelIs(b, right, midY, kBlack, 10)) << "right of " << c.page.right;
        EXPECT_TRUE(pixelIs(b, midX, top, kBlack, 10)) << "above " << c.page.top;
        EXPECT_TRUE(pixelIs(b, midX, bottom, kBlack, 10)) << "below " << c.page.bottom;
        EXPECT_TRUE(pixelIs(b, midX, midY, kWhite)) << "inside " << c.page.left;
    }
}

// Mouse moves only copy the back buffer and draw over the copy: an item
// changed since the last redraw still shows as it was.
TEST(Render, FeedbackFrameDrawsOverACopyOfTheBackBuffer)
{
    DocFixture f;
    setUpPage(f);
    const int r = square(f, 110, 110, 40, kRed);
    f.doc.RefreshAndDraw();
    f.doc.regions[size_t(r)].brush = QBrush(toQColor(kBlue));
    f.doc.viewOffset = PointF(5, 0);   // feedback is drawn in view coordinates
    f.doc.pressPoint = PointF(200, 120);
    f.doc.pointerPoint = PointF(250, 170);
    f.doc.drawFeedbackFrame([&](QPainter& s) { f.doc.DrawRubberBand(s); });

    const QImage& s = f.doc.surface()->picture();
    EXPECT_TRUE(pixelIs(s, 130, 130, kRed));
    EXPECT_TRUE(pixelIs(s, 230, 120, kBlack, 10));
    EXPECT_TRUE(pixelIs(s, 255, 150, kBlack, 10));
    EXPECT_TRUE(pixelIs(s, 230, 150, kWhite));
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 230, 120, kWhite));   // the buffer is untouched
}

TEST(Render, TransformOutlinesFollowTheSelection)
{
    DocFixture f;
    setUpPage(f);
    const int text = square(f, 110, 110, 40, kRed);
    const int image = square(f, 160, 110, 20, kRed);
    const int linear = square(f, 200, 110, 20, kRed);
    const int unselected = square(f, 230, 110, 20, kRed);
    (void)unselected;
    f.doc.regions[size_t(text)].kind = kTextRegion;
    f.doc.regions[size_t(image)].kind = kImageRegion;
    f.doc.regions[size_t(image)].imageRect = RectF{1, 2, 3, 4};
    RegionRecord& lin = f.doc.regions[size_t(linear)];
    lin.kind = kLinearRegion;
    lin.gradientStart = PointF(200, 115);
    lin.gradientEnd = PointF(220, 125);
    for (int i : {linear, text, image})
        f.doc.appendSeledRegion(i);

    const std::vector<QPainterPath> out = f.doc.CollectTransformOutlines();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], lin.outline);
    EXPECT_EQ(out[1].elementAt(0), QPointF(220, 125));   // from the gradient's end to its start
    EXPECT_EQ(out[1].elementAt(1), QPointF(200, 115));
    EXPECT_EQ(out[2].boundingRect(), QRectF(110, 110, 40, 40));
    EXPECT_EQ(out[3].boundingRect(), QRectF(1, 2, 3, 4));
}

} // namespace
