// The image-button strip: layout of captioned buttons and separators, the
// enabled/pressed looks, and which presses raise the events.
#include "controls/ToolbarImg.h"
#include "controls/ControlTestSupport.h"
#include "controls/PanelDrawing.h"
#include "platform/Look.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// Two different colours let the tests tell the two buttons' pictures apart in grabbed pixels.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A 30 px high strip (button top (30 - 16) / 2 + 1 = 8) inside a larger
// window, so the pointer can leave it, with red "Bold.png" and blue
// "italic.png" (lower case: files are found without regard to case).
class StripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name is "Bold.png" while setButtons asks for "Italic.png" against the file
        // "italic.png", which tests the case-blind lookup.
        writePicture(images(), QStringLiteral("Bold.png"), kRed);
        writePicture(images(), QStringLiteral("italic.png"), kBlue);
        window.resize(400, 80);
        // The window owns the strip as its Qt parent and deletes it, so no delete is needed here.
        strip = new ToolbarImg(&window);
        // The strip is 30 px high, so the picture top is (30 - 16) / 2 + 1 = 8, which is kTop.
        strip->setGeometry(0, 0, 300, 30);
        strip->setImagesFolder(images());
        showAndWait(window);
    }
    QString images() const { return dir.path() + QLatin1Char('/'); }
    void setButtons(const QString& names, const QString& captions = {}, const QString& split = {})
    {
        // setImagePath goes last because, as the first test shows, it rebuilds the buttons. The
        // captions and split are set before that rebuild.
        strip->setButtonCaptions(captions);
        strip->setButtonSplit(split);
        strip->setImagePath(names);
    }
    void enableAll()
    {
        // A rebuild leaves every button disabled, so tests that click must enable them first.
        // Refreshs then repaints with the new states.
        for (int i = 0; i < strip->buttonCount(); ++i)
            strip->EnabledID(i, true);
        strip->Refreshs();
    }
    // Qt drops a move to where the pointer already is, and the pointer stays
    // where the previous test left it: step aside first.
    void moveTo(int x, int y)
    {
        QTest::mouseMove(strip, QPoint(x + 1, y + 1));
        QTest::mouseMove(strip, QPoint(x, y));
    }
    // Moves onto (x, y) and presses and releases there.
    void click(int x, int y)
    {
        moveTo(x, y);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(x, y));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(x, y));
    }
    QImage shot() { return grabbed(*strip); }

    QTemporaryDir dir;
    QWidget window;
    ToolbarImg* strip = nullptr;
    static constexpr int kTop = 8;
};

TEST_F(StripTest, RebuildLeavesEveryButtonDisabledAndDeaf)
{
    setButtons(QStringLiteral("Bold.png,Italic.png"));
    enableAll();
    strip->PressDownID(1, true);
    // An enabled picture is drawn red at 0.8 opacity over the panel.
    EXPECT_TRUE(colorNear(shot(), 12, kTop + 4, over(kPanelColor, kRed, 0.8)));

    strip->setImagePath(QStringLiteral("Bold.png,Italic.png"));
    ASSERT_EQ(strip->buttonCount(), 2);
    EXPECT_FALSE(strip->button(0).enabled);
    EXPECT_FALSE(strip->RpressDown(1));
    QSignalSpy pressedSpy(strip, &ToolbarImg::pressed);
    // After the rebuild, button 0 is disabled, so a click raises nothing and PressID stays -1.
    click(12, kTop + 4);
    EXPECT_EQ(pressedSpy.count(), 0);
    EXPECT_EQ(strip->PressID(), -1);
    const QImage image = shot();
    // A disabled picture is drawn at only 0.2 opacity.
    EXPECT_TRUE(colorNear(image, 12, kTop + 4, over(kPanelColor, kRed, 0.2)));
    EXPECT_TRUE(colorNear(image, 5, 20, kPanelColor)) << "a disabled button shows no face";
}

