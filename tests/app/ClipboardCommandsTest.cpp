// Copy, Cut, Paste and Import from the main window, the way a user goes:
// real mouse drags on the canvas and the keys of the Edit menu.
#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "controls/Toolbars.h"
#include "document/Canvas.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(ClipboardCommands, DrawSelectCopyPasteUndoAndCutUndoWithKeys)
{
    // Cleared before the window exists, so the Paste button starts disabled whatever an earlier
    // test left on the clipboard.
    QGuiApplication::clipboard()->clear();
    TestEnv env;
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    doc.RefreshAndDraw(true);
    QWidget* surface = doc.surface();
    // Adding o to every surface point makes the drags land at fixed document coordinates; surface
    // (0, 0) is document -viewOffset.
    const QPoint o(int(doc.viewOffset.X), int(doc.viewOffset.Y));

    env.ws().tool().ToolForKey(Qt::Key_R);   // the rectangle tool
    dragOnSurface(surface, o + QPoint(40, 40), o + QPoint(80, 70));
    dragOnSurface(surface, o + QPoint(100, 50), o + QPoint(130, 90));
    ASSERT_EQ(liveRegions(doc).size(), 2u);
    env.ws().tool().ToolForKey(Qt::Key_S);   // the selection tool
    dragOnSurface(surface, o + QPoint(20, 20), o + QPoint(160, 120));
    ASSERT_EQ(doc.SeledRegions(), 2);
    // Toolbar button 6 is Paste.
    EXPECT_FALSE(main.ToolbarVs1()->GetButtonEnable(6)) << "nothing to paste yet";

    QTest::keyClick(surface, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(main.ToolbarVs1()->GetButtonEnable(6)) << "Paste follows the clipboard";
    QTest::keyClick(surface, Qt::Key_V, Qt::ControlModifier);
    // Paste adds the copies as regions 2 and 3 and moves the selection to them, so the count stays
    // 2.
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(doc.SeledRegions(), 2);
    EXPECT_TRUE(doc.regions[2].selected && doc.regions[3].selected);
    const RectF a = ItemBounds(doc.regions[2].outline);
    const RectF b = ItemBounds(doc.regions[3].outline);
    // The pasted pair's common top-left goes to the view's top-left, while the next check keeps
    // their spacing the same as the originals'.
    EXPECT_EQ(std::min(a.X, b.X), -doc.viewOffset.X) << "at the view's top-left";
    EXPECT_EQ(std::min(a.Y, b.Y), -doc.viewOffset.Y);
    EXPECT_EQ(b.X - a.X, ItemBounds(doc.regions[1].outline).X - ItemBounds(doc.regions[0].outline).X);

    // One Undo removes both pasted regions.
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(liveRegions(doc), (std::vector<int>{0, 1}));

    // The selection is cleared before the new rubber band, so Cut acts on exactly the two
    // originals.
    doc.ClearSeled();
    dragOnSurface(surface, o + QPoint(20, 20), o + QPoint(160, 120));
    ASSERT_EQ(doc.SeledRegions(), 2);
    QTest::keyClick(surface, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(liveRegions(doc), std::vector<int>{});
    QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(liveRegions(doc), (std::vector<int>{0, 1})) << "one Undo brings the cut regions back";
}

TEST(ClipboardCommands, ToolbarButtonsAndTheImportEntryReachTheDocument)
{
    QGuiApplication::clipboard()->clear();
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();

    // The queued path is what the file dialog returns when Import asks for a file.
    env.dialogs().answerFile(QStringLiteral(QC_FIXTURES "/pictures/animated.gif"));
    choose(main, {"&File", "&Import..."});
    ASSERT_EQ(liveRegions(doc), std::vector<int>{0});
    EXPECT_EQ(doc.regions[0].kind, kImageRegion);

    doc.appendSeledRegion(0);
    doc.RefreshAndDraw();
    // The Release signal is emitted directly, standing for a click on button 5.
    emit main.ToolbarVs1()->Release(5, 1, 0, 0, 0);   // "Copy"
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(8, 6));
    emit main.ToolbarVs1()->Release(6, 1, 0, 0, 0);   // "Paste"
    EXPECT_EQ(liveRegions(doc), (std::vector<int>{0, 1}));
    // After the paste only the new region 1 is selected.
    EXPECT_EQ(doc.seledRegionList[0], 1);
    EXPECT_TRUE(main.isHideBorderTicked()) << "a pasted picture has no border";
}
