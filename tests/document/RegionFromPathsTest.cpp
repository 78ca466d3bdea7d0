// Regions made from the selected paths: chaining, reversal, the invisible
// closing segment, bad selections and the capacity of the item arrays.
#include "controls/UserToolbar.h"
#include "support/CaseName.h"
#include "support/DocFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One straight segment from a to b. f.line adds each as a path, so a segment's slot is its
// position in the case's segs vector.
struct Seg {
    PointF a, b;
};

// A chaining case. In edges, -1 stands for the closing segment, which CreateRegion appends after
// every added segment and so lands in slot segs.size().
struct ChainCase {
    const char* name;
    std::vector<Seg> segs;          // added in this order (slot = position)
    std::vector<int> selection;     // slots, in selection order
    std::vector<int> edges;         // region edges expected; -1 = the closing segment
    std::vector<int> reversedSlots; // segments turned round in place
    bool closingAdded;
};

// The four square sides each end where the next begins, so together they close at (0, 0).
// kRightBackwards is the right side run downward: it meets kBottom end to end and must be turned
// round. kStray touches none of them.
const Seg kBottom{{0, 0}, {10, 0}}, kRight{{10, 0}, {10, 10}}, kTop{{10, 10}, {0, 10}},
    kLeft{{0, 10}, {0, 0}}, kRightBackwards{{10, 10}, {10, 0}}, kStray{{50, 50}, {60, 60}};

// The edges follow the geometry, not the selection order. With selection 2, 0, 3, 1, the chain
// starts at the top side, which ends at (0, 10) where the left side starts, then takes the bottom
// and the right side: 2, 3, 0, 1.
const ChainCase kChainCases[] = {
    {"closed square adds no closing segment", {kBottom, kRight, kTop, kLeft}, {0, 1, 2, 3},
     {0, 1, 2, 3}, {}, false},
    {"closed square selected out of order", {kBottom, kRight, kTop, kLeft}, {2, 0, 3, 1},
     {2, 3, 0, 1}, {}, false},
    {"reversed neighbour is turned round", {kBottom, kRightBackwards}, {0, 1}, {0, 1, -1}, {1}, true},
    {"stray selected last is left out", {kBottom, kRight, kStray}, {0, 1, 2}, {0, 1, -1}, {}, true},
    {"stray selected between is left out", {kBottom, kStray, kRight}, {0, 1, 2}, {0, 2, -1}, {}, true},
    // A stray selected first starts its own chain and becomes a figure of
    // the region; only the last chain is closed by a segment.
    {"stray selected first starts its own chain", {kStray, kBottom, kRight}, {0, 1, 2},
     {0, 1, 2, -1}, {}, true},
    {"single segment is closed back on itself", {kBottom}, {0}, {0, -1}, {}, true},
};

class ChainCases : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainCases, RegionEdgesFollowTheChain)
{
    const ChainCase& c = GetParam();
    DocFixture f;
    f.ws.layers().setLayerCount(1);
    // The 5 passed here is the layer id the new region is expected to carry below. The closing
    // segment is expected on layer 0 instead.
    f.ws.layers().LoadLayers(QStringLiteral("Layer 6"), true, false, false, false, 5, 0);
    // The colour 0xFF123456 is expected back on the closing segment as its RGB part, 0x123456,
    // with the alpha lowered to 1.
    f.ws.tool().GetColor(0xFF123456u, 0xFF000000u, 0xFF000000u, 1, true);
    // The width 3 and the dash style set here are expected on the closing segment; the width also
    // becomes the region's borderWidth.
    f.ws.toolbar().setLineWidthValue(3.0f);
    f.ws.toolbar().setLineStyle(kDash);
    for (const Seg& s : c.segs)
        f.line(s.a, s.b);
    // The curves are taken before CreateRegion, so that turned segments can be told apart from
    // untouched ones afterwards.
    std::vector<BezierPoints> before;
    for (const PathRecord& p : f.doc.paths)
        before.push_back(p.curve);
    for (int slot : c.selection)
        f.select(slot);

    f.doc.CreateRegion();

    const int segCount = int(c.segs.size());
    ASSERT_EQ(f.doc.regionCount, 1);
    ASSERT_EQ(f.doc.pathCount, segCount + (c.closingAdded ? 1 : 0));
    const RegionRecord& r = f.doc.regions[0];
    std::vector<int> expected;
    for (int e : c.edges)
        expected.push_back(e < 0 ? segCount : e);
    EXPECT_EQ(r.edges, expected);
    EXPECT_EQ(r.edgeCount, int(expected.size()));
    EXPECT_EQ(r.kind, kSolidRegion);
    EXPECT_EQ(r.layerId, 5);
    EXPECT_EQ(r.borderWidth, 3);
    EXPECT_EQ(r.fillColor, 0u);
    EXPECT_FALSE(r.outline.isEmpty());
    for (int slot = 0; slot < segCount; ++slot) {
        const bool turned = std::count(c.reversedSlots.begin(), c.reversedSlots.end(), slot) > 0;
        const BezierPoints& b = before[size_t(slot)];
        // A segment turned round in place keeps its slot, with its four control points in reverse
        // order.
        const BezierPoints want = turned ? BezierPoints{b[3], b[2], b[1], b[0]} : b;
        EXPECT_EQ(f.doc.paths[size_t(slot)].curve, want) << "slot " << slot;
    }
    // Every region edge is marked isEdge, the added closing segment too.
    for (int e : expected)
        EXPECT_TRUE(f.doc.paths[size_t(e)].isEdge);

