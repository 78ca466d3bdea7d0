// The document's state: tombstones, selection-dependent properties, snap
// points, the page and the zoom matrices.
#include "controls/UserToolbar.h"
#include "support/DocFixture.h"
#include "support/SquareRegion.h"

#include <QColor>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A deleted region is a tombstone: its slot stays counted and reads as deleted, and its index is
// not given out again, so indexes held for other regions stay valid.
TEST(DocumentState, DeletingARegionKeepsItsSlot)
{
    DocFixture f;
    const int a = squareRegion(f.doc, 0, 0, 10);
    const int b = squareRegion(f.doc, 20, 0, 10);
    f.doc.appendSeledRegion(a);
    f.doc.regions[size_t(a)].brush = QBrush(Qt::red);

    // Deletion must also drop the selection flag set by appendSeledRegion above and empty the
    // outline and brush, as the checks below require.
    f.doc.DeleteRegionSlot(a);

    EXPECT_EQ(f.doc.regionCount, 2);
    EXPECT_TRUE(f.doc.isDeleteRegion(a));
    EXPECT_FALSE(f.doc.isDeleteRegion(b));
    const RegionRecord& r = f.doc.regions[size_t(a)];
    EXPECT_FALSE(r.selected);
    EXPECT_TRUE(r.outline.isEmpty());
    EXPECT_EQ(r.brush.style(), Qt::NoBrush);
    // Its slot is not taken again: the next region goes above it.
    EXPECT_EQ(squareRegion(f.doc, 40, 0, 10), 2);
}

TEST(DocumentState, IndexQueriesOutsideTheSlotsInUseAreFalse)
{
    DocFixture f;
    const int r = squareRegion(f.doc, 0, 0, 10);
    f.doc.regions[size_t(r)].hidden = true;
    f.doc.paths[0].hidden = true;
    f.doc.DeletePathSlot(1);
    EXPECT_TRUE(f.doc.isHideRegion(r));
    EXPECT_TRUE(f.doc.isHidePath(0));
    EXPECT_TRUE(f.doc.isDeletePath(1));
    // Each index is -1 or at least regionCount, so none names a region in use; the queries answer
    // false or -1, and the count checked after the loop shows DeleteRegionSlot neither grew nor
    // shrank the list.
    for (int i : {-1, f.doc.regionCount, 10001, 1 << 30}) {
        EXPECT_FALSE(f.doc.isHideRegion(i));
        EXPECT_FALSE(f.doc.isDeleteRegion(i));
        EXPECT_EQ(f.doc.PathWithinRegion(0, i), -1);
        f.doc.DeleteRegionSlot(i);
        f.doc.SetPathAlpha(i + f.doc.pathCount, 9);
    }
    // The same bounds for paths: -1 and pathCount lie just outside the slots in use.
    for (int i : {-1, f.doc.pathCount}) {
        EXPECT_FALSE(f.doc.isHidePath(i));
        EXPECT_FALSE(f.doc.isDeletePath(i));
        f.doc.DeletePathSlot(i);
    }
    EXPECT_EQ(f.doc.regionCount, 1);
}

TEST(DocumentState, SelectionPropertiesFollowTheLastSelectedRegion)
{
    DocFixture f;
    EXPECT_FALSE(f.doc.GetHideBorder());
    EXPECT_FALSE(f.doc.isTextRegion());
    EXPECT_FALSE(f.doc.isImageRegion());

    const int image = squareRegion(f.doc, 0, 0, 10);
    const int text = squareRegion(f.doc, 20, 0, 10);
    const int plain = squareRegion(f.doc, 40, 0, 10);
    f.doc.regions[size_t(image)].kind = kImageRegion;
    f.doc.regions[size_t(image)].hideBorder = true;
    f.doc.regions[size_t(text)].kind = kTextRegion;

    f.doc.appendSeledRegion(image);
    f.doc.appendSeledRegion(text);
    // Only the text region, selected last, decides the border flag, so the image's hideBorder is
    // not seen here; isImageRegion instead looks at every selected region.
    EXPECT_FALSE(f.doc.GetHideBorder());
    EXPECT_TRUE(f.doc.isTextRegion());
    EXPECT_TRUE(f.doc.isImageRegion());   // any selected region

    f.doc.appendSeledRegion(plain);
    // Selecting the image again is kept as a second entry: it becomes the last selected, turning
    // the border flag on and the text flag off, and the count reaches four for three regions.
    f.doc.appendSeledRegion(image);
    EXPECT_TRUE(f.doc.GetHideBorder());
    EXPECT_FALSE(f.doc.isTextRegion());
    EXPECT_EQ(f.doc.SeledRegions(), 4);
    EXPECT_EQ(f.doc.GetSeledRegionsCount(), 4);
}

