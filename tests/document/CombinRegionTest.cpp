// Combining the selected regions: the result's shape, where it goes (slots,
// drawing order, look), and that a refused or failed combination changes
// nothing while bad input never leaves a dangling segment or an edgeless
// region behind.
#include "app/Workspace.h"
#include "controls/UserToolbar.h"
#include "geometry/ModCombinFun.h"
#include "support/DocFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

namespace {

using Poly = std::vector<PointF>;   // a closed polygon, first point not repeated

Poly box(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A region made through the model: each polygon's segments are selected
// and CreateRegion chains them; the path selection is emptied afterwards,
// as the drawing tools do.
int makeRegion(DocFixture& f, const std::vector<Poly>& polys, Argb fill = 0xFF336699u)
{
    for (const Poly& p : polys)
        for (size_t i = 0; i < p.size(); ++i)
            f.select(f.line(p[i], p[(i + 1) % p.size()]));
    f.doc.CreateRegion();
    f.doc.ClearSeled();
    const int index = f.doc.regionCount - 1;
    f.doc.regions[size_t(index)].fillColor = fill;
    return index;
}

void selectRegions(frmDocument& doc, std::initializer_list<int> indexes)
{
    doc.ClearSeled();
    for (int i : indexes)
        ASSERT_TRUE(doc.appendSeledRegion(i));
}

std::vector<int> edgesOf(const RegionRecord& r)
{
    return std::vector<int>(r.edges.begin(), r.edges.begin() + r.edgeCount);
}

// The region's shape as its edges give it: a new figure wherever an edge
// does not start at the previous end.
QPainterPath shapeOf(const frmDocument& doc, const RegionRecord& r)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (int e : edgesOf(r)) {
        const BezierPoints& c = doc.paths[size_t(e)].curve;
        if (path.elementCount() == 0 || path.currentPosition() != c[0].toQPointF())
            path.moveTo(c[0].toQPointF());
        path.cubicTo(c[1].toQPointF(), c[2].toQPointF(), c[3].toQPointF());
    }
    return path;
}

// Every live region has edges naming live segments; every live segment
// marked as an edge belongs to a live region; the selections name live
// items; snap points match the live segments.
void expectConsistent(const frmDocument& doc)
{
    std::set<int> owned;
    for (int i : liveRegions(doc)) {
        const RegionRecord& r = doc.regions[size_t(i)];
        EXPECT_GT(r.edgeCount, 0) << "region " << i << " has no edges";
        for (int e : edgesOf(r)) {
            ASSERT_TRUE(e >= 0 && e < doc.pathCount) << "region " << i << " names slot " << e;
            EXPECT_FALSE(doc.paths[size_t(e)].deleted) << "region " << i << " edge " << e;
            owned.insert(e);
        }
    }
    int live = 0;
    for (int p = 0; p < doc.pathCount; ++p) {
        const PathRecord& path = doc.paths[size_t(p)];
        live += !path.deleted && !path.hidden;
        if (!path.deleted && path.isEdge) {
            EXPECT_TRUE(owned.count(p)) << "segment " << p << " is an edge of no region";
        }
    }
    for (int i = 0; i < doc.SeledRegions(); ++i)
        EXPECT_FALSE(doc.regions[size_t(doc.seledRegionList[size_t(i)])].deleted);
    for (int i = 0; i < doc.SeledPaths(); ++i)
        EXPECT_FALSE(doc.paths[size_t(doc.seledPathList[size_t(i)].pathIndex)].deleted);
    EXPECT_EQ(doc.snapCount, 2 * live);
}

// Everything a combination could change, as text (readable when it differs).
std::string stateOf(const frmDocument& doc)
{
    std::ostringstream s;
    s << "regions " << doc.regionCount << " paths " << doc.pathCount << " snaps " << doc.snapCount << "\n";
    for (int i = 0; i < doc.regionCount; ++i) {
        const RegionRecord& r = doc.regions[size_t(i)];
        s << "R" << i << (r.deleted ? " del" : "") << (r.selected ? " sel" : "") << " fill " << r.fillColor
          << " kind " << r.kind << " outline " << r.outline.elementCount() << " edges";
        for (int e : edgesOf(r))
            s << " " << e;
        s << "\n";
    }
    for (int p = 0; p < doc.pathCount; ++p) {
        const PathRecord& path = doc.paths[size_t(p)];
        s << "P" << p << (path.deleted ? " del" : "") << (path.selected ? " sel" : "")
          << (path.isEdge ? " edge" : "");
        for (const PointF& q : path.curve)
            s << " " << q.X << "," << q.Y;
        s << "\n";
    }
    s << "selected regions";
    for (int i = 0; i < doc.SeledRegions(); ++i)
        s << " " << doc.seledRegionList[size_t(i)];
    s << " paths " << doc.SeledPaths();
    return s.str();
}

struct ShapeCase {
    const char* name;
    std::vector<std::vector<Poly>> regions;   // selected in this order
    int nType;
    std::vector<PointF> inside, outside;
};

const Poly kRingOuter = box(0, 0, 40, 40), kRingHole = box(10, 10, 30, 30), kBar = box(-10, 15, 50, 25);

const ShapeCase kShapeCases[] = {
    {"two squares united", {{box(0, 0, 40, 40)}, {box(20, 20, 60, 60)}}, 0,
     {{10, 10}, {50, 50}, {30, 30}}, {{50, 10}, {10, 50}}},
    {"ring minus a bar", {{kRingOuter, kRingHole}, {kBar}}, 2,
     {{5, 5}, {35, 35}, {20, 5}}, {{20, 20}, {5, 20}, {45, 20}, {20, 12}}},
    {"ring united with a bar across its hole", {{kRingOuter, kRingHole}, {kBar}}, 0,
     {{20, 20}, {5, 5}, {45, 20}}, {{20, 12}, {20, 28}}},
    {"intersect with a region of two outer loops", {{box(0, 0, 60, 20)}, {box(5, -5, 15, 25), box(40, -5, 50, 25)}}, 1,
     {{10, 10}, {45, 10}}, {{30, 10}, {10, 22}, {2, 10}}},
    {"three united", {{box(0, 0, 20, 20)}, {box(10, 0, 30, 20)}, {box(50, 0, 60, 20)}}, 0,
     {{5, 10}, {25, 10}, {55, 10}}, {{40, 10}}},
    {"three intersected", {{box(0, 0, 30, 30)}, {box(10, 0, 40, 30)}, {box(0, 10, 40, 20)}}, 1,
     {{20, 15}}, {{5, 15}, {35, 15}, {20, 5}, {20, 25}}},
    {"first minus the two others", {{box(0, 0, 60, 20)}, {box(10, -5, 20, 25)}, {box(40, -5, 50, 25)}}, 2,
     {{5, 10}, {30, 10}, {55, 10}}, {{15, 10}, {45, 10}}},
};

} // namespace

