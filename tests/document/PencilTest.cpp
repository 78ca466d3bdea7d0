// The Pencil tool driven by real mouse events on the canvas: the preview
// while the button is held, the paths and the region a stroke makes, one
// undo step for all of it, a closed loop, a click, a locked layer and a full
// document.
#include "CanvasSupport.h"

#include "app/FrmTool.h"
#include "controls/UserToolbar.h"
#include "document/Canvas.h"
#include "geometry/ModGeometry.h"
#include "history/ClsUnRedo.h"
#include "tools/ClsPencil.h"

#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace canvas_test;

namespace {

constexpr Argb kLine = 0x40336699u;   // a translucent line colour the stroke replaces

struct PencilCanvas {
    DocFixture f;
    PencilCanvas()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&f.doc);
        f.ws.tool().GetColor(kBlack, kBlack, kLine, 1, true);
        f.ws.toolbar().setLineWidthValue(3.0f);
        f.ws.toolbar().setLineStyle(3);   // "Dot": pen code 2
        f.doc.setScreenSmooth(false);
        f.doc.show();
        f.doc.RefreshAndDraw();   // the first recorded state
        QTest::mouseMove(surface(), {399, 299});
        QTest::keyClick(&f.doc, Qt::Key_P);   // the Pencil's hot key
    }
    QWidget* surface() { return f.doc.surface(); }
    frmDocument& doc() { return f.doc; }
    qint32 historyPointer() { return f.doc.history().Pointer(); }
    void press(QPoint p)
    {
        QTest::mouseMove(surface(), p);
        QTest::mousePress(surface(), Qt::LeftButton, Qt::NoModifier, p);
    }
    void release(QPoint p) { QTest::mouseRelease(surface(), Qt::LeftButton, Qt::NoModifier, p); }
    // A stroke through the points, the pointer moving one pixel at a time.
    void stroke(const std::vector<QPoint>& points)
    {
        press(points.front());
        QPoint at = points.front();
        for (size_t i = 1; i < points.size(); ++i)
            while (at != points[i]) {
                at += QPoint((points[i].x() > at.x()) - (points[i].x() < at.x()),
                             (points[i].y() > at.y()) - (points[i].y() < at.y()));
                QTest::mouseMove(surface(), at);
            }
        release(points.back());
    }
};

// Every stroke path: from the pen, opaque black, width and style from the bar.
void expectStrokePaths(const frmDocument& doc, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const PathRecord& p = doc.paths[size_t(i)];
        EXPECT_TRUE(p.fromPen) << i;
        EXPECT_EQ(p.color, kBlack) << i;
        EXPECT_FLOAT_EQ(p.width, 3.0f) << i;
        EXPECT_EQ(p.dashStyle, 2) << i;
        EXPECT_FALSE(p.selected) << i;
        EXPECT_FALSE(PointsEqual(p.start(), p.end())) << i;
    }
}

} // namespace

