// The Transfer tool driven by real mouse and key events: a rectangle drawn
// with the rectangle tool, selected, then dragged by its body, a corner, a
// rotation zone and a skew zone; each drag lands where the frame showed and
// one Undo takes it back exactly.
#include "CanvasSupport.h"

#include "app/FrmTool.h"
#include "document/Canvas.h"
#include "app/Workspace.h"
#include "history/ClsUnRedo.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace canvas_test;

namespace {

struct TransferCanvas {
    DocFixture f;
    TransferCanvas()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&f.doc);
        f.doc.show();   // hover moves reach visible widgets only
        f.doc.RefreshAndDraw(true);
        QTest::mouseMove(surface(), {399, 299});
    }
    QWidget* surface() { return f.doc.surface(); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(surface(), from);
        QTest::mousePress(surface(), Qt::LeftButton, mods, from);
        QTest::mouseMove(surface(), (from + to) / 2);
        QTest::mouseMove(surface(), to);
        QTest::mouseRelease(surface(), Qt::LeftButton, mods, to);
    }
    // Draws a 100 x 50 rectangle at (150, 120) with the rectangle tool,
    // selects it with the Selection tool and takes the Transfer tool.
    int rectangleUnderTransfer()
    {
        QTest::keyClick(surface(), Qt::Key_R);
        drag({150, 120}, {250, 170});
        const int region = f.doc.regionCount - 1;
        QTest::keyClick(surface(), Qt::Key_S);
        QTest::mouseMove(surface(), {200, 145});
        QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, {200, 145});
        QTest::keyClick(surface(), Qt::Key_Q);
        return region;
    }
    std::vector<BezierPoints> curves(int region) const
    {
        std::vector<BezierPoints> out;
        const RegionRecord& r = f.doc.regions[size_t(region)];
        for (int e = 0; e < r.edgeCount; ++e)
            out.push_back(f.doc.paths[size_t(r.edges[size_t(e)])].curve);
        return out;
    }
    // Bounds of the edges' points (straight edges: the shape's bounds).
    RectF bounds(int region) const
    {
        float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
        for (const BezierPoints& c : curves(region))
            for (const PointF& p : c) {
                l = std::min(l, p.X);
                t = std::min(t, p.Y);
                r = std::max(r, p.X);
                b = std::max(b, p.Y);
            }
        return RectF{l, t, r - l, b - t};
    }
};

struct DragCase {
    const char* name;
    QPoint from, to;
    RectF expected;
};

const DragCase kDrags[] = {
    {"the body moves", {180, 140}, {190, 150}, {160, 130, 100, 50}},
    {"the bottom-right corner scales, top-left fixed", {250, 170}, {260, 190}, {150, 120, 110, 70}},
    // From 28 to 73 degrees about the centre (200, 145): 45 units, a quarter turn.
    {"the top-right zone turns about the centre", {255, 115}, {218, 85}, {175, 95, 50, 100}},
    {"the lower skew zone shifts the bottom edge", {200, 180}, {220, 180}, {150, 120, 120, 50}},
};

} // namespace

TEST(TransformTool, DragsThroughTheFrameAndOneUndoTakesEachBack)
{
    TransferCanvas c;
    const int region = c.rectangleUnderTransfer();
    ASSERT_EQ(c.f.doc.toolCode, 7);
    ASSERT_EQ(c.f.doc.SeledRegions(), 1);
    const std::vector<BezierPoints> before = c.curves(region);
    ASSERT_EQ(c.bounds(region), (RectF{150, 120, 100, 50}));
    for (const DragCase& d : kDrags) {
        SCOPED_TRACE(d.name);
        c.drag(d.from, d.to);
        const RectF b = c.bounds(region);
        EXPECT_NEAR(b.X, d.expected.X, 1.01);
        EXPECT_NEAR(b.Y, d.expected.Y, 1.01);
        EXPECT_NEAR(b.Width, d.expected.Width, 1.01);
        EXPECT_NEAR(b.Height, d.expected.Height, 1.01);
        c.f.doc.SetUndo();
        EXPECT_EQ(c.curves(region), before);
        EXPECT_EQ(c.f.doc.toolCode, 7);
    }
}

TEST(TransformTool, CentreMoveAndStillClicksRecordNothing)
{
    TransferCanvas c;
    const int region = c.rectangleUnderTransfer();
    const std::vector<BezierPoints> before = c.curves(region);
    const qint32 step = c.f.doc.history().Pointer();
    c.drag({200, 145}, {150, 120});     // the centre onto the top-left corner
    QTest::mouseClick(c.surface(), Qt::LeftButton, Qt::NoModifier, {250, 170});
    EXPECT_EQ(c.f.doc.history().Pointer(), step);
    EXPECT_EQ(c.curves(region), before);
    // A turn now keeps the new centre in place: the top-left corner.
    c.drag({255, 115}, {250, 140});
    bool cornerKept = false;
    for (const BezierPoints& curve : c.curves(region))
        for (PointF p : curve)
            cornerKept = cornerKept || (std::abs(p.X - 150) < 1 && std::abs(p.Y - 120) < 1);
    EXPECT_TRUE(cornerKept);
    EXPECT_NE(c.curves(region), before);
}

// A drag that leaves the window far behind still lands as finite geometry,
// and one Undo takes it back.
TEST(TransformTool, ADragFarOutsideTheWindowStaysFiniteAndUndoes)
{
    TransferCanvas c;
    const int region = c.rectangleUnderTransfer();
    const std::vector<BezierPoints> before = c.curves(region);
    c.drag({250, 170}, {30000, -20000});
    const std::vector<BezierPoints> after = c.curves(region);
    EXPECT_NE(after, before);
    for (const BezierPoints& curve : after)
        for (PointF p : curve)
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    c.f.doc.SetUndo();
    EXPECT_EQ(c.curves(region), before);
}

// A moved centre belongs to the shapes it was placed on: a flip from the
// menu puts it back in the middle of the new frame, while the tool's own
// commit carries it along.
TEST(TransformTool, AnEditOtherThanTheToolsOwnPutsTheCentreBackInTheMiddle)
{
    TransferCanvas c;
    c.rectangleUnderTransfer();
    ClsTrans& t = c.f.doc.transController();
    c.drag({200, 145}, {175, 135});   // the centre moved, clear of every snap point
    c.drag({220, 160}, {230, 170});   // the body moved: the centre with it
    EXPECT_NEAR(t.centre().X, 185, 1.01);
    EXPECT_NEAR(t.centre().Y, 145, 1.01);
    c.f.doc.setPathFlips(0);
    const RectF b = t.bounds();
    EXPECT_NEAR(t.centre().X, b.X + b.Width / 2, 0.01);
    EXPECT_NEAR(t.centre().Y, b.Y + b.Height / 2, 0.01);
}

TEST(TransformTool, APressOffTheFrameGoesBackToSelection)
{
    TransferCanvas c;
    c.rectangleUnderTransfer();
    c.drag({120, 190}, {130, 195});
    EXPECT_EQ(c.f.doc.toolCode, 0);
    EXPECT_EQ(c.f.ws.tool().pressedButton(), 0);
}
