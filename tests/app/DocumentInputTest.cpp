// The main window around the canvas: the status bar follows the pointer
// and the zoom, the View menu zooms, the window caption takes the "*", and
// a document that becomes active takes the palette's tool.
#include "MainWindowSupport.h"

#include "app/DocumentWindow.h"
#include "app/FrmTool.h"
#include "app/Workspace.h"
#include "document/Canvas.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

TEST(DocumentInput, StatusBarShowsThePointerAndTheZoomOfTheActiveDocument)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.show();
    main.newDocument();
    frmDocument* doc = main.ActiveDocFrm();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The label must show the pointer's last position, the same numbers as the surface point.
    QTest::mouseMove(doc->surface(), {3, 3});
    QTest::mouseMove(doc->surface(), {37, 21});
    EXPECT_EQ(main.InfoTool()->LabPostion()->text(), QStringLiteral("37, 21"));
    // Zoom In takes the document from 100% to 200%, and two Zoom Outs from there end at 50%.
    choose(main, {"&View", "Zoom &In"});
    EXPECT_EQ(doc->zoomLevel, 1);
    EXPECT_EQ(main.InfoTool()->LabZoom()->text(), QStringLiteral("200%"));
    choose(main, {"&View", "Zoom &Out"});
    choose(main, {"&View", "Zoom &Out"});
    EXPECT_EQ(main.InfoTool()->LabZoom()->text(), QStringLiteral("50%"));
}

TEST(DocumentInput, AClickMarksTheWindowCaptionChanged)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.show();
    main.newDocument();
    frmDocument* doc = main.ActiveDocFrm();
    const QString caption = doc->windowTitle();
    // One click with the starting tool is enough to mark the document changed, and its window
    // caption gains "*".
    QTest::mouseClick(doc->surface(), Qt::LeftButton, Qt::NoModifier, {5, 5});
    EXPECT_EQ(main.windowOf(doc)->windowTitle(), caption + QLatin1Char('*'));
}

TEST(DocumentInput, ActivatingADocumentAppliesThePaletteToolButTransferBecomesSelection)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.show();
    main.newDocument();
    frmDocument* first = main.ActiveDocFrm();
    main.newDocument();
    frmDocument* second = main.ActiveDocFrm();
    FrmTool& palette = env.ws().tool();
    // The palette's hot key sets the tool of the document that is active at that moment.
    palette.HotKey(5);
    EXPECT_EQ(second->toolCode, 5);
    // The first document takes the palette's current tool, 5, when it becomes active.
    main.documentArea()->setActiveSubWindow(main.windowOf(first));
    EXPECT_EQ(first->toolCode, 5);
    // Tool 7 does not carry over: activating the second document puts the document, the palette's
    // tool and its pressed button back to 0.
    palette.HotKey(7);
    main.documentArea()->setActiveSubWindow(main.windowOf(second));
    EXPECT_EQ(second->toolCode, 0);
    EXPECT_EQ(palette.GetTool(), 0);
    EXPECT_EQ(palette.pressedButton(), 0);
}