// A drag from (100, 150) to (300, 150) one pixel at a time keeps the press
// and every 6th position: 34 of them, 100 to 298. The flattened line is
// those 34 points: one segment (V0, V6, V12, V18), a straight one V18 to
// V33, and the invisible segment closing the open stroke.
TEST(Pencil, HorizontalDragBecomesOneCurvedAndOneStraightSegmentUndoneInOneStep)
{
    PencilCanvas c;
    ASSERT_EQ(c.doc().toolCode, 6);
    const qint32 before = c.historyPointer();
    c.press({100, 150});
    for (int x = 101; x <= 300; ++x) {
        QTest::mouseMove(c.surface(), {x, 150});
        if (x == 250) {
            // The preview: the curve on the surface, nothing in the document.
            ASSERT_EQ(c.doc().pencil().keptCount(), 26);
            EXPECT_EQ(c.doc().pathCount, 0);
            EXPECT_EQ(c.doc().regionCount, 0);
            const QImage& s = c.doc().surface()->picture();
            EXPECT_TRUE(near(s, 200, 150, kBlack, 40) || near(s, 200, 149, kBlack, 40));
            EXPECT_TRUE(pixelIs(c.doc().backBuffer(), 200, 150, kWhite));
            EXPECT_TRUE(pixelIs(s, 270, 150, kWhite));   // not kept yet
        }
    }
    EXPECT_EQ(c.doc().pencil().keptCount(), 34);
    EXPECT_EQ(c.doc().pencil().keptPoints().back(), PointF(298, 150));
    c.release({300, 150});

    EXPECT_EQ(c.f.ws.tool().ColorBorder(), kBlack);
    ASSERT_EQ(c.doc().pathCount, 3);
    ASSERT_EQ(c.doc().regionCount, 1);
    EXPECT_EQ(c.doc().pencil().Count(), 2);
    expectStrokePaths(c.doc(), 0, 2);
    const BezierPoints& curved = c.doc().paths[0].curve;
    EXPECT_EQ(curved, (BezierPoints{PointF(100, 150), PointF(136, 150), PointF(172, 150), PointF(208, 150)}));
    const BezierPoints& straight = c.doc().paths[1].curve;
    EXPECT_EQ(straight[0], PointF(208, 150));
    EXPECT_EQ(straight[3], PointF(298, 150));
    const PathRecord& closing = c.doc().paths[2];
    EXPECT_EQ(alphaOf(closing.color), kInvisibleAlpha);
    EXPECT_EQ(closing.curve[0], PointF(298, 150));
    EXPECT_EQ(closing.curve[3], PointF(100, 150));
    const RegionRecord& r = c.doc().regions[0];
    EXPECT_EQ(r.edgeCount, 3);
    EXPECT_EQ(c.doc().SeledPaths(), 0);
    EXPECT_EQ(c.doc().SeledRegions(), 0);
    EXPECT_EQ(c.historyPointer(), before + 1);

    c.doc().SetUndo();
    EXPECT_EQ(c.doc().pathCount, 0);
    EXPECT_EQ(c.doc().regionCount, 0);
}

// A loop ending within the 20 x 20 box around its start closes exactly on
// its first point: no invisible segment, and the inside stays unfilled.
TEST(Pencil, LoopEndingNearItsStartClosesExactlyWithoutAnInvisibleSegment)
{
    PencilCanvas c;
    c.stroke({{120, 120}, {220, 120}, {220, 180}, {120, 180}, {120, 122}});
    ASSERT_GT(c.doc().pathCount, 2);
    ASSERT_EQ(c.doc().regionCount, 1);
    expectStrokePaths(c.doc(), 0, c.doc().pathCount);
    const int last = c.doc().pathCount - 1;
    EXPECT_EQ(c.doc().paths[size_t(last)].curve[3], PointF(120, 120));
    EXPECT_EQ(c.doc().regions[0].edgeCount, c.doc().pathCount);
    for (int i = 1; i <= last; ++i)
        EXPECT_EQ(c.doc().paths[size_t(i)].curve[0], c.doc().paths[size_t(i - 1)].curve[3]) << i;
    // The border is drawn (dotted, so somewhere along the top), the inside
    // is not filled.
    const QImage& b = c.doc().backBuffer();
    EXPECT_TRUE(pixelIs(b, 170, 150, kWhite));
    int black = 0;
    for (int x = 150; x <= 190; ++x)
        for (int y = 117; y <= 123; ++y)
            black += near(b, x, y, kBlack, 60) ? 1 : 0;
    EXPECT_GT(black, 10);
}

// A click, and a stroke too short to leave a segment, make nothing: no
// path, no region, no history step.
TEST(Pencil, ClickOrTinyStrokeMakesNothing)
{
    PencilCanvas c;
    const qint32 before = c.historyPointer();
    c.press({150, 150});
    c.release({150, 150});
    c.stroke({{150, 150}, {154, 153}});          // no move kept
    c.stroke({{150, 150}, {160, 150}, {152, 152}});   // ends in the box: V0 to V0
    EXPECT_EQ(c.doc().pathCount, 0);
    EXPECT_EQ(c.doc().regionCount, 0);
    EXPECT_EQ(c.historyPointer(), before);
    EXPECT_TRUE(pixelIs(c.doc().surface()->picture(), 155, 150, kWhite));   // the preview is gone
}

