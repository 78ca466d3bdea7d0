// Rectangles and ellipses: their outlines point by point, what a drag or a
// click commits, the preview, and a refused shape.
#include "CanvasSupport.h"
#include "controls/UserToolbar.h"
#include "document/Canvas.h"
#include "document/shapesGeometry.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace canvas_test;

namespace {

using Segs = std::vector<BezierPoints>;

::testing::AssertionResult sameSegments(const Segs& got, const Segs& want, float tol = 0.0f)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " segments, expected " << want.size();
    for (size_t s = 0; s < want.size(); ++s)
        for (size_t k = 0; k < 4; ++k)
            if (std::fabs(got[s][k].X - want[s][k].X) > tol || std::fabs(got[s][k].Y - want[s][k].Y) > tol)
                return ::testing::AssertionFailure()
                       << "segment " << s + 1 << " point " << k << " is (" << got[s][k].X << ", "
                       << got[s][k].Y << "), expected (" << want[s][k].X << ", " << want[s][k].Y << ")";
    return ::testing::AssertionSuccess();
}

BezierPoints seg(PointF a, PointF b, PointF c, PointF d)
{
    return {a, b, c, d};
}

BezierPoints dot(PointF p)
{
    return {p, p, p, p};
}

struct RoundedCase {
    const char* name;
    PointF press, pointer;
    qint32 r;
    Segs want;
};

// Each row is the eight-segment outline written out from its rule: arcs and
// sides alternate from the top-left arc, r/2 exact and r\2 rounded down.
const RoundedCase kRounded[] = {
    {"100 x 50, r 10", {10, 20}, {110, 70}, 10,
     {seg({10, 30}, {10, 25}, {15, 20}, {20, 20}), seg({20, 20}, {20, 20}, {100, 20}, {100, 20}),
      seg({100, 20}, {105, 20}, {110, 25}, {110, 30}), seg({110, 30}, {110, 60}, {110, 30}, {110, 60}),
      seg({110, 60}, {110, 65}, {105, 70}, {100, 70}), seg({100, 70}, {100, 70}, {20, 70}, {20, 70}),
      seg({20, 70}, {15, 70}, {10, 65}, {10, 60}), seg({10, 60}, {10, 60}, {10, 30}, {10, 30})}},
    // Dragged up and left; an odd r halves exactly in some places and
    // rounded down in others.
    {"odd r dragged backwards", {110, 70}, {10, 20}, 7,
     {seg({10, 27}, {10, 23.5f}, {13.5f, 20}, {17, 20}), seg({17, 20}, {17, 20}, {103, 20}, {103, 20}),
      seg({103, 20}, {106, 20}, {110, 23}, {110, 27}), seg({110, 27}, {110, 63}, {110, 27}, {110, 63}),
      seg({110, 63}, {110, 66.5f}, {106.5f, 70}, {103, 70}), seg({103, 70}, {103, 70}, {17, 70}, {17, 70}),
      seg({17, 70}, {13.5f, 70}, {10, 66.5f}, {10, 63}), seg({10, 63}, {10, 63}, {10, 27}, {10, 27})}},
    // Smaller than 2r x 2r: a 2r x 2r rounded square whose sides are points.
    {"5 x 2 with r 10 grows to 20 x 20", {50, 50}, {55, 52}, 10,
     {seg({50, 60}, {50, 55}, {55, 50}, {60, 50}), dot({60, 50}), seg({60, 50}, {65, 50}, {70, 55}, {70, 60}),
      dot({70, 60}), seg({70, 60}, {70, 65}, {65, 70}, {60, 70}), dot({60, 70}),
      seg({60, 70}, {55, 70}, {50, 65}, {50, 60}), dot({50, 60})}},
};

class RoundedRectangles : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedRectangles, OutlineFollowsTheRule)
{
    const RoundedCase& c = GetParam();
    EXPECT_TRUE(sameSegments(rectangleSegments(shapeBox(c.press, c.pointer, false), c.r), c.want));
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundedRectangles, ::testing::ValuesIn(kRounded), CaseName());

// Square corners: top, right, bottom, left from the top-left corner, the
// control points on the side near its thirds.
TEST(Shapes, SquareCornersRunClockwiseWithControlsNearTheThirds)
{
    const Segs got = rectangleSegments(shapeBox({110, 70}, {10, 20}, false), 0);
    const PointF corners[] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const PointF p = corners[i], q = corners[i + 1];
        EXPECT_EQ(got[i][0], p) << i;
        EXPECT_EQ(got[i][3], q) << i;
        for (int k : {1, 2}) {
            const double t = k / 3.0;
            const PointF c = got[i][size_t(k)];
            EXPECT_NEAR(c.X, p.X + (q.X - p.X) * t, 1.0) << i << "/" << k;
            EXPECT_NEAR(c.Y, p.Y + (q.Y - p.Y) * t, 1.0) << i << "/" << k;
        }
    }
}

