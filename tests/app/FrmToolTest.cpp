// The tool palette driven as a user does: clicks on its buttons, letter
// keys, the swatches, the pointer leaving it. The tool it makes current
// reaches the active document.
#include "MainWindowSupport.h"

#include "app/FrmTool.h"
#include "app/Workspace.h"
#include "colour/FrmColorStand.h"
#include "controls/UserToolbar.h"
#include "support/DocFixture.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A DocFixture whose document is made active in the workspace and whose palette is shown, so
// palette choices reach f.doc.
struct Palette {
    DocFixture f;
    // Declared after f, so it is initialised only once the fixture's workspace exists.
    FrmTool& tool = f.ws.tool();
    Palette()
    {
        f.ws.setActiveDocument(&f.doc);
        tool.show();
    }
    void clickButton(int button)
    {
        // Aims at the centre of the button's hit rectangle. The hover must come first because the
        // click goes to the tip label, not to the button area.
        const QPoint at = FrmTool::hitRect(button).center();
        QTest::mouseMove(tool.buttonArea(), at);
        // The press lands on the tip label the hover put over the button.
        QTest::mouseClick(tool.tipLabel(), Qt::LeftButton, Qt::NoModifier,
                          tool.tipLabel()->mapFrom(tool.buttonArea(), at));
    }
};

} // namespace

TEST(FrmTool, EachButtonMakesItsToolCurrentInThePaletteAndTheDocument)
{
    Palette p;
    // Maps each button index to its expected tool code. Buttons 10 to 13 give 47, 10, 11 and 12,
    // so index and code differ from button 10 on.
    const int codes[FrmTool::kButtons] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 47, 10, 11, 12};
    for (int j = FrmTool::kButtons - 1; j >= 0; --j) {
        p.clickButton(j);
        EXPECT_EQ(p.tool.GetTool(), codes[j]) << "button " << j;
        EXPECT_EQ(p.tool.pressedButton(), j);
        // Tool 11 is checked through the document's screenDrag flag instead of its toolCode.
        if (codes[j] == 11)
            EXPECT_TRUE(p.f.doc.screenDrag);
        else
            EXPECT_EQ(p.f.doc.toolCode, codes[j]) << "button " << j;
    }
}

TEST(FrmTool, FloodfillAndZoomTakeTheStyleOfTheOptionsBar)
{
    Palette p;
    // With zoom style 18 pressed on the options bar, Z gives tool 18 while the palette still draws
    // button 13 as pressed.
    p.f.ws.toolbar().ZoomPress(18, true);
    QTest::keyClick(&p.tool, Qt::Key_Z);
    EXPECT_EQ(p.tool.GetTool(), 18);
    EXPECT_EQ(p.f.doc.toolCode, 18);
    EXPECT_EQ(p.tool.pressedButton(), 13);
    p.f.ws.toolbar().FloodFillPress(16, true);
    p.clickButton(11);
    EXPECT_EQ(p.f.doc.toolCode, 16);
    p.f.ws.toolbar().FloodFillPress(16, false);   // no style pressed: solid
    QTest::keyClick(&p.tool, Qt::Key_F);
    // With no fill style pressed, F falls back to the solid fill code 10.
    EXPECT_EQ(p.f.doc.toolCode, 10);
}

