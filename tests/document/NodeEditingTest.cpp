// Node editing and the path cutter driven by real mouse events on the
// canvas: after every edit the segments lie where the user put them, the
// regions' edge lists name exactly the segments of their outlines (closed,
// each path once), and one Undo gives back every point exactly.
#include "CanvasSupport.h"

#include "app/Workspace.h"
#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "geometry/ModGeometry.h"
#include "layers/FrmLayer.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>

using namespace canvas_test;

namespace {

struct NodeCanvas {
    DocFixture f;
    NodeCanvas()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&f.doc);
        f.doc.show();   // hover moves reach visible widgets only
        f.doc.RefreshAndDraw(true);
        QTest::mouseMove(surface(), {399, 299});
    }
    QWidget* surface() { return f.doc.surface(); }
    frmDocument& doc() { return f.doc; }

    // A rectangle region as the tools leave one, recorded in the history.
    int rect(float x, float y, float w, float h)
    {
        const int r = rectRegion(f.doc, x, y, w, h);
        record();
        return r;
    }
    void record()
    {
        f.doc.RebuildSnapPoints();
        f.doc.RefreshAndDraw();
    }
    void click(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(surface(), p);
        QTest::mouseClick(surface(), Qt::LeftButton, mods, p);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(surface(), from);
        QTest::mousePress(surface(), Qt::LeftButton, mods, from);
        QTest::mouseMove(surface(), (from + to) / 2);
        QTest::mouseMove(surface(), to);
        QTest::mouseRelease(surface(), Qt::LeftButton, mods, to);
    }
    const BezierPoints& curve(int path) const { return f.doc.paths[size_t(path)].curve; }
    std::vector<int> edges(int region) const
    {
        const RegionRecord& r = f.doc.regions[size_t(region)];
        return std::vector<int>(r.edges.begin(), r.edges.begin() + r.edgeCount);
    }
    std::vector<BezierPoints> curves(int region) const
    {
        std::vector<BezierPoints> out;
        for (int e : edges(region))
            out.push_back(curve(e));
        return out;
    }
    // Every path curve of the document, deleted ones marked by a NaN-free
    // sentinel so that a resurrected or lost segment shows.
    std::vector<std::pair<bool, BezierPoints>> allPaths() const
    {
        std::vector<std::pair<bool, BezierPoints>> out;
        for (int i = 0; i < f.doc.pathCount; ++i)
            out.emplace_back(f.doc.paths[size_t(i)].deleted, f.doc.paths[size_t(i)].curve);
        return out;
    }
};

BezierPoints bez(PointF a, PointF b, PointF c, PointF d)
{
    return {a, b, c, d};
}

// The region's live edges chain into closed figures end to end, and the
// list holds each path once with edgeCount equal to its length.
::testing::AssertionResult closedOutline(const NodeCanvas& c, int region)
{
    const RegionRecord& r = c.f.doc.regions[size_t(region)];
    if (r.edgeCount != int(r.edges.size()))
        return ::testing::AssertionFailure() << "edgeCount " << r.edgeCount << " for " << r.edges.size() << " edges";
    std::vector<int> sorted = c.edges(region);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return ::testing::AssertionFailure() << "a path is listed twice";
    const std::vector<BezierPoints> cs = c.curves(region);
    if (cs.size() < 2)
        return ::testing::AssertionFailure() << cs.size() << " edges";
    for (size_t i = 0; i < cs.size(); ++i) {
        const BezierPoints& next = cs[(i + 1) % cs.size()];
        if (!(cs[i][3] == next[0]))
            return ::testing::AssertionFailure() << "edge " << i << " ends at (" << cs[i][3].X << ", "
                                                 << cs[i][3].Y << "), the next starts at (" << next[0].X
                                                 << ", " << next[0].Y << ")";
    }
    return ::testing::AssertionSuccess();
}

