// Undo and redo of whole-document states: which states exist, what coming
// back to one restores, and what the main window shows of it.
#include "history/HistoryFixture.h"

#include "app/DocumentWindow.h"
#include "app/MainWindowSupport.h"
#include "files/ClsStore.h"

#include <QSignalSpy>

#include <QMdiSubWindow>

namespace history_test {
namespace {

using UndoRedo = HistoryFixture;

// With a single recorded state there is nothing to step back to, so the current state is already
// the oldest one.
TEST_F(UndoRedo, RectanglesComeAndGoOneStateAtATime)
{
    rect(10, 10, 40, 20);
    record();
    EXPECT_FALSE(doc.GetUndo()) << "the first state is the oldest one";
    EXPECT_FALSE(doc.GetRedo());
    const DocState one = state();

    rect(60, 10, 40, 20, 0xFFAA0000u);
    record();
    const DocState two = state();
    EXPECT_TRUE(doc.GetUndo());

    // regionCount drops back to 1, so the undo removes the second rectangle's slot instead of only
    // marking it deleted.
    doc.SetUndo();
    EXPECT_EQ(difference(one, state()), "");
    EXPECT_EQ(doc.regionCount, 1);
    EXPECT_FALSE(doc.GetUndo());
    EXPECT_TRUE(doc.GetRedo());
    doc.SetUndo();   // nothing older: nothing happens
    EXPECT_EQ(difference(one, state()), "");

    doc.setRedo();
    EXPECT_EQ(difference(two, state()), "");
    EXPECT_FALSE(doc.GetRedo());
}

// Four records hold 1 to 4 rectangles; two undos leave 2, and the new change replaces the states
// with 3 and 4, so redo stays put and undo goes back to 2.
TEST_F(UndoRedo, AChangeAfterUndoDiscardsTheRedoStates)
{
    for (int i = 0; i < 4; ++i) {
        rect(10.0f * float(i), 0, 5, 5);
        record();
    }
    doc.SetUndo();
    doc.SetUndo();
    ASSERT_TRUE(doc.GetRedo());
    rect(100, 50, 5, 5);
    record();
    EXPECT_FALSE(doc.GetRedo());
    const DocState now = state();
    doc.setRedo();
    EXPECT_EQ(difference(now, state()), "");
    doc.SetUndo();
    EXPECT_EQ(doc.regionCount, 2) << "back to the state before the new change";
}

// A history of depth 100 keeps the last 100 states: the 101st drops the
// oldest, and 99 Undo steps reach the oldest one kept.
TEST_F(UndoRedo, AFullHistoryDropsItsOldestState)
{
    // The fixture's document starts at the default depth of 100, which this count relies on.
    ASSERT_EQ(history().Max(), 100);
    std::vector<DocState> states;
    for (int i = 0; i < 101; ++i) {
        // Only the first pass adds the rectangle; every pass gives it a distinct fill (Argb(i) in
        // the low bits), so no two recorded states are equal.
        doc.regionCount == 0 ? (void)rect(0, 0, 5, 5) : (void)0;
        doc.regions[0].fillColor = 0xFF000000u | Argb(i);
        doc.regions[0].dirty = true;
        record();
        states.push_back(state());
    }
    // 101 records at depth 100 drop states[0]; the pointer stays at the depth, and states[1] to
    // states[100] remain.
    EXPECT_EQ(history().Pointer(), 100);
    int steps = 0;
    while (doc.GetUndo()) {
        doc.SetUndo();
        ++steps;
    }
    EXPECT_EQ(steps, 99);
    EXPECT_EQ(difference(states[1], state()), "") << "the state after the 2nd change is the oldest";
    while (doc.GetRedo())
        doc.setRedo();
    EXPECT_EQ(difference(states.back(), state()), "");
}

TEST_F(UndoRedo, DeletedItemComesBackWithOutlineAndFill)
{
    const int r = rect(20, 20, 50, 30, 0xFF00AA00u);
    record();
    // The outline is copied before the deletion so the restored one can be compared with it.
    const QPainterPath outline = doc.regions[size_t(r)].outline;
    ASSERT_FALSE(outline.isEmpty());

    // Edges are deleted before their region, the same order as the random test's remove().
    for (qint32 e : doc.regions[size_t(r)].edges)
        doc.DeletePathSlot(e);
    doc.DeleteRegionSlot(r);
    record();

    doc.SetUndo();
    const RegionRecord& back = doc.regions[size_t(r)];
    EXPECT_FALSE(back.deleted);
    EXPECT_EQ(back.outline, outline);
    EXPECT_EQ(back.brush.color(), QColor::fromRgba(0xFF00AA00u));
    for (qint32 e : back.edges)
        EXPECT_FALSE(doc.paths[size_t(e)].deleted);
    // The point (45, 35) is the centre of the 50 by 30 rectangle at (20, 20), shifted by the view
    // offset; 0xFF00AA00 is the colour (0, 170, 0).
    EXPECT_EQ(doc.backBuffer().pixelColor(45 + int(doc.viewOffset.X), 35), QColor(0, 170, 0))
        << "drawn again by the redraw after undo";

    doc.setRedo();
    EXPECT_TRUE(doc.regions[size_t(r)].deleted);
}

// Zooming rescales the recorded states with the live items: an undo after
// zooming shows the items at the current zoom. Every kind that carries
// gradient points has both of them moved, the radial fill's centre included.
class UndoAfterZoom : public HistoryFixture, public ::testing::WithParamInterface<qint32> {};

// Run once for each region kind in the instantiation below; each is given two gradient points and
// a second fill colour.
TEST_P(UndoAfterZoom, RestoresAtTheCurrentZoom)
{
    const int r = rect(20, 20, 40, 40);
    RegionRecord& g = doc.regions[size_t(r)];
    g.kind = GetParam();
    g.gradientStart = PointF(25, 25);
    g.gradientEnd = PointF(40, 40);
    g.fillColor2 = 0xFFFFFFFFu;
    record();
    rect(100, 20, 10, 10);
    record();

    doc.pressPoint = PointF(0, 0);
    doc.ZoomIn();
    // The values after ZoomIn are copied here; the undone state must match them and not the values
    // recorded before the zoom.
    const RegionRecord zoomed = doc.regions[size_t(r)];
    doc.SetUndo();
    const RegionRecord& back = doc.regions[size_t(r)];
    EXPECT_EQ(doc.regionCount, 1);
    EXPECT_EQ(back.outline.boundingRect(), zoomed.outline.boundingRect());
    EXPECT_EQ(back.gradientEnd, zoomed.gradientEnd);
    EXPECT_EQ(back.gradientStart, zoomed.gradientStart);
    EXPECT_EQ(doc.paths[size_t(back.edges[0])].curve, doc.paths[size_t(zoomed.edges[0])].curve);
    // The restored edge's pen width equals 1 plus the document's penExtra.
    EXPECT_FLOAT_EQ(doc.paths[size_t(back.edges[0])].pen.widthF(), 1.0f + doc.penExtra);
}

INSTANTIATE_TEST_SUITE_P(GradientKinds, UndoAfterZoom,
                         ::testing::Values(qint32(kTextRegion), qint32(kRadialRegion), qint32(kLinearRegion)));

// Commands act on the indexes of the selected-path list: after an undo it
// must be the one of the restored state, not the live one.
TEST_F(UndoRedo, BothSelectionListsAreRestored)
{
    // The recorded state has region a selected and only a's first edge in the selected-path list.
    const int a = rect(10, 10, 20, 20);
    const int b = rect(50, 10, 20, 20);
    doc.appendSeledRegion(a);
    f.select(doc.regions[size_t(a)].edges[0]);
    record();
    const DocState selected = state();

    doc.ClearSeled();
    doc.appendSeledRegion(b);
    for (qint32 e : doc.regions[size_t(b)].edges)
        f.select(e);
    record();

    doc.SetUndo();
    EXPECT_EQ(difference(selected, state()), "");
    // After the undo the list holds one entry, a's first edge, although b's four edges were
    // selected live.
    ASSERT_EQ(doc.SeledPaths(), 1);
    EXPECT_EQ(doc.seledPathList[0].pathIndex, doc.regions[size_t(a)].edges[0]);
}

TEST_F(UndoRedo, TheLayerListComesBackWithTheState)
{
    rect(10, 10, 20, 20);
    record();
    // The second state differs from the first by a layer as well as a rectangle, so stepping
    // between them moves the layer list too.
    panel.NewLayer();
    rect(40, 10, 20, 20);   // on the new layer
    record();
    ASSERT_EQ(panel.LayerCount(), 2);

    doc.SetUndo();
    EXPECT_EQ(panel.LayerCount(), 1);
    EXPECT_EQ(panel.LayerName(0), QStringLiteral("Layer 1"));
    EXPECT_EQ(doc.store().layerSetCount(), 1) << "the document's own copy follows";
    doc.setRedo();
    EXPECT_EQ(panel.LayerCount(), 2);
    // Redo also brings back the current layer, which was the new layer at index 1.
    EXPECT_EQ(panel.SelLayerIndex(), 1);
}

TEST_F(UndoRedo, EveryRecordedStepAndEveryRestoreMarksTheDocumentChanged)
{
    rect(10, 10, 20, 20);
    record();
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("Document-1.qcd*"));
    // Recording again while the title already carries the mark leaves one asterisk.
    record();
    EXPECT_EQ(doc.windowTitle(), QStringLiteral("Document-1.qcd*")) << "one mark only";

