// Rubber-band selection, deletion, grouping and the stacking order.
#include "CanvasSupport.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

std::vector<qint32> selection(const frmDocument& doc)
{
    return std::vector<qint32>(doc.seledRegionList.begin(), doc.seledRegionList.begin() + doc.seledRegionCount);
}

std::vector<qint32> members(const RegionRecord& r)
{
    return std::vector<qint32>(r.groupMembers.begin(), r.groupMembers.begin() + r.groupCount);
}

void group(frmDocument& doc, std::initializer_list<int> slotList)
{
    for (int a : slotList) {
        RegionRecord& r = doc.regions[size_t(a)];
        r.groupMembers.clear();
        for (int b : slotList)
            if (b != a)
                r.groupMembers.push_back(b);
        r.groupCount = qint32(r.groupMembers.size());
    }
}

void band(frmDocument& doc, PointF a, PointF b)
{
    doc.pressPoint = a;
    doc.pointerPoint = b;
    doc.SeledRectPath();
}

// ---- rubber band

TEST(RubberBand, SelectsOnlyRegionsWhollyInside)
{
    struct Case { const char* name; PointF a, b; std::vector<qint32> want; };
    // Squares: 0 at (10, 10) side 20; 1 at (50, 10) side 20.
    const Case cases[] = {
        {"around the first", {5, 5}, {35, 35}, {0}},
        {"drawn backwards around both", {80, 40}, {0, 0}, {0, 1}},
        {"touching the first, cutting it", {5, 5}, {25, 35}, {}},
        {"exactly on its edges", {10, 10}, {30, 30}, {0}},
        {"between them", {31, 0}, {49, 40}, {}},
    };
    for (const Case& c : cases) {
        DocFixture f;
        square(f, 10, 10, 20, kRed);
        square(f, 50, 10, 20, kRed);
        band(f.doc, c.a, c.b);
        EXPECT_EQ(selection(f.doc), c.want) << c.name;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(f.doc.regions[size_t(i)].selected,
                      std::count(c.want.begin(), c.want.end(), i) > 0) << c.name;
    }
}

// The band tests a coarse copy of the outline (flatness 14): a shallow
// bulge of a curved side, 7.5 units past its chord, is not looked at, while
// anything reaching past the band by its end points is.
TEST(RubberBand, ShallowBulgesAreJudgedByTheCoarseOutline)
{
    DocFixture f;
    const std::vector<int> sides = f.selectedPolyline({{10, 30}, {50, 30}, {50, 60}, {10, 60}, {10, 30}});
    f.doc.paths[size_t(sides[0])].curve = {PointF(10, 30), PointF(20, 20), PointF(40, 20), PointF(50, 30)};
    f.doc.CreateRegion();
    f.doc.ClearSeled();
    ASSERT_EQ(f.doc.regionCount, 1);
    band(f.doc, {5, 25}, {55, 65});   // the curve peaks at y = 22.5
    EXPECT_EQ(selection(f.doc), std::vector<qint32>{0});
    f.doc.ClearSeled();
    band(f.doc, {5, 31}, {55, 65});   // cuts through the end points
    EXPECT_EQ(selection(f.doc), std::vector<qint32>{});
}

TEST(RubberBand, SkipsHiddenLockedDeletedOtherLayersAndKeepsEarlierSelection)
{
    DocFixture f;
    for (int i = 0; i < 6; ++i)
        square(f, 10 + 30 * i, 10, 20, kRed);
    f.doc.regions[0].hidden = true;
    f.doc.regions[1].locked = true;
    f.doc.DeleteRegionSlot(2);
    f.doc.regions[3].layerId = 9;
    f.doc.regions[5].outline = QPainterPath();   // nothing to be inside
    f.doc.appendSeledRegion(3);
    band(f.doc, {0, 0}, {400, 100});
    EXPECT_EQ(selection(f.doc), (std::vector<qint32>{3, 4}));
}