TEST_F(StripTest, FacesFollowEnabledPressedAndHover)
{
    // (5, 20) lies on the face (x0 - 5 .. x0 + width + 3, 4 .. 25) but not on the picture.
    struct Case { const char* name; bool enabled, pressed, hover; QColor face; };
    // Each case calls setButtons again, so every case starts from a freshly rebuilt, disabled
    // button.
    const Case cases[] = {
        {"enabled, idle", true, false, false, kPanelColor},
        {"enabled, toggled", true, true, false, Qt::white},
        {"disabled, toggled", false, true, false, kPanelColor},
        {"enabled, hovered", true, false, true, over(kPanelColor, Qt::white, 70 / 255.0)},
        {"enabled, toggled, hovered", true, true, true, Qt::white},
    };
    for (const Case& c : cases) {
        setButtons(QStringLiteral("Bold.png"));
        strip->EnabledID(0, c.enabled);
        strip->PressDownID(0, c.pressed);
        // x 200 lies past every button, so the non-hover cases leave no hover.
        c.hover ? moveTo(12, kTop + 4) : moveTo(200, kTop + 4);
        EXPECT_TRUE(colorNear(shot(), 5, 20, c.face)) << c.name;
    }
}

TEST_F(StripTest, CaptionsWidenButtonsAndOnlyTheHoverAreaTakesPresses)
{
    setButtons(QStringLiteral("Bold.png,Italic.png"), QStringLiteral("Bold,Italic"));
    enableAll();
    const double boldWidth = QFontMetricsF(strip->captionFont(), strip).horizontalAdvance(QStringLiteral("Bold"));
    // The left margin 8, the 16 px picture, the caption width and an interval of 10 give the
    // second button's left edge.
    const double secondLeft = 8 + 16 + boldWidth + 10;
    QSignalSpy pressedSpy(strip, &ToolbarImg::pressed);
    QSignalSpy releasedSpy(strip, &ToolbarImg::released);

    click(int(secondLeft) + 3, kTop + 3);
    ASSERT_EQ(pressedSpy.count(), 1);
    EXPECT_EQ(strip->PressID(), 1);
    // Argument 2 of pressed is the button's left x, and argument 3 is y measured from the hover
    // area's top at 4.
    EXPECT_NEAR(pressedSpy.at(0).at(2).toFloat(), secondLeft, 0.01);
    EXPECT_FLOAT_EQ(pressedSpy.at(0).at(3).toFloat(), kTop + 3 - 4) << "y inside the hover area";
    EXPECT_EQ(releasedSpy.count(), 1);

    // The caption "Bold" is hovered (it is inside the hover rectangle) but
    // lies beyond the 24 x 24 hover area, which ends at x0 + 18.
    click(8 + 16 + 6, kTop + 3);
    EXPECT_EQ(pressedSpy.count(), 1);
    EXPECT_EQ(releasedSpy.count(), 1);
    EXPECT_EQ(strip->PressID(), 1);

    click(10, kTop + 3);
    EXPECT_EQ(pressedSpy.count(), 2);
    EXPECT_EQ(strip->PressID(), 0);
    // The press in the first button reports its left edge, 8.
    EXPECT_FLOAT_EQ(pressedSpy.at(1).at(2).toFloat(), 8);
}

TEST_F(StripTest, SeparatorSitsFifteenPixelsAfterItsButtonAndPushesTheNextOn)
{
    QSignalSpy pressedSpy(strip, &ToolbarImg::pressed);
    // "" gives no separator and "0" one after button 0, while "7" names no button and changes
    // nothing.
    for (const QString& split : {QString(), QStringLiteral("0"), QStringLiteral("7")}) {
        setButtons(QStringLiteral("Bold.png,Italic.png"), {}, split);
        enableAll();
        const bool separated = split == QStringLiteral("0");
        // A separator pushes the next button 25 px along.
        const int secondLeft = 8 + 16 + 10 + (separated ? 25 : 0);
        click(secondLeft + 2, kTop + 2);
        ASSERT_EQ(strip->PressID(), 1) << split.toStdString();
        EXPECT_FLOAT_EQ(pressedSpy.last().at(2).toFloat(), secondLeft);
        if (separated) {
            const QImage image = shot();
            // The groove is two 1 px columns: black at alpha 50 at x 39 and white at x 40.
            EXPECT_TRUE(colorNear(image, 8 + 16 + 15, 15, over(kPanelColor, Qt::black, 50 / 255.0)));
            EXPECT_TRUE(colorNear(image, 8 + 16 + 16, 15, Qt::white));
            EXPECT_TRUE(colorNear(image, 8 + 16 + 15, 3, kPanelColor)) << "the groove starts at y 5";
        }
    }
}

