// The layers panel as the main window drives it: a new document's first
// layer, the list of an opened file, the refill on switching documents, the
// empty panel after the last close, the "&Window" ticks and "Select &All".
#include "app/DocumentWindow.h"
#include "app/FrmMain.h"
#include "app/Startup.h"
#include "app/Workspace.h"
#include "controls/ToolbarImg.h"
#include "document/Canvas.h"
#include "files/ClsStore.h"
#include "layers/FrmLayer.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList namesIn(const FrmLayer& panel)
{
    QStringList names;
    for (int i = 0; i < panel.LayerCount(); ++i)
        names << panel.LayerName(i);
    return names;
}

// Add, delete, rename.
std::vector<bool> buttonsOf(const FrmLayer& panel)
{
    std::vector<bool> on;
    for (int i = 0; i < 3; ++i)
        on.push_back(panel.buttonStrip()->button(i).enabled);
    return on;
}

void activate(FrmMain& main, frmDocument* doc)
{
    main.documentArea()->setActiveSubWindow(main.windowOf(doc));
}

// A closed square on the panel's current layer, made a region.
void addSquare(frmDocument& doc, float x)
{
    squareRegion(doc, x, 10, 10, doc.host().layerList().SelLayerID());
}

TEST(DocumentLayers, NewDocumentStartsWithLayerOneInPanelAndItsOwnCopy)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    FrmLayer& panel = env.ws().layers();
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{false, false, false}));
    choose(main, {"&File", QStringLiteral("&New...") + QString(12, QLatin1Char(' '))});
    ASSERT_EQ(main.DocmentCount(), 1);
    EXPECT_EQ(namesIn(panel), QStringList{"Layer 1"});
    EXPECT_EQ(panel.GetLayerID(0), 0);
    EXPECT_TRUE(panel.LayerSelect(0));
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{true, false, true}));
    const ClsStore& copy = main.ActiveDocFrm()->store();
    ASSERT_EQ(copy.layerSetCount(), 1);
    EXPECT_EQ(copy.layerSet()[0].name, "Layer 1");
}

// Each document shows its own list when it becomes active again, a rename
// made in the panel included (the panel does not store renames itself).
TEST(DocumentLayers, SwitchingDocumentsRefillsThePanelAndKeepsRenames)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    FrmLayer& panel = env.ws().layers();
    main.newDocument();
    frmDocument* first = main.ActiveDocFrm();
    panel.AddLayer();
    panel.LoadLayers("Outline", true, false, false, false, panel.SelLayerID(), panel.SelLayerIndex());
    panel.Refreshs();
    main.newDocument();
    frmDocument* second = main.ActiveDocFrm();
    ASSERT_NE(first, second);
    EXPECT_EQ(namesIn(panel), QStringList{"Layer 1"});

    activate(main, first);
    EXPECT_EQ(env.ws().activeDocument(), first);
    EXPECT_EQ(namesIn(panel), (QStringList{"Layer 1", "Outline"}));
    EXPECT_EQ(panel.SelLayerIndex(), 1);
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{true, true, true}));

    activate(main, second);
    EXPECT_EQ(namesIn(panel), QStringList{"Layer 1"});

    // Closing the active one shows the one left; closing that empties the panel.
    choose(main, {"&File", "&Close"});
    EXPECT_EQ(env.ws().activeDocument(), first);
    EXPECT_EQ(namesIn(panel), (QStringList{"Layer 1", "Outline"}));
    choose(main, {"&File", "&Close"});
    EXPECT_EQ(main.DocmentCount(), 0);
    EXPECT_EQ(panel.LayerCount(), 0);
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{false, false, false}));
}

// A saved document's layers come back into the panel when it is opened, and
// its shapes are drawn again (an item on a layer the panel lacks is not).
TEST(DocumentLayers, OpeningAFileShowsItsLayers)
{
    TestEnv env;
    FrmMain main(env.ws());
    FrmLayer& panel = env.ws().layers();
    main.setPendingPageSize(60, 40);
    ASSERT_EQ(main.MakeDocumentWindow("Document-1.qcd", QString()), 1);
    panel.reSet();
    panel.NewLayer();
    panel.AddLayer();
    addSquare(*main.ActiveDocFrm(), 10);
    const QString path = env.home() + "layers.qcd";
    env.dialogs().answerFile(path);
    main.SaveFile();
    main.documentArea()->closeAllSubWindows();
    ASSERT_EQ(panel.LayerCount(), 0);

    main.OpenFile(true, path);
    ASSERT_EQ(main.DocmentCount(), 1);
    EXPECT_EQ(namesIn(panel), (QStringList{"Layer 1", "Layer 2"}));
    EXPECT_EQ(panel.SelLayerIndex(), 0);
    EXPECT_EQ(main.ActiveDocFrm()->store().layerSetCount(), 2);
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{true, true, true}));
}