// One member inside the band brings its whole group, each once, even a
// member outside the band.
TEST(RubberBand, OneMemberSelectsItsGroup)
{
    DocFixture f;
    square(f, 10, 10, 20, kRed);     // 0: in the band
    square(f, 200, 10, 20, kRed);    // 1: outside, grouped with 0 and 2
    square(f, 40, 10, 20, kRed);     // 2: in the band
    square(f, 250, 10, 20, kRed);    // 3: outside, not grouped
    group(f.doc, {0, 1, 2});
    band(f.doc, {0, 0}, {70, 40});
    EXPECT_EQ(selection(f.doc), (std::vector<qint32>{0, 1, 2}));
}

// ---- delete

TEST(Delete, OnlyPathsSelectedLeavesRegionsAlone)
{
    DocFixture f;
    square(f, 10, 10, 20, kRed);
    const int loose = f.line({100, 100}, {150, 150});
    f.select(loose);
    f.select(0);   // an edge of the region, picked as a segment
    f.doc.DeleteIng();
    EXPECT_TRUE(f.doc.paths[size_t(loose)].deleted);
    EXPECT_TRUE(f.doc.paths[0].deleted);
    EXPECT_FALSE(f.doc.regions[0].deleted);
    for (int e = 1; e < 4; ++e)
        EXPECT_FALSE(f.doc.paths[size_t(e)].deleted);
    EXPECT_EQ(f.doc.SeledPaths(), 0);
}

TEST(Delete, SelectedRegionsGoWithTheirEdges)
{
    DocFixture f;
    square(f, 10, 10, 20, kRed);
    square(f, 50, 10, 20, kRed);
    f.doc.RebuildSnapPoints();
    f.doc.appendSeledRegion(1);
    f.doc.DeleteIng();
    EXPECT_TRUE(f.doc.regions[1].deleted);
    EXPECT_FALSE(f.doc.regions[0].deleted);
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(f.doc.paths[size_t(p)].deleted, p >= 4) << p;
    EXPECT_EQ(f.doc.SeledRegions(), 0);
    EXPECT_FALSE(f.doc.regions[1].selected);
    EXPECT_EQ(f.doc.snapCount, 8);   // the deleted edges' nodes are gone
}

// ---- group

TEST(Group, EveryRegionListsTheOthersInAscendingOrder)
{
    DocFixture f;
    for (int i = 0; i < 8; ++i)
        square(f, 10 + 30 * i, 10, 20, kRed);
    for (int i : {7, 2, 5})
        f.doc.appendSeledRegion(i);
    f.doc.UnionRegions();
    EXPECT_EQ(members(f.doc.regions[2]), (std::vector<qint32>{5, 7}));
    EXPECT_EQ(members(f.doc.regions[5]), (std::vector<qint32>{2, 7}));
    EXPECT_EQ(members(f.doc.regions[7]), (std::vector<qint32>{2, 5}));
    EXPECT_EQ(f.doc.regions[2].groupMembers.size(), 2u);   // nothing past the count
    EXPECT_EQ(members(f.doc.regions[3]), std::vector<qint32>{});

    f.doc.UnionRegions(false);
    for (int i : {2, 5, 7}) {
        EXPECT_EQ(f.doc.regions[size_t(i)].groupCount, 0);
        EXPECT_TRUE(f.doc.regions[size_t(i)].groupMembers.empty());
    }
}

TEST(Group, OneSelectedRegionChangesNothing)
{
    DocFixture f;
    square(f, 10, 10, 20, kRed);
    square(f, 50, 10, 20, kRed);
    group(f.doc, {0, 1});
    f.doc.appendSeledRegion(0);
    f.doc.UnionRegions();
    EXPECT_EQ(members(f.doc.regions[0]), std::vector<qint32>{1});
    EXPECT_EQ(members(f.doc.regions[1]), std::vector<qint32>{0});
}

// ---- stacking

// Regions without geometry, told apart by `reserved`, which an exchange
// carries along with every other field.
void stack(DocFixture& f, const std::vector<qint32>& layers)
{
    for (size_t i = 0; i < layers.size(); ++i) {
        RegionRecord r;
        r.layerId = layers[i];
        r.reserved = qint32('a' + i);
        f.doc.addRegion(r);
    }
}

std::string order(const frmDocument& doc)
{
    std::string s;
    for (int i = 0; i < doc.regionCount; ++i)
        s += char(doc.regions[size_t(i)].reserved);
    return s;
}

