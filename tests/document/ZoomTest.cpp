// Zooming rescales the stored geometry in place, one level (a scale of
// 10^0.3) at a time between -4 and 6, and reports the zoom as
// zoomFactor x 100 followed by "%".
#include "CanvasSupport.h"

#include "document/Canvas.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

QRectF pageOf(const frmDocument& d)
{
    return QRectF(QPointF(d.pageRect.left, d.pageRect.top), QPointF(d.pageRect.right, d.pageRect.bottom));
}

QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString();
    return out;
}

TEST(Zoom, InStopsAtLevelSix)
{
    DocFixture f;
    setUpPage(f);
    const int p = f.line({150, 150}, {200, 150});
    QSignalSpy spy(&f.doc, &frmDocument::zoomChanged);
    for (int i = 0; i < 6; ++i)
        f.doc.ZoomIn();
    const QRectF page = pageOf(f.doc);
    f.doc.ZoomIn();

    EXPECT_EQ(texts(spy), (QStringList{"200%", "400%", "800%", "1600%", "3200%", "6400%"}));
    EXPECT_EQ(f.doc.zoomText(), "6400%");
    EXPECT_EQ(f.doc.zoomLevel, 6);
    EXPECT_FLOAT_EQ(f.doc.penExtra, 6.0f);
    EXPECT_EQ(pageOf(f.doc), page);   // the seventh step did nothing
    EXPECT_NEAR(page.width(), 200 * std::pow(10.0, 1.8), 0.5);
    EXPECT_DOUBLE_EQ(f.doc.paths[size_t(p)].pen.widthF(), 7.0);   // width 1 + penExtra
}

TEST(Zoom, OutStopsAfterLevelMinusFour)
{
    DocFixture f;
    setUpPage(f);
    const int p = f.line({150, 150}, {200, 150});
    QSignalSpy spy(&f.doc, &frmDocument::zoomChanged);
    f.doc.ZoomOut();
    // 1 + (-1) is no width: the pen keeps the line's own width.
    EXPECT_DOUBLE_EQ(f.doc.paths[size_t(p)].pen.widthF(), 1.0);
    for (int i = 0; i < 5; ++i)
        f.doc.ZoomOut();

    EXPECT_EQ(texts(spy), (QStringList{"50%", "25%", "12.5%", "6.25%"}));
    EXPECT_EQ(f.doc.zoomLevel, -4);
    EXPECT_FLOAT_EQ(f.doc.zoomFactor, 0.0625f);
    EXPECT_FLOAT_EQ(f.doc.penExtra, -4.0f);
}

TEST(Zoom, FitAtLevelZeroChangesNothing)
{
    DocFixture f;
    setUpPage(f);
    square(f, 110, 110, 40, kRed);
    f.doc.RefreshAndDraw();
    const QRectF page = pageOf(f.doc);
    const BezierPoints curve = f.doc.paths[0].curve;
    QSignalSpy spy(&f.doc, &frmDocument::zoomChanged);
    f.doc.ZoomFit();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(pageOf(f.doc), page);
    EXPECT_EQ(f.doc.paths[0].curve, curve);
}

// The press point stays where it is; everything else moves away from it by
// the level's scale, guides included; fitting brings the page back centred.
TEST(Zoom, ScalesAboutThePressPointAndFitsBack)
{
    DocFixture f;
    setUpPage(f);
    const int r = square(f, 110, 110, 40, kRed);
    f.doc.alignLines = {AlignLine{0, 120, 400, 120, false}};
    f.doc.alignLineCount = 1;
    f.doc.show();
    f.doc.setTool(12);   // the zoom tool zooms in about the point pressed
    QTest::mouseClick(f.doc.surface(), Qt::LeftButton, Qt::NoModifier, {130, 130});
    ASSERT_EQ(f.doc.zoomLevel, 1);

    const double k = std::pow(10.0, 0.3);
    const RegionRecord& region = f.doc.regions[size_t(r)];
    EXPECT_NEAR(region.outline.boundingRect().left(), 130 - 20 * k, 1e-3);
    EXPECT_NEAR(region.outline.boundingRect().width(), 40 * k, 1e-3);
    EXPECT_NEAR(f.doc.paths[size_t(region.edges[0])].start().X, 130 - 20 * k, 1e-3);
    EXPECT_NEAR(f.doc.alignLines[0].y1, 130 - 10 * k, 1e-3);
    EXPECT_NEAR(pageOf(f.doc).width(), 200 * k, 1e-3);
    EXPECT_EQ(f.doc.snapCount, 8);
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 130, 130, kRed));

    f.doc.ZoomIn();
    f.doc.ZoomFit();
    EXPECT_EQ(f.doc.zoomLevel, 0);
    EXPECT_EQ(f.doc.zoomText(), "100%");
    EXPECT_FLOAT_EQ(f.doc.penExtra, 0.0f);
    const QRectF page = pageOf(f.doc);
    EXPECT_NEAR(page.left(), 100, 0.01);
    EXPECT_NEAR(page.top(), 100, 0.01);
    EXPECT_NEAR(page.width(), 200, 0.01);
    EXPECT_DOUBLE_EQ(f.doc.paths[0].pen.widthF(), 1.0);
}

