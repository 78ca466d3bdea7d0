// The menu entries and command toolbar buttons that edit the selection act
// on the active document (the signal tests beside the menus check the names
// and numbers; these check that the work is done).
#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "controls/Toolbars.h"
#include "controls/UserToolbar.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Squares of side 10 along the top of the page, each a region of its own.
frmDocument& documentWithSquares(MainWithFiles& main, int count)
{
    // newDocument makes the new page the active document, so ActiveDocFrm returns it, and the
    // squares below go onto that page.
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    for (int i = 0; i < count; ++i)
        squareRegion(doc, 10.0f + 20.0f * i, 10, 10, doc.host().layerList().SelLayerID());
    return doc;
}

TEST(SelectionCommands, GroupAndUngroupEntries)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    frmDocument& doc = documentWithSquares(main, 3);
    // The selection is built in the order 2, then 0. Grouping then lists each member's partners:
    // region 0 names 2 and region 2 names 0, while region 1, which is not selected, keeps a
    // groupCount of 0.
    doc.appendSeledRegion(2);
    doc.appendSeledRegion(0);
    choose(main, {"&Draw", "Group...", "&Group"});
    EXPECT_EQ(doc.regions[0].groupMembers, std::vector<qint32>{2});
    EXPECT_EQ(doc.regions[2].groupMembers, std::vector<qint32>{0});
    EXPECT_EQ(doc.regions[1].groupCount, 0);
    choose(main, {"&Draw", "Group...", "&Ungroup"});
    EXPECT_EQ(doc.regions[0].groupCount, 0);
    EXPECT_EQ(doc.regions[2].groupCount, 0);
}

TEST(SelectionCommands, DeleteRemovesTheSelectionAndDisablesItsButtons)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    frmDocument& doc = documentWithSquares(main, 2);
    // A picture on the clipboard is what keeps Paste (button 6) enabled after the delete. That
    // lets the test tell it apart from the buttons that need a selection.
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_ARGB32));
    Toolbars* bar = main.ToolbarVs1();
    // Every button from 5 to 22 is turned on first, so a false read below can only come from the
    // delete.
    for (int i = 5; i <= 22; ++i)
        bar->SetButtonEnable(i, true);
    doc.appendSeledRegion(1);
    choose(main, {"&Edit", "&Delete"});
    EXPECT_TRUE(doc.regions[1].deleted);
    EXPECT_FALSE(doc.regions[0].deleted);
    for (int i : {5, 8, 9, 10, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22})
        EXPECT_FALSE(bar->GetButtonEnable(i)) << "button " << i;
    EXPECT_TRUE(bar->GetButtonEnable(6));   // Paste needs a picture, not a selection
}

TEST(SelectionCommands, ToolbarStackingAndAlignmentButtons)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    frmDocument& doc = documentWithSquares(main, 3);
    // The value 100 marks region 0 so it can be followed. "To Top" moves it to the last index, 2,
    // and the selection list follows it there.
    doc.regions[0].reserved = 100;
    doc.appendSeledRegion(0);
    emit main.ToolbarVs1()->Release(19, 1, 0, 0, 0);   // "To Top"
    EXPECT_EQ(doc.regions[2].reserved, 100);
    EXPECT_EQ(doc.seledRegionList[0], 2);

    // ClearSeled empties the list left by the stacking step, so only regions 0 and 2 take part in
    // the alignment.
    doc.ClearSeled();
    doc.appendSeledRegion(0);
    doc.appendSeledRegion(2);
    emit main.ToolbarVs1()->Release(15, 1, 0, 0, 0);   // "Align Right": to the one further right
    // Region 0 starts at x = 10 and region 2 at x = 50. Both are 10 wide, so equal left edges
    // after "Align Right" mean region 0 was moved to x = 50.
    EXPECT_EQ(ItemBounds(doc.regions[0].outline).X, ItemBounds(doc.regions[2].outline).X);
}

TEST(SelectionCommands, HideBorderTickAndDeselect)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    frmDocument& doc = documentWithSquares(main, 2);
    doc.appendSeledRegion(1);
    // The entry toggles: the first choice ticks the menu and sets hideBorder on region 1, the only
    // selected region, and the second choice clears it again.
    choose(main, {"&Draw", "&Hide Border..."});
    EXPECT_TRUE(main.isHideBorderTicked());
    EXPECT_TRUE(doc.regions[1].hideBorder);
    EXPECT_FALSE(doc.regions[0].hideBorder);
    choose(main, {"&Draw", "&Hide Border..."});
    EXPECT_FALSE(doc.regions[1].hideBorder);

    choose(main, {"&Edit", "D&eselect"});
    EXPECT_EQ(doc.SeledRegions(), 0);
    EXPECT_FALSE(doc.regions[1].selected);
}

TEST(SelectionCommands, FlipEntryMirrorsTheSelection)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    frmDocument& doc = documentWithSquares(main, 2);
    doc.appendSeledRegion(0);
    doc.appendSeledRegion(1);
    // The mirror runs across the box around the selection, which spans x = 10 to 40. The square at
    // 10..20 goes to 30..40 and the one at 30..40 goes to 10..20, so the two swap places.
    choose(main, {"&Edit", "Flip &Horizontal"});
    EXPECT_EQ(ItemBounds(doc.regions[0].outline), (RectF{30, 10, 10, 10}));
    EXPECT_EQ(ItemBounds(doc.regions[1].outline), (RectF{10, 10, 10, 10}));
}

TEST(SelectionCommands, NewDocumentTakesTheCornerSizeOfTheOptionsBar)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    // The corner size is set on the options bar before the document exists; the new document takes
    // the value when it is made.
    env.ws().toolbar().setRoundSizeValue(12);
    main.newDocument();
    EXPECT_EQ(main.ActiveDocFrm()->roundSize, 12);
}

} // namespace
