// The window shows its surface: a child filling the window, with the tool's
// cursor, painting the picture the document drew into it.
#include "CanvasSupport.h"

#include "document/Canvas.h"

#include <QPixmap>
#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

// Draws a solid red square, a red-to-blue ramp from x 185 to 245, and a selected green square with
// alignment lines on. It then checks the window's grab against the surface's own picture at seven
// points.
TEST(Canvas, WindowShowsTheDrawnSurface)
{
    DocFixture f;
    setUpPage(f);
    const int solid = square(f, 115, 115, 50, kRed);
    const int ramp = square(f, 185, 115, 60, kRed);
    RegionRecord& g = f.doc.regions[size_t(ramp)];
    g.kind = kLinearRegion;
    g.fillColor2 = kBlue;
    g.gradientStart = PointF(185, 145);
    g.gradientEnd = PointF(245, 145);
    const int framed = square(f, 255, 140, 35, kGreen);
    f.doc.appendSeledRegion(framed);
    f.doc.setAlignVisible(true);
    f.doc.pointerPoint = PointF(0, 180);
    f.doc.AlignLinesSet(false);
    f.doc.RefreshAndDraw();
    (void)solid;

    // Converted to ARGB32 so pixels compare in the picture's format. Setting QC_SAVE_GRABS saves
    // the grab for inspection.
    const QImage shown = f.doc.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!qEnvironmentVariableIsEmpty("QC_SAVE_GRABS"))
        shown.save(qEnvironmentVariable("QC_SAVE_GRABS") + "/document.png");
    ASSERT_EQ(shown.size(), QSize(400, 300));
    // The surface covers the whole window, so window and picture coordinates are the same.
    EXPECT_EQ(f.doc.surface()->geometry(), f.doc.rect());
    EXPECT_EQ(f.doc.surface()->cursor().shape(), Qt::BitmapCursor);
    const QImage& picture = f.doc.surface()->picture();
    for (QPoint p : {QPoint(20, 20), QPoint(140, 140), QPoint(190, 145), QPoint(240, 145),
                     QPoint(270, 150), QPoint(200, 180), QPoint(254, 160)})
        EXPECT_TRUE(pixelIs(shown, p.x(), p.y(), picture.pixel(p), 2)) << p.x() << ", " << p.y();
}

} // namespace
