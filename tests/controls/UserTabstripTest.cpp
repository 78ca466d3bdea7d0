// The tab strip: a left press picks the lowest-numbered tab under it, every
// press raises the event, and the selected tab is drawn 1 px lower.
#include "controls/UserTabstrip.h"
#include "controls/ControlTestSupport.h"
#include "controls/PanelDrawing.h"
#include "platform/Look.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// 200 x 30 with the default 50 x 16 tabs: tab tops at y = 30 - 17 = 13; tab 0
// from x 2 to 68, tab 1 from 68 to 134.
class TabstripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        strip.resize(200, 30);
        showAndWait(strip);
        strip.Refreshs();
    }
    UserTabstrip strip;
};

TEST_F(TabstripTest, PressesPickTheTabUnderTheLeftButton)
{
    struct Case { const char* name; Qt::MouseButton button; QPoint at; int selected; };
    const Case cases[] = {
        {"second tab", Qt::LeftButton, {100, 20}, 1},
        {"outside both tabs keeps the choice", Qt::LeftButton, {180, 20}, 1},
        {"above the tabs", Qt::LeftButton, {30, 5}, 1},
        {"right button does not choose", Qt::RightButton, {30, 20}, 1},
        {"first tab", Qt::LeftButton, {30, 20}, 0},
        {"cut-off corner of the second tab", Qt::LeftButton, {69, 13}, 0},
    };
    QSignalSpy pressed(&strip, &UserTabstrip::pressed);
    int presses = 0;
    for (const Case& c : cases) {
        QTest::mousePress(&strip, c.button, {}, c.at);
        QTest::mouseRelease(&strip, c.button, {}, c.at);
        EXPECT_EQ(strip.SelectedTab(), c.selected) << c.name;
        EXPECT_EQ(pressed.count(), ++presses) << c.name;
    }
}

TEST_F(TabstripTest, SelectedTabSitsOnePixelLowerOnTheGreyBaseLine)
{
    const QColor outline(115, 115, 115), tabFace(233, 233, 233);
    auto checkSelected = [&](int selected, int unselectedX, int selectedX) {
        const QImage image = grabbed(strip);
        EXPECT_TRUE(colorNear(image, unselectedX, 13, outline, 10)) << "unselected top edge";
        EXPECT_TRUE(colorNear(image, selectedX, 13, kPanelColor, 10)) << "selected tab " << selected;
        EXPECT_TRUE(colorNear(image, selectedX, 14, outline, 10)) << "selected top edge";
        EXPECT_TRUE(colorNear(image, selectedX, 20, tabFace));
        EXPECT_TRUE(colorNear(image, 180, 29, outline)) << "grey line along the bottom row";
        EXPECT_TRUE(colorNear(image, 180, 28, kPanelColor));
    };
    checkSelected(0, 100, 35);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(100, 20));
    checkSelected(1, 35, 100);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(180, 20));
    checkSelected(1, 35, 100);
}

TEST(TabstripLayout, TabsAfterTheFirstStartWhereTheSecondDoes)
{
    UserTabstrip strip;
    strip.resize(300, 40);
    strip.setTabCount(3);
    strip.setTabWidth(60);
    strip.Refreshs();
    // Outlines stand on y = 40 - 1 and reach x + width + 16.
    EXPECT_EQ(strip.tabOutline(0).boundingRect(), QRectF(2, 23, 76, 16));
    EXPECT_EQ(strip.tabOutline(1).boundingRect(), QRectF(78, 23, 76, 16));
    EXPECT_EQ(strip.tabOutline(2).boundingRect(), strip.tabOutline(1).boundingRect());
    // Tabs 1 and 2 cover each other; the lower number wins.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(110, 30));
    EXPECT_EQ(strip.SelectedTab(), 1);
}

} // namespace