// Controls on the line between the anchors, about a third of the way in.
::testing::AssertionResult straightAtThirds(const BezierPoints& c)
{
    const double length = PointDistance(c[0], c[3]);
    for (int k : {1, 2}) {
        const PointF& anchor = k == 1 ? c[0] : c[3];
        const double along = PointDistance(anchor, c[size_t(k)]);
        const double cross = ((double(c[3].X) - c[0].X) * (double(c[size_t(k)].Y) - c[0].Y)
                              - (double(c[3].Y) - c[0].Y) * (double(c[size_t(k)].X) - c[0].X))
                             / length;
        if (std::abs(cross) > 0.01 || std::abs(along - length / 3) > 2.0)
            return ::testing::AssertionFailure() << "control " << k << " at (" << c[size_t(k)].X << ", "
                                                 << c[size_t(k)].Y << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// ---- node editing with the selection tool

TEST(NodeEditing, ANodeDragMovesEverySegmentAtTheNodeAndUndoRestoresIt)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);   // top, right, bottom, left
    const std::vector<int> e = c.edges(r);
    const auto before = c.allPaths();

    // By (3, 40): the 3 px across are a hand's jitter, the node moves down only.
    c.drag({230, 110}, {233, 150});
    EXPECT_EQ(c.curve(e[0])[3], PointF(230, 150));
    EXPECT_EQ(c.curve(e[1])[0], PointF(230, 150));
    EXPECT_EQ(c.curve(e[1])[3], PointF(230, 190));
    // Straight segments stay straight, their controls at about the thirds.
    EXPECT_TRUE(straightAtThirds(c.curve(e[0])));
    EXPECT_TRUE(straightAtThirds(c.curve(e[1])));
    EXPECT_EQ(c.curve(e[2]), before[size_t(e[2])].second);
    EXPECT_TRUE(closedOutline(c, r));
    EXPECT_EQ(c.doc().snapCount, 8);

    c.doc().SetUndo();
    EXPECT_EQ(c.allPaths(), before);
}

TEST(NodeEditing, ANodeDroppedOnItsNeighbourCollapsesAndDeletesTheSegment)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const std::vector<int> e = c.edges(r);
    const auto before = c.allPaths();

    c.drag({230, 110}, {231, 188});   // 2 px short of the bottom-right node
    EXPECT_TRUE(c.doc().paths[size_t(e[1])].deleted);
    EXPECT_EQ(c.curve(e[0])[3], PointF(230, 190));
    EXPECT_EQ(c.edges(r), (std::vector<int>{e[0], e[2], e[3]}));
    EXPECT_TRUE(closedOutline(c, r));
    EXPECT_FALSE(c.doc().regions[size_t(r)].deleted);

    c.doc().SetUndo();
    EXPECT_EQ(c.allPaths(), before);
    EXPECT_EQ(c.edges(r), e);
}

TEST(NodeEditing, ABendFromNearTheStartMovesTheFirstControlByTwiceTheDrag)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const int top = c.edges(r)[0];
    c.drag({165, 110}, {175, 110});
    EXPECT_EQ(c.curve(top), bez({150, 110}, {170, 110}, {230, 110}, {230, 110}));
    c.drag({215, 110}, {215, 120});   // near the end: the second control
    EXPECT_EQ(c.curve(top), bez({150, 110}, {170, 110}, {230, 130}, {230, 110}));
    EXPECT_TRUE(closedOutline(c, r));
}

TEST(NodeEditing, ShiftClickedNodesAreDraggedTogether)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const std::vector<int> e = c.edges(r);
    c.click({150, 110}, Qt::ShiftModifier);
    c.drag({230, 110}, {230, 130}, Qt::ShiftModifier);
    EXPECT_EQ(c.curve(e[0])[0], PointF(150, 130));   // the top edge moved whole
    EXPECT_EQ(c.curve(e[0])[3], PointF(230, 130));
    EXPECT_EQ(c.curve(e[3])[3], PointF(150, 130));
    EXPECT_EQ(c.curve(e[1])[0], PointF(230, 130));
    EXPECT_EQ(c.curve(e[2]), bez({230, 190}, {230, 190}, {150, 190}, {150, 190}));
    EXPECT_TRUE(closedOutline(c, r));

    // A plain drag of a node of the selection drags the whole selection again.
    c.drag({150, 130}, {150, 120});
    EXPECT_EQ(c.curve(e[0])[0], PointF(150, 120));
    EXPECT_EQ(c.curve(e[0])[3], PointF(230, 120));
    EXPECT_TRUE(closedOutline(c, r));
}

