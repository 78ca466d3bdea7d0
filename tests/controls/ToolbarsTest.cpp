/*
 * Tests of the Toolbars bar, built either from the main window's stored properties or from a list
 * of comma-separated definition strings, with buttons numbered from 1. The pointer is driven
 * through the bar and the hover label it lays over the hovered button, and the tests check the
 * button rectangles, the hover state, the Press, Release and Click signals, toggling, the disabled
 * look and button menus. They also check that definitions and menus survive a write and read back.
 * Each bar gets the dialogs of a TestEnv, so error messages are answered and read by the test
 * rather than shown.
 */
#include "controls/MainToolbar.h"
#include "controls/Toolbars.h"
#include "support/TestEnv.h"
#include "ControlTestSupport.h"

#include <QAction>
#include <QBuffer>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using controls_test::waitUntil;

namespace {

// A toolbar holding the main window's definitions, shown 900 x 44.
std::unique_ptr<Toolbars> mainBar(TestEnv& env)
{
    // The bar gets the environment's dialogs, so any message it raises goes to TestEnv, where a
    // test can queue an answer and read the text.
    auto bar = std::make_unique<Toolbars>(env.dialogs());
    bar->ReadProperties(mainToolbarProperties());
    // kDefaultHeight is the 44 px height the bar is shown at, so every button rectangle and pixel
    // position below is measured at that height.
    bar->resize(900, Toolbars::kDefaultHeight);
    bar->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    return bar;
}

// A toolbar of `definitions`, each button's icon a solid colour cell.
std::unique_ptr<Toolbars> barOf(TestEnv& env, const QStringList& definitions)
{
    auto bar = std::make_unique<Toolbars>(env.dialogs());
    bar->setButtonArray(definitions);
    bar->resize(600, Toolbars::kDefaultHeight);
    bar->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    return bar;
}

QByteArray solidStrip(int cells, QColor c)
{
    // Each cell is 24 px square, the icon size the bar reports by default, so cell n becomes the
    // icon of button n + 1.
    QImage strip(cells * 24, 24, QImage::Format_ARGB32);
    strip.fill(c);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "PNG");
    return bytes;
}

// Via the grip, so that the pointer really moves even when it was there already.
void hoverOver(Toolbars& bar, int index)
{
    // Going to (1, 1) first makes the next move a real change of position, so it is not dropped as
    // a move to where the pointer already is.
    QTest::mouseMove(&bar, QPoint(1, 1));
    QTest::mouseMove(&bar, bar.buttonRect(index).center());
}

// Hover a button and click it through the label laid over it.
void clickButton(Toolbars& bar, int index, Qt::MouseButton button = Qt::LeftButton)
{
    hoverOver(bar, index);
    QWidget* label = bar.hoverLabel();
    // The click goes to the hover label because that label covers the hovered button and takes its
    // clicks.
    QTest::mouseClick(label, button, {}, label->rect().center());
}

TEST(Toolbars, LaysOutButtonsSeparatorsAndCaptionsLeftToRight)
{
    TestEnv env;
    auto bar = mainBar(env);
    const int cw = QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("New"));

    struct Case { int index; int left; int width; };
    // Each button is followed by a 2 px gap: 8 + (cw + 42) + 2 = 52 + cw for button 2, then 52 +
    // 33 + 2 = 87 + cw for button 3.
    const Case cases[] = {
        {1, 8, cw + 42},          // icon + caption "New"
        {2, 52 + cw, 33},         // icon only: 24 + 9
        {3, 87 + cw, 33},
        {5, 141 + cw, 33},        // after separator 4: 8 + 8 + 3 more
        {6, 176 + cw, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const QRect r = bar->buttonRect(c.index);
        EXPECT_EQ(r.left(), c.left);
        EXPECT_EQ(r.width(), c.width);
        EXPECT_EQ(r.top(), 2);
        // Every button starts 2 px from the top and is 44 - 7 = 37 px high.
        EXPECT_EQ(r.height(), Toolbars::kDefaultHeight - 7);
    }
    // The separator's line sits 3 px left of the running position.
    EXPECT_EQ(bar->buttonRect(4).left(), 134 + cw);

    const int helpWidth = QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Help"));
    // A captioned button is its caption width plus 42, the same as "New" in button 1.
    EXPECT_EQ(bar->buttonRect(24).width(), helpWidth + 24 + 18);

    // A new caption widens the button and pushes the rest along.
    const int before = bar->buttonRect(3).left();
    bar->SetButtonCaptions(2, QStringLiteral("Open"));
    const int ow = QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Open"));
    EXPECT_EQ(bar->buttonRect(2).width(), ow + 42);
    // The icon-only button grows from 33 to ow + 42, that is by ow + 9, which is 8 + ow + 1, and
    // button 3 moves right by the same amount.
    EXPECT_EQ(bar->buttonRect(3).left(), before + 8 + ow + 1);
    // Indexes 0 and 26 fall outside 1..25, so the array keeps its 25 entries.
    bar->SetButtonCaptions(0, QStringLiteral("x"));    // out of range: ignored
    bar->SetButtonCaptions(26, QStringLiteral("x"));
    EXPECT_EQ(bar->ButtonArray().size(), 25);
}

