// Colours coming back from the drawing: the canvas colour picker and the
// selection press write into the colours panel, keep its active slot and
// reach the palette as a reload.
#include "app/Workspace.h"
#include "colour/FrmColor.h"
#include "controls/CtlScroll.h"
#include "document/Canvas.h"
#include "document/CanvasSupport.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

// Fields start in declaration order, so f is built before panel binds to the workspace's colours
// panel. The constructor then lays out a page, makes the document active and draws it, so clicks
// on its surface reach the workspace's tools.
struct PickCanvas {
    DocFixture f;
    FrmColor& panel = f.ws.colors();
    PickCanvas()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&f.doc);
        f.doc.show();
        f.doc.RefreshAndDraw(true);
        // Parks the pointer on the surface before any test click, so each click's moves start from
        // a known place.
        QTest::mouseMove(f.doc.surface(), {399, 299});
    }
    void click(QPoint p)
    {
        // Moves before clicking, so the surface sees the pointer over p when the press arrives.
        QTest::mouseMove(f.doc.surface(), p);
        QTest::mouseClick(f.doc.surface(), Qt::LeftButton, {}, p);
    }
};

// Three different opaque colours, so a write to any slot, or two slots swapped, shows up in the
// checks.
constexpr Argb kFront = 0xFF111111u, kBack = 0xFF222222u, kBorder = 0xFF333333u;

} // namespace

TEST(CanvasPick, APlainRegionSetsTheBackColourAndKeepsTheActiveSlot)
{
    PickCanvas c;
    square(c.f, 120, 120, 30, kRed);
    c.panel.showColors(kFront, kBack, kBorder);
    // Front is active, yet the pick below must land in the back slot and leave front active.
    c.panel.setColorType(FrmColor::kFront);
    // The tool chosen by HotKey(8) makes the click. GetTool is later expected to be 5, the tool
    // set just before it.
    c.f.ws.tool().HotKey(5);
    c.f.ws.tool().HotKey(8);
    c.click({135, 135});
    EXPECT_EQ(c.panel.ColorBottom(), kRed);
    EXPECT_EQ(c.panel.ColorFront(), kFront);
    EXPECT_EQ(c.panel.colorType(), FrmColor::kFront);
    EXPECT_EQ(c.f.ws.tool().ColorBack(), kRed);
    EXPECT_FALSE(c.panel.isColorPick());
    EXPECT_EQ(c.f.ws.tool().GetTool(), 5);
    // Over empty canvas nothing changes, and the tool still comes back.
    c.f.ws.tool().HotKey(8);
    c.click({250, 180});
    EXPECT_EQ(c.panel.ColorBottom(), kRed);
    EXPECT_EQ(c.f.ws.tool().GetTool(), 5);
}

TEST(CanvasPick, APixelPickGoesToTheActiveSlotFrontIncluded)
{
    // Each slot gets a fresh canvas and panel, so one pass's pick cannot leak into the next.
    for (int slot : {FrmColor::kFront, FrmColor::kBack, FrmColor::kBorder}) {
        PickCanvas c;
        const int r = square(c.f, 120, 120, 30, kRed);
        // With the region's kind set to kRadialRegion, the pick must read a drawn pixel, so the
        // canvas is redrawn before the click.
        c.f.doc.regions[size_t(r)].kind = kRadialRegion;
        c.f.doc.RefreshAndDraw(true);
        c.panel.showColors(kFront, kBack, kBorder);
        c.panel.setColorType(slot);
        c.f.ws.tool().HotKey(8);
        c.click({135, 135});
        // Both arrays run front, back, border and are indexed by slot, so this order has to match
        // the slot constants.
        const std::array<Argb, 3> before{kFront, kBack, kBorder};
        const std::array<Argb, 3> after{c.panel.ColorFront(), c.panel.ColorBottom(), c.panel.ColorLine()};
        for (int k = 0; k < 3; ++k) {
            if (k == slot) {
                EXPECT_NE(after[size_t(k)], before[size_t(k)]) << slot;
                EXPECT_EQ(alphaOf(after[size_t(k)]), 255) << slot;
            } else {
                EXPECT_EQ(after[size_t(k)], before[size_t(k)]) << slot << " " << k;
            }
        }
        EXPECT_EQ(c.panel.colorType(), slot);
    }
}

TEST(CanvasPick, TheSelectionPressShowsTheRegionsColoursInThePanel)
{
    PickCanvas c;
    const int r = square(c.f, 120, 120, 30, kRed);
    c.f.doc.RefreshAndDraw(true);
    c.panel.showColors(kFront, kBack, kBorder);
    c.panel.setColorType(FrmColor::kBorder);
    c.f.ws.tool().HotKey(0);
    c.click({135, 135});
    ASSERT_EQ(c.f.doc.seledRegionCount, 1);
    EXPECT_EQ(c.f.doc.seledRegionList[0], r);
    EXPECT_EQ(c.panel.ColorBottom(), kRed);
    EXPECT_EQ(c.panel.ColorLine(), kBlack);   // the first edge's colour
    EXPECT_EQ(c.panel.ColorFront(), kFront);
    EXPECT_EQ(c.panel.colorType(), FrmColor::kBorder);
    // The sliders show the active slot.
    EXPECT_EQ(c.panel.slider(0)->ColorValue(), 0);
    EXPECT_EQ(c.f.ws.tool().ColorBack(), kRed);
}