TEST(CombinRegion, ResultHasTheShapeOfTheOperation)
{
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.name);
        DocFixture f;
        std::vector<int> made;
        for (const std::vector<Poly>& r : c.regions)
            made.push_back(makeRegion(f, r));
        f.doc.ClearSeled();
        for (int i : made)
            ASSERT_TRUE(f.doc.appendSeledRegion(i));
        f.doc.CombinRegion(c.nType);

        ASSERT_EQ(liveRegions(f.doc), std::vector<int>{made.back()});
        const QPainterPath shape = shapeOf(f.doc, f.doc.regions[size_t(made.back())]);
        for (PointF p : c.inside)
            EXPECT_TRUE(shape.contains(p.toQPointF())) << p.X << "," << p.Y;
        for (PointF p : c.outside)
            EXPECT_FALSE(shape.contains(p.toQPointF())) << p.X << "," << p.Y;
        EXPECT_EQ(f.doc.SeledRegions(), 0);
        expectConsistent(f.doc);
        EXPECT_TRUE(f.env.dialogs().messageTexts().isEmpty());
    }
}

// The result stands where the last selected region stood in the drawing
// order, looks like the first, leaves the first's group, and its edges take
// the current tool settings in the first's segment slots, then the last's.
TEST(CombinRegion, UnionTakesTheLastSlotAndTheFirstLook)
{
    DocFixture f;
    const int first = makeRegion(f, {box(0, 0, 40, 40)}, 0xFFFF0000u);
    const int between = makeRegion(f, {box(100, 100, 120, 120)}, 0xFF00FF00u);
    const int last = makeRegion(f, {box(20, 20, 60, 60)}, 0xFF0000FFu);
    f.doc.regions[size_t(first)].layerId = 7;
    f.doc.regions[size_t(first)].groupMembers = {between};
    f.doc.regions[size_t(first)].groupCount = 1;
    const std::vector<int> firstEdges = edgesOf(f.doc.regions[size_t(first)]);
    const std::vector<int> lastEdges = edgesOf(f.doc.regions[size_t(last)]);
    f.ws.tool().GetColor(0xFF000000u, 0xFF000000u, 0xFF123456u, 1, true);
    f.ws.toolbar().setLineWidthValue(3.0f);
    f.doc.penExtra = 0.5f;

    selectRegions(f.doc, {first, last});
    f.doc.CombinRegion(0);

    EXPECT_EQ(liveRegions(f.doc), (std::vector<int>{between, last}));
    const RegionRecord& r = f.doc.regions[size_t(last)];
    EXPECT_EQ(r.fillColor, 0xFFFF0000u);
    EXPECT_EQ(r.layerId, 7);
    EXPECT_EQ(r.groupCount, 0);
    EXPECT_TRUE(r.groupMembers.empty());
    EXPECT_FALSE(r.selected);
    // Two squares overlapping at a corner: eight segments, exactly the slots
    // of the two squares, the first's first.
    std::vector<int> reused = firstEdges;
    reused.insert(reused.end(), lastEdges.begin(), lastEdges.end());
    EXPECT_EQ(edgesOf(r), reused);
    for (int e : edgesOf(r)) {
        const PathRecord& p = f.doc.paths[size_t(e)];
        EXPECT_EQ(p.color, 0xFF123456u);
        EXPECT_EQ(p.width, 3.0f);
        EXPECT_DOUBLE_EQ(p.pen.widthF(), 3.5);
        EXPECT_EQ(p.layerId, 7);
        EXPECT_TRUE(p.fromPen);
    }
    expectConsistent(f.doc);

    // The result is drawn with the first's fill.
    f.doc.RefreshAndDraw();
    EXPECT_EQ(f.doc.backBuffer().pixelColor(QPoint(50, 50)), QColor(0xFF0000));
}