TEST(Toolbars, HoverFollowsEnabledButtonsAndCarriesTheTip)
{
    TestEnv env;
    auto bar = mainBar(env);
    QWidget* label = bar->hoverLabel();

    hoverOver(*bar, 2);
    EXPECT_EQ(bar->ButtonIndex(), 2);
    EXPECT_EQ(label->geometry(), bar->buttonRect(2));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Open"));
    // refTopValue matches the 2 px top of the hovered button's rectangle.
    EXPECT_EQ(bar->refTopValue(), 2);

    // Disabled buttons and separators never take the hover.
    for (int index : {3, 4, 12}) {
        SCOPED_TRACE(index);
        hoverOver(*bar, index);
        EXPECT_EQ(bar->ButtonIndex(), 0);
        EXPECT_EQ(label->size(), QSize(1, 1));
    }

    bar->SetButtonEnable(12, true);
    bar->SetButtonToolTip(12, QStringLiteral("Top edges"));
    hoverOver(*bar, 12);
    EXPECT_EQ(bar->ButtonIndex(), 12);
    EXPECT_EQ(label->toolTip(), QStringLiteral("Top edges"));

    // Disabling clears the hover at once.
    bar->SetButtonEnable(12, false);
    EXPECT_EQ(bar->ButtonIndex(), 0);
    EXPECT_FALSE(label->isVisible());
}