TEST(FrmTool, HotKeysOfThePalette)
{
    struct KeyCase { Qt::Key key; int tool; int button; };
    // Each case gives the tool code and the button drawn as pressed. A, 1 and Left all end on
    // Selection at button 0.
    const KeyCase cases[] = {
        {Qt::Key_C, 8, 8},  {Qt::Key_D, 11, 12}, {Qt::Key_E, 5, 5},   {Qt::Key_F, 10, 11}, {Qt::Key_G, 9, 9},
        {Qt::Key_N, 47, 10}, {Qt::Key_P, 6, 6},  {Qt::Key_Q, 7, 7},   {Qt::Key_R, 4, 4},   {Qt::Key_S, 0, 0},
        {Qt::Key_T, 3, 3},  {Qt::Key_W, 1, 1},   {Qt::Key_Y, 2, 2},   {Qt::Key_Z, 12, 13}, {Qt::Key_A, 0, 0},
        {Qt::Key_1, 0, 0},  {Qt::Key_Left, 0, 0},
        // X has no button: Selection, and no button drawn as current.
        {Qt::Key_X, 0, FrmTool::kButtons},
    };
    Palette p;
    for (const KeyCase& k : cases) {
        // E (tool 5) is pressed first, so each key must move the palette off a known tool.
        QTest::keyClick(&p.tool, Qt::Key_E);   // something else first
        QTest::keyClick(&p.tool, k.key);
        EXPECT_EQ(p.tool.GetTool(), k.tool) << "key " << k.key;
        EXPECT_EQ(p.tool.pressedButton(), k.button) << "key " << k.key;
    }
    // H has no button either: Selection, with the button drawn before kept.
    QTest::keyClick(&p.tool, Qt::Key_E);
    QTest::keyClick(&p.tool, Qt::Key_H);
    EXPECT_EQ(p.tool.GetTool(), 0);
    // Button 5 is the one that E pressed just before H.
    EXPECT_EQ(p.tool.pressedButton(), 5);
    EXPECT_EQ(p.f.doc.toolCode, 0);
}

TEST(FrmTool, ShiftKeysDoNothingAndCtrlKeysGoToTheMainWindow)
{
    TestEnv env;
    FrmMain& main = env.ws().createMain();
    main.show();
    FrmTool& tool = env.ws().tool();
    tool.show();
    QTest::keyClick(&tool, Qt::Key_E);
    // Shift+R leaves the Ellipse tool chosen by E in place.
    QTest::keyClick(&tool, Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(tool.GetTool(), 5);
    tool.activateWindow();
    QTest::keyClick(&tool, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(tool.GetTool(), 5);
    // Ctrl+S changes no tool, and the main window becomes active within one second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 1000));
}

TEST(FrmTool, HoverHintsTheToolAndTheLeaveTimerFallsBackToSelection)
{
    TestEnv env;
    FrmMain& main = env.ws().createMain();
    FrmTool& tool = env.ws().tool();
    tool.show();
    QTest::keyClick(&tool, Qt::Key_R);
    QTest::mouseMove(tool.buttonArea(), FrmTool::hitRect(5).center());
    EXPECT_EQ(main.InfoTool()->InfoToolCaption(), QStringLiteral("Activates the Ellipse (E) tool."));
    EXPECT_EQ(tool.tipLabel()->toolTip(), QStringLiteral("Ellipse (E)"));
    // The tip label covers the hovered button at 24 by 24 pixels.
    EXPECT_EQ(tool.tipLabel()->geometry(), QRect(35, 64, 24, 24));
    EXPECT_TRUE(tool.leaveTimer()->isActive());
    EXPECT_EQ(tool.leaveTimer()->interval(), 100);
    // Moving the system cursor off the palette lets the 100 ms leave timer run out.
    QCursor::setPos(tool.mapToGlobal(QPoint(-40, -40)));   // off the palette
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tool.leaveTimer()->isActive(); }, 1000));
    EXPECT_EQ(main.InfoTool()->InfoToolCaption(), QStringLiteral("Activates the Selection (A) tool."));
    // The hint returns to the Selection caption while the current tool stays the rectangle tool
    // (4) chosen with R.
    EXPECT_EQ(tool.GetTool(), 4);
}