    doc.setWindowTitle(QStringLiteral("Document-1.qcd"));   // as a save leaves it
    doc.SetUndo();
    EXPECT_TRUE(doc.isModified()) << "an undo is a change to save";

    doc.setWindowTitle(QStringLiteral("Document-1.qcd"));
    doc.RefreshAndDraw(true);   // a new back buffer (zoom, resize) records nothing
    doc.RefreshAndDraw(false, false, true);
    EXPECT_FALSE(doc.isModified());
}

// Depth, pointer and validity rules of the history object itself.
TEST(ClsUnRedoRules, PointerMovesOnlyBetweenValidEntries)
{
    // The history object is used alone here, recording snapshots of a fixture document.
    DocFixture f;
    ClsUnRedo h;
    // A fresh history has a depth of 1 until setMax is called.
    EXPECT_EQ(h.Max(), 1);
    h.setMax(3);
    EXPECT_FALSE(h.Undo());
    EXPECT_FALSE(h.Redo()) << "no entry recorded yet";
    for (int i = 0; i < 3; ++i)
        h.TakeSnapshot(f.doc);
    // The pointer counts the entries recorded so far, 3 after three snapshots at depth 3.
    EXPECT_EQ(h.Pointer(), 3);
    EXPECT_FALSE(h.isRedoActive()) << "Pointer at Max";
    h.TakeSnapshot(f.doc);
    EXPECT_EQ(h.Pointer(), 3) << "full: the oldest is dropped";
    // Two undos take the pointer from 3 to 1, and a third fails because 1 is the oldest entry.
    EXPECT_TRUE(h.Undo());
    EXPECT_TRUE(h.Undo());
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ(h.Pointer(), 1);
    EXPECT_TRUE(h.isRedoActive());
    // Changing the depth empties the history and sets the pointer back to 0.
    h.setMax(2);
    EXPECT_EQ(h.Pointer(), 0);
    EXPECT_FALSE(h.isRedoActive()) << "a new depth discards every entry";
    EXPECT_EQ(h.entry(1), nullptr) << "entries are made when first recorded into";
}

// The main window's "&Undo" and "&Redo" follow the active document and call it.
TEST(UndoRedoMenu, EntriesFollowTheDocumentAndStepIt)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument* doc = main.ActiveDocFrm();
    QSignalSpy spy(&main, &FrmMain::documentCommand);
    auto enabled = [&main](const char* caption) {
        prepareMenu(main, QStringLiteral("&Edit"));
        return entry(main, {"&Edit", QLatin1String(caption)})->isEnabled();
    };
    // The caption is matched exactly, trailing spaces included, as the menu entry carries them.
    const char* undo = "&Undo              ";
    EXPECT_FALSE(enabled(undo));

    auto* window = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
    ASSERT_NE(window, nullptr);
    const QString caption = window->windowTitle();
    EXPECT_FALSE(caption.endsWith(QLatin1Char('*')));
    // Each RefreshAndDraw after a change records a state, so the history ends at pointer 2, and
    // the undo below moves it to 1.
    doc->regionCount = 0;
    doc->RefreshAndDraw();
    doc->pathCount = 0;
    doc->RefreshAndDraw();
    EXPECT_EQ(window->windowTitle(), caption + QLatin1Char('*')) << "the window shows the mark";
    EXPECT_TRUE(enabled(undo));
    EXPECT_FALSE(enabled("&Redo"));

    // Triggering the entry emits documentCommand once, naming the document method it calls.
    entry(main, {"&Edit", QLatin1String(undo)})->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("SetUndo"));
    EXPECT_EQ(doc->history().Pointer(), 1);
    EXPECT_TRUE(enabled("&Redo"));
    entry(main, {"&Edit", "&Redo"})->trigger();
    EXPECT_EQ(doc->history().Pointer(), 2);
}

} // namespace
} // namespace history_test
