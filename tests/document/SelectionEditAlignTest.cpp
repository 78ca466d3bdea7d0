// Alignment, mirrors and quarter turns of the selection, and the border
// commands (width, dash style, colour, hidden border).
#include "CanvasSupport.h"

#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

int rect(DocFixture& f, float x, float y, float w, float h)
{
    return rectRegion(f.doc, x, y, w, h);
}

QPainterPath box(float x, float y, float w, float h)
{
    QPainterPath p;
    p.setFillRule(Qt::OddEvenFill);
    p.addRect(QRectF(x, y, w, h));
    return p;
}

// A region with no edges: text and image regions carry their outline alone.
int edgeless(DocFixture& f, qint32 kind, float x, float y, float w, float h)
{
    RegionRecord r;
    r.kind = kind;
    r.outline = box(x, y, w, h);
    r.imageRect = RectF{x, y, w, h};
    return *f.doc.addRegion(r);
}

PointF topLeft(const frmDocument& doc, int region)
{
    const RectF b = ItemBounds(doc.regions[size_t(region)].outline);
    return {b.X, b.Y};
}

std::vector<BezierPoints> curves(const frmDocument& doc)
{
    std::vector<BezierPoints> out;
    for (int i = 0; i < doc.pathCount; ++i)
        out.push_back(doc.paths[size_t(i)].curve);
    return out;
}

// Three regions, selected A, B, C:
//   A  10, 10, 20 x 20   (bottom 30, right 30)
//   B  50, 40, 30 x 30   (bottom 70, right 80)
//   C 100,  5, 10 x 40   (bottom 45, right 110)
struct AlignCase {
    int code;
    PointF a, b, c;
};

const AlignCase kAlignCases[] = {
    {0, {10, 50}, {50, 40}, {100, 30}},   // to B's bottom
    {1, {10, 5}, {50, 5}, {100, 5}},      // to C's top
    {2, {10, 10}, {10, 40}, {10, 5}},     // to A's left
    {3, {90, 10}, {80, 40}, {100, 5}},    // to C's right
    // Centres on the centre of B and C together (x 50..110: 80); the first
    // region is not part of the reference and moves too.
    {4, {70, 10}, {65, 40}, {75, 5}},
    // y 5..70: height 65, halved toward zero: 5 + 32 = 37.
    {5, {10, 27}, {50, 22}, {100, 17}},
};

TEST(Align, EachCodeLinesUpWithItsReference)
{
    for (const AlignCase& c : kAlignCases) {
        DocFixture f;
        const int a = rect(f, 10, 10, 20, 20), b = rect(f, 50, 40, 30, 30), cc = rect(f, 100, 5, 10, 40);
        for (int i : {a, b, cc})
            f.doc.appendSeledRegion(i);
        f.doc.SnapRegions(c.code);
        EXPECT_EQ(topLeft(f.doc, a), c.a) << "code " << c.code;
        EXPECT_EQ(topLeft(f.doc, b), c.b) << "code " << c.code;
        EXPECT_EQ(topLeft(f.doc, cc), c.c) << "code " << c.code;
        EXPECT_EQ(f.doc.snapCount, 24) << "code " << c.code;
        EXPECT_EQ(f.doc.snapPoints[0].X, f.doc.paths[0].curve[0].X);
    }
}

TEST(Align, OneSelectedRegionMovesNowhere)
{
    for (int code = 0; code <= 5; ++code) {
        DocFixture f;
        rect(f, 10, 10, 20, 20);
        rect(f, 50, 40, 30, 30);
        f.doc.appendSeledRegion(1);
        const auto before = curves(f.doc);
        f.doc.SnapRegions(code);
        EXPECT_EQ(curves(f.doc), before) << "code " << code;
    }
}

// Text and image regions have no edges: their outline, brush placement and
// picture rectangle move instead, as when the selection is dragged.
TEST(Align, TextAndImageRegionsMoveToo)
{
    DocFixture f;
    const int a = rect(f, 10, 10, 20, 20);
    const int image = edgeless(f, kImageRegion, 60, 40, 20, 10);
    const int text = edgeless(f, kTextRegion, 100, 70, 10, 10);
    const int linear = rect(f, 40, 80, 10, 10);
    RegionRecord& lin = f.doc.regions[size_t(linear)];
    lin.kind = kLinearRegion;
    lin.gradientStart = PointF(40, 80);
    lin.gradientEnd = PointF(50, 90);
    f.doc.regions[size_t(text)].brush = QBrush(Qt::red);
    for (int i : {a, image, text, linear})
        f.doc.appendSeledRegion(i);
    f.doc.SnapRegions(2);
    EXPECT_EQ(topLeft(f.doc, image), PointF(10, 40));
    EXPECT_EQ(f.doc.regions[size_t(image)].imageRect, (RectF{10, 40, 20, 10}));
    EXPECT_EQ(f.doc.regions[size_t(image)].matrix, QTransform::fromTranslate(-50, 0));
    EXPECT_EQ(topLeft(f.doc, text), PointF(10, 70));
    EXPECT_EQ(f.doc.regions[size_t(text)].brush.transform(), QTransform::fromTranslate(-90, 0));
    EXPECT_EQ(topLeft(f.doc, linear), PointF(10, 80));
    EXPECT_EQ(lin.gradientStart, PointF(10, 80));
    EXPECT_EQ(lin.gradientEnd, PointF(20, 90));
    EXPECT_EQ(topLeft(f.doc, a), PointF(10, 10));
}

