// The panel as a window: settings, size limits, scroll bar, tabs, the
// canvas menu it owns, the name dialog and what the list looks like.
#include "LayersFixture.h"

#include "app/FrmMain.h"
#include "app/Pictures.h"
#include "controls/ControlTestSupport.h"
#include "controls/UserTabstrip.h"
#include "layers/Dialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

using namespace layers_test;

namespace {

using LayerPanel = LayersFixture;

TEST(LayerPanelSettings, FirstRunDefaultsThenStoredPlaceAndMark)
{
    TestEnv env;
    {
        std::unique_ptr<Workspace> ws = env.makeWorkspace();
        FrmLayer& panel = ws->layers();
        EXPECT_EQ(panel.windowTitle(), "Layers");
        EXPECT_EQ(panel.size(), QSize(231, 167));
        EXPECT_TRUE(panel.alignVisibleMark());
        panel.move(40, 60);
        panel.visibleAction()->setChecked(false);
    }   // the panel writes its settings as it goes
    std::unique_ptr<Workspace> again = env.makeWorkspace();
    Settings& s = again->settings();
    EXPECT_EQ(s.readLong("FrmLayerLeft"), 40 * 15);
    EXPECT_EQ(s.readLong("FrmLayerTop"), 60 * 15);
    EXPECT_EQ(s.readLong("FrmLayerWidth"), 231 * 15);
    EXPECT_EQ(s.readLong("AlignVisible"), 0);

    // Stored sizes beyond the limits are brought within them.
    s.writeLong("FrmLayerWidth", 9000);
    s.writeLong("FrmLayerHeight", 1000);
    FrmLayer& reread = again->layers();
    EXPECT_EQ(reread.pos(), QPoint(40, 60));
    EXPECT_EQ(reread.size(), QSize(FrmLayer::kMaxWidth, FrmLayer::kMinHeight));
    EXPECT_FALSE(reread.alignVisibleMark());
}

TEST(LayerPanelOwner, TheMainWindowOwnsThePanelOnceItExists)
{
    TestEnv env;
    FrmLayer& early = env.ws().layers();
    EXPECT_EQ(early.parentWidget(), nullptr);
    FrmMain& main = env.ws().createMain();
    EXPECT_EQ(early.parentWidget(), &main);
    EXPECT_TRUE(early.isWindow());
}   // the workspace ends the panel before the main window: no double delete

TEST_F(LayerPanel, ScrollBarAppearsWhenRowsOutgrowTheFrame)
{
    EXPECT_FALSE(panel.scrollBar()->isEnabled());
    EXPECT_EQ(list()->y(), 0);
    for (int i = 0; i < 9; ++i)
        panel.AddLayer();
    QScrollBar* bar = panel.scrollBar();
    ASSERT_TRUE(bar->isEnabled());
    // Ten rows of 20 px and 2 px above and below them, in a frame of 113 px
    // (the 167-px panel less tabs, button strip and margins).
    ASSERT_EQ(panel.size(), QSize(231, 167));
    EXPECT_EQ(panel.listFrame()->height(), 113);
    EXPECT_EQ(bar->maximum(), 91);
    EXPECT_EQ(list()->y(), 2);
    bar->setValue(30);
    EXPECT_EQ(list()->y(), -28);

    // A press lands on the row drawn under the pointer.
    const QPoint onScreen = list()->mapFrom(panel.listFrame(), QPoint(150, 5));
    QTest::mouseMove(list(), onScreen + QPoint(1, 1));
    QTest::mouseMove(list(), onScreen);
    press(onScreen);
    EXPECT_EQ(panel.SelLayerIndex(), 8);   // rows 9 (y 0..20) and 8 (20..40) of the list

    for (int i = 0; i < 8; ++i) {
        panel.setSelLayerIndex(panel.LayerCount() - 1);
        panel.DeleteLayer(false);
    }
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(list()->y(), 0);
}

TEST_F(LayerPanel, SymbolsTabHidesTheListControls)
{
    UserTabstrip* tabs = panel.tabStrip();
    const QPoint symbols(95, tabs->height() - 6), layersTab(30, tabs->height() - 6);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, symbols);
    EXPECT_EQ(tabs->SelectedTab(), 1);
    EXPECT_TRUE(panel.symbolArea()->isVisible());
    EXPECT_EQ(panel.symbolArea()->geometry(), panel.listFrame()->geometry());
    EXPECT_FALSE(panel.scrollBar()->isVisible());
    EXPECT_FALSE(panel.buttonStrip()->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, layersTab);
    EXPECT_EQ(tabs->SelectedTab(), 0);
    EXPECT_FALSE(panel.symbolArea()->isVisible());
    EXPECT_TRUE(panel.scrollBar()->isVisible());
    EXPECT_TRUE(panel.buttonStrip()->isVisible());
}

QStringList visibleEntries(const FrmLayer& panel)
{
    QStringList out;
    for (int i = 0; i < FrmLayer::kLayerEntries; ++i)
        if (panel.layerEntry(i)->isVisible())
            out << panel.layerEntry(i)->text();
    return out;
}