TEST(FrmTool, SwatchPressesChooseTheSlotAndToggleTheDropDown)
{
    Palette p;
    QWidget* area = p.tool.swatchArea();
    FrmColor& panel = p.f.ws.colors();
    const FrmColorStand& drop = panel.stand();
    const QPoint back = p.tool.swatchRect(0).center(), border = p.tool.swatchRect(1).center();
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, border);
    // The border swatch is swatch 1 and slot 2, and the colour panel's type follows the slot.
    EXPECT_EQ(p.tool.activeSwatch(), 1);
    EXPECT_EQ(p.tool.activeSlot(), 2);
    EXPECT_EQ(panel.colorType(), 2);
    EXPECT_TRUE(drop.isVisible());
    // The drop-down opens 10 px right of the palette's left edge and 7 px below the swatch area.
    EXPECT_EQ(drop.pos(), QPoint(p.tool.x() + 10, p.tool.y() + area->y() + area->height() + 7));
    // Pressing the other swatch while the drop-down is open switches to that swatch and closes the
    // drop-down.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, back);
    EXPECT_EQ(p.tool.activeSwatch(), 0);
    EXPECT_EQ(panel.colorType(), 1);
    EXPECT_FALSE(drop.isVisible());
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, back);
    EXPECT_TRUE(drop.isVisible());
    // A second press on the same swatch reopens the drop-down, now 70 px below the swatch area's
    // top.
    EXPECT_EQ(drop.pos(), QPoint(p.tool.x() + 10, p.tool.y() + area->y() + 70));
    QTest::mouseClick(area, Qt::RightButton, Qt::NoModifier, back);
    EXPECT_FALSE(drop.isVisible());
    // A tool button press closes it too.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, back);
    p.clickButton(3);
    EXPECT_FALSE(drop.isVisible());
}

TEST(FrmTool, TheSwatchesShowTheBackAndBorderColoursButNotTheFront)
{
    Palette p;
    // Green, red and blue in argument order. Swatch 0 must show the second colour, swatch 1 the
    // third.
    p.tool.GetColor(0xFF00FF00u, 0xFFFF0000u, 0xFF0000FFu, 1, true);
    const QImage shot = p.tool.grab().toImage();
    const QPoint area = p.tool.swatchArea()->pos();
    const auto at = [&](int k) {
        const QRect r = p.tool.swatchRect(k);
        // Samples 12 px right of and 10 px below the swatch rectangle's corner, inside the swatch
        // fill.
        return shot.pixelColor(area + QPoint(r.x() + 2 + 10, r.y() + 2 + 8));
    };
    EXPECT_EQ(at(0), QColor(255, 0, 0));
    EXPECT_EQ(at(1), QColor(0, 0, 255));
    bool green = false;
    // Scans every pixel from the swatch area's top down for the first colour.
    for (int y = area.y(); y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            green = green || shot.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_FALSE(green);
    // With QC_GRAB_DIR set, the grab is written there as palette.png.
    if (!qEnvironmentVariableIsEmpty("QC_GRAB_DIR"))
        shot.save(qEnvironmentVariable("QC_GRAB_DIR") + QStringLiteral("/palette.png"));
}

TEST(FrmTool, WritesItsPicturesAndKeepsItsPlace)
{
    TestEnv env;
    {
        std::unique_ptr<Workspace> ws = env.makeWorkspace();
        FrmTool& tool = ws->tool();
        // The default place is 100 and 1500 each divided by 15, which gives (6, 100).
        EXPECT_EQ(tool.pos(), QPoint(100 / 15, 1500 / 15));   // nothing stored yet
        EXPECT_EQ(tool.windowTitle(), QStringLiteral("Tools"));
        // Each picture from T0.png to T(kPictureFiles - 1).png must be written into the images
        // folder.
        for (int i = 0; i < FrmTool::kPictureFiles; ++i)
            EXPECT_FALSE(QImage(ws->folders().images() + QStringLiteral("T%1.png").arg(i)).isNull()) << i;
        // The workspace is destroyed at the end of this block. The next one made from the same env
        // must read the move back.
        tool.move(40, 60);
    }
    std::unique_ptr<Workspace> again = env.makeWorkspace();
    EXPECT_EQ(again->tool().pos(), QPoint(40, 60));
    // The stored left is 600, the 40 px position times 15, matching the division by 15 in the
    // default.
    EXPECT_EQ(again->settings().readLong(QStringLiteral("FrmToolLeft")), 600);
}
