// Guide lines: set at the pointer, picked within a 5-pixel pen's reach,
// removed only when one is under the pointer, dragged, and drawn on the
// surface alone (never into the back buffer).
#include "CanvasSupport.h"

#include "document/Canvas.h"

#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

// Exercises the document's guide lines through its public fields and calls. setGuides places a
// vertical guide at x 150 and a horizontal one at y 140 by moving pointerPoint before each
// AlignLinesSet. The tests then probe hit testing, removal, drawing and dragging on that pair.
// Each test builds a fresh DocFixture and calls setUpPage first, so no guide carries over from one
// test to the next. kGuide is the colour expected wherever a guide is drawn, compared with a
// tolerance of 4.
const Argb kGuide = argbFromBytes(255, 0, 177, 177);

void setGuides(DocFixture& f)
{
    // Visibility is switched on first, because the removal test shows that hidden guides cannot be
    // picked.
    f.doc.setAlignVisible(true);
    f.doc.pointerPoint = PointF(150, 120);
    // true sets a vertical guide through the pointer's x and false sets a horizontal one through
    // its y, as the assertions below check.
    f.doc.AlignLinesSet(true);
    f.doc.pointerPoint = PointF(200, 140);
    f.doc.AlignLinesSet(false);
}

TEST(Guides, SetThroughThePointerAndPickedWithinReach)
{
    DocFixture f;
    setUpPage(f);
    setGuides(f);
    ASSERT_EQ(f.doc.alignLineCount, 2);
    EXPECT_TRUE(f.doc.alignLines[0].vertical);
    EXPECT_EQ(f.doc.alignLines[0].x1, 150);
    EXPECT_EQ(f.doc.alignLines[0].x2, 150);
    EXPECT_EQ(f.doc.alignLines[0].y1, 0);
    EXPECT_FALSE(f.doc.alignLines[1].vertical);
    EXPECT_EQ(f.doc.alignLines[1].x1, 0);
    EXPECT_EQ(f.doc.alignLines[1].y1, 140);
    EXPECT_EQ(f.doc.alignLines[1].y2, 140);

    struct Probe {
        PointF at;
        int guide;
    };
    // Reach is 2.5 pixels either side of a guide. x 152.5 and 147.5 still pick the vertical guide
    // at 150 while 153 gives -1, and y 142.5 picks the horizontal guide at 140 while 143 misses.
    // (151, 141) is within reach of both.
    const Probe probes[] = {
        {{152.5f, 10}, 0}, {{147.5f, 290}, 0}, {{153, 10}, -1},
        {{10, 138}, 1},    {{390, 142.5f}, 1}, {{10, 143}, -1},
        {{151, 141}, 0},   // on both: the first guide wins
    };
    for (const Probe& p : probes) {
        f.doc.pointerPoint = p.at;
        EXPECT_EQ(f.doc.GuideHitTest(), p.guide) << p.at.X << ", " << p.at.Y;
    }
}

TEST(Guides, RemoveTakesOnlyTheGuideUnderThePointer)
{
    DocFixture f;
    setUpPage(f);
    setGuides(f);
    // At (300, 60) no guide is within reach, so nothing is selected and the kill that follows must
    // leave both guides.
    f.doc.pointerPoint = PointF(300, 60);
    f.doc.selectGuideUnderPointer();
    EXPECT_EQ(f.doc.AlignLineSelect(), -1);
    f.doc.AlignLinesKill();
    EXPECT_EQ(f.doc.alignLineCount, 2);

    f.doc.pointerPoint = PointF(151, 60);
    f.doc.selectGuideUnderPointer();
    EXPECT_EQ(f.doc.AlignLineSelect(), 0);
    f.doc.AlignLinesKill();
    ASSERT_EQ(f.doc.alignLineCount, 1);
    EXPECT_FALSE(f.doc.alignLines[0].vertical);   // the later guide closed the gap
    // A removal also clears the selection back to -1.
    EXPECT_EQ(f.doc.AlignLineSelect(), -1);

    // Hidden guides cannot be picked.
    f.doc.setAlignVisible(false);
    f.doc.pointerPoint = PointF(10, 140);
    f.doc.selectGuideUnderPointer();
    EXPECT_EQ(f.doc.AlignLineSelect(), -1);
}

TEST(Guides, DrawnOnTheSurfaceOnly)
{
    DocFixture f;
    setUpPage(f);
    setGuides(f);
    // With the view scrolled by 10, the vertical guide at 150 appears at surface x 160, while the
    // back buffer keeps the work grey there.
    f.doc.viewOffset = PointF(10, 0);
    f.doc.RefreshAndDraw(true);
    const QImage& s = f.doc.surface()->picture();
    EXPECT_TRUE(pixelIs(s, 160, 20, kGuide, 4));      // across the whole height, scroll included
    EXPECT_TRUE(pixelIs(s, 160, 280, kGuide, 4));
    EXPECT_TRUE(pixelIs(s, 5, 140, kGuide, 4));
    EXPECT_TRUE(pixelIs(f.doc.backBuffer(), 160, 20, kWorkGrey));

    f.doc.setAlignVisible(false);
    // After hiding, a refresh alone must repaint the surface without guides.
    f.doc.AlignLinesRefresh();
    EXPECT_TRUE(pixelIs(f.doc.surface()->picture(), 160, 20, kWorkGrey));
}

TEST(Guides, DragMovesTheGuideFromWhereItWas)
{
    DocFixture f;
    setUpPage(f);
    setGuides(f);
    // The drag offset is pointer minus press. 171 - 151 = 20 moves the vertical guide from 150 to
    // 170, and 90 - 60 = 30 moves the horizontal guide from 140 to 170. guideDrag holds the guide
    // as it was at the press.
    f.doc.pressPoint = PointF(151, 60);
    f.doc.guideDrag = f.doc.alignLines[0];
    f.doc.pointerPoint = PointF(171, 90);
    f.doc.AlignLinesModify(0);
    EXPECT_EQ(f.doc.alignLines[0].x1, 170);
    EXPECT_EQ(f.doc.alignLines[0].x2, 170);
    // guideDrag is reloaded with the second guide's starting position before it is modified with
    // the same press and pointer.
    f.doc.guideDrag = f.doc.alignLines[1];
    f.doc.AlignLinesModify(1);
    EXPECT_EQ(f.doc.alignLines[1].y1, 170);
    EXPECT_TRUE(pixelIs(f.doc.surface()->picture(), 170, 20, kGuide, 4));
    // An index past the count must be ignored and must add no guide.
    f.doc.AlignLinesModify(5);   // no such guide
    EXPECT_EQ(f.doc.alignLineCount, 2);
}

} // namespace