TEST(DocumentState, PathsKnowTheirRegionAndTheirAlpha)
{
    DocFixture f;
    const int r = squareRegion(f.doc, 0, 0, 10);
    const int loose = f.line({50, 50}, {60, 50});
    // Slot 2 belongs to the square, so the answer is that region's own index; the loose line gives
    // -1.
    EXPECT_EQ(f.doc.PathWithinRegion(2, r), r);
    EXPECT_EQ(f.doc.PathWithinRegion(loose, r), -1);

    f.doc.paths[size_t(loose)].color = 0xFF123456u;
    // Only the top byte changes: 0xFF123456 with alpha 0x40 becomes 0x40123456, in both the record
    // and its QPen.
    f.doc.SetPathAlpha(loose, 0x40);
    EXPECT_EQ(f.doc.paths[size_t(loose)].color, 0x40123456u);
    EXPECT_EQ(f.doc.paths[size_t(loose)].pen.color().rgba(), 0x40123456u);
}

TEST(DocumentState, SegmentPenComesFromPaletteAndOptionsBar)
{
    DocFixture f;
    f.ws.tool().GetColor(0xFF000001u, 0xFF000002u, 0x80FF8000u, 1, true);
    f.ws.toolbar().setLineWidthValue(3.0f);
    f.ws.toolbar().setLineStyle(3);   // the "Dot" button
    PathRecord p;
    // The third colour passed to GetColor becomes the segment colour; the pen width is the
    // toolbar's 3 plus the 2.0 given here, so 5.0, while the record keeps 3.
    f.doc.BuildSegmentPen(p, 2.0f);
    EXPECT_EQ(p.color, 0x80FF8000u);
    EXPECT_FLOAT_EQ(p.width, 3.0f);
    EXPECT_EQ(p.dashStyle, kDot);
    EXPECT_DOUBLE_EQ(p.pen.widthF(), 5.0);
    EXPECT_EQ(p.pen.style(), Qt::DotLine);
    EXPECT_EQ(p.pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(p.pen.color().rgba(), 0x80FF8000u);
}

TEST(DocumentState, SnapPointsAreTheEndsOfVisiblePathsInSlotOrder)
{
    DocFixture f;
    f.line({1, 2}, {3, 4});
    f.line({5, 6}, {7, 8});
    f.line({9, 9}, {9, 9});
    f.doc.paths[0].layerId = 4;
    f.doc.paths[1].hidden = true;
    f.doc.paths[2].layerId = 7;
    f.doc.DeletePathSlot(2);
    f.line({0, 1}, {2, 3});

    // Two points per visible path in slot order: path 0's ends with layer 4, then path 3's with
    // layer 0; hidden path 1 and deleted path 2 give none.
    f.doc.RebuildSnapPoints();

    ASSERT_EQ(f.doc.snapCount, 4);
    const std::vector<std::tuple<float, float, int>> want{{1, 2, 4}, {3, 4, 4}, {0, 1, 0}, {2, 3, 0}};
    for (int i = 0; i < 4; ++i) {
        const SnapPoint& s = f.doc.snapPoints[size_t(i)];
        EXPECT_EQ(std::make_tuple(s.X, s.Y, int(s.layerId)), want[size_t(i)]) << i;
    }
}

// The page is centred by whole-number halves (truncated toward zero); the
// work area turns grey without the history entry its property records.
TEST(DocumentState, SettingPlaneCentresThePage)
{
    struct Case { int surfaceW, surfaceH, w, h; EdgesF page; };
    // Second case: (401 - 100) / 2 gives 150 and (300 - 51) / 2 gives 124, so the bottom is 124 +
    // 51 = 175; third case: (400 - 505) / 2 truncates to -52, not -53, and the right edge is -52 +
    // 505 = 453.
    for (const Case c : {Case{400, 300, 100, 50, {150, 125, 250, 175}},
                         Case{401, 300, 100, 51, {150, 124, 250, 175}},
                         Case{400, 300, 505, 300, {-52, 0, 453, 300}}}) {
        DocFixture f;
        f.doc.resize(c.surfaceW, c.surfaceH);
        f.doc.setWorkRegionColor(sysRgb(1, 2, 3));
        f.doc.viewOffset = PointF(7, 7);
        f.doc.SettingPlane(c.w, c.h);
        EXPECT_EQ(f.doc.pageWidth, c.w);
        EXPECT_EQ(f.doc.pageHeight, c.h);
        EXPECT_EQ(f.doc.pageRect.left, c.page.left);
        EXPECT_EQ(f.doc.pageRect.top, c.page.top);
        EXPECT_EQ(f.doc.pageRect.right, c.page.right);
        EXPECT_EQ(f.doc.pageRect.bottom, c.page.bottom);
        EXPECT_EQ(f.doc.viewOffset, PointF(0, 0));
        EXPECT_EQ(f.doc.viewSize.width, float(c.surfaceW));
        // Whatever work-area colour was set before, SettingPlane leaves grey 171 in both its ARGB
        // and system forms.
        EXPECT_EQ(f.doc.workRegionArgb(), 0xFFABABABu);
        EXPECT_EQ(f.doc.WorkRegionColor(), sysRgb(171, 171, 171));
    }
}

// The page colour the last session ended with; a new settings file has none
// and gives a white page (black outlines on a black page were unreadable),
// while a stored black stays black.
TEST(DocumentState, BackgroundColourStartsFromTheSettings)
{
    struct Case { std::optional<SysRgb> stored; SysRgb page; };
    for (const Case c : {Case{std::nullopt, sysRgb(255, 255, 255)}, Case{sysRgb(0, 0, 0), sysRgb(0, 0, 0)},
                         Case{sysRgb(10, 20, 30), sysRgb(10, 20, 30)}}) {
        TestEnv env;
        // Only the stored cases write the key, so the first case reads a settings file without it.
        if (c.stored)
            env.ws().settings().writeLong(QStringLiteral("BackgroundColor"), qint32(*c.stored));
        frmDocument doc(env.ws());
        doc.resize(100, 80);
        doc.SettingPlane(40, 20);
        EXPECT_EQ(doc.BackgroundColor(), c.page);
        // Point (50, 40) lies inside the 40 x 20 page centred on the 100 x 80 surface, so this
        // reads the drawn page colour; the alpha byte is masked off on both sides.
        EXPECT_EQ(doc.backBuffer().pixel(50, 40) & 0xFFFFFFu, QColor(sysToQColor(c.page)).rgb() & 0xFFFFFFu);
    }
}

// SetFitTrans takes a zoomed, scrolled page back to zoom level 0, centred.
TEST(DocumentState, FitTransformBringsThePageBackToLevelZero)
{
    DocFixture f;
    f.doc.SettingPlane(100, 50);   // page (150, 125)-(250, 175) on 400 x 300
    QTransform fit;
    f.doc.SetFitTrans(fit);
    // At level 0 with no scroll the page already stands where fitting would put it.
    EXPECT_TRUE(fit.isIdentity());

    // One level in: the page about twice the size, scrolled by (30, -10).
    QTransform in;
    f.doc.ScaleMatrix(30, in);
    EXPECT_NEAR(in.m11(), 1.995, 0.001);
    const QRectF zoomed = in.mapRect(QRectF(150, 125, 100, 50));
    f.doc.pageRect = EdgesF{float(zoomed.left()), float(zoomed.top()), float(zoomed.right()), float(zoomed.bottom())};
    f.doc.zoomLevel = 1;
    f.doc.viewOffset = PointF(30, -10);
    f.doc.SetFitTrans(fit);
    const QRectF back = fit.mapRect(zoomed);
    EXPECT_NEAR(back.width(), 100, 0.01);
    // Back at width 100, the page is shifted by the negated view offset, 150 - 30 and 125 + 10;
    // the tolerance of about half a unit allows for whole-number centring.
    EXPECT_NEAR(back.left(), 150 - 30, 0.51);
    EXPECT_NEAR(back.top(), 125 + 10, 0.51);
}

} // namespace
