// The document's side of layers: removing a layer's items, selecting by
// layer, and the document's own copy of the list that refills the panel.
#include "LayersFixture.h"

#include "files/ClsStore.h"

using namespace layers_test;

namespace {

using LayerDocument = LayersFixture;

// Removing a layer deletes that layer's regions with their edges and its
// loose paths, whatever is selected; the selection elsewhere stays.
TEST_F(LayerDocument, RemovingALayerDeletesItsItemsOnly)
{
    panel.AddLayer();
    const int kept = square(10, 10, 0);
    const int gone = square(40, 10, 1);
    const int loose = f.line({100, 100}, {120, 100});
    f.doc.paths[size_t(loose)].layerId = 1;
    f.doc.appendSeledRegion(kept);

    pressAfterMove(rowPoint(1));   // a plain row press changes no selection
    ASSERT_EQ(f.doc.SeledRegions(), 1);
    f.env.dialogs().answerMessage(MsgAnswer::Yes);
    pressButton(1);

    EXPECT_TRUE(f.doc.isDeleteRegion(gone));
    for (int e : f.doc.regions[size_t(gone)].edges)
        EXPECT_TRUE(f.doc.isDeletePath(e)) << e;
    EXPECT_TRUE(f.doc.isDeletePath(loose));
    EXPECT_FALSE(f.doc.isDeleteRegion(kept));
    for (int e : f.doc.regions[size_t(kept)].edges)
        EXPECT_FALSE(f.doc.isDeletePath(e)) << e;
    EXPECT_EQ(f.doc.SeledRegions(), 1);
    EXPECT_TRUE(f.doc.regions[size_t(kept)].selected);
    EXPECT_EQ(f.doc.snapCount, 8) << "snap points of the deleted edges are gone";
}

TEST_F(LayerDocument, RemovingASelectedItemsLayerDropsItFromTheSelection)
{
    panel.AddLayer();
    const int gone = square(40, 10, 1);
    f.doc.appendSeledRegion(gone);
    f.doc.DeleteLayer(1);
    EXPECT_EQ(f.doc.SeledRegions(), 0);
    EXPECT_FALSE(f.doc.regions[size_t(gone)].selected);
}

// "Select All" selects the current layer's items; closing segments (alpha 1)
// and items of a hidden or locked layer are never picked.
TEST_F(LayerDocument, SelectingByLayer)
{
    panel.AddLayer();
    const int mine = square(10, 10, 1);
    const int other = square(40, 10, 0);
    const int closing = f.line({60, 60}, {70, 60});
    f.doc.paths[size_t(closing)].layerId = 1;
    f.doc.SetPathAlpha(closing, kInvisibleAlpha);
    f.doc.appendSeledRegion(other);

    f.doc.SeledLayer(1, false, false, true);
    EXPECT_TRUE(f.doc.regions[size_t(mine)].selected);
    EXPECT_FALSE(f.doc.regions[size_t(other)].selected) << "the earlier selection is cleared";
    EXPECT_FALSE(f.doc.paths[size_t(closing)].selected);
    EXPECT_EQ(f.doc.SeledRegions(), 1);
    EXPECT_EQ(f.doc.SeledPaths(), 4);

    f.doc.SeledLayer(1, false, true, true);
    EXPECT_EQ(f.doc.SeledRegions(), 0);
    EXPECT_TRUE(f.doc.regions[size_t(mine)].locked);
    EXPECT_TRUE(f.doc.paths[size_t(closing)].locked);
    EXPECT_FALSE(f.doc.regions[size_t(other)].locked);

    f.doc.ClearSeled();
    f.doc.SeledLayer(1, false, false);
    EXPECT_FALSE(f.doc.regions[size_t(mine)].locked);
    EXPECT_EQ(f.doc.SeledRegions(), 0) << "without the select flag only the states change";
}

TEST_F(LayerDocument, ClearingTheSelectionUnmarksEveryItem)
{
    const int r = square(10, 10, 0);
    f.doc.appendSeledRegion(r);
    f.doc.appendSeledPath(f.doc.regions[size_t(r)].edges[0]);
    f.doc.ClearSeled(true);
    EXPECT_EQ(f.doc.SeledRegions(), 0);
    EXPECT_EQ(f.doc.SeledPaths(), 0);
    EXPECT_FALSE(f.doc.regions[size_t(r)].selected);
    EXPECT_FALSE(f.doc.paths[size_t(f.doc.regions[size_t(r)].edges[0])].selected);
}

// Each document keeps its own list; activating one refills the panel from it.
TEST_F(LayerDocument, EachDocumentRefillsThePanelWithItsOwnList)
{
    panel.AddLayer();
    pressAfterMove(lockOf(0));
    pressAfterMove(rowPoint(1));
    f.doc.InitionalLayerSet();

    frmDocument second(f.ws);
    f.ws.setActiveDocument(&second);
    panel.reSet();
    panel.NewLayer();
    second.InitionalLayerSet();
    EXPECT_EQ(panel.LayerCount(), 1);

    f.ws.setActiveDocument(&f.doc);
    f.doc.store().LoadLayerSet(panel);
    EXPECT_EQ(names(), (QStringList{"Layer 1", "Layer 2"}));
    EXPECT_EQ(ids(), (std::vector<qint32>{0, 1}));
    EXPECT_TRUE(panel.isLockLayer(0));
    EXPECT_EQ(panel.SelLayerIndex(), 1);
    panel.AddLayer();
    EXPECT_EQ(panel.SelLayerID(), 2);

    f.ws.setActiveDocument(&second);
    second.store().LoadLayerSet(panel);
    EXPECT_EQ(names(), QStringList{"Layer 1"});
}

TEST_F(LayerDocument, TheStoredCurrentLayerWinsOverShiftMarks)
{
    panel.AddLayer();
    panel.AddLayer();
    pressAfterMove(rowPoint(2));
    pressAfterMove(rowPoint(0), Qt::ShiftModifier);   // current 0, rows 0 and 2 marked
    f.doc.store().LoadLayerSet(panel);
    EXPECT_EQ(panel.SelLayerIndex(), 0);
    EXPECT_TRUE(panel.LayerSelect(2));
}

TEST_F(LayerDocument, NoActiveDocumentMeansNoCalls)
{
    f.ws.setActiveDocument(nullptr);
    pressAfterMove(rowPoint(0));
    pressButton(0);
    EXPECT_EQ(panel.LayerCount(), 2);
    EXPECT_EQ(f.doc.store().layerSetCount(), 1);
}

} // namespace