TEST(Shapes, EllipseIsFourArcsFromTheRightmostPointDownwardsFirst)
{
    // Box 0, 0, 100 x 60: centre (50, 30), half axes 50 and 30; the control
    // points sit 0.5523 of a half axis from their axis point.
    const float ka = 50 * 0.5523f, kb = 30 * 0.5523f;
    const Segs want = {
        seg({100, 30}, {100, 30 + kb}, {50 + ka, 60}, {50, 60}),
        seg({50, 60}, {50 - ka, 60}, {0, 30 + kb}, {0, 30}),
        seg({0, 30}, {0, 30 - kb}, {50 - ka, 0}, {50, 0}),
        seg({50, 0}, {50 + ka, 0}, {100, 30 - kb}, {100, 30}),
    };
    EXPECT_TRUE(sameSegments(ellipseSegments(shapeBox({100, 60}, {0, 0}, false)), want, 1e-4f));
}

TEST(Shapes, ShiftMakesASquareOfTheDragLengthCorneredAtThePress)
{
    struct Case { PointF press, pointer; ShapeBox want; };
    const Case cases[] = {
        {{10, 10}, {40, 50}, {10, 10, 50, 50}},
        {{100, 100}, {70, 60}, {100, 100, 50, 50}},   // dragged up and left
    };
    for (const Case& c : cases) {
        const ShapeBox b = shapeBox(c.press, c.pointer, true);
        EXPECT_DOUBLE_EQ(b.x, c.want.x);
        EXPECT_DOUBLE_EQ(b.y, c.want.y);
        EXPECT_DOUBLE_EQ(b.width, c.want.width);
        EXPECT_DOUBLE_EQ(b.height, c.want.height);
    }
}

// ---- committing through the canvas members

void drag(DocFixture& f, int tool, PointF from, PointF to, bool shift = false)
{
    f.doc.toolCode = tool;
    f.doc.pressPoint = from;
    f.doc.pointerPoint = PointF(-999, -999);   // wherever the last hover left it
    f.doc.shapeTrackPress();
    if (!(to == from)) {
        f.doc.pointerPoint = to;
        f.doc.shapeTrackMove(shift);
    }
    f.doc.shapeTrackRelease(shift);
}

struct CommitCase {
    const char* name;
    int tool;
    qint32 r;
    PointF from, to;
    int paths;          // segments kept
    RectF bounds;       // of the region made; unused when paths is 0
};

const CommitCase kCommits[] = {
    {"rectangle", 4, 0, {10, 20}, {110, 70}, 4, {10, 20, 100, 50}},
    {"rounded rectangle", 4, 10, {10, 20}, {110, 70}, 8, {10, 20, 100, 50}},
    {"rounded, smaller than 2r", 4, 10, {50, 50}, {55, 52}, 4, {50, 50, 20, 20}},
    {"click, square corners", 4, 0, {40, 40}, {40, 40}, 0, {}},
    {"click, corner size 5", 4, 5, {40, 40}, {40, 40}, 4, {40, 40, 10, 10}},
    {"ellipse", 5, 0, {10, 20}, {110, 80}, 4, {10, 20, 100, 60}},
    {"ellipse click", 5, 5, {40, 40}, {40, 40}, 0, {}},
    {"flat rectangle", 4, 0, {10, 20}, {110, 20}, 2, {10, 20, 100, 0}},
};

class ShapeCommits : public ::testing::TestWithParam<CommitCase> {};

TEST_P(ShapeCommits, DegenerateSegmentsAreDroppedAndTheRestMakeOneRegion)
{
    const CommitCase& c = GetParam();
    DocFixture f;
    f.ws.layers().setLayerCount(1);
    f.ws.layers().LoadLayers(QStringLiteral("Layer 3"), true, false, false, false, 3, 0);
    f.ws.tool().GetColor(kBlack, kBlack, 0xFF336699u, 1, true);
    f.ws.toolbar().setLineWidthValue(3.0f);
    f.doc.SetRoundValue(c.r);
    f.doc.penExtra = 1.0f;
    drag(f, c.tool, c.from, c.to);

    ASSERT_EQ(f.doc.pathCount, c.paths);
    ASSERT_EQ(f.doc.regionCount, c.paths > 0 ? 1 : 0);
    EXPECT_EQ(f.doc.SeledPaths(), 0);
    EXPECT_EQ(f.doc.SeledRegions(), 0);
    if (c.paths == 0)
        return;
    const RegionRecord& r = f.doc.regions[0];
    EXPECT_EQ(r.layerId, 3);
    EXPECT_EQ(ItemBounds(r.outline), c.bounds);
    // The chain is closed: the region's edges are exactly the new paths.
    std::vector<qint32> slotList(size_t(c.paths));
    std::iota(slotList.begin(), slotList.end(), 0);
    EXPECT_EQ(std::vector<qint32>(r.edges.begin(), r.edges.begin() + r.edgeCount), slotList);
    for (const PathRecord& p : f.doc.paths) {
        EXPECT_FALSE(PointsEqual(p.start(), p.end()));
        EXPECT_TRUE(p.fromPen);
        EXPECT_FALSE(p.selected);
        EXPECT_EQ(p.layerId, 3);
        EXPECT_EQ(p.color, 0xFF336699u);
        EXPECT_FLOAT_EQ(p.width, 3.0f);
        EXPECT_DOUBLE_EQ(p.pen.widthF(), 4.0);   // width + penExtra
    }
    EXPECT_EQ(f.doc.snapCount, 2 * c.paths);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeCommits, ::testing::ValuesIn(kCommits), CaseName());