// ---- mirrors and quarter turns

// A 10..30 square and B 50..80 square (y 40..70); together x 10..80,
// y 10..70, centre (45, 40).
struct FlipCase {
    int code;
    PointF a, b;
};

const FlipCase kFlipCases[] = {
    {1, {60, 10}, {10, 40}},   // left to right
    {0, {10, 50}, {50, 10}},   // top to bottom
    {2, {55, 5}, {15, 45}},    // clockwise: A, upper left, goes upper right
    {3, {15, 55}, {45, 5}},    // counter-clockwise: A goes lower left
};

TEST(Flips, MirrorsAndQuarterTurnsAboutTheSelectionBounds)
{
    for (const FlipCase& c : kFlipCases) {
        DocFixture f;
        const int a = rect(f, 10, 10, 20, 20), b = rect(f, 50, 40, 30, 30);
        const int other = rect(f, 200, 200, 10, 10);
        f.doc.appendSeledRegion(a);
        f.doc.appendSeledRegion(b);
        f.doc.setPathFlips(c.code);
        EXPECT_EQ(topLeft(f.doc, a), c.a) << "code " << c.code;
        EXPECT_EQ(topLeft(f.doc, b), c.b) << "code " << c.code;
        EXPECT_EQ(topLeft(f.doc, other), PointF(200, 200)) << "code " << c.code;
        EXPECT_EQ(f.doc.snapPoints[0].X, f.doc.paths[0].curve[0].X) << "snap points follow";
    }
}

TEST(Flips, TwiceOrTurnedBackGivesEveryPointBack)
{
    const std::pair<int, int> pairs[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}};
    for (const auto& [first, second] : pairs) {
        DocFixture f;
        f.doc.appendSeledRegion(rect(f, 10, 10, 21, 20));   // odd sizes: half-pixel centres
        f.doc.appendSeledRegion(rect(f, 50, 40, 30, 31));
        const auto before = curves(f.doc);
        f.doc.setPathFlips(first);
        EXPECT_NE(curves(f.doc), before);
        f.doc.setPathFlips(second);
        EXPECT_EQ(curves(f.doc), before) << first << " then " << second;
    }
}

TEST(Flips, GradientPointsAreMirroredWithTheOutline)
{
    DocFixture f;
    const int r = rect(f, 10, 10, 20, 20);
    RegionRecord& lin = f.doc.regions[size_t(r)];
    lin.kind = kLinearRegion;
    lin.gradientStart = PointF(10, 10);
    lin.gradientEnd = PointF(30, 30);
    f.doc.appendSeledRegion(r);
    f.doc.setPathFlips(1);
    EXPECT_EQ(lin.gradientStart, PointF(30, 10));
    EXPECT_EQ(lin.gradientEnd, PointF(10, 30));
}

// The picture file is rewritten turned: mirrored in place for a flip, and
// turned with its outline for a quarter turn.
TEST(Flips, PicturesTurnWithTheCommandAndTextStays)
{
    struct Case { int code; RectF outline; QSize size; std::vector<QRgb> pixels; };
    const Case cases[] = {
        {1, {60, 40, 20, 10}, {2, 1}, {qRgb(0, 0, 255), qRgb(255, 0, 0)}},
        {0, {60, 40, 20, 10}, {2, 1}, {qRgb(255, 0, 0), qRgb(0, 0, 255)}},
        // Centre (70, 45): the 20 x 10 box turns into 10 x 20; the left
        // pixel goes to the top.
        {2, {65, 35, 10, 20}, {1, 2}, {qRgb(255, 0, 0), qRgb(0, 0, 255)}},
        {3, {65, 35, 10, 20}, {1, 2}, {qRgb(0, 0, 255), qRgb(255, 0, 0)}},
    };
    for (const Case& c : cases) {
        DocFixture f;
        // A picture named as the program names them, so that it has a working file.
        const QString file = f.ws.folders().temps() + QStringLiteral("%1_7.png").arg(f.doc.DocID());
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        picture.setPixel(1, 0, qRgb(0, 0, 255));
        ASSERT_TRUE(picture.save(file));
        const int image = edgeless(f, kImageRegion, 60, 40, 20, 10);
        f.doc.regions[size_t(image)].imageFile = file;
        const int text = edgeless(f, kTextRegion, 60, 40, 20, 10);
        f.doc.appendSeledRegion(image);
        f.doc.appendSeledRegion(text);
        f.doc.setPathFlips(c.code);

        const RegionRecord& r = f.doc.regions[size_t(image)];
        EXPECT_EQ(ItemBounds(r.outline), c.outline) << "code " << c.code;
        EXPECT_EQ(r.imageRect, c.outline) << "code " << c.code;
        EXPECT_EQ(r.brush.style(), Qt::TexturePattern);
        // The step's redraw records the turned working file as a version.
        const QImage turned(f.doc.pictureWorkingFile(image));
        EXPECT_EQ(QImage(r.imageFile), turned);
        ASSERT_EQ(turned.size(), c.size) << "code " << c.code;
        EXPECT_EQ(turned.pixel(0, 0) | 0xFF000000u, c.pixels[0]) << "code " << c.code;
        EXPECT_EQ(turned.pixel(c.size.width() - 1, c.size.height() - 1) | 0xFF000000u, c.pixels[1]);
        EXPECT_EQ(ItemBounds(f.doc.regions[size_t(text)].outline), (RectF{60, 40, 20, 10}));
    }
}