    if (c.closingAdded) {
        const PathRecord& closing = f.doc.paths[size_t(segCount)];
        // With alpha 1 the closing segment is all but invisible, yet it keeps the tool colour's
        // RGB.
        EXPECT_EQ(alphaOf(closing.color), 1);
        EXPECT_EQ(closing.color & 0xFFFFFFu, 0x123456u);
        EXPECT_EQ(closing.pen.color().alpha(), 1);
        EXPECT_EQ(closing.layerId, 0);
        EXPECT_EQ(closing.dashStyle, kDash);
        EXPECT_FLOAT_EQ(closing.width, 3.0f);
        // Straight, from the last chain's end back to its start.
        EXPECT_EQ(closing.curve[0], closing.curve[1]);
        EXPECT_EQ(closing.curve[2], closing.curve[3]);
        // expected[size - 2] is the last real edge before the closing one. In the
        // reversed-neighbour case that is slot 1, turned to end at (10, 10), where the closing
        // segment must start.
        const PathRecord& lastEdge = f.doc.paths[size_t(expected[expected.size() - 2])];
        EXPECT_EQ(closing.curve[0], lastEdge.curve[3]);
    }
}

INSTANTIATE_TEST_SUITE_P(Document, ChainCases, ::testing::ValuesIn(kChainCases), CaseName());

// The polyline (0,0) → (10,0) → (10,10) is open. The closing segment runs from (10,10) back to the
// chain's start (0,0), with its control points doubled at each end.
TEST(CreateRegion, ClosingSegmentEndsAtTheLastChainsStart)
{
    DocFixture f;
    f.selectedPolyline({{0, 0}, {10, 0}, {10, 10}});
    f.doc.CreateRegion();
    ASSERT_EQ(f.doc.pathCount, 3);
    EXPECT_EQ(f.doc.paths[2].curve, (BezierPoints{PointF(10, 10), PointF(10, 10), PointF(0, 0), PointF(0, 0)}));
    // The filled outline is the closed triangle.
    EXPECT_TRUE(f.doc.regions[0].outline.contains(QPointF(7, 3)));
    // The triangle holds the points with y below x: (7, 3) lies inside, and (3, 7) lies across the
    // diagonal.
    EXPECT_FALSE(f.doc.regions[0].outline.contains(QPointF(3, 7)));
}

// The line is added but never selected, so CreateRegion has nothing to work on.
TEST(CreateRegion, NothingSelectedMakesNothing)
{
    DocFixture f;
    f.line({0, 0}, {10, 0});
    f.doc.CreateRegion();
    EXPECT_EQ(f.doc.regionCount, 0);
    EXPECT_EQ(f.doc.pathCount, 1);
}

// Unusable selection entries are skipped; a selection with nothing usable
// makes no region at all (never a region without edges).
TEST(CreateRegion, SkipsUnusableSelectionEntries)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DocFixture f;
    // The polyline returns to (0, 0), so its four sides close without a closing segment.
    const std::vector<int> square = f.selectedPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    const int gone = f.line({0, 0}, {5, 5});
    f.select(gone);
    f.doc.DeletePathSlot(gone);
    const int broken = f.line({nan, 0}, {10, 0});
    f.select(broken);
    SeledPathEntry missing;
    missing.pathIndex = 777;
    f.doc.seledPathList.push_back(missing);
    // The entry is pushed straight into the list, so the count is raised with it to keep the two
    // in step.
    ++f.doc.seledPathCount;
    f.select(square[1]);   // named twice

    f.doc.CreateRegion();

    ASSERT_EQ(f.doc.regionCount, 1);
    EXPECT_EQ(f.doc.regions[0].edges, square);
    // Six paths are counted: the four sides, the deleted slot and the broken path. Deleting a slot
    // does not lower pathCount, and no closing segment is added.
    EXPECT_EQ(f.doc.pathCount, 6);   // closed: no closing segment
}

TEST(CreateRegion, NothingUsableSelectedMakesNoRegion)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    DocFixture f;
    const int gone = f.line({0, 0}, {5, 5});
    f.select(gone);
    f.doc.DeletePathSlot(gone);
    f.select(f.line({0, nan}, {10, 0}));
    SeledPathEntry missing;
    missing.pathIndex = -3;
    f.doc.seledPathList.push_back(missing);
    ++f.doc.seledPathCount;

    f.doc.CreateRegion();

    EXPECT_EQ(f.doc.regionCount, 0);
    // The two counted paths are the deleted slot and the path with a NaN coordinate.
    EXPECT_EQ(f.doc.pathCount, 2);
}