TEST(Toolbars, HoverClearsOnceThePointerHasLeft)
{
    TestEnv env;
    auto bar = mainBar(env);
    QWidget other;
    other.setGeometry(0, 200, 300, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    hoverOver(*bar, 1);
    ASSERT_EQ(bar->ButtonIndex(), 1);
    // The leave is handled by the event loop after the move, so the test polls rather than
    // checking at once.
    QTest::mouseMove(&other, QPoint(50, 50));
    EXPECT_TRUE(waitUntil([&bar] { return bar->ButtonIndex() == 0; }));
    EXPECT_FALSE(bar->hoverLabel()->isVisible());
}

TEST(Toolbars, ReleaseRaisesTheOneBasedNumberOfTheButton)
{
    TestEnv env;
    auto bar = mainBar(env);
    // Button 5 starts disabled in the main window's definitions, where only buttons 1, 2 and those
    // above 22 are enabled.
    bar->SetButtonEnable(5, true);
    QSignalSpy press(bar.get(), &Toolbars::Press);
    QSignalSpy release(bar.get(), &Toolbars::Release);
    QSignalSpy click(bar.get(), &Toolbars::Click);

    clickButton(*bar, 5);
    ASSERT_EQ(release.size(), 1);
    EXPECT_EQ(release[0][0].toInt(), 5);
    // The second argument of Release is 1 for the left mouse button.
    EXPECT_EQ(release[0][1].toInt(), 1);   // left mouse button
    EXPECT_EQ(press.size(), 1);
    EXPECT_EQ(press[0][0].toInt(), 5);
    ASSERT_EQ(click.size(), 1);
    EXPECT_EQ(click[0][0].toInt(), 5);

    // The right button presses but releases nothing.
    clickButton(*bar, 5, Qt::RightButton);
    EXPECT_EQ(release.size(), 1);

    // Disabled buttons and separators raise nothing at all.
    press.clear();
    for (int index : {3, 4, 7}) {
        SCOPED_TRACE(index);
        const QPoint at = bar->buttonRect(index).center();
        // Nothing is hovered over these buttons, so no label covers them and the clicks go to the
        // bar itself.
        QTest::mouseMove(bar.get(), at);
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(press.size(), 0);
    EXPECT_EQ(release.size(), 1);
}

TEST(Toolbars, ToggleButtonsInvertOnEveryPress)
{
    TestEnv env;
    // The two definitions differ in the sixth field, 1 against 0, and only the first one toggles.
    auto bar = barOf(env, {QStringLiteral("1,Y,,Bold,Bold,1,-1,0"), QStringLiteral("2,Y,,Plain,Plain,0,-1,0")});
    EXPECT_FALSE(bar->GetButtonPressState(1));
    clickButton(*bar, 1);
    EXPECT_TRUE(bar->GetButtonPressState(1));
    clickButton(*bar, 1);
    EXPECT_FALSE(bar->GetButtonPressState(1));
    clickButton(*bar, 2);
    EXPECT_FALSE(bar->GetButtonPressState(2));

    bar->SetButtonPressState(1, true);
    EXPECT_TRUE(bar->GetButtonPressState(1));
    // There is no button 9, so the press state reads false.
    EXPECT_FALSE(bar->GetButtonPressState(9));    // no such button
}

TEST(Toolbars, DisabledButtonsAreDrawnAtThirtyPercent)
{
    TestEnv env;
    auto bar = barOf(env, {QStringLiteral("1,Y,,A,A,0,-1,0"), QStringLiteral("2,Y,,B,B,0,0,0")});
    // 14737632 is 0xE0E0E0, a light grey, so that the faded red can be told apart from full red.
    bar->setBackColor(14737632);
    // A strip of two red cells gives both buttons the same icon, so only their enabled state
    // differs. The definitions differ only in the seventh field, -1 against 0.
    bar->setnImage(solidStrip(2, QColor(255, 0, 0)));
    const QImage shot = bar->grab().toImage();

    auto iconCentre = [&](int index) {
        const QRect r = bar->buttonRect(index);
        // The icon centre lies 5 px of padding plus half of the 24 px icon from the button's left
        // edge, at half the bar's height.
        return shot.pixelColor(r.left() + 5 + 12, Toolbars::kDefaultHeight / 2);
    };
    const QColor on = iconCentre(1);
    const QColor off = iconCentre(2);
    EXPECT_NEAR(on.red(), 255, 2);
    EXPECT_NEAR(on.green(), 0, 2);
    // 0.3 x red over 0.7 x the E0E0E0 background.
    EXPECT_NEAR(off.red(), 233, 3);
    EXPECT_NEAR(off.green(), 157, 3);
    EXPECT_NEAR(off.blue(), 157, 3);
}

TEST(Toolbars, MenuItemsAppendInsertAndRenumber)
{
    TestEnv env;
    auto bar = barOf(env, {QStringLiteral("1,Y,,A,A,0,-1,0"), QStringLiteral("2,Y,,B,B,0,-1,0")});
    const int widthWithout = bar->buttonRect(1).width();
    bar->AddButtonMenus(1, 0, QStringLiteral("First"), true, true);     // none yet: appended
    bar->AddButtonMenus(1, 1, QStringLiteral("Second"), true, true);    // index == count: appended
    bar->AddButtonMenus(1, 1, QStringLiteral("New first"), false, true); // inserted at 1
    QStringList menus;
    // GetMenus numbers the entries 1..3 in their order after the insert.
    bar->GetMenus(menus);
    EXPECT_EQ(menus, (QStringList{QStringLiteral("1,New first,,0,-1"), QStringLiteral("2,First,,-1,-1"),
                                  QStringLiteral("3,Second,,-1,-1")}));
    // Having menus widens the button by 6 px.
    EXPECT_EQ(bar->buttonRect(1).width(), widthWithout + 6);
    // The last field of the button definition holds its menu count, now 3.
    EXPECT_TRUE(bar->ButtonArray()[0].endsWith(QStringLiteral(",3")));

    struct Bad { int button; int menuIndex; };
    // Index 0 was accepted while the menu list was empty, but now fails. Index 4 is beyond the
    // count of 3, -2 is negative, and there are no buttons 3 or 0. Each bad call must leave the
    // menus unchanged.
    const Bad bad[] = {{1, 0}, {1, 4}, {1, -2}, {3, 0}, {0, 0}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(testing::Message() << b.button << "/" << b.menuIndex);
        // An answer is queued before each call, so the error message box returns at once.
        env.dialogs().answerMessage(MsgAnswer::Ok);
        bar->AddButtonMenus(b.button, b.menuIndex, QStringLiteral("x"), true, true);
        EXPECT_EQ(env.dialogs().messageTexts().last(), QStringLiteral("Error menu index."));
        QStringList after;
        bar->GetMenus(after);
        EXPECT_EQ(after, menus);
    }

    bar->ChangeMenuState(1, QStringLiteral("First"), QStringLiteral("Renamed"), false, false);
    bar->GetMenus(menus);
    // ChangeMenuState finds the item by its text, renames it and writes both flags as 0.
    EXPECT_EQ(menus[1], QStringLiteral("2,Renamed,,0,0"));
}

TEST(Toolbars, DefinitionsAndMenusSurviveARoundTrip)
{
    TestEnv env;
    auto bar = barOf(env, {QStringLiteral("1,Y,Open,Second,Open a file,0,-1,2"), QStringLiteral("2,1,,,,0,-1,0"),
                           QStringLiteral("3,Y,,T,Toggle,1,0,1"), QStringLiteral("101,Y,,Too,far,0,-1,0")});
    // The menu entries begin with their button number, 1, 2, 1, not a running count, and GetMenus
    // returns them in that order.
    bar->setMenuArray({QStringLiteral("1,Recent,r,-1,-1"), QStringLiteral("2,Hidden,h,0,0"),
                       QStringLiteral("1,Only,o,-1,0")});
    EXPECT_EQ(bar->ButtonCounts(), 3);   // number 101 refused
    QStringList menus;
    bar->GetMenus(menus);
    EXPECT_EQ(menus, (QStringList{QStringLiteral("1,Recent,r,-1,-1"), QStringLiteral("2,Hidden,h,0,0"),
                                  QStringLiteral("1,Only,o,-1,0")}));

    Toolbars copy(env.dialogs());
    // Writing the properties and reading them into a fresh bar must give back the same definitions
    // and menus.
    copy.ReadProperties(bar->WriteProperties());
    EXPECT_EQ(copy.ButtonArray(), bar->ButtonArray());
    QStringList copied;
    copy.GetMenus(copied);
    EXPECT_EQ(copied, menus);

    Toolbars again(env.dialogs());
    // Buttons are set before menus so that each menu entry has a button to attach to.
    again.setButtonArray(bar->ButtonArray());
    again.setMenuArray(menus);
    QStringList third;
    again.GetMenus(third);
    EXPECT_EQ(third, menus);

    // Missing properties take their defaults.
    Toolbars empty(env.dialogs());
    // Reading an empty property set gives no buttons, 24 x 24 icons, direction 0 and an enabled
    // bar.
    empty.ReadProperties({});
    EXPECT_EQ(empty.ButtonCounts(), 0);
    EXPECT_EQ(empty.IcoSizeW(), 24);
    EXPECT_EQ(empty.IcoSizeH(), 24);
    EXPECT_EQ(empty.Direction(), 0);
    EXPECT_TRUE(empty.Enabled());
}

TEST(Toolbars, AButtonMenuPopsAndReportsTheChoice)
{
    TestEnv env;
    auto bar = barOf(env, {QStringLiteral("1,Y,Recent,R,Recent files,0,-1,0")});
    bar->AddButtonMenus(1, 0, QStringLiteral("a.qcd"), true, true);
    bar->AddButtonMenus(1, 1, QStringLiteral("gone.qcd"), true, false);   // hidden: not offered
    bar->AddButtonMenus(1, 2, QStringLiteral("b.qcd"), true, true);
    QSignalSpy release(bar.get(), &Toolbars::Release);

    hoverOver(*bar, 1);
    // A press on a button that has menus pops up a QMenu, which activeMenu returns.
    QTest::mousePress(bar->hoverLabel(), Qt::LeftButton, {}, bar->hoverLabel()->rect().center());
    QMenu* menu = bar->activeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The hidden "gone.qcd" is left out, so only two actions are offered.
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* second = menu->actions()[1];
    EXPECT_EQ(second->text(), QStringLiteral("b.qcd"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(second).center());

    // The choice is reported after the menu closes through the event loop, so the test polls for
    // it.
    ASSERT_TRUE(waitUntil([&release] { return release.size() == 1; }));
    // A menu choice raises Release with -1 instead of a button number, and the chosen text is read
    // through MenuClick.
    EXPECT_EQ(release[0][0].toInt(), -1);
    EXPECT_EQ(bar->MenuClick(), QStringLiteral("b.qcd"));
    EXPECT_EQ(bar->MenuClick(), QString());   // reading clears it
}

TEST(Toolbars, MainWindowDefinitions)
{
    TestEnv env;
    auto bar = mainBar(env);
    EXPECT_EQ(bar->ButtonCounts(), 25);
    EXPECT_EQ(bar->BackColor(), 14737632u);
    EXPECT_EQ(bar->fontname(), QStringLiteral("Verdana"));
    EXPECT_EQ(bar->FontSize(), 9);
    EXPECT_EQ(bar->IcoSizeW(), 24);
    EXPECT_EQ(bar->IcoSizeH(), 24);
    EXPECT_EQ(bar->AddImage().split(',').size(), 25);
    // Entry 23 is button 24, Help, whose file name "0182.png" is shared with button 22.
    EXPECT_EQ(bar->AddImage().split(',')[23], QStringLiteral("0182.png"));
    // Forward One and Help share that file name but not their pictures.
    EXPECT_NE(bar->buttonIcon(22), bar->buttonIcon(24));
    // Help's icon must equal the one in the program's resources, converted to the same ARGB32
    // format.
    EXPECT_EQ(bar->buttonIcon(24), QImage(QStringLiteral(":/resources/toolbar/help.png")).convertToFormat(QImage::Format_ARGB32));

    const QStringList tips = {"New", "Open", "Save", "", "Copy", "Paste", "", "Union", "Intersect", "Exclude", "",
                              "Align Top", "Align Bottom", "Align Left", "Align Right", "Align Horizontal XY",
                              "Align Vertical XY", "", "To Top", "To Bottom", "Back One", "Forward One", "",
                              "Help", "Website"};
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        const Toolbars::Button* b = bar->button(n);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->separator, tips[n - 1].isEmpty());
        if (b->separator)
            continue;
        EXPECT_EQ(b->tip, tips[n - 1]);
        // Only buttons 1, 2 and 24, 25 are enabled. Button 23 is a separator and is skipped above.
        EXPECT_EQ(bar->GetButtonEnable(n), n < 3 || n > 22);
        const bool captioned = n == 1 || n == 24 || n == 25;
        EXPECT_EQ(b->caption, captioned ? tips[n - 1] : QString());
        EXPECT_EQ(b->type, 0);
        EXPECT_TRUE(b->menus.empty());
    }
}

TEST(Toolbars, AMissingIconLeavesAnEmptyCell)
{
    TestEnv env;
    auto bar = barOf(env, {QStringLiteral("1,Y,,A,A,0,-1,0"), QStringLiteral("2,Y,,B,B,0,-1,0")});
    // The icon file does not exist, so button 1 gets a null icon, yet the bar still paints.
    bar->setAddImage(QStringLiteral("no-such-icon.png,1"));
    EXPECT_TRUE(bar->buttonIcon(1).isNull());
    EXPECT_FALSE(bar->grab().isNull());
    // Bytes that are not a picture leave the icons as they were.
    bar->setnImage("not a picture");                 // ignored
    // One cell covers only button 1, so button 2 is left without an icon.
    bar->setnImage(solidStrip(1, Qt::blue));         // one cell for two buttons
    EXPECT_EQ(bar->buttonIcon(1).pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_TRUE(bar->buttonIcon(2).isNull());
}

} // namespace