// Pictures and gradients must follow the zoomed outline: a picture by its
// scaled brush transform, a gradient by being rebuilt from its scaled points.
TEST(Zoom, FillsKeepTheirPlaceThroughZoomInAndOut)
{
    DocFixture f;
    setUpPage(f);
    QImage halves(20, 20, QImage::Format_ARGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    const QString file = f.env.home() + "halves.png";
    ASSERT_TRUE(halves.save(file));
    const int picture = square(f, 110, 110, 40, 0);
    f.doc.regions[size_t(picture)].kind = kPictureRegion;
    f.doc.regions[size_t(picture)].imageFile = file;
    const int ramp = square(f, 200, 110, 40, kRed);
    RegionRecord& g = f.doc.regions[size_t(ramp)];
    g.kind = kLinearRegion;
    g.fillColor2 = kBlue;
    g.gradientStart = PointF(200, 130);
    g.gradientEnd = PointF(240, 130);
    f.doc.RefreshAndDraw();

    // Left and right eighths of each region, wherever the zoom has put it.
    auto expectHalves = [&](int step) {
        const QImage& b = f.doc.backBuffer();
        for (int index : {picture, ramp}) {
            const QRectF box = f.doc.regions[size_t(index)].outline.boundingRect();
            const int y = int(box.center().y());
            const int left = int(box.left() + box.width() / 8), right = int(box.right() - box.width() / 8);
            const int tol = index == ramp ? 60 : 24;
            EXPECT_TRUE(pixelIs(b, left, y, kRed, tol)) << "region " << index << ", step " << step;
            EXPECT_TRUE(pixelIs(b, right, y, kBlue, tol)) << "region " << index << ", step " << step;
        }
    };
    f.doc.pressPoint = PointF(130, 130);
    expectHalves(0);
    f.doc.ZoomIn();
    expectHalves(1);
    f.doc.ZoomOut();
    expectHalves(2);
    f.doc.ZoomOut();
    expectHalves(3);
}

TEST(Zoom, WheelStepsOneLevelPerNotch)
{
    DocFixture f;
    setUpPage(f);
    struct Turn {
        int delta;
        int level;
    };
    const Turn turns[] = {{120, 1}, {240, 3}, {-120, 2}, {60, 2}, {60, 3}, {0, 3}, {-360, 0}};
    for (const Turn& t : turns) {
        QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, t.delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.doc.surface(), &e);
        EXPECT_TRUE(e.isAccepted());
        EXPECT_EQ(f.doc.zoomLevel, t.level) << "after a turn of " << t.delta;
    }
}

// Before any press there is no pressed point to zoom about: the wheel zooms
// about the middle of the view, and a small new page stays in sight. After
// a press, the pressed point stays in place.
TEST(Zoom, WheelZoomsAboutTheCentreUntilAPressAndAboutThePressAfter)
{
    DocFixture f;
    f.doc.setBackgroundColor(sysRgb(255, 255, 255));
    f.doc.SettingPlane(16, 16);   // a new 16 x 16 document: (192, 142)-(208, 158)
    f.doc.show();
    const auto turn = [&f](int notches) {
        QWheelEvent e(QPointF(30, 30), f.doc.surface()->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.doc.surface(), &e);
    };
    turn(5);
    ASSERT_EQ(f.doc.zoomLevel, 5);
    const QRectF page = pageOf(f.doc);
    EXPECT_NEAR(page.center().x(), 200, 1.0);
    EXPECT_NEAR(page.center().y(), 150, 1.0);
    EXPECT_GT(page.width(), 400);

    // A click of the selection tool at (100, 80) on the page.
    QTest::mouseClick(f.doc.surface(), Qt::LeftButton, Qt::NoModifier, {100, 80});
    const double u = (100 - page.left()) / page.width(), v = (80 - page.top()) / page.height();
    turn(-2);
    const QRectF after = pageOf(f.doc);
    EXPECT_NEAR(after.left() + u * after.width(), 100, 0.5);
    EXPECT_NEAR(after.top() + v * after.height(), 80, 0.5);
}

TEST(Zoom, ResizingAnEmptyDocumentRecentresThePage)
{
    DocFixture f;
    setUpPage(f);
    resizeWindow(f.doc, QSize(600, 500));
    EXPECT_EQ(pageOf(f.doc), QRectF(200, 200, 200, 100));
    EXPECT_EQ(f.doc.backBuffer().size(), QSize(600, 500));
    EXPECT_EQ(f.doc.surface()->geometry(), QRect(0, 0, 600, 500));
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 210, 210, kWhite));
}

TEST(Zoom, ResizingKeepsTheScaleAndRecentres)
{
    DocFixture f;
    setUpPage(f);
    const int r = square(f, 110, 110, 40, kRed);
    f.doc.pressPoint = PointF(200, 150);
    f.doc.ZoomIn();
    const auto expectRect = [](const QRectF& got, QRectF want) {
        EXPECT_NEAR(got.left(), want.left(), 1e-3);
        EXPECT_NEAR(got.top(), want.top(), 1e-3);
        EXPECT_NEAR(got.width(), want.width(), 1e-3);
        EXPECT_NEAR(got.height(), want.height(), 1e-3);
    };
    // One level in, the 200 x 100 page measures 399.0525 x 199.5262 and the
    // 40-px square 79.8105 across, 19.95 px right of and below the page corner.
    expectRect(pageOf(f.doc), {0.4738, 50.2369, 399.0525, 199.5262});
    expectRect(f.doc.regions[size_t(r)].outline.boundingRect(), {20.4264, 70.1895, 79.8105, 79.8105});
    resizeWindow(f.doc, QSize(700, 500));

    // The same sizes, the page centred in 700 x 500 at whole pixels and the
    // square moved with it.
    expectRect(pageOf(f.doc), {150, 150, 399.0525, 199.5262});
    expectRect(f.doc.regions[size_t(r)].outline.boundingRect(), {169.9526, 169.9526, 79.8105, 79.8105});
    EXPECT_EQ(f.doc.zoomLevel, 1);
    EXPECT_EQ(f.doc.zoomText(), "200%");
}

} // namespace