// The selected region moves with the drag of its segment; the paths listed
// with the selection are not put back to their press-time points.
TEST(NodeEditing, ARegionSelectedWithItsPathsMovesWhole)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const std::vector<int> e = c.edges(r);
    c.doc().SeledLayer(0, false, false, true);   // the layer's items, paths too
    ASSERT_GT(c.doc().SeledPaths(), 0);
    c.drag({190, 150}, {200, 160});
    EXPECT_EQ(c.curve(e[0])[0], PointF(160, 120));
    EXPECT_EQ(c.curve(e[2])[0], PointF(240, 200));
    EXPECT_TRUE(closedOutline(c, r));
}

TEST(NodeEditing, ConvertToStraightLineActsOnTheSegmentUnderTheRightClick)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const int top = c.edges(r)[0];
    c.doc().paths[size_t(top)].curve = bez({150, 110}, {170, 90}, {210, 90}, {230, 110});
    c.doc().regions[size_t(r)].dirty = true;
    c.record();
    QAction* convert = c.f.ws.layers().convertAction();

    // Inside the region, on no segment: the entry is off.
    QTest::mouseClick(c.surface(), Qt::RightButton, Qt::NoModifier, {190, 150});
    EXPECT_FALSE(convert->isEnabled());
    c.f.ws.layers().rightMenu()->hide();

    // The pointer came from elsewhere: only the right press finds the curve.
    QTest::mouseClick(c.surface(), Qt::RightButton, Qt::NoModifier, {190, 95});
    ASSERT_TRUE(convert->isEnabled());
    convert->trigger();
    c.f.ws.layers().rightMenu()->hide();
    EXPECT_EQ(c.curve(top)[0], PointF(150, 110));
    EXPECT_EQ(c.curve(top)[3], PointF(230, 110));
    EXPECT_TRUE(straightAtThirds(c.curve(top)));
    EXPECT_TRUE(c.doc().regions[size_t(r)].outline.controlPointRect().top() >= 110);

    c.doc().SetUndo();
    EXPECT_EQ(c.curve(top), bez({150, 110}, {170, 90}, {210, 90}, {230, 110}));
}

// The selection edits the live result of a union, not the deleted sources
// whose edge lists still name the slots the result reuses.
TEST(NodeEditing, AnEditAfterAUnionReachesTheLiveResult)
{
    NodeCanvas c;
    const int a = c.rect(150, 110, 50, 50);
    const int b = c.rect(180, 130, 50, 50);
    c.doc().appendSeledRegion(a);
    c.doc().appendSeledRegion(b);
    c.doc().CombinRegion(0);
    c.click({350, 250});   // nothing there: the selection empties
    int live = -1;
    for (int i = 0; i < c.doc().regionCount; ++i)
        if (!c.doc().regions[size_t(i)].deleted)
            live = i;
    ASSERT_GE(live, 0);
    ASSERT_TRUE(closedOutline(c, live));

    c.drag({150, 110}, {140, 100});
    bool moved = false;
    for (const BezierPoints& cv : c.curves(live))
        moved = moved || cv[0] == PointF(140, 100);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(closedOutline(c, live));
    EXPECT_TRUE(c.doc().regions[size_t(live)].outline.controlPointRect().contains(QPointF(141, 101)));
}

