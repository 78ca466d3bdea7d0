/*
 * These tests drive the page-size dialog with real key and mouse events on a shown window, and
 * ShownPage finds its controls by object name. Every test builds its own TestEnv. Its workspace
 * settings carry choices from one dialog to the next: the preset index, typed sizes and the window
 * position in twips. After OK or a close, Cancel(), PageWidth() and PageHeight() report the
 * outcome. Answers to message boxes are queued on env.dialogs() before the click that raises them.
 */
#include "app/FrmPage.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The dialog shown without a modal loop, as a test drives it.
struct ShownPage {
    // The dialog is owned here and shown without a modal loop, so the test keeps control and can
    // go on sending events.
    explicit ShownPage(Workspace& ws) : page(std::make_unique<FrmPage>(ws))
    {
        page->show();
        // Waiting for exposure makes geometry, focus and key delivery real before the first
        // keyClick; without it the centring check and typed keys could act on an unmapped window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    // Looks the control up by objectName; findChild gives null when no child has that name.
    template <typename T> T* child(const char* name) const { return page->findChild<T*>(QLatin1String(name)); }
    QComboBox* preset() const { return child<QComboBox>("PresetSize"); }
    QLineEdit* width() const { return child<QLineEdit>("pageW"); }
    QLineEdit* height() const { return child<QLineEdit>("pageH"); }
    QLineEdit* resolution() const { return child<QLineEdit>("Resolution"); }

    // Home comes first, so the index is absolute whatever is selected now: four Down presses
    // always land on item 4, which the remembering test reads as "48x48".
    void choosePreset(int downPresses) const
    {
        preset()->setFocus();
        QTest::keyClick(preset(), Qt::Key_Home);
        for (int i = 0; i < downPresses; ++i)
            QTest::keyClick(preset(), Qt::Key_Down);
    }
    // Select the box's text and type over it.
    static void typeInto(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        // Ctrl+A selects the whole text, so the typed keys replace it instead of appending; with
        // empty keys the old text stays, selected.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, keys);
    }
    void clickOk() const { QTest::mouseClick(child<QPushButton>("OkButton"), Qt::LeftButton); }

    std::unique_ptr<FrmPage> page;
};

// On first use the dialog offers the Custom preset at 512 x 512 and a fixed 72 resolution, and it
// is centred on the screen.
TEST(FrmPage, FirstUseOffersACentredCustom512Square)
{
    TestEnv env;
    ShownPage p(env.ws());
    EXPECT_EQ(p.page->windowTitle(), QStringLiteral("New..."));
    EXPECT_EQ(p.preset()->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(p.preset()->count(), 11);
    EXPECT_EQ(p.preset()->itemText(10), QStringLiteral("1024x1024"));
    EXPECT_EQ(p.width()->text(), QStringLiteral("512"));
    EXPECT_EQ(p.height()->text(), QStringLiteral("512"));
    EXPECT_EQ(p.resolution()->text(), QStringLiteral("72"));
    EXPECT_FALSE(p.resolution()->isEnabled());
    EXPECT_EQ(p.child<QComboBox>("DanweiWidth")->currentText(), QStringLiteral("pixels"));
    // Cancel() is already true before any button is pressed, so a dialog left any way other than
    // OK creates no page.
    EXPECT_TRUE(p.page->Cancel());

    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint centre = p.page->frameGeometry().center();
    // Allows 4 pixels of Manhattan distance, because the frame and the available screen area may
    // not halve to the same pixel.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4);

    p.clickOk();
    // After OK, Cancel() turns false and the sizes come from the boxes (512 x 512).
    EXPECT_FALSE(p.page->Cancel());
    EXPECT_EQ(p.page->PageWidth(), 512);
    EXPECT_EQ(p.page->PageHeight(), 512);
}

// The inner scope destroys the first dialog before the settings are read, so both the preset and
// the position must be stored by OK or by teardown.
TEST(FrmPage, AChosenPresetAndPositionAreRemembered)
{
    TestEnv env;
    {
        ShownPage p(env.ws());
        p.choosePreset(4);
        EXPECT_EQ(p.preset()->currentText(), QStringLiteral("48x48"));
        EXPECT_EQ(p.width()->text(), QStringLiteral("48"));
        p.page->move(100, 80);
        p.clickOk();
        EXPECT_FALSE(p.page->isVisible());
        EXPECT_FALSE(p.page->Cancel());
        EXPECT_EQ(p.page->PageWidth(), 48);
        EXPECT_EQ(p.page->PageHeight(), 48);
    }
    // The stored preset is the item index, 4, not its text.
    EXPECT_EQ(env.ws().settings().readLong(QStringLiteral("PagePresetSize")), 4);
    // The left edge is stored in twips at 15 per pixel: a move to x = 100 stores 1500.
    EXPECT_EQ(env.ws().settings().readLong(QStringLiteral("FrmPageLeft")), 100 * 15);   // twips

    ShownPage again(env.ws());
    EXPECT_EQ(again.preset()->currentText(), QStringLiteral("48x48"));
    EXPECT_EQ(again.width()->text(), QStringLiteral("48"));
    EXPECT_EQ(again.height()->text(), QStringLiteral("48"));
    // Reopening converts back, 1500 / 15 = 100, and restores the preset's sizes along with it.
    EXPECT_EQ(again.page->pos(), QPoint(100, 80));
}

TEST(FrmPage, TypingAfterAPresetSwitchesToCustom)
{
    TestEnv env;
    ShownPage p(env.ws());
    p.choosePreset(5);
    ASSERT_EQ(p.preset()->currentText(), QStringLiteral("64x64"));
    // Typing into width alone switches the preset to Custom, and the height keeps the preset's 64.
    ShownPage::typeInto(p.width(), QStringLiteral("200"));
    EXPECT_EQ(p.preset()->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(p.width()->text(), QStringLiteral("200"));
    EXPECT_EQ(p.height()->text(), QStringLiteral("64"));
    p.clickOk();
    EXPECT_EQ(p.page->PageWidth(), 200);
    EXPECT_EQ(p.page->PageHeight(), 64);
}

TEST(FrmPage, OnlyDigitsReachTheSizeBoxes)
{
    TestEnv env;
    ShownPage p(env.ws());
    p.choosePreset(3);
    // Only the digits reach the box: "a1-b.2 x" keeps just '1' and '2', which gives "12".
    ShownPage::typeInto(p.height(), QStringLiteral("a1-b.2 x"));
    EXPECT_EQ(p.height()->text(), QStringLiteral("12"));
    // A letter alone still counts as typing: the preset is left.
    p.choosePreset(3);
    ASSERT_EQ(p.height()->text(), QStringLiteral("32"));
    // The box is not selected here, so the rejected 'q' leaves "32" unchanged; the keystroke still
    // counts as typing.
    QTest::keyClicks(p.width(), QStringLiteral("q"));
    EXPECT_EQ(p.width()->text(), QStringLiteral("32"));
    EXPECT_EQ(p.preset()->currentText(), QStringLiteral("Custom"));
    // Backspace drops the trailing '2' of "32" and the '7' is appended, giving 37; the height
    // stays at the preset's 32.
    QTest::keyClick(p.width(), Qt::Key_Backspace);
    QTest::keyClicks(p.width(), QStringLiteral("7"));
    p.clickOk();
    EXPECT_EQ(p.page->PageWidth(), 37);
    EXPECT_EQ(p.page->PageHeight(), 32);
}

// Each case gets a fresh TestEnv, so message texts and remembered sizes from one case cannot reach
// the next.
TEST(FrmPage, OkRefusesSizesOutsideOneTo16384)
{
    const QString fromOne = QStringLiteral("Please input a integer from 1 start.");
    const QString tooLarge = QStringLiteral("The width and the height can be at most 16384 pixels.");
    struct Case { const char* width; const char* height; QString message; };
    const Case cases[] = {
        {"0", "64", fromOne},
        {"64", "0", fromOne},
        {"", "64", fromOne},            // an emptied box holds no size
        {"99999999", "64", tooLarge},
        {"64", "16385", tooLarge},
        {"16384", "16384", QString()},  // the largest page accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        TestEnv env;
        ShownPage p(env.ws());
        // With an empty string, typeInto only selects all, and the Backspace that follows deletes
        // the selection, leaving the box truly empty.
        ShownPage::typeInto(p.width(), QString::fromLatin1(c.width));
        if (QString::fromLatin1(c.width).isEmpty())
            QTest::keyClick(p.width(), Qt::Key_Backspace);
        ShownPage::typeInto(p.height(), QString::fromLatin1(c.height));
        // An answer is queued only when a message is expected; in the accepted case any message at
        // all makes messageTexts non-empty and fails.
        if (!c.message.isEmpty())
            env.dialogs().answerMessage(MsgAnswer::Ok);
        p.clickOk();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(env.dialogs().messageTexts().isEmpty());
            EXPECT_FALSE(p.page->Cancel());
            EXPECT_FALSE(p.page->isVisible());
        } else {
            // Exactly one message with the exact text is shown; afterwards the dialog stays open
            // and Cancel() stays true, so nothing is created.
            EXPECT_EQ(env.dialogs().messageTexts(), QStringList{c.message});
            EXPECT_TRUE(p.page->Cancel());
            EXPECT_TRUE(p.page->isVisible());
        }
    }
}

TEST(FrmPage, CloseBoxAndCancelCreateNothing)
{
    TestEnv env;
    {
        ShownPage p(env.ws());
        ShownPage::typeInto(p.width(), QStringLiteral("300"));
        // Closing through the window's close box counts like Cancel: the dialog hides and reports
        // Cancel() true.
        p.page->close();   // the window's close box
        EXPECT_FALSE(p.page->isVisible());
        EXPECT_TRUE(p.page->Cancel());
    }
    // What was typed is still remembered for the next time.
    EXPECT_EQ(env.ws().settings().readLong(QStringLiteral("PageWidth")), 300);

    ShownPage p(env.ws());
    EXPECT_EQ(p.width()->text(), QStringLiteral("300"));
    // The Cancel button gives the same result as the close box, after the remembered 300 has been
    // shown.
    QTest::mouseClick(p.child<QPushButton>("CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(p.page->isVisible());
    EXPECT_TRUE(p.page->Cancel());
}

} // namespace
