// The symbol library the way a user goes through it: shapes drawn and
// rubber-band selected, "Create a Symbol..." named in its dialog, the
// "Symbols" tab showing the new symbol, a double-click inserting it into
// another document, Ctrl+Z taking it out, and "Delete shape" removing it.
#include "app/FrmMain.h"
#include "controls/UserTabstrip.h"
#include "document/Canvas.h"
#include "layers/Dialog.h"
#include "layers/FrmLayer.h"
#include "layers/UserShape.h"
#include "platform/Folders.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The move through the midpoint gives the canvas a drag event between the press and the release,
// as a real drag would.
void drag(QWidget* surface, QPoint from, QPoint to)
{
    QTest::mouseMove(surface, from);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

TEST(SymbolCommand, CreateBrowseInsertUndoAndDelete)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    main.newDocument();
    frmDocument& first = *main.ActiveDocFrm();
    first.RefreshAndDraw(true);
    // o is the surface pixel of the view's origin, and every point below is an offset from it.
    const QPoint o(int(first.viewOffset.X), int(first.viewOffset.Y));
    env.ws().tool().ToolForKey(Qt::Key_R);
    // Key R picks the tool that draws the two rectangles and key S the rubber band. The band from
    // (120, 120) to (220, 200) encloses both rectangles, which span 140..200 by 140..180, so two
    // regions end up selected.
    drag(first.surface(), o + QPoint(140, 140), o + QPoint(170, 160));
    drag(first.surface(), o + QPoint(180, 150), o + QPoint(200, 180));
    env.ws().tool().ToolForKey(Qt::Key_S);
    drag(first.surface(), o + QPoint(120, 120), o + QPoint(220, 200));
    ASSERT_EQ(first.SeledRegions(), 2);

    // The answer is registered before the menu choice because the dialog opens while the command
    // runs. It checks the proposed name "Symbols1", types "Pair" and presses OK, so the symbol is
    // written to Pair.tmp in the shapes folder.
    env.dialogs().answerWindow([](QDialog& window) {
        auto& dialog = static_cast<Dialog&>(window);
        EXPECT_EQ(dialog.windowTitle(), "Add Shape to the Librarian");
        EXPECT_EQ(dialog.textBox()->text(), "Symbols1");
        dialog.textBox()->setText("Pair");
        dialog.okButton()->click();
    });
    choose(main, {"&Draw", "Create a Symbol..."});
    const QString file = env.ws().folders().shapes() + "Pair.tmp";
    ASSERT_TRUE(QFile::exists(file));

    FrmLayer& panel = env.ws().layers();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    UserTabstrip* tabs = panel.tabStrip();
    // The click lands on the "Symbols" tab, 6 pixels above the strip's bottom edge, which brings
    // the symbol browser into view.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(95, tabs->height() - 6));
    UserShape* browser = panel.symbolBrowser();
    ASSERT_TRUE(browser->isVisible());
    ASSERT_EQ(browser->ShapeCount(), 1);
    QWidget* area = browser->drawingArea();
    // hitArea gives the cell of symbol 0 for the browser's column count; the pixel scan and the
    // clicks below all use that cell.
    const QRect cell = UserShape::hitArea(0, browser->grid().columns);
    const QImage shown = area->grab().toImage();
    bool grey = false;
    // Only the inner 24 x 24 pixels of the cell, inside a 5-pixel margin, are scanned. A single
    // pixel within 5 of grey 51 in every channel is enough to pass.
    for (int y = cell.top() + 5; y < cell.top() + 29; ++y)
        for (int x = cell.left() + 5; x < cell.left() + 29; ++x) {
            const QRgb c = shown.pixel(x, y);
            grey = grey || (std::abs(qRed(c) - 51) < 6 && std::abs(qGreen(c) - 51) < 6 && std::abs(qBlue(c) - 51) < 6);
        }
    EXPECT_TRUE(grey) << "the cell shows the symbol in grey 51";

    main.newDocument();
    frmDocument& second = *main.ActiveDocFrm();
    ASSERT_NE(&second, &first);
    // This redraw records the empty page as the state that Ctrl+Z returns to.
    second.RefreshAndDraw();   // the first redraw of the empty page: the state undo returns to
    QTest::mouseMove(area, cell.center());
    // The double-click inserts the symbol into the active document, the second one. Both shapes
    // come in selected, with fill colour 0, and their joint box starts at the page's top-left
    // corner. It is 60 wide, because the rectangles were drawn from 140 to 170 and from 180 to
    // 200, which spans 140..200.
    QTest::mouseDClick(area, Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(second.regionCount, 2);
    EXPECT_EQ(second.SeledRegions(), 2);
    QRectF box;
    for (int i = 0; i < 2; ++i) {
        const RegionRecord& r = second.regions[size_t(i)];
        EXPECT_EQ(r.fillColor, 0u);
        EXPECT_TRUE(r.selected);
        box |= r.outline.boundingRect();
    }
    EXPECT_NEAR(box.left(), second.pageRect.left, 0.01);
    EXPECT_NEAR(box.top(), second.pageRect.top, 0.01);
    EXPECT_NEAR(box.width(), 60, 0.5);

    // GetUndo confirms that an undo step exists. The window is made active again so that Ctrl+Z
    // reaches the surface, and the undo takes both inserted shapes out.
    ASSERT_TRUE(second.GetUndo());
    ASSERT_TRUE(showActive(main));
    QTest::keyClick(second.surface(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(second.regionCount, 0);

    QTest::mouseMove(area, cell.center());
    // A right press and release on the cell opens the symbol menu. The menu is hidden again and
    // its delete action is triggered directly.
    QTest::mousePress(area, Qt::RightButton, {}, cell.center());
    QTest::mouseRelease(area, Qt::RightButton, {}, cell.center());
    ASSERT_TRUE(panel.symbolMenu()->isVisible());
    panel.symbolMenu()->hide();
    // Yes is queued before the action so that the confirmation is answered. The symbol's file is
    // then removed and the browser shows no symbols.
    env.dialogs().answerMessage(MsgAnswer::Yes);
    panel.deleteShapeAction()->trigger();
    EXPECT_EQ(env.dialogs().messages().back().text, "Do you delete this symbol?");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(browser->ShapeCount(), 0);

    // A right press beside every cell has no symbol to act on.
    QTest::mousePress(area, Qt::RightButton, {}, QPoint(5, 150));
    // The point (5, 150) lies beside every cell, so no menu opens.
    QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(5, 150));
    EXPECT_FALSE(panel.symbolMenu()->isVisible());
}