TEST(Shapes, TransparentLineColourIsMadeOpaqueFirst)
{
    DocFixture f;
    f.ws.tool().GetColor(kBlack, kBlack, 0x00123456u, 1, true);
    drag(f, 4, {10, 10}, {50, 50});
    EXPECT_EQ(f.ws.tool().ColorBorder(), 0xFF123456u);
    ASSERT_GT(f.doc.pathCount, 0);
    EXPECT_EQ(f.doc.paths[0].color, 0xFF123456u);
}

// A segment left selected by an earlier node edit must not be chained into
// the new shape's region.
TEST(Shapes, EarlierSelectedSegmentStaysOutOfTheNewRegion)
{
    DocFixture f;
    const int stray = f.line({50, 50}, {10, 10});   // ends on the new square's corner
    f.select(stray);
    drag(f, 4, {10, 10}, {50, 50});
    ASSERT_EQ(f.doc.regionCount, 1);
    const RegionRecord& r = f.doc.regions[0];
    EXPECT_EQ(r.edgeCount, 4);
    EXPECT_EQ(std::count(r.edges.begin(), r.edges.end(), stray), 0);
    EXPECT_FALSE(f.doc.paths[size_t(stray)].selected);
}

TEST(Shapes, OtherToolsMakeNothing)
{
    DocFixture f;
    drag(f, 0, {10, 10}, {50, 50});
    drag(f, 6, {10, 10}, {50, 50});
    EXPECT_EQ(f.doc.pathCount, 0);
    EXPECT_EQ(f.doc.regionCount, 0);
}

TEST(Shapes, ShapeNeedingMoreSlotsThanRemainIsRefusedWhole)
{
    DocFixture f;
    f.doc.paths.resize(size_t(frmDocument::kSlotCapacity - 3));
    f.doc.pathCount = frmDocument::kSlotCapacity - 3;
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    drag(f, 4, {10, 10}, {50, 50});
    EXPECT_EQ(f.doc.pathCount, frmDocument::kSlotCapacity - 3);
    EXPECT_EQ(f.doc.regionCount, 0);
    ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
    EXPECT_TRUE(f.env.dialogs().messageTexts().front().contains(QStringLiteral("full")));
}

// The preview is drawn over a copy of the back buffer, in view coordinates,
// where the release will put the shape (with Shift too); the release commits
// and redraws.
TEST(Shapes, PreviewShowsWhereTheShapeWillBe)
{
    DocFixture f;
    setUpPage(f);
    f.doc.setScreenSmooth(false);
    f.doc.RefreshAndDraw();
    f.doc.viewOffset = PointF(5, 0);
    f.doc.toolCode = 4;
    f.doc.pressPoint = PointF(200, 150);
    f.doc.shapeTrackPress();
    f.doc.pointerPoint = PointF(170, 110);   // 50 away, up and left
    f.doc.shapeTrackMove(true);
    const QImage& s = f.doc.surface()->picture();
    // A 1-pixel line on whole coordinates covers one of the two pixel rows
    // (or columns) beside it.
    auto lineAt = [&s](int x, int y, bool across) {
        return near(s, x, y, kBlack, 40) || near(s, across ? x - 1 : x, across ? y : y - 1, kBlack, 40);
    };
    EXPECT_TRUE(lineAt(230, 150, false));   // top side of the square below-right of the press
    EXPECT_TRUE(lineAt(255, 175, true));    // its right side
    EXPECT_TRUE(pixelIs(s, 175, 130, kWhite));   // nothing where a square up and left would be
    EXPECT_TRUE(pixelIs(s, 174, 130, kWhite));
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 230, 150, kWhite));
    EXPECT_EQ(f.doc.regionCount, 0);

    f.doc.shapeTrackRelease(true);
    ASSERT_EQ(f.doc.regionCount, 1);
    EXPECT_EQ(ItemBounds(f.doc.regions[0].outline), (RectF{200, 150, 50, 50}));
}

} // namespace