TEST_F(StripTest, MissingPictureKeepsThePlaceAndTheHoverRectangle)
{
    // "Nothing.png" does not exist, and only the first button gets a caption.
    setButtons(QStringLiteral("Nothing.png,Italic.png"), QStringLiteral("Bold"));
    enableAll();
    EXPECT_TRUE(strip->button(0).image.isNull());
    EXPECT_TRUE(colorNear(shot(), 12, kTop + 4, kPanelColor));
    QSignalSpy pressedSpy(strip, &ToolbarImg::pressed);
    click(12, kTop + 4);
    EXPECT_EQ(strip->PressID(), 0);
    const double boldWidth = QFontMetricsF(strip->captionFont(), strip).horizontalAdvance(QStringLiteral("Bold"));
    // The second button is still placed after the first's 16 px slot and caption, as though the
    // picture were there.
    click(int(8 + 16 + boldWidth + 10) + 3, kTop + 4);
    EXPECT_EQ(strip->PressID(), 1);
    EXPECT_EQ(pressedSpy.count(), 2);
}

TEST_F(StripTest, ButtonDisabledUnderTheHoverAreaRaisesNothing)
{
    setButtons(QStringLiteral("Bold.png"));
    enableAll();
    moveTo(12, kTop + 4);
    // The button is disabled while the pointer already hovers over it, so the press must still
    // raise nothing.
    strip->EnabledID(0, false);
    QSignalSpy pressedSpy(strip, &ToolbarImg::pressed);
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(12, kTop + 4));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(12, kTop + 4));
    EXPECT_EQ(pressedSpy.count(), 0);
    EXPECT_EQ(strip->PressID(), -1);
}

TEST_F(StripTest, LeavingTheStripClearsTheHoverLook)
{
    setButtons(QStringLiteral("Bold.png"));
    enableAll();
    const QColor hoverFace = over(kPanelColor, Qt::white, 70 / 255.0);
    moveTo(12, kTop + 4);
    ASSERT_TRUE(colorNear(shot(), 5, 20, hoverFace));
    // The move goes to the window at a point outside the strip. The leave arrives later, so the
    // result is polled.
    QTest::mouseMove(&window, QPoint(350, 60));
    EXPECT_TRUE(waitUntil([&] { return bool(colorNear(shot(), 5, 20, kPanelColor)); }, 500));
    EXPECT_TRUE(strip->hoverArea().isEmpty());
    QSignalSpy pressedSpy(strip, &ToolbarImg::pressed);
    // Once the hover area is empty, a press raises nothing.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(12, kTop + 4));
    EXPECT_EQ(pressedSpy.count(), 0) << "no press without a hover";
}

TEST_F(StripTest, PushingFaceIsDrawnWhileTheButtonIsDown)
{
    setButtons(QStringLiteral("Bold.png"));
    enableAll();
    moveTo(12, kTop + 4);
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(12, kTop + 4));
    const QImage image = shot();
    // The gradient runs from black of alpha 30 at y 0 to white of alpha 100 at
    // y 30: darkest near the top, lightening downwards.
    const int upper = image.pixelColor(12, 6).red(), lower = image.pixelColor(5, 22).red();
    // The gradient darkens the top by more than 15 below the panel, and the bottom is lighter than
    // the top by more than 10.
    EXPECT_LT(upper, kPanelColor.red() - 15);
    EXPECT_LT(upper + 10, lower);
    // While the button is down, the picture moves 1 px right and down, so (13, kTop + 5) shows
    // what (12, kTop + 4) showed.
    EXPECT_TRUE(colorNear(image, 13, kTop + 5, over(kPanelColor, kRed, 0.8))) << "picture sunk by 1 px";
    // The release keeps the button from being left down when the test ends.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(12, kTop + 4));
}

} // namespace