// The canvas menu lists the layers of the regions under the pointer, top
// region first and each layer once; choosing one makes that layer current.
TEST_F(LayerPanel, CanvasMenuListsTheLayersUnderThePointer)
{
    panel.AddLayer();
    panel.AddLayer();
    square(10, 10, 0);
    square(12, 12, 2);
    square(14, 14, 0);
    square(200, 200, 1);
    panel.prepareRightMenu(f.doc, QPointF(16, 16));
    EXPECT_EQ(visibleEntries(panel), (QStringList{"Layer 1", "Layer 3"}));
    // No segment was under the document's last press.
    EXPECT_FALSE(panel.convertAction()->isEnabled());

    panel.setSelLayerIndex(1);
    // Lower case and upper case name the same layer.
    panel.LoadLayers("LAYER 1", false, false, false, false, 0, 0);
    panel.layerEntry(1)->trigger();
    EXPECT_EQ(panel.SelLayerIndex(), 2);
    panel.layerEntry(0)->trigger();
    EXPECT_EQ(panel.SelLayerIndex(), 0);

    panel.VisbileRightMenus();
    EXPECT_TRUE(visibleEntries(panel).isEmpty());
    panel.prepareRightMenu(f.doc, QPointF(150, 150));
    EXPECT_TRUE(visibleEntries(panel).isEmpty());
}

TEST_F(LayerPanel, OnlyTwentyLayerEntriesExist)
{
    for (int i = 0; i < 24; ++i)
        panel.AddLayer();
    int shown = 0;
    for (int i = 0; i < panel.LayerCount(); ++i)
        shown += panel.showLayerEntry(panel.GetLayerID(i)) ? 1 : 0;
    EXPECT_EQ(shown, FrmLayer::kLayerEntries);
    EXPECT_FALSE(panel.showLayerEntry(999));
}

TEST_F(LayerPanel, VisibleMarkGoesToTheDocument)
{
    panel.visibleAction()->setChecked(true);
    panel.visibleAction()->trigger();
    EXPECT_FALSE(panel.alignVisibleMark());
    EXPECT_FALSE(f.doc.AlignVisible());
    panel.visibleAction()->trigger();
    EXPECT_TRUE(f.doc.AlignVisible());
}

// The name dialog's two modes, and what its buttons and its frame return.
TEST_F(LayerPanel, NameDialogModes)
{
    writeStartupPictures(f.ws.folders().images());
    Dialog rename(f.ws);
    rename.setDialogSet(Dialog::kRenameLayer);
    rename.setDefaultTextControlValue("Layer 2");
    rename.show();
    EXPECT_EQ(rename.windowTitle(), "Rename Layer...");
    EXPECT_EQ(rename.textBox()->text(), "Layer 2");
    EXPECT_TRUE(rename.Cancel()) << "nothing chosen yet";
    rename.textBox()->setText("Ground");
    EXPECT_EQ(rename.DefaultTextControlValue(), "Ground");
    rename.okButton()->click();
    EXPECT_FALSE(rename.Cancel());
    EXPECT_EQ(rename.Value(), "Ground");
    EXPECT_FALSE(rename.isVisible());

    Dialog symbol(f.ws);
    symbol.setDialogSet(Dialog::kAddSymbol);
    symbol.setDefaultTextControlValue("Symbols1");
    symbol.show();
    EXPECT_EQ(symbol.windowTitle(), "Add Shape to the Librarian");
    EXPECT_EQ(symbol.noteLabel()->text(), "You are going to add the current Shape to the Shape Librarian. "
                                          "Please specify a name for this Shape:");
    symbol.close();
    EXPECT_TRUE(symbol.Cancel());
}

// Three layers: the bottom one hidden, the middle one locked and current,
// the top one linked.
TEST_F(LayerPanel, ListPicture)
{
    writeStartupPictures(f.ws.folders().images());
    ExtractPicture("LAYER", f.ws.folders().images() + "Layer.png");
    FrmLayer fresh(f.ws);
    fresh.reSet();
    fresh.NewLayer();
    fresh.NewLayer();
    fresh.NewLayer();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QWidget* l = fresh.listWidget();
    const auto click = [&](QPoint p) {
        QTest::mouseMove(l, p + QPoint(1, 1));
        QTest::mouseMove(l, p);
        QTest::mouseClick(l, Qt::LeftButton, {}, p);
    };
    click(QPoint(30, 50));    // eye of row 0
    click(QPoint(78, 10));    // link of row 2
    click(QPoint(53, 30));    // lock of row 1, now current
    ASSERT_EQ(fresh.SelLayerIndex(), 1);
    ASSERT_TRUE(fresh.isHideLayer(0) && fresh.isLockLayer(1) && fresh.isLinkLayerCheck(2));
    fresh.grab().save(QDir::temp().filePath(QStringLiteral("quillcraft-layers-panel.png")));

    const QImage image = controls_test::grabbed(*l);
    const QColor current = controls_test::over(QColor(250, 250, 250), QColor(180, 190, 210), 150 / 255.0);
    EXPECT_TRUE(controls_test::colorNear(image, 150, 25, current, 4));
    EXPECT_TRUE(controls_test::colorNear(image, 150, 5, QColor(230, 230, 230)));
    // Etched separator at the bottom of each row: dark, then white.
    EXPECT_TRUE(controls_test::colorNear(image, 150, 19, QColor(255, 255, 255)));
    EXPECT_LT(image.pixelColor(150, 18).red(), 225);
    // A faint eye on the hidden row, a full one on the others.
    const auto darkest = [&](int top, int x) {
        int d = 255;
        for (int y = top + 2; y < top + 18; ++y)
            for (int dx = 0; dx < 16; ++dx)
                d = std::min(d, qGray(image.pixel(x + dx, y)));
        return d;
    };
    EXPECT_GT(darkest(40, 25), darkest(0, 25) + 40) << "hidden row's eye is faint";
    EXPECT_LT(darkest(20, 48), darkest(40, 48) - 40) << "locked row's lock is full";
}

} // namespace