// A stroke on a hidden or locked layer is never started.
TEST(Pencil, LockedOrHiddenLayerTakesNoStroke)
{
    for (const bool hidden : {false, true}) {
        PencilCanvas c;
        auto& panel = c.f.ws.layers();
        panel.setLayerCount(1);
        panel.LoadLayers(QStringLiteral("Layer 1"), true, hidden, !hidden, false, 1, 0);
        c.stroke({{120, 120}, {220, 120}});
        EXPECT_FALSE(c.doc().pencil().isDrawing());
        EXPECT_EQ(c.doc().pathCount, 0) << hidden;
        EXPECT_EQ(c.doc().regionCount, 0) << hidden;
    }
}

// A stroke needing more path slots than remain is refused whole, with the
// document-full message.
TEST(Pencil, StrokeNeedingMoreSlotsThanRemainIsRefusedWhole)
{
    PencilCanvas c;
    const int start = frmDocument::kSlotCapacity - 2;   // room for 2 paths: not for 3
    c.doc().paths.resize(size_t(start));
    c.doc().pathCount = start;
    const qint32 before = c.historyPointer();
    c.f.env.dialogs().answerMessage(MsgAnswer::Ok);
    c.stroke({{100, 150}, {300, 150}});
    EXPECT_EQ(c.doc().pathCount, start);
    EXPECT_EQ(c.doc().regionCount, 0);
    EXPECT_EQ(c.doc().SeledPaths(), 0);
    EXPECT_EQ(c.historyPointer(), before);
    ASSERT_EQ(c.f.env.dialogs().messages().size(), 1u);
    EXPECT_TRUE(c.f.env.dialogs().messageTexts().front().contains(QStringLiteral("full")));
}

// Leaving the tool during a stroke drops it; the next tool's release does
// not see it.
TEST(Pencil, ChangingToolDuringAStrokeDropsIt)
{
    PencilCanvas c;
    c.press({100, 150});
    for (int x = 101; x <= 160; ++x)
        QTest::mouseMove(c.surface(), {x, 150});
    c.doc().setTool(0);
    c.release({160, 150});
    c.doc().setTool(6);
    EXPECT_FALSE(c.doc().pencil().isDrawing());
    EXPECT_EQ(c.doc().pathCount, 0);
}

// A wheel zoom during a stroke (about the press point) takes the kept
// positions along, so the stroke stays where it was drawn on the page.
TEST(Pencil, StrokeFollowsAWheelZoomDuringTheDrag)
{
    PencilCanvas c;
    c.press({150, 150});
    for (int x = 151; x <= 170; ++x)
        QTest::mouseMove(c.surface(), {x, 150});
    ASSERT_EQ(c.doc().pencil().keptCount(), 4);   // 150, 156, 162, 168
    QWheelEvent wheel(QPointF(160, 150), c.surface()->mapToGlobal(QPointF(160, 150)), QPoint(), QPoint(0, 120),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(c.surface(), &wheel);
    ASSERT_EQ(c.doc().zoomLevel, 1);
    const double step = std::pow(10.0, 0.3);   // one zoom step in
    const std::span<const PointF> kept = c.doc().pencil().keptPoints();
    EXPECT_EQ(kept[0], PointF(150, 150));
    EXPECT_NEAR(kept[3].X, 150 + 18 * step, 0.01);
    EXPECT_FLOAT_EQ(kept[3].Y, 150);
    c.release({170, 150});
    ASSERT_EQ(c.doc().pathCount, 2);   // V0 to V3, and the closing one
    EXPECT_EQ(c.doc().paths[0].curve[0], PointF(150, 150));
    EXPECT_NEAR(c.doc().paths[0].curve[3].X, 150 + 18 * step, 0.01);
}