TEST(NodeEditing, DraggingANodeOfATwoEdgeRegionOntoTheOtherDeletesTheRegionAndUndoBringsItBack)
{
    NodeCanvas c;
    c.f.selectedPolyline({{150, 150}, {230, 150}});
    const int lower = c.f.line({230, 150}, {150, 150});
    c.doc().paths[size_t(lower)].curve = bez({230, 150}, {210, 180}, {170, 180}, {150, 150});
    c.f.select(lower);
    c.doc().CreateRegion();
    const int r = c.doc().regionCount - 1;
    c.doc().ClearSeled();
    c.record();
    ASSERT_EQ(c.edges(r).size(), 2u);
    const auto before = c.allPaths();

    c.drag({150, 150}, {228, 150});
    EXPECT_TRUE(c.doc().regions[size_t(r)].deleted);
    for (int i = 0; i < c.doc().pathCount; ++i)
        EXPECT_TRUE(c.doc().paths[size_t(i)].deleted) << i;
    EXPECT_EQ(c.doc().snapCount, 0);

    c.doc().SetUndo();
    EXPECT_FALSE(c.doc().regions[size_t(r)].deleted);
    EXPECT_EQ(c.allPaths(), before);
    EXPECT_TRUE(closedOutline(c, r));
}

// An open figure's invisible closing segment carries layer 0 whatever the
// figure's layer: a node it shares still takes it along.
TEST(NodeEditing, TheClosingSegmentOfAFigureOnAnotherLayerFollowsItsNode)
{
    NodeCanvas c;
    for (int i = 0; i < 3 && c.f.ws.layers().SelLayerID() == 0; ++i)
        c.f.ws.layers().AddLayer();
    const qint32 layer = c.f.ws.layers().SelLayerID();
    ASSERT_NE(layer, 0);
    for (int p : c.f.selectedPolyline({{150, 110}, {230, 110}, {230, 190}}))
        c.doc().paths[size_t(p)].layerId = layer;
    c.doc().CreateRegion();
    const int r = c.doc().regionCount - 1;
    c.doc().ClearSeled();
    c.record();
    const int closing = c.edges(r).back();
    ASSERT_EQ(c.doc().paths[size_t(closing)].layerId, 0);

    c.drag({150, 110}, {150, 140});
    EXPECT_EQ(c.curve(closing)[3], PointF(150, 140));
    EXPECT_TRUE(closedOutline(c, r));
}

// A region whose edge list names a deleted segment and a slot that does not
// exist takes a node drag and both Riper actions without harm.
TEST(NodeEditing, EdgesNamingDeletedOrMissingPathsAreSkipped)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const int dead = c.f.line({0, 0}, {10, 10});
    c.doc().paths[size_t(dead)].deleted = true;
    RegionRecord& reg = c.doc().regions[size_t(r)];
    reg.edges.push_back(dead);
    reg.edges.push_back(9999);
    reg.edgeCount = qint32(reg.edges.size());
    c.record();

    c.drag({230, 190}, {230, 170});
    EXPECT_EQ(c.curve(c.edges(r)[1])[3], PointF(230, 170));
    c.doc().setTool(tool_code::kRiper);
    c.click({190, 111});
    c.click({190, 110});
    EXPECT_TRUE(closedOutline(c, r));
    EXPECT_EQ(c.edges(r).size(), 4u);
}

// ---- the path cutter

TEST(PathCutting, ACutAndTheRemovalOfTheNewNodeGiveOneStraightEdgeAgain)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    const int top = c.edges(r)[0];
    c.doc().paths[size_t(top)].width = 3.0f;
    c.doc().paths[size_t(top)].dashStyle = kDot;
    c.record();
    const auto before = c.allPaths();
    c.doc().setTool(tool_code::kRiper);

    c.click({190, 111});   // the foot of the pointer is (190, 110)
    ASSERT_EQ(c.doc().pathCount, int(before.size()) + 1);
    const int half = c.doc().pathCount - 1;
    EXPECT_EQ(c.edges(r)[0], top);
    EXPECT_EQ(c.edges(r)[1], half);
    EXPECT_EQ(c.curve(top)[0], PointF(150, 110));
    EXPECT_EQ(c.curve(top)[3], PointF(190, 110));
    EXPECT_EQ(c.curve(half)[0], PointF(190, 110));
    EXPECT_EQ(c.curve(half)[3], PointF(230, 110));
    EXPECT_EQ(c.doc().paths[size_t(half)].width, 3.0f);
    EXPECT_EQ(c.doc().paths[size_t(half)].dashStyle, kDot);
    EXPECT_TRUE(closedOutline(c, r));
    EXPECT_EQ(c.doc().pickedPath, -1);

    c.click({190, 110});   // the new node
    EXPECT_EQ(c.edges(r).size(), 4u);
    EXPECT_EQ(c.curve(top), bez({150, 110}, {150, 110}, {230, 110}, {230, 110}));
    EXPECT_TRUE(c.doc().paths[size_t(half)].deleted);
    EXPECT_TRUE(closedOutline(c, r));
    EXPECT_EQ(c.doc().snapCount, 8);

    c.doc().SetUndo();
    EXPECT_EQ(c.edges(r).size(), 5u);
    c.doc().SetUndo();
    std::vector<std::pair<bool, BezierPoints>> now = c.allPaths();
    now.resize(before.size());   // the slot taken by the cut is beyond the count again
    EXPECT_EQ(c.doc().pathCount, int(before.size()));
    EXPECT_EQ(now, before);
}