TEST(CombinRegion, SegmentsBeyondTheTwoRegionsEdgesGoToNewSlotsAtTheEnd)
{
    DocFixture f;
    // Two triangles forming a six-pointed star: twelve outline segments
    // from six edges.
    const int first = makeRegion(f, {{{0, 10}, {30, 10}, {15, 36}}});
    const int last = makeRegion(f, {{{0, 27}, {30, 27}, {15, 1}}});
    const int before = f.doc.pathCount;
    selectRegions(f.doc, {first, last});
    f.doc.CombinRegion(0);

    const std::vector<int> edges = edgesOf(f.doc.regions[size_t(last)]);
    ASSERT_EQ(edges.size(), 12u);
    EXPECT_EQ(f.doc.pathCount, before + 6);
    for (int k = 6; k < 12; ++k)
        EXPECT_EQ(edges[size_t(k)], before + k - 6);
    expectConsistent(f.doc);
}

// A loop whose edges run out before it closes takes no part; nor does one
// that names a missing or deleted segment. The region's other loops do.
TEST(CombinRegion, UnfinishedAndBrokenLoopsAreLeftOut)
{
    DocFixture f;
    const int first = makeRegion(f, {box(0, 0, 10, 10), box(20, 0, 30, 10), box(40, 0, 50, 10)});
    RegionRecord& r = f.doc.regions[size_t(first)];
    // Loop 2 loses a segment to deletion, loop 3 its last edge altogether.
    f.doc.DeletePathSlot(r.edges[5]);
    f.doc.DeletePathSlot(r.edges.back());
    r.edges.pop_back();
    r.edges.push_back(9999);   // names no slot
    const int last = makeRegion(f, {box(0, 20, 10, 30)});
    f.doc.RebuildSnapPoints();

    selectRegions(f.doc, {first, last});
    f.doc.CombinRegion(0);

    ASSERT_EQ(liveRegions(f.doc), std::vector<int>{last});
    const QPainterPath shape = shapeOf(f.doc, f.doc.regions[size_t(last)]);
    EXPECT_TRUE(shape.contains(QPointF(5, 5)));
    EXPECT_TRUE(shape.contains(QPointF(5, 25)));
    EXPECT_FALSE(shape.contains(QPointF(25, 5)));
    EXPECT_FALSE(shape.contains(QPointF(45, 5)));
    expectConsistent(f.doc);
}

// Regions with only open loops count as empty shapes: a union keeps the
// other region's shape, an intersection removes both, and either way no
// segment of them is left dangling.
TEST(CombinRegion, RegionsWithOnlyOpenLoopsLeaveTheDocumentConsistent)
{
    for (const int nType : {0, 1}) {
        SCOPED_TRACE(nType);
        DocFixture f;
        // An open polyline: CreateRegion closes it with an invisible segment,
        // which this region has lost.
        f.selectedPolyline({{0, 0}, {30, 0}, {30, 30}});
        f.doc.CreateRegion();
        f.doc.ClearSeled();
        const int open = f.doc.regionCount - 1;
        RegionRecord& r = f.doc.regions[size_t(open)];
        f.doc.DeletePathSlot(r.edges.back());
        r.edges.pop_back();
        r.edgeCount = qint32(r.edges.size());
        const int square = makeRegion(f, {box(10, 10, 20, 20)});
        f.doc.RebuildSnapPoints();

        selectRegions(f.doc, {open, square});
        f.doc.CombinRegion(nType);

        if (nType == 0) {
            ASSERT_EQ(liveRegions(f.doc), std::vector<int>{square});
            EXPECT_TRUE(shapeOf(f.doc, f.doc.regions[size_t(square)]).contains(QPointF(15, 15)));
        } else {
            EXPECT_TRUE(liveRegions(f.doc).empty());
            for (int e = 0; e < f.doc.pathCount; ++e)
                EXPECT_TRUE(f.doc.paths[size_t(e)].deleted) << e;
        }
        expectConsistent(f.doc);
    }
}