TEST(ChainEdges, LeavesTheUnusedCandidatesInTheList)
{
    DocFixture f;
    const int a = f.line({0, 0}, {10, 0});
    const int stray = f.line({50, 50}, {60, 60});
    const int b = f.line({10, 0}, {0, 0});
    // The candidates are a, a stray segment, b (which runs back to a's start), and 999, which
    // names no path.
    std::vector<int> candidates{a, stray, b, 999};
    RegionRecord r;
    PointF first, last;
    EXPECT_TRUE(f.doc.ChainEdges(candidates, r, first, last));
    // ChainEdges removes the slots it chains and drops the slot naming no path; only the stray
    // stays behind.
    EXPECT_EQ(candidates, std::vector<int>{stray});
    EXPECT_EQ(r.edges, (std::vector<int>{a, b}));
    EXPECT_EQ(first, PointF(0, 0));
    // a starts at (0, 0) and b ends there, so the chain's first and last points coincide.
    EXPECT_EQ(last, PointF(0, 0));
}

// Capacity: slots 0..10000. The region or closing segment that would need
// slot 10001 is refused with a message, and nothing changes: not even the
// segment the chain would have turned round.
struct CapacityCase {
    const char* name;
    // fillerPaths and fillerRegions fill the slots ahead of the two segments and the new region;
    // made tells whether the region is expected.
    int fillerPaths;
    int fillerRegions;
    bool made;
};

class Capacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, LastSlotIsTakenAndTheNextRefused)
{
    const CapacityCase& c = GetParam();
    DocFixture f;
    for (int i = 0; i < c.fillerPaths; ++i)
        f.line({float(i), 100}, {float(i), 101});
    for (int i = 0; i < c.fillerRegions; ++i)
        ASSERT_TRUE(f.doc.addRegion(RegionRecord{}).has_value());
    const int a = f.line({0, 0}, {10, 0});
    // b ends where a ends, so chaining must turn b round. The refused case checks that this
    // reversal was not kept.
    const int b = f.line({10, 10}, {10, 0});   // joins end to end: would be reversed
    f.select(a);
    f.select(b);
    const BezierPoints bBefore = f.doc.paths[size_t(b)].curve;
    const int paths = f.doc.pathCount, regions = f.doc.regionCount;
    if (!c.made)
        f.env.dialogs().answerMessage(MsgAnswer::Ok);

    f.doc.CreateRegion();

    if (c.made) {
        EXPECT_EQ(f.doc.pathCount, paths + 1);
        EXPECT_EQ(f.doc.regionCount, regions + 1);
        EXPECT_TRUE(f.env.dialogs().messages().empty());
    } else {
        EXPECT_EQ(f.doc.pathCount, paths);
        EXPECT_EQ(f.doc.regionCount, regions);
        EXPECT_EQ(f.doc.paths[size_t(b)].curve, bBefore);
        EXPECT_FALSE(f.doc.paths[size_t(a)].isEdge);
        ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
        EXPECT_TRUE(f.env.dialogs().messageTexts()[0].startsWith(QStringLiteral("10000")));
    }
    EXPECT_LE(f.doc.pathCount, frmDocument::kSlotCapacity);
    EXPECT_LE(f.doc.regionCount, frmDocument::kSlotCapacity);
}

// With 9998 filler paths, a and b take slots 9998 and 9999 and the closing segment takes 10000.
// With 9999, the closing segment would need 10001. With 10000 filler regions the new region takes
// slot 10000; with 10001 it would need 10001.
INSTANTIATE_TEST_SUITE_P(Document, Capacity,
                         ::testing::Values(CapacityCase{"closing_takes_slot_10000", 9998, 0, true},
                                           CapacityCase{"closing_would_need_10001", 9999, 0, false},
                                           CapacityCase{"region_takes_slot_10000", 0, 10000, true},
                                           CapacityCase{"region_would_need_10001", 0, 10001, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Capacity, FullArraysRefuseNewItemsAndSnapPointsFitEveryPath)
{
    DocFixture f;
    // Filling every slot leaves no room, so addPath must return no value.
    for (int i = 0; i < frmDocument::kSlotCapacity; ++i)
        f.line({float(i), 0}, {float(i), 1});
    EXPECT_FALSE(f.doc.addPath(PathRecord{}).has_value());
    EXPECT_EQ(f.doc.pathCount, frmDocument::kSlotCapacity);
    f.doc.RebuildSnapPoints();
    // RebuildSnapPoints gives each path two snap points, one per end point, so a full array needs
    // twice the slot capacity.
    EXPECT_EQ(f.doc.snapCount, 2 * frmDocument::kSlotCapacity);
}

} // namespace
