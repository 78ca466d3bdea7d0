// The layer list driven as the user drives it: presses on rows and boxes,
// Shift marks, drags, and the add / delete / rename buttons.
#include "LayersFixture.h"

#include "files/ClsStore.h"
#include "layers/Dialog.h"

#include <QLineEdit>
#include <QPushButton>

using namespace layers_test;

namespace {

using LayerList = LayersFixture;

void rename(ScriptedDialogs& dialogs, const QString& text)
{
    dialogs.answerWindow([text](QDialog& d) {
        auto& named = static_cast<Dialog&>(d);
        named.textBox()->setText(text);
        named.okButton()->click();
    });
}

// New layers go directly above the current one, take the counter's id and
// "Layer <id + 1>", and become current.
TEST_F(LayerList, NewLayersStackAboveTheCurrentOne)
{
    EXPECT_EQ(names(), QStringList{"Layer 1"});
    EXPECT_EQ(panel.GetLayerID(0), 0);
    EXPECT_EQ(panel.SelLayerIndex(), 0);
    EXPECT_TRUE(panel.LayerSelect(0));

    panel.AddLayer();
    panel.AddLayer();
    EXPECT_EQ(names(), (QStringList{"Layer 1", "Layer 2", "Layer 3"}));
    EXPECT_EQ(ids(), (std::vector<qint32>{0, 1, 2}));
    EXPECT_EQ(panel.SelLayerIndex(), 2);

    // With the bottom layer current, the new one goes to index 1 and the
    // others move up with their names and ids.
    pressAfterMove(rowPoint(0));
    pressButton(0);
    EXPECT_EQ(names(), (QStringList{"Layer 1", "Layer 4", "Layer 2", "Layer 3"}));
    EXPECT_EQ(ids(), (std::vector<qint32>{0, 3, 1, 2}));
    EXPECT_EQ(panel.SelLayerIndex(), 1);
    // The document's copy followed.
    EXPECT_EQ(f.doc.store().layerSetCount(), 4);
}

TEST_F(LayerList, ButtonsWaitForTheFirstPressInTheList)
{
    ToolbarImg* strip = panel.buttonStrip();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(strip->button(i).enabled) << i;
    pressAfterMove(rowPoint(0));
    EXPECT_TRUE(strip->button(0).enabled);
    EXPECT_FALSE(strip->button(1).enabled) << "one layer cannot be deleted";
    EXPECT_TRUE(strip->button(2).enabled);
    pressButton(0);
    EXPECT_TRUE(strip->button(1).enabled);
}

struct RemovalCase {
    const char* name;
    int current;
    QStringList left;
    int newCurrent;
};

class LayerRemoval : public LayersFixture, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(LayerRemoval, AsksThenTheLayerUnderneathBecomesCurrent)
{
    const RemovalCase& c = GetParam();
    panel.AddLayer();
    panel.AddLayer();
    pressAfterMove(rowPoint(c.current));
    f.env.dialogs().answerMessage(MsgAnswer::Yes);
    pressButton(1);
    ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
    EXPECT_EQ(f.env.dialogs().messages()[0].text,
              QStringLiteral("Delete the Layer %1 layer?").arg(c.current + 1));
    EXPECT_EQ(f.env.dialogs().messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(names(), c.left);
    EXPECT_EQ(panel.SelLayerIndex(), c.newCurrent);
    EXPECT_EQ(f.doc.store().layerSetCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(, LayerRemoval,
                         ::testing::Values(RemovalCase{"bottom", 0, {"Layer 2", "Layer 3"}, 0},
                                           RemovalCase{"middle", 1, {"Layer 1", "Layer 3"}, 0},
                                           RemovalCase{"top", 2, {"Layer 1", "Layer 2"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerList, AnsweringNoKeepsTheLayer)
{
    panel.AddLayer();
    pressAfterMove(rowPoint(1));
    f.env.dialogs().answerMessage(MsgAnswer::No);
    pressButton(1);
    EXPECT_EQ(panel.LayerCount(), 2);
}

// Ids are never given twice: neither straight after a removal nor after a
// rename, which settles the counter from the list.
TEST_F(LayerList, IdsStayUniqueAfterRemovalAndRename)
{
    panel.AddLayer();
    panel.AddLayer();
    pressAfterMove(rowPoint(1));
    f.env.dialogs().answerMessage(MsgAnswer::Yes);
    pressButton(1);                               // Layer 2 (id 1) goes
    pressButton(0);
    EXPECT_EQ(panel.LayerName(1), "Layer 4");
    EXPECT_EQ(panel.GetLayerID(1), 3);

    rename(f.env.dialogs(), QStringLiteral("Sky"));
    pressButton(2);
    EXPECT_EQ(panel.LayerName(1), "Sky");
    EXPECT_EQ(f.doc.store().layerSet()[1].name, "Sky") << "the document's copy has the new name";
    pressButton(0);
    const std::vector<qint32> all = ids();
    EXPECT_EQ(all, (std::vector<qint32>{0, 3, 4, 2}));
}

TEST_F(LayerList, CancelledRenameKeepsTheName)
{
    pressAfterMove(rowPoint(0));
    f.env.dialogs().answerWindow([](QDialog& d) { static_cast<Dialog&>(d).cancelButton()->click(); });
    pressButton(2);
    EXPECT_EQ(panel.LayerName(0), "Layer 1");
    EXPECT_EQ(f.env.dialogs().windowsRun(), 1);
}

// The eye toggles `hidden` and makes the row current; pressing the same spot
// again without moving toggles again. The document's items take the state.
TEST_F(LayerList, EyeAndLockToggleOnEveryPress)
{
    panel.AddLayer();
    const int bottom = square(20, 20, 0);
    pressAfterMove(eyeOf(0));
    EXPECT_TRUE(panel.isHideLayer(0));
    EXPECT_EQ(panel.SelLayerIndex(), 0);
    EXPECT_TRUE(f.doc.isHideRegion(bottom));
    press(eyeOf(0));
    EXPECT_FALSE(panel.isHideLayer(0));
    EXPECT_FALSE(f.doc.isHideRegion(bottom));

    press(lockOf(1));
    EXPECT_TRUE(panel.isLockLayer(1));
    EXPECT_EQ(panel.SelLayerIndex(), 1);
    EXPECT_TRUE(f.doc.store().layerSet()[1].locked);
}

TEST_F(LayerList, ASecondPressOnARowWithoutMovingIsIgnored)
{
    panel.AddLayer();
    pressAfterMove(rowPoint(0));
    panel.setSelLayerIndex(1);
    press(rowPoint(0));
    EXPECT_EQ(panel.SelLayerIndex(), 1);
    pressAfterMove(rowPoint(0));
    EXPECT_EQ(panel.SelLayerIndex(), 0);
}

// Linking leaves the row unmarked; a press on a linked layer's row selects
// every item of the unlocked linked layers.
TEST_F(LayerList, PressOnALinkedRowSelectsTheLinkGroup)
{
    panel.AddLayer();
    panel.AddLayer();
    const int a = square(10, 10, 0), b = square(40, 10, 1), c = square(70, 10, 2);
    pressAfterMove(linkOf(0));
    EXPECT_TRUE(panel.isLinkLayerCheck(0));
    EXPECT_FALSE(panel.LayerSelect(0));
    pressAfterMove(linkOf(2));
    pressAfterMove(lockOf(2));                    // locked members are left out
    pressAfterMove(rowPoint(0));
    EXPECT_TRUE(f.doc.regions[size_t(a)].selected);
    EXPECT_FALSE(f.doc.regions[size_t(b)].selected);
    EXPECT_FALSE(f.doc.regions[size_t(c)].selected);
    EXPECT_EQ(f.doc.SeledRegions(), 1);
    EXPECT_EQ(f.doc.SeledPaths(), 4);
}

TEST_F(LayerList, DraggingTheTopRowOntoTheBottomRow)
{
    panel.AddLayer();
    panel.AddLayer();
    panel.AddLayer();
    drag(rowPoint(3), rowPoint(0));
    EXPECT_EQ(names(), (QStringList{"Layer 4", "Layer 1", "Layer 2", "Layer 3"}));
    EXPECT_EQ(ids(), (std::vector<qint32>{3, 0, 1, 2}));
    EXPECT_EQ(panel.SelLayerIndex(), 0);
    EXPECT_EQ(f.doc.store().layerSet()[0].name, "Layer 4") << "the document's copy keeps the order";

    // Upwards, and onto itself.
    drag(rowPoint(1) + QPoint(3, 0), rowPoint(2));
    EXPECT_EQ(names(), (QStringList{"Layer 4", "Layer 2", "Layer 1", "Layer 3"}));
    drag(rowPoint(2) + QPoint(5, 0), rowPoint(2) + QPoint(40, 4));
    EXPECT_EQ(names(), (QStringList{"Layer 4", "Layer 2", "Layer 1", "Layer 3"}));
    EXPECT_EQ(panel.SelLayerIndex(), 2);
}

TEST_F(LayerList, ShiftMarksAccumulateAndAreNoDropTargets)
{
    panel.AddLayer();
    panel.AddLayer();
    pressAfterMove(rowPoint(0));
    pressAfterMove(rowPoint(1), Qt::ShiftModifier);
    EXPECT_TRUE(panel.LayerSelect(0));
    EXPECT_TRUE(panel.LayerSelect(1));
    EXPECT_FALSE(panel.LayerSelect(2));

    // Dragging Layer 3 with Shift held onto either marked row moves nothing.
    drag(rowPoint(2), rowPoint(0), Qt::ShiftModifier);
    drag(rowPoint(2) + QPoint(4, 0), rowPoint(1), Qt::ShiftModifier);
    EXPECT_EQ(names(), (QStringList{"Layer 1", "Layer 2", "Layer 3"}));
    drag(rowPoint(2) + QPoint(8, 0), rowPoint(0));   // unmarked, it sinks to the bottom
    EXPECT_EQ(names(), (QStringList{"Layer 3", "Layer 1", "Layer 2"}));

    EXPECT_FALSE(panel.LayerSelect(0));           // without Shift the marks went
    EXPECT_FALSE(panel.LayerSelect(1));
}

// Bad lists must leave a usable panel: duplicate ids answer with the first
// match, ids beyond 16 bits never lead to a new id beyond them, an index
// outside the list is settled.
TEST_F(LayerList, BadLoadedListsLeaveAUsablePanel)
{
    panel.reSet();
    panel.setLayerCount(4);
    panel.setSelLayerIndex(9);
    panel.LoadLayers("A", false, false, false, false, 7, 0);
    panel.LoadLayers("B", false, false, false, false, 7, 1);
    panel.LoadLayers("C", false, false, false, false, 40000, 2);
    panel.LoadLayers("D", false, false, false, false, 32767, 3);
    panel.Refreshs();
    EXPECT_EQ(panel.SelLayerIndex(), 3);
    EXPECT_EQ(panel.LayerNames(7), "A");
    EXPECT_EQ(panel.LayerName(-1), "");
    EXPECT_FALSE(panel.isHideLayer(4));

    pressAfterMove(rowPoint(0));
    panel.AddLayer();
    const qint32 fresh = panel.SelLayerID();
    EXPECT_GE(fresh, 0);
    EXPECT_LT(fresh, FrmLayer::kIdLimit);
    const std::vector<qint32> all = ids();
    EXPECT_EQ(std::count(all.begin(), all.end(), fresh), 1);

    // Names as the rename dialog may hand them over.
    rename(f.env.dialogs(), QString());
    pressButton(2);
    EXPECT_EQ(panel.LayerName(panel.SelLayerIndex()), "");
    rename(f.env.dialogs(), QString(10000, QLatin1Char('x')));
    pressButton(2);
    EXPECT_EQ(panel.LayerName(panel.SelLayerIndex()).size(), 10000);
    panel.grab();                                 // paints without trouble
    pressAfterMove(rowPoint(panel.SelLayerIndex()));
    EXPECT_EQ(panel.LayerCount(), 5);
}

TEST_F(LayerList, LinkGroupMergesIntoTheKeptLayer)
{
    panel.AddLayer();
    panel.AddLayer();
    panel.AddLayer();
    for (int i : {0, 2, 3})
        pressAfterMove(linkOf(i));
    std::vector<qint16> links;
    EXPECT_EQ(panel.SetLayerLinks(links), 3);
    EXPECT_EQ(links.size(), size_t(FrmLayer::kMaxLinks));
    EXPECT_EQ((std::vector<qint16>(links.begin(), links.begin() + 3)), (std::vector<qint16>{0, 2, 3}));

    panel.DeleteLayerLinks(2);
    EXPECT_EQ(names(), (QStringList{"Layer 2", "Layer 3"}));
    EXPECT_FALSE(panel.isLinkLayerCheck(1));
    EXPECT_EQ(panel.SetLayerLinks(links), 0);
}

} // namespace