TEST(DocumentLayers, SelectAllTakesTheCurrentLayersItems)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    FrmLayer& panel = env.ws().layers();
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    addSquare(doc, 10);
    panel.AddLayer();
    addSquare(doc, 30);
    addSquare(doc, 50);
    choose(main, {"&Edit", "Select &All"});
    EXPECT_EQ(doc.seledRegionCount, 2);
    EXPECT_FALSE(doc.regions[0].selected);
    EXPECT_TRUE(doc.regions[1].selected && doc.regions[2].selected);
}

// A document with items on two layers, a new document made over it, and
// back: what it shows is what a full redraw of it gives, the second layer's
// items included (it was redrawn behind the new one with that one's list).
TEST(DocumentLayers, SwitchingBackShowsEveryLayersItems)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    FrmLayer& panel = env.ws().layers();
    main.newDocument();
    frmDocument& first = *main.ActiveDocFrm();
    addSquare(first, 10);
    panel.AddLayer();
    addSquare(first, 30);
    first.RefreshAndDraw();

    QTest::keyClick(first.surface(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(main.DocmentCount(), 2);
    ASSERT_NE(main.ActiveDocFrm(), &first);
    QTest::keyClick(main.ActiveDocFrm()->surface(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(main.ActiveDocFrm(), &first);
    QCoreApplication::processEvents();

    const QImage shown = first.surface()->picture().copy();
    first.RefreshAndDraw(true, false, true);
    EXPECT_EQ(shown, first.surface()->picture());
}

// An undo that brings a removed layer back makes the delete button usable
// again.
TEST(DocumentLayers, UndoingALayersRemovalEnablesDeleteAgain)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    FrmLayer& panel = env.ws().layers();
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    panel.AddLayer();
    addSquare(doc, 30);
    doc.RefreshAndDraw();
    ASSERT_EQ(buttonsOf(panel), (std::vector<bool>{true, true, true}));

    env.dialogs().answerMessage(MsgAnswer::Yes);   // "Delete the Layer 2 layer?"
    panel.RemoveLayer();
    ASSERT_EQ(panel.LayerCount(), 1);
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{true, false, true}));

    QTest::keyClick(doc.surface(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(namesIn(panel), (QStringList{"Layer 1", "Layer 2"}));
    EXPECT_EQ(buttonsOf(panel), (std::vector<bool>{true, true, true}));
}

TEST(WindowMenu, StartTicksThePanelsAndTheEntriesShowAndHideThem)
{
    TestEnv env;
    ASSERT_EQ(startProgram(env.ws(), {}), StartOutcome::Running);
    FrmMain& main = *env.ws().main();
    prepareMenu(main, "&Window");
    for (const char* caption : {"Tools", "Colors", "Layers"})
        EXPECT_TRUE(entry(main, {"&Window", caption})->isChecked()) << caption;
    EXPECT_TRUE(env.ws().layers().isVisible());

    struct Case { const char* caption; QWidget* panel; };
    for (const Case& c : {Case{"Layers", &env.ws().layers()}, Case{"Tools", &env.ws().tool()}}) {
        choose(main, {"&Window", c.caption});
        EXPECT_FALSE(c.panel->isVisible()) << c.caption;
        prepareMenu(main, "&Window");
        EXPECT_FALSE(entry(main, {"&Window", c.caption})->isChecked()) << c.caption;
        choose(main, {"&Window", c.caption});
        EXPECT_TRUE(c.panel->isVisible()) << c.caption;
    }
    // A panel closed by its own close box is unticked when the menu opens.
    env.ws().layers().close();
    prepareMenu(main, "&Window");
    EXPECT_FALSE(entry(main, {"&Window", "Layers"})->isChecked());
    main.close();
}

} // namespace
