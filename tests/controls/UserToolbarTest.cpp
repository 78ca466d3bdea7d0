// The tool-options bar on its own: its start values and stored values, what
// each tool shows, the slider limits, the button groups, the brush pairs
// kept per tool, and the text settings. Buttons and sliders are driven with
// real mouse and key events.
#include "controls/ControlTestSupport.h"
#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"
#include "controls/UserToolbar.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using controls_test::clickStrip;

namespace {

// Owns a temporary folder, a settings file inside it and one toolbar built on that file. Members
// are built in declaration order, so the folder exists before its path is read for the settings
// file. They are destroyed in reverse order, so the toolbar goes before the settings it was built
// on.
struct Bar {
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(dir.path() + QStringLiteral("/q.ini"));
    std::unique_ptr<UserToolbar> bar;

    Bar() { reopen(); }
    // The bar as the program makes it at start, on this settings file.
    void reopen()
    {
        // The old toolbar is destroyed before the new one is made, so only one toolbar is alive
        // over the same settings file at a time.
        bar.reset();
        bar = std::make_unique<UserToolbar>(*settings, dir.path() + QStringLiteral("/"));
        // The bar is shown at 1000 wide and its own height, so each later isVisible() check
        // reflects only what ToolVisible chose for the child widgets.
        bar->resize(1000, UserToolbar::kHeight);
        bar->show();
    }
    // Lets a test write b->Member() for the toolbar, while b.settings still reaches the store
    // directly.
    UserToolbar* operator->() { return bar.get(); }
};

// The thumb let go with the slider at `value`.
void releaseAt(CtlScroll* slider, int value)
{
    // Puts the slider at the value first, then sends the left-button release on its background at
    // (10, 5). The tests below expect that release to apply the slider's limits and raise its
    // event.
    slider->setColorValue(value);
    QTest::mouseRelease(slider->ScrollBG(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
}

// Selecting all first makes the typed keys replace the box's text rather than add to it.
void typeInto(CtlScroll* slider, const QString& text)
{
    slider->ValueCap()->selectAll();
    QTest::keyClicks(slider->ValueCap(), text);
}

// Indices of the pressed buttons in ascending order; empty when none is pressed.
std::vector<int> pressedButtons(const ToolbarImg* strip)
{
    std::vector<int> out;
    for (int i = 0; i < strip->buttonCount(); ++i)
        if (strip->RpressDown(i))
            out.push_back(i);
    return out;
}

} // namespace

// Runs on an empty settings file, so every value here is the first-run value. Every brush tool
// below kBrushTools starts at size 30 and exposure 1, and of the font buttons only button 2 starts
// pressed.
TEST(UserToolbar, FirstRunStartsWithTheDocumentedValues)
{
    Bar b;
    for (int t = 0; t < UserToolbar::kBrushTools; ++t) {
        EXPECT_EQ(b->storedBrushSize(UserToolbar::ImageTool(t)), 30) << t;
        EXPECT_EQ(b->storedExposure(UserToolbar::ImageTool(t)), 1) << t;
    }
    EXPECT_EQ(b->RoundSizeValue(), 0);
    EXPECT_FLOAT_EQ(b->LineWidthValue(), 1.0f);
    EXPECT_EQ(b->FontSizeValue(), 10);
    EXPECT_EQ(b->LineStyle(), 0);
    EXPECT_EQ(b->FloodFillStyle(), 10);
    EXPECT_EQ(b->ZoomStyle(), 12);
    EXPECT_EQ(b->FontToolID(), 0);
    EXPECT_EQ(b->TextAlignStyle(), 0);
    EXPECT_EQ(pressedButtons(b->FontStyle()), std::vector<int>{2});
    EXPECT_EQ(b->ZoomList()->count(), 4);
    EXPECT_EQ(b->ZoomList()->currentText(), QStringLiteral("100%"));
}

// Stored values as another version, a hand edit or a damaged file may leave
// them: each comes back within the sliders' range.
TEST(UserToolbar, StoredValuesAreReadWithinTheSlidersRange)
{
    // One stored number is written to three keys, each read back with its own limits. For example,
    // 0 gives corner 0 but brush size 30, the first-run value. -7 and INT32_MIN give 0 for the
    // corner and 1 for the brush pair. 99999 is capped at 255 for all three.
    struct Case { qint32 stored; int roundSize; int brushSize; int exposure; };
    const Case cases[] = {
        {0, 0, 30, 1}, {1, 0, 1, 1}, {2, 2, 2, 2}, {50, 50, 50, 50},
        {-7, 0, 1, 1}, {99999, 255, 255, 255}, {INT32_MIN, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Bar b;
        b.settings->writeLong(QStringLiteral("RoundSize"), c.stored);
        b.settings->writeLong(QStringLiteral("SharpBrushSize"), c.stored);
        b.settings->writeLong(QStringLiteral("SharpExposureValue"), c.stored);
        // Rebuilds the toolbar so it reads the values just written.
        b.reopen();
        EXPECT_EQ(b->RoundSizeValue(), c.roundSize) << c.stored;
        EXPECT_EQ(b->storedBrushSize(UserToolbar::kSharp), c.brushSize) << c.stored;
        EXPECT_EQ(b->storedExposure(UserToolbar::kSharp), c.exposure) << c.stored;
    }
    // Values written as text are read as if never written: "12" gives corner size 0, not 12, and
    // "abc" leaves the eraser's brush size at 30.
    Bar text;   // a value of the wrong type reads as not written
    text.settings->writeString(QStringLiteral("RoundSize"), QStringLiteral("12"));
    text.settings->writeString(QStringLiteral("EraseBrushSize"), QStringLiteral("abc"));
    text.reopen();
    EXPECT_EQ(text->RoundSizeValue(), 0);
    EXPECT_EQ(text->storedBrushSize(UserToolbar::kEraser), 30);
}

// Width and font size are written but not read back: they start at 1 and
// 10 whatever was stored. The corner size and the brush pairs come back.
TEST(UserToolbar, CloseAndRestartKeepsWhatTheStoreKeeps)
{
    Bar b;
    b->setLineWidthValue(7);
    b->setFontSizeValue(14);
    b->setRoundSizeValue(9);
    b->setBurnBrushSizeValue(50);
    b->setBurnExposureSizeValue(60);
    b->setEraserBrushSizeValue(3);
    // Both values really reach the store (checked next), yet after reopen line width and font size
    // are back at 1 and 10.
    b->writeSettings();
    EXPECT_EQ(b.settings->readLong(QStringLiteral("LineWidth")), 7);
    EXPECT_EQ(b.settings->readLong(QStringLiteral("FontSize")), 14);
    b.reopen();
    EXPECT_FLOAT_EQ(b->LineWidthValue(), 1.0f);
    EXPECT_EQ(b->FontSizeValue(), 10);
    EXPECT_EQ(b->RoundSizeValue(), 9);
    EXPECT_EQ(b->storedBrushSize(UserToolbar::kBurn), 50);
    EXPECT_EQ(b->storedExposure(UserToolbar::kBurn), 60);
    EXPECT_EQ(b->storedBrushSize(UserToolbar::kEraser), 3);
    // The light tool was never set, so it keeps 30: brush pairs are stored per tool, not shared.
    EXPECT_EQ(b->storedBrushSize(UserToolbar::kLight), 30);
}

TEST(UserToolbar, EachToolShowsItsOwnGroup)
{
    Bar b;
    struct Case { int tool; std::vector<QWidget*> shown; };
    // The widgets each tool should show. Tool 7 and the unknown tool 99 show none.
    const std::vector<Case> cases = {
        {0, {b->ToolBarLineStyle(), b->LineWidth()}},
        {4, {b->ToolBarLineStyle(), b->LineWidth(), b->RoundScroll()}},
        {5, {b->ToolBarLineStyle(), b->LineWidth()}},
        {3, {b->FontSizeScroll(), b->FontStyle(), b->FontCollection(), b->TextControl()}},
        {10, {b->ToolbarFill()}},
        {12, {b->ToolbarZoom()}},
        {18, {b->ToolbarZoom()}},
        {13, {b->BrushTool()}},
        {40, {b->BrushTool(), b->BrushSize(), b->ExposureValue()}},
        {42, {b->BrushSize(), b->ExposureValue()}},
        {7, {}},
        {99, {}},
    };
    // Every widget the bar can show. Any widget not in a case's list must be hidden.
    const std::vector<QWidget*> all = {
        b->ToolBarLineStyle(), b->LineWidth(), b->RoundScroll(), b->ToolbarZoom(), b->ToolbarFill(),
        b->FontStyle(), b->FontSizeScroll(), b->FontCollection(), b->TextControl(), b->BrushTool(),
        b->BrushSize(), b->ExposureValue(), b->ToolbarSort(), b->SnapToolbar(), b->ZoomList()};
    // Each case runs after three different earlier tools, so a widget the earlier tool left
    // visible would fail the check.
    for (int from : {4, 3, 40}) {   // whatever was shown before
        for (const Case& c : cases) {
            b->ToolVisible(from);
            b->ToolVisible(c.tool);
            for (QWidget* w : all) {
                const bool wanted = std::find(c.shown.begin(), c.shown.end(), w) != c.shown.end();
                EXPECT_EQ(w->isVisible(), wanted)
                    << "tool " << c.tool << " after " << from << ": " << w->objectName().toStdString();
            }
        }
    }
}

TEST(UserToolbar, ToolNames)
{
    // Tools 41, 15 and -1 have no name, while 12 and 18 share "Zoom".
    const std::pair<int, const char*> names[] = {
        {0, "Select"}, {3, "Text"}, {4, "Rectangle"}, {12, "Zoom"}, {18, "Zoom"}, {13, "Erase"},
        {40, "Light"}, {41, ""}, {42, "Sharpen"}, {43, "Soft"}, {47, "Clone"}, {15, ""}, {-1, ""}};
    for (const auto& [tool, name] : names)
        EXPECT_EQ(UserToolbar::toolName(tool), QLatin1String(name)) << tool;
}

TEST(UserToolbar, LineStyleFillAndZoomStripsKeepOneButtonPressed)
{
    Bar b;
    b->ToolVisible(0);
    // StyleMouseUP is raised once per click, so the two clicks below count 2.
    QSignalSpy style(b.bar.get(), &UserToolbar::StyleMouseUP);
    clickStrip(b->ToolBarLineStyle(), 2);
    EXPECT_EQ(b->LineStyle(), 2);
    clickStrip(b->ToolBarLineStyle(), 3);
    EXPECT_EQ(b->LineStyle(), 3);
    EXPECT_EQ(pressedButtons(b->ToolBarLineStyle()), std::vector<int>{3});
    EXPECT_EQ(style.count(), 2);

    b->ToolVisible(10);
    QSignalSpy fill(b.bar.get(), &UserToolbar::FillMouseUP);
    clickStrip(b->ToolbarFill(), 1);
    // Fill button 1 gives fill style 16, and zoom button 1 below gives zoom style 18.
    EXPECT_EQ(b->FloodFillStyle(), 16);
    EXPECT_EQ(pressedButtons(b->ToolbarFill()), std::vector<int>{1});
    EXPECT_EQ(fill.count(), 1);

    b->ToolVisible(12);
    QSignalSpy zoom(b.bar.get(), &UserToolbar::ZoomMouseDown);
    clickStrip(b->ToolbarZoom(), 1);
    EXPECT_EQ(b->ZoomStyle(), 18);
    // ZoomPress(12, true) presses button 0 again without raising ZoomMouseDown: only the earlier
    // click counted.
    b->ZoomPress(12, true);
    EXPECT_EQ(pressedButtons(b->ToolbarZoom()), std::vector<int>{0});
    EXPECT_EQ(zoom.count(), 1);
}

TEST(UserToolbar, RectangleToEllipseHidesTheCornerSlider)
{
    Bar b;
    b->ToolVisible(4);
    EXPECT_TRUE(b->RoundScroll()->isVisible());
    // Going from tool 4 to tool 5 hides only the corner slider; the line width slider stays.
    b->ToolVisible(5);
    EXPECT_FALSE(b->RoundScroll()->isVisible());
    EXPECT_TRUE(b->LineWidth()->isVisible());
}

// Released or typed, each slider keeps to its limits and raises its event
// with the limited value.
TEST(UserToolbar, SliderLimitsOnReleaseAndTyping)
{
    Bar b;
    struct Case { CtlScroll* slider; int released; int value; };
    // Released value, then the value kept. Line width 0 becomes 1, corner 1 becomes 0 while 2
    // stays 2, font size 7 becomes 8, and brush size and exposure 0 become 1.
    const Case releases[] = {
        {b->LineWidth(), 0, 1}, {b->LineWidth(), 7, 7}, {b->RoundScroll(), 1, 0}, {b->RoundScroll(), 2, 2},
        {b->FontSizeScroll(), 7, 8}, {b->FontSizeScroll(), 9, 9}, {b->BrushSize(), 0, 1},
        {b->ExposureValue(), 0, 1}};
    for (const Case& c : releases) {
        releaseAt(c.slider, c.released);
        EXPECT_EQ(c.slider->ColorValue(), c.value) << c.slider->objectName().toStdString() << " " << c.released;
    }
    QSignalSpy width(b.bar.get(), &UserToolbar::PathWidthChange);
    float widthAtEvent = -1;
    // Reads the width while PathWidthChange is being handled, which shows the limited 1 is already
    // in place when the event is raised.
    QObject::connect(b.bar.get(), &UserToolbar::PathWidthChange, [&] { widthAtEvent = b->LineWidthValue(); });
    releaseAt(b->LineWidth(), 0);
    EXPECT_EQ(width.count(), 1);
    EXPECT_FLOAT_EQ(widthAtEvent, 1.0f);

    struct Typed { CtlScroll* slider; const char* text; QString box; float value; };
    // box is what the edit shows after typing, and value is what the getter returns. "abc" shows
    // "1". "0" stays shown as "0" while the width reads 1. "x" on font size shows "8". Corner "1"
    // reads 0.
    const Typed typed[] = {
        {b->LineWidth(), "abc", "1", 1}, {b->LineWidth(), "99999", "255", 255}, {b->LineWidth(), "0", "0", 1},
        {b->FontSizeScroll(), "12", "12", 12}, {b->FontSizeScroll(), "0", "0", 8},
        {b->FontSizeScroll(), "x", "8", 8}, {b->RoundScroll(), "1", "1", 0}};
    for (const Typed& t : typed) {
        typeInto(t.slider, QLatin1String(t.text));
        EXPECT_EQ(t.slider->ValueCap()->text(), t.box) << t.slider->objectName().toStdString() << " " << t.text;
        // Each slider is read back through its own getter.
        const float got = t.slider == b->LineWidth() ? b->LineWidthValue()
                          : t.slider == b->FontSizeScroll() ? float(b->FontSizeValue())
                                                             : float(b->RoundSizeValue());
        EXPECT_FLOAT_EQ(got, t.value) << t.slider->objectName().toStdString() << " " << t.text;
    }
}

TEST(UserToolbar, EachImageToolKeepsItsOwnBrushPair)
{
    Bar b;
    b->ToolVisible(40);
    QSignalSpy sizes(b.bar.get(), &UserToolbar::BrushSizeChange);
    QSignalSpy types(b.bar.get(), &UserToolbar::BrushMouseDown);
    // Brush size 50 is set on the light tool (40), raising BrushSizeChange once.
    releaseAt(b->BrushSize(), 50);
    EXPECT_EQ(sizes.count(), 1);
    // Brush button 1 switches to tool 41, whose size is its own 30 and not the 50 just set.
    clickStrip(b->BrushTool(), 1);   // Burn
    EXPECT_EQ(b->currentTool(), 41);
    EXPECT_EQ(b->BrushType(), 1);
    EXPECT_EQ(b->BurnBrushSizeValue(), 30);
    clickStrip(b->BrushTool(), 0);   // Light again
    EXPECT_EQ(b->LightBrushSizeValue(), 50);
    EXPECT_EQ(types.count(), 2);
    // Switching tools through ToolVisible also keeps each tool's own pair: tool 43 shows 30, and
    // back on tool 40 it is still 50.
    b->ToolVisible(43);
    EXPECT_EQ(b->SoftBrushSizeValue(), 30);
    b->ToolVisible(40);
    EXPECT_EQ(b->LightBrushSizeValue(), 50);
}

TEST(UserToolbar, TheEraserShowsItsSlidersOnlyForItsSecondBrush)
{
    Bar b;
    // For the eraser's first brush the size and exposure sliders stay hidden.
    b->ToolVisible(13);
    EXPECT_FALSE(b->BrushSize()->isVisible());
    // The second eraser brush becomes tool 44 and shows both sliders. Button 0 below returns to
    // tool 13 and hides them again.
    clickStrip(b->BrushTool(), 1);
    EXPECT_EQ(b->EraserBrushType(), 1);
    EXPECT_EQ(b->currentTool(), 44);
    EXPECT_TRUE(b->BrushSize()->isVisible());
    EXPECT_TRUE(b->ExposureValue()->isVisible());
    clickStrip(b->BrushTool(), 0);
    EXPECT_EQ(b->currentTool(), 13);
    EXPECT_FALSE(b->BrushSize()->isVisible());
    EXPECT_FALSE(b->ExposureValue()->isVisible());
}

TEST(UserToolbar, FontStyleTogglesAndAlignmentIsOneGroup)
{
    Bar b;
    b->ToolVisible(3);
    QSignalSpy style(b.bar.get(), &UserToolbar::FontStyleUp);
    // Buttons 0 and 1 toggle on their own: with both pressed the id is 3, and with button 0
    // released again it is 2.
    clickStrip(b->FontStyle(), 0);
    clickStrip(b->FontStyle(), 1);
    EXPECT_EQ(b->FontToolID(), 3);
    clickStrip(b->FontStyle(), 0);
    EXPECT_EQ(b->FontToolID(), 2);
    EXPECT_FALSE(b->FontPressDownIs(0));
    // Buttons 2 to 4 form one group: each click leaves just that one pressed beside button 1, with
    // alignment 0, 1 and 2 for buttons 2, 3 and 4.
    const std::pair<int, int> aligns[] = {{4, 2}, {3, 1}, {2, 0}, {4, 2}};
    for (const auto& [button, align] : aligns) {
        clickStrip(b->FontStyle(), button);
        EXPECT_EQ(b->TextAlignStyle(), align) << button;
        EXPECT_EQ(pressedButtons(b->FontStyle()), (std::vector<int>{1, button})) << button;
    }
    // Seven events: three toggles and four alignment clicks.
    EXPECT_EQ(style.count(), 7);
    // Pressing button 3 from code changes the alignment to 1 and leaves the toggle id at 2.
    b->PressDownFontTool(3, true);
    EXPECT_EQ(b->TextAlignStyle(), 1);
    EXPECT_EQ(b->FontToolID(), 2);
}

TEST(UserToolbar, TextSettings)
{
    Bar b;
    // "Verdana", or the family the system draws for it.
    const QString verdana = QFontInfo(QFont(QStringLiteral("Verdana"))).family();
    // Accepts either the requested name or the family the system resolves it to.
    EXPECT_TRUE(b->FontNameString() == QStringLiteral("Verdana") || b->FontNameString() == verdana)
        << b->FontNameString().toStdString();
    EXPECT_GE(b->FontCollection()->count(), QFontDatabase::families().size());

    QSignalSpy fonts(b.bar.get(), &UserToolbar::FontCollChange);
    // A family the system lacks is still kept as given and raises FontCollChange once. After
    // setFontChangeNoRefresh(true), the next set raises nothing.
    b->setFontNameString(QStringLiteral("No Such Family 4711"));
    EXPECT_EQ(b->FontNameString(), QStringLiteral("No Such Family 4711"));
    EXPECT_EQ(fonts.count(), 1);
    b->setFontChangeNoRefresh(true);
    b->setFontNameString(verdana);
    EXPECT_EQ(fonts.count(), 1);

    QSignalSpy text(b.bar.get(), &UserToolbar::TextControlChange);
    b->setTextString(QStringLiteral("Hello"));
    // Setting the same text again still raises TextControlChange, so the count is 2.
    b->setTextString(QStringLiteral("Hello"));
    EXPECT_EQ(b->TextString(), QStringLiteral("Hello"));
    EXPECT_EQ(text.count(), 2);

    b->ToolVisible(3);
    QSignalSpy pressed(b.bar.get(), &UserToolbar::TextControlMouseDown);
    QTest::mouseClick(b->TextControl()->viewport(), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    // TextImportControlLeft reports the text box's own x position.
    EXPECT_EQ(b->TextImportControlLeft(), b->TextControl()->x());
}