TEST(CombinRegion, DisjointIntersectionRemovesTheSelectedRegions)
{
    DocFixture f;
    const int a = makeRegion(f, {box(0, 0, 10, 10)});
    const int b = makeRegion(f, {box(50, 50, 60, 60)});
    const int other = makeRegion(f, {box(100, 0, 110, 10)});
    selectRegions(f.doc, {a, b});
    f.doc.CombinRegion(1);
    EXPECT_EQ(liveRegions(f.doc), std::vector<int>{other});
    expectConsistent(f.doc);
}

// Nothing to do: the document, its selection included, stays as it was.
TEST(CombinRegion, RefusedSelectionsChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(DocFixture&, int, int)> prepare;
    };
    const Case cases[] = {
        {"one region", [](DocFixture& f, int a, int) { selectRegions(f.doc, {a}); }},
        {"one region twice", [](DocFixture& f, int a, int) { selectRegions(f.doc, {a, a}); }},
        {"a picture among them", [](DocFixture& f, int a, int b) {
             f.doc.regions[size_t(b)].kind = kImageRegion;
             selectRegions(f.doc, {a, b});
         }},
        {"a text among them", [](DocFixture& f, int a, int b) {
             f.doc.regions[size_t(a)].kind = kTextRegion;
             selectRegions(f.doc, {a, b});
         }},
        {"a deleted region", [](DocFixture& f, int a, int b) {
             selectRegions(f.doc, {a, b});
             f.doc.regions[size_t(b)].deleted = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocFixture f;
        const int a = makeRegion(f, {box(0, 0, 40, 40)});
        const int b = makeRegion(f, {box(20, 20, 60, 60)});
        f.doc.RebuildSnapPoints();
        c.prepare(f, a, b);
        const std::string before = stateOf(f.doc);
        for (int nType : {0, 1, 2})
            f.doc.CombinRegion(nType);
        EXPECT_EQ(stateOf(f.doc), before);
    }
}

TEST(CombinRegion, IncludeImageOrTextLooksAtEverySelectedRegion)
{
    DocFixture f;
    const int a = makeRegion(f, {box(0, 0, 10, 10)});
    const int b = makeRegion(f, {box(20, 0, 30, 10)});
    selectRegions(f.doc, {a, b});
    EXPECT_FALSE(f.doc.IncludeImageOrText());
    for (qint32 kind : {kImageRegion, kTextRegion}) {
        f.doc.regions[size_t(a)].kind = kind;
        EXPECT_TRUE(f.doc.IncludeImageOrText()) << kind;
    }
}

namespace {

// n straight segments round a circle of radius 10 about (x0, 0).
Poly polygonCircle(float x0, int n)
{
    Poly p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        p.emplace_back(x0 + float(10 * std::cos(a)), float(10 * std::sin(a)));
    }
    return p;
}

} // namespace

// Figures of this many segments (more than 16-bit lists of the engine's
// own would hold) combine like any others: no message, one result region.
TEST(CombinRegion, FiguresOfManySegmentsCombine)
{
    DocFixture f;
    const int a = makeRegion(f, {polygonCircle(0, 1700)});
    const int b = makeRegion(f, {polygonCircle(5, 1700)});
    f.doc.RebuildSnapPoints();
    selectRegions(f.doc, {a, b});

    f.doc.CombinRegion(0);

    EXPECT_TRUE(f.env.dialogs().messageTexts().isEmpty());
    EXPECT_EQ(liveRegions(f.doc), std::vector<int>{b});
    expectConsistent(f.doc);
}

TEST(CombinRegion, ResultThatWouldOverfillThePathListIsRefused)
{
    DocFixture f;
    const int first = makeRegion(f, {{{0, 10}, {30, 10}, {15, 36}}});
    const int last = makeRegion(f, {{{0, 27}, {30, 27}, {15, 1}}});
    // The star needs six new slots; leave room for five.
    while (f.doc.pathCount < frmDocument::kSlotCapacity - 5)
        f.line({200, 200}, {201, 201});
    f.doc.RebuildSnapPoints();
    selectRegions(f.doc, {first, last});
    const std::string before = stateOf(f.doc);
    f.env.dialogs().answerMessage(MsgAnswer::Ok);

    f.doc.CombinRegion(0);

    ASSERT_EQ(f.env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(f.env.dialogs().messageTexts().front().startsWith(QStringLiteral("10000 ")));
    EXPECT_EQ(stateOf(f.doc), before);
}