// The Riper released at (10.4, 0.7) over a segment from (0, 0) to (30, 0):
// the foot is (10.4, 0) and the two halves meet exactly there.
TEST(PathCutting, TheCutPointIsTheFootOfThePointer)
{
    DocFixture f;
    const std::vector<int> e = f.selectedPolyline({{0, 0}, {30, 0}, {15, 20}, {0, 0}});
    f.doc.CreateRegion();
    f.doc.ClearSeled();
    f.doc.pickedPath = e[0];
    f.doc.nodeHit = 0;
    f.doc.PathRipper(10.4f, 0.7f);
    const int half = f.doc.pathCount - 1;
    ASSERT_NE(half, e.back());
    EXPECT_EQ(f.doc.paths[size_t(e[0])].curve[3], PointF(10.4f, 0));
    EXPECT_EQ(f.doc.paths[size_t(half)].curve[0], PointF(10.4f, 0));
    EXPECT_EQ(f.doc.paths[size_t(half)].curve[3], PointF(30, 0));
    EXPECT_EQ(f.doc.SeledPaths(), 0);
    EXPECT_EQ(f.doc.pickedPath, -1);
}

TEST(PathCutting, RemovingANodeBetweenTwoCurvesLeavesOneStraightSegment)
{
    NodeCanvas c;
    const std::vector<int> e = c.f.selectedPolyline({{150, 180}, {190, 110}, {230, 180}, {190, 195}, {150, 180}});
    c.doc().paths[size_t(e[0])].curve = bez({150, 180}, {140, 140}, {170, 110}, {190, 110});
    c.doc().paths[size_t(e[1])].curve = bez({190, 110}, {210, 110}, {240, 140}, {230, 180});
    c.doc().CreateRegion();
    const int r = c.doc().regionCount - 1;
    c.doc().ClearSeled();
    c.record();
    c.doc().setTool(tool_code::kRiper);

    c.click({190, 110});
    EXPECT_EQ(c.edges(r), (std::vector<int>{e[0], e[2], e[3]}));
    EXPECT_EQ(c.curve(e[0]), bez({150, 180}, {150, 180}, {230, 180}, {230, 180}));
    EXPECT_TRUE(c.doc().paths[size_t(e[1])].deleted);
    EXPECT_TRUE(closedOutline(c, r));
}

TEST(PathCutting, ANodeIsKeptWhereTwoEdgesDoNotMeetAloneOrTheRegionWouldFallBelowThree)
{
    NodeCanvas c;
    // A lens of two curves: removing a node would leave one edge.
    c.f.selectedPolyline({{150, 150}, {230, 150}});
    const int lower = c.f.line({230, 150}, {150, 150});
    c.doc().paths[size_t(lower)].curve = bez({230, 150}, {210, 180}, {170, 180}, {150, 150});
    c.f.select(lower);
    c.doc().CreateRegion();
    const int lens = c.doc().regionCount - 1;
    c.doc().ClearSeled();
    // A square with a spur out of its top-left corner listed among its
    // edges: three segments meet there.
    const int sq = rectRegion(c.doc(), 150, 110, 30, 30);
    const int spur = c.f.line({150, 110}, {120, 105});
    c.doc().regions[size_t(sq)].edges.push_back(spur);
    c.doc().regions[size_t(sq)].edgeCount += 1;
    c.record();
    const auto before = c.allPaths();
    const std::vector<int> squareEdges = c.edges(sq);
    c.doc().setTool(tool_code::kRiper);

    c.click({150, 150});
    c.click({150, 110});
    EXPECT_EQ(c.allPaths(), before);
    EXPECT_EQ(c.edges(lens).size(), 2u);
    EXPECT_EQ(c.edges(sq), squareEdges);
}