struct StackCase {
    const char* name;
    std::vector<qint32> layers;      // layer of each slot; the current layer is 0
    std::vector<int> selected;       // slotList, in selection order
    int code;
    std::string want;                // tags by slot afterwards
    std::vector<qint32> wantSelection;
};

const StackCase kStackCases[] = {
    {"to top, highest first", {0, 0, 0, 0}, {0, 2}, 0, "bdac", {2, 3}},
    {"to bottom, lowest first", {0, 0, 0, 0}, {3, 1}, 1, "bdac", {0, 1}},
    {"back one at the bottom", {0, 0, 0, 0}, {0, 2}, 2, "abcd", {0, 2}},
    {"back one", {0, 0, 0, 0}, {2, 1}, 2, "bcad", {0, 1}},
    {"forward one at the top", {0, 0, 0, 0}, {3}, 3, "abcd", {3}},
    {"forward one", {0, 0, 0, 0}, {1}, 3, "acbd", {2}},
    {"other layers are passed over", {0, 1, 0, 0}, {0}, 3, "cbad", {2}},
    {"to top past another layer", {0, 0, 1}, {0}, 0, "bac", {1}},
    {"a selected region of another layer stays", {0, 1, 0}, {1}, 3, "abc", {1}},
    {"back one with no lower slot of the layer", {1, 0, 0}, {1}, 2, "abc", {1}},
};

class Stacking : public ::testing::TestWithParam<StackCase> {};

TEST_P(Stacking, ExchangesWithinTheCurrentLayer)
{
    const StackCase& c = GetParam();
    DocFixture f;
    stack(f, c.layers);
    for (int i : c.selected)
        f.doc.appendSeledRegion(i);
    f.doc.SetPostion(c.code);
    EXPECT_EQ(order(f.doc), c.want);
    EXPECT_EQ(selection(f.doc), c.wantSelection);
    for (int i = 0; i < f.doc.regionCount; ++i)
        EXPECT_EQ(f.doc.regions[size_t(i)].selected,
                  std::count(c.wantSelection.begin(), c.wantSelection.end(), i) > 0) << i;
}

INSTANTIATE_TEST_SUITE_P(SelectionEdit, Stacking, ::testing::ValuesIn(kStackCases), CaseName());

TEST(Stacking, TombstonesArePassedOver)
{
    DocFixture f;
    stack(f, {0, 0, 0});
    f.doc.regions[1].deleted = true;
    f.doc.appendSeledRegion(0);
    f.doc.SetPostion(3);
    EXPECT_EQ(order(f.doc), "cba");
}

// Groups {a, c} and {b, d}; a moves forward over b. Every reference to
// either exchanged slot follows its region: c's to a, and d's to b too.
TEST(Stacking, GroupReferencesOfBothExchangedRegionsFollowThem)
{
    DocFixture f;
    stack(f, {0, 0, 0, 0});
    group(f.doc, {0, 2});
    group(f.doc, {1, 3});
    f.doc.appendSeledRegion(0);
    f.doc.SetPostion(3);
    ASSERT_EQ(order(f.doc), "bacd");
    EXPECT_EQ(members(f.doc.regions[1]), std::vector<qint32>{2});   // a
    EXPECT_EQ(members(f.doc.regions[2]), std::vector<qint32>{1});   // c
    EXPECT_EQ(members(f.doc.regions[0]), std::vector<qint32>{3});   // b
    EXPECT_EQ(members(f.doc.regions[3]), std::vector<qint32>{0});   // d
}

TEST(Stacking, ExchangeWithinOneGroupKeepsItConsistent)
{
    DocFixture f;
    stack(f, {0, 0, 0});
    group(f.doc, {0, 1, 2});
    f.doc.appendSeledRegion(0);
    f.doc.SetPostion(0);
    ASSERT_EQ(order(f.doc), "bca");
    // Each region still lists exactly the two others, by their new slotList.
    for (int i = 0; i < 3; ++i) {
        std::vector<qint32> m = members(f.doc.regions[size_t(i)]);
        std::sort(m.begin(), m.end());
        std::vector<qint32> others;
        for (int j = 0; j < 3; ++j)
            if (j != i)
                others.push_back(j);
        EXPECT_EQ(m, others) << i;
    }
}

} // namespace
