// The captioned slider: the value follows the value box, dragging is clamped
// to 0..255 while typing is not, and only a press on the thumb drags.
#include "controls/CtlScroll.h"
#include "controls/ControlTestSupport.h"
#include "controls/PanelDrawing.h"
#include "platform/Look.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// Pure blue, so that grabbed pixels of the thumb stand apart from the panel colour.
const QColor kThumbColor(0, 0, 255);

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash is needed because writePicture joins the folder and the name
        // directly.
        writePicture(dir.path() + QLatin1Char('/'), QStringLiteral("scroll.PNG"), kThumbColor);
        slider.setImagesFolder(dir.path() + QLatin1Char('/'));
        slider.resize(200, 25);
        showAndWait(slider);
        slider.StartPaint();
    }
    // Presses and drags go to the ScrollBG track widget, not to the slider.
    QWidget* track() const { return slider.ScrollBG(); }
    // The middle of the thumb, in track coordinates.
    QPoint thumbCentre() const { return QPoint(int(slider.thumbX()) + 8, 8); }
    void typeText(const QString& text)
    {
        // Selecting everything first makes the keys replace the text rather than add to it.
        slider.ValueCap()->selectAll();
        QTest::keyClicks(slider.ValueCap(), text);
    }

    // dir is declared before slider, so it is built first and removed last, after the slider that
    // reads from it.
    QTemporaryDir dir;
    CtlScroll slider;
};

TEST_F(SliderTest, DraggingBeyondTheEndsGivesTheLimits)
{
    slider.setColorValue(100);
    QSignalSpy changed(&slider, &CtlScroll::valueChanged);
    QSignalSpy released(&slider, &CtlScroll::released);
    QTest::mousePress(track(), Qt::LeftButton, {}, thumbCentre());
    QTest::mouseMove(track(), QPoint(40, 8));
    // The value follows the pointer's x times 2.55, so moving to x 40 gives 102.
    EXPECT_EQ(slider.ColorValue(), 102) << "40 px x 2.55";
    QTest::mouseMove(track(), QPoint(400, 8));
    // 400 x 2.55 = 1020, which is clamped to 255.
    EXPECT_EQ(slider.ColorValue(), 255);
    EXPECT_EQ(slider.ValueCap()->text(), QStringLiteral("255"));
    QTest::mouseMove(track(), QPoint(-60, 8));
    EXPECT_EQ(slider.ColorValue(), 0);
    // x -60 clamps the value to 0, and the thumb's x is 0 / 2.55 - 7 = -7.
    EXPECT_NEAR(slider.thumbX(), -7, 1e-9);
    // Each of the three moves changes the value, the clamped ones included.
    EXPECT_EQ(changed.count(), 3);
    QTest::mouseRelease(track(), Qt::LeftButton, {}, QPoint(-60, 8));
    ASSERT_EQ(released.count(), 1);
    // The third argument of released is the raw pointer x, -60, not the clamped position.
    EXPECT_FLOAT_EQ(released.at(0).at(2).toFloat(), -60);

    // After the release, moving no longer drags.
    QTest::mouseMove(track(), QPoint(50, 8));
    EXPECT_EQ(slider.ColorValue(), 0);
}