// A segment two regions share gains its new half in both, so neither opens
// at the cut when its outline is rebuilt.
TEST(PathCutting, ACutSharedSegmentGoesIntoEveryLiveRegionUsingIt)
{
    NodeCanvas c;
    const int left = rectRegion(c.doc(), 150, 110, 40, 40);
    const int shared = c.edges(left)[1];   // (190, 110) to (190, 150)
    const std::vector<int> rest = {c.f.line({190, 150}, {230, 150}), c.f.line({230, 150}, {230, 110}),
                                   c.f.line({230, 110}, {190, 110})};
    c.f.select(shared);
    for (int p : rest)
        c.f.select(p);
    c.doc().CreateRegion();
    const int right = c.doc().regionCount - 1;
    c.doc().ClearSeled();
    c.record();
    c.doc().setTool(tool_code::kRiper);

    c.click({191, 130});
    const int half = c.doc().pathCount - 1;
    for (int region : {left, right}) {
        SCOPED_TRACE(region);
        const std::vector<int> e = c.edges(region);
        EXPECT_EQ(e.size(), 5u);
        EXPECT_NE(std::find(e.begin(), e.end(), half), e.end());
        EXPECT_TRUE(closedOutline(c, region));
    }
}

// Removing a node whose first segment another region shares joins the two
// segments in a new slot: the other region keeps its outline.
TEST(PathCutting, ANodeRemovalLeavesASharedSegmentToTheOtherRegion)
{
    NodeCanvas c;
    const int left = rectRegion(c.doc(), 150, 110, 40, 40);
    const int shared = c.edges(left)[1];   // (190, 110) to (190, 150)
    for (int p : {shared, c.f.line({190, 150}, {230, 150}), c.f.line({230, 150}, {230, 110}),
                  c.f.line({230, 110}, {190, 110})})
        c.f.select(p);
    c.doc().CreateRegion();
    const int right = c.doc().regionCount - 1;
    c.doc().ClearSeled();
    c.record();
    const std::vector<BezierPoints> rightBefore = c.curves(right);
    c.doc().setTool(tool_code::kRiper);

    c.click({190, 150});
    EXPECT_EQ(c.curves(right), rightBefore);
    EXPECT_FALSE(c.doc().paths[size_t(shared)].deleted);
    ASSERT_EQ(c.edges(left).size(), 3u);
    const int joined = c.doc().pathCount - 1;
    EXPECT_EQ(c.curve(joined), bez({190, 110}, {190, 110}, {150, 150}, {150, 150}));
    EXPECT_TRUE(closedOutline(c, left));
    EXPECT_TRUE(closedOutline(c, right));
}

TEST(PathCutting, ACutInAFullDocumentIsRefusedWithTheMessage)
{
    NodeCanvas c;
    const int r = c.rect(150, 110, 80, 80);
    while (c.doc().pathCount < frmDocument::kSlotCapacity)
        c.doc().paths[size_t(*c.doc().addPath(PathRecord{}))].deleted = true;
    c.record();
    const auto before = c.allPaths();
    c.doc().setTool(tool_code::kRiper);
    c.f.env.dialogs().answerMessage(MsgAnswer::Ok);
    c.click({190, 111});
    ASSERT_EQ(c.f.env.dialogs().messages().size(), 1u);
    EXPECT_TRUE(c.f.env.dialogs().messages()[0].text.contains(QStringLiteral("The document is full")));
    EXPECT_EQ(c.allPaths(), before);
    EXPECT_EQ(c.edges(r).size(), 4u);
}