// ---- border commands

// An open chain: three visible sides and the invisible closing segment.
struct BorderFixture {
    DocFixture f;
    int open = -1, image = -1, unselected = -1;
    BorderFixture()
    {
        f.selectedPolyline({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
        f.doc.CreateRegion();
        f.doc.ClearSeled();
        open = 0;
        image = edgeless(f, kImageRegion, 60, 60, 10, 10);
        unselected = rect(f, 100, 100, 10, 10);
        f.doc.appendSeledRegion(open);
        f.doc.appendSeledRegion(image);
    }
    const PathRecord& edge(int region, int k) const
    {
        return f.doc.paths[size_t(f.doc.regions[size_t(region)].edges[size_t(k)])];
    }
};

TEST(Borders, WidthReachesEveryEdgeOfTheSelectedVectorRegions)
{
    BorderFixture b;
    b.f.doc.penExtra = 1.0f;
    b.f.doc.regions[size_t(b.image)].borderWidth = 7;
    b.f.doc.SetPathWidth(2.5f);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(b.edge(b.open, k).width, 2.5f) << k;
        EXPECT_DOUBLE_EQ(b.edge(b.open, k).pen.widthF(), 3.5) << k;
    }
    EXPECT_EQ(b.f.doc.regions[size_t(b.open)].borderWidth, 2);   // 2.5 to the even whole number
    EXPECT_EQ(b.f.doc.regions[size_t(b.image)].borderWidth, 7);
    EXPECT_FLOAT_EQ(b.edge(b.unselected, 0).width, 1.0f);

    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        b.f.doc.SetPathWidth(bad);
        EXPECT_FLOAT_EQ(b.edge(b.open, 0).width, 2.5f);
    }
}

TEST(Borders, StyleAndColourLeaveTheInvisibleClosingSegment)
{
    BorderFixture b;
    const PathRecord closing = b.edge(b.open, 3);
    ASSERT_EQ(alphaOf(closing.color), kInvisibleAlpha);
    b.f.doc.SetPathStyle(kDash);
    b.f.doc.SetPathColor(200, 10, 20, 30);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(b.edge(b.open, k).dashStyle, kDash) << k;
        EXPECT_EQ(b.edge(b.open, k).pen.style(), Qt::DashLine) << k;
        EXPECT_EQ(b.edge(b.open, k).color, 0xC80A141Eu) << k;
        EXPECT_EQ(b.edge(b.open, k).pen.color(), QColor(10, 20, 30, 200)) << k;
    }
    EXPECT_EQ(b.edge(b.open, 3).color, closing.color);
    EXPECT_EQ(b.edge(b.open, 3).dashStyle, closing.dashStyle);
    EXPECT_EQ(b.edge(b.unselected, 0).dashStyle, kDashSolid);
    EXPECT_EQ(b.edge(b.unselected, 0).color, kBlack);
}

TEST(Borders, HiddenBorderMarksSelectedVectorRegionsOnly)
{
    BorderFixture b;
    b.f.doc.SetVisibleRegionBorder(true);
    EXPECT_TRUE(b.f.doc.regions[size_t(b.open)].hideBorder);
    EXPECT_FALSE(b.f.doc.regions[size_t(b.image)].hideBorder);
    EXPECT_FALSE(b.f.doc.regions[size_t(b.unselected)].hideBorder);
    b.f.doc.SetVisibleRegionBorder(false);
    EXPECT_FALSE(b.f.doc.regions[size_t(b.open)].hideBorder);
}

} // namespace