TEST_F(SliderTest, PressBesideTheThumbDoesNotMoveIt)
{
    // The thumb's x is 100 / 2.55 - 7, about 32.2, and it is 16 px wide, so x 80 misses it.
    slider.setColorValue(100);   // thumb from 32.2 to 48.2
    QSignalSpy changed(&slider, &CtlScroll::valueChanged);
    QTest::mousePress(track(), Qt::LeftButton, {}, QPoint(80, 8));
    QTest::mouseMove(track(), QPoint(90, 8));
    QTest::mouseRelease(track(), Qt::LeftButton, {}, QPoint(90, 8));
    EXPECT_EQ(slider.ColorValue(), 100);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SliderTest, TypedTextSetsTheValueUnclampedAndRounded)
{
    struct Case { const char* text; int value; };
    // The cases run in order and the value carries over, so "abc" and "" expect the 300 set by the
    // case before them.
    const Case cases[] = {
        {"300", 300},    // typing is not clamped
        {"abc", 300},    // no number: the value stays
        {"", 300},
        {"7.4", 7},
        {"2.5", 2},      // halves go to the even neighbour
        {"3.5", 4},
        {"-12", -12},
        {"1e30", -12},   // beyond a 32-bit value: no number either
    };
    QSignalSpy changed(&slider, &CtlScroll::valueChanged);
    QSignalSpy typed(&slider, &CtlScroll::typed);
    for (const Case& c : cases) {
        const int changesBefore = int(changed.count());
        // setText is used here, so valueChanged must be raised even when the value stays the same.
        slider.ValueCap()->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(slider.ColorValue(), c.value) << c.text;
        EXPECT_EQ(changed.count(), changesBefore + 1) << "every text change raises the event: " << c.text;
    }
    typeText(QStringLiteral("300"));
    EXPECT_EQ(slider.ColorValue(), 300);
    // Typed 300 is not clamped, so the thumb sits at 300 / 2.55 - 7 = 110.647, beyond the track.
    EXPECT_NEAR(slider.thumbX(), 110.647059, 1e-6);   // 300 / 2.55 - 7
    // Three keys for "300" give three typed events.
    EXPECT_EQ(typed.count(), 3) << "one per key that comes up";
}

TEST_F(SliderTest, ThumbIsDrawnAtItsValueOnlyAfterStartPaint)
{
    // fresh is neither shown nor given StartPaint, yet grab still paints it.
    CtlScroll fresh;
    fresh.setImagesFolder(dir.path() + QLatin1Char('/'));
    // 255 / 2.55 - 7 = 93, so x 100 lies on the thumb and x 90 lies beside it.
    fresh.setColorValue(255);   // thumb x 93: covers 93..108
    const QImage before = grabbed(*fresh.ScrollBG());
    EXPECT_TRUE(colorNear(before, 100, 8, kPanelColor));
    fresh.StartPaint();
    const QImage after = grabbed(*fresh.ScrollBG());
    EXPECT_TRUE(colorNear(after, 100, 8, kThumbColor));
    EXPECT_TRUE(colorNear(after, 90, 8, kPanelColor));
}

TEST_F(SliderTest, CaptionIsDrawnLeftOfTheTrackUnlessHidden)
{
    // The caption's top is 3 px above the track box's: (25 - 15) / 2 - 3 = 2.
    auto inkInCaption = [&] {
        // Pixels with a grey below 100, to the left of the track's x, are counted as caption ink.
        const QImage image = grabbed(slider);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < slider.ScrollBG()->x(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_EQ(inkInCaption(), 0);
    slider.setNormalCaption(QStringLiteral("Width:"));
    EXPECT_GT(inkInCaption(), 10);
    slider.setNoCaption(true);
    EXPECT_EQ(inkInCaption(), 0);
}

// No picture folder is set here, so only the layout and the default value are checked.
TEST(SliderLayout, TrackReachesTwentyPixelsUnderTheValueBox)
{
    CtlScroll slider;
    slider.resize(220, 31);
    showAndWait(slider);
    const QRect box = slider.ValueCap()->geometry();
    const QRect track = slider.ScrollBG()->geometry();
    EXPECT_EQ(box.right(), 219);
    EXPECT_EQ(track.size(), QSize(132, 15));
    // The track's right edge plus 1 equals the box's left edge plus 20, so the track runs 20 px
    // under the value box.
    EXPECT_EQ(track.right() + 1, box.left() + 20);
    EXPECT_EQ(track.top(), 8);
    EXPECT_EQ(slider.ColorValue(), 1) << "the default value";
}

} // namespace
