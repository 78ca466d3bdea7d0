// The flood fill driven by real mouse events on the canvas: the solid fill
// at the press, the gradient from the press to the release, which region a
// press finds, and what undo, saving, zooming and a text make of a fill.
// Also the recolouring of the selection and the transparent fill.
//
// The palette's back colour is red and its front colour blue throughout, so
// a pixel's share of blue tells where it lies on a ramp.
#include "CanvasSupport.h"

#include "app/FrmTool.h"
#include "document/Canvas.h"
#include "history/ClsUnRedo.h"
#include "platform/Outline.h"
#include "tools/ClsText.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace canvas_test;

namespace {

constexpr Argb kBack = kRed;
constexpr Argb kFront = kBlue;

struct FillCanvas {
    DocFixture f;
    frmDocument& doc = f.doc;

    FillCanvas()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&doc);
        doc.show();
        f.ws.tool().GetColor(kFront, kBack, kBlack, 1, true);
        doc.RefreshAndDraw(true);
        QTest::mouseMove(surface(), {399, 299});
    }
    QWidget* surface() { return doc.surface(); }
    QPoint at(PointF p) const
    {
        return QPoint(int(std::lround(p.X + doc.viewOffset.X)), int(std::lround(p.Y + doc.viewOffset.Y)));
    }
    void click(PointF p)
    {
        QTest::mouseMove(surface(), at(p));
        QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, at(p));
    }
    void drag(PointF from, PointF to)
    {
        QTest::mouseMove(surface(), at(from));
        QTest::mousePress(surface(), Qt::LeftButton, Qt::NoModifier, at(from));
        QTest::mouseMove(surface(), (at(from) + at(to)) / 2);
        QTest::mouseMove(surface(), at(to));
        QTest::mouseRelease(surface(), Qt::LeftButton, Qt::NoModifier, at(to));
    }
    // The state the next step records over: one step now.
    int recorded()
    {
        return doc.history().Pointer();
    }
    QRgb shown(PointF p) const
    {
        return doc.backBuffer().pixel(at(p));
    }
    // How far from red (0) to blue (1) the drawn pixel at p is.
    double towardFront(PointF p) const
    {
        const QColor c = QColor::fromRgb(shown(p));
        EXPECT_NEAR(c.red() + c.blue(), 255, 6) << p.X << ", " << p.Y;
        return c.blue() / 255.0;
    }
};

// The share of the front colour a linear ramp from S to E gives at x.
double rampShare(double x, double s, double e)
{
    const double t = (x - s) / (e - s);
    return std::clamp(t, 0.0, 1.0);
}

int textRegion(frmDocument& doc, const QString& s, QPointF origin)
{
    RegionRecord r;
    r.kind = kTextRegion;
    r.text = ClonePtr<ClsText>::make();
    r.text->setTextString(s);
    r.text->setfontname(QStringLiteral("DejaVu Sans"));
    r.text->setFontSize(48);
    r.text->setFontStyle(1);
    r.outline = r.text->buildOutline(origin);
    r.fillColor2 = kGreen;
    r.dirty = true;
    const std::optional<int> slot = doc.addRegion(r);
    EXPECT_TRUE(slot);
    return slot.value_or(-1);
}

// A point well inside the outline (its neighbours inside too), whatever
// the font makes of a glyph.
PointF pointInside(const QPainterPath& outline)
{
    const QRectF box = outline.boundingRect();
    for (double y = box.top(); y < box.bottom(); y += 1)
        for (double x = box.left(); x < box.right(); x += 1)
            if (pointInFill(outline, {x, y}) && pointInFill(outline, {x + 2, y + 2})
                && pointInFill(outline, {x + 2, y}) && pointInFill(outline, {x, y + 2}))
                return PointF{float(x + 1), float(y + 1)};
    ADD_FAILURE() << "no point inside";
    return PointF{};
}

struct FillFields {
    qint32 kind;
    qint16 fillType;
    Argb fillColor, fillColor2;
    PointF fillPoint, gradientStart, gradientEnd;
    friend bool operator==(const FillFields&, const FillFields&) = default;
};

FillFields fieldsOf(const RegionRecord& r)
{
    return {r.kind, r.fillType, r.fillColor, r.fillColor2, r.fillPoint, r.gradientStart, r.gradientEnd};
}

} // namespace

// A solid fill uses the back colour on a plain region and the front colour
// on a text; either way the press point is all three gradient points.
TEST(FloodFill, SolidFillTakesTheBackColourOnARegionAndTheFrontColourOnAText)
{
    FillCanvas c;
    const int plain = square(c.f, 120, 120, 40, kGreen);
    c.doc.regions[size_t(plain)].kind = kLinearRegion;   // the mode replaces any kind
    c.doc.regions[size_t(plain)].fillType = kFillLinear;  // and a plain region's stray type
    const int text = textRegion(c.doc, QStringLiteral("H"), QPointF(200, 110));
    c.doc.RefreshAndDraw();
    c.doc.setTool(10);
    const int before = c.recorded();

    c.click({140, 140});
    const RegionRecord& p = c.doc.regions[size_t(plain)];
    EXPECT_EQ(fieldsOf(p), (FillFields{kSolidRegion, kFillSolid, kBack, kFront, {140, 140}, {140, 140}, {140, 140}}));
    EXPECT_FALSE(p.dirty);
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at({130, 150}).x(), c.at({130, 150}).y(), kBack));
    EXPECT_EQ(c.recorded(), before + 1);

    const PointF inside = pointInside(c.doc.regions[size_t(text)].outline);
    c.click(inside);
    const RegionRecord& t = c.doc.regions[size_t(text)];
    EXPECT_EQ(t.kind, kTextRegion);
    EXPECT_EQ(t.fillType, kFillSolid);
    EXPECT_EQ(t.fillColor2, kFront);
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at(inside).x(), c.at(inside).y(), kFront));
    EXPECT_EQ(c.recorded(), before + 2);
}

// A horizontal drag across a 160 x 60 rectangle: the back colour up to the
// press point, a ramp to the release point, the front colour beyond; the
// drag the other way mirrors it.
TEST(FloodFill, GradientDragRampsFromTheBackColourAtThePressToTheFrontColourAtTheRelease)
{
    struct Case { const char* name; float from, to; };
    for (const Case& k : {Case{"left to right", 160, 240}, Case{"right to left", 240, 160}}) {
        SCOPED_TRACE(k.name);
        FillCanvas c;
        const int r = rectRegion(c.doc, 120, 120, 160, 60);
        c.doc.RefreshAndDraw();
        c.doc.setTool(16);
        const int before = c.recorded();
        c.drag({k.from, 150}, {k.to, 150});
        const RegionRecord& region = c.doc.regions[size_t(r)];
        EXPECT_EQ(fieldsOf(region), (FillFields{kLinearRegion, kFillSolid, kBack, kFront, {k.from, 150},
                                                {k.from, 150}, {k.to, 150}}));
        EXPECT_EQ(c.recorded(), before + 1);
        for (float x : {125.f, 150.f, 175.f, 200.f, 225.f, 250.f, 275.f})
            EXPECT_NEAR(c.towardFront({x, 140}), rampShare(x + 0.5, k.from, k.to), 0.05) << "x = " << x;
    }
}

// The fill strip does not offer the radial style, but a document in that
// mode fills like the gradient: a radial fill, and a text takes type 2.
TEST(FloodFill, RadialModeFillsAtTheReleaseWithTheCentreThere)
{
    FillCanvas c;
    const int r = rectRegion(c.doc, 120, 120, 100, 60);
    const int text = textRegion(c.doc, QStringLiteral("H"), QPointF(240, 110));
    c.doc.RefreshAndDraw();
    c.doc.setTool(15);
    c.drag({130, 130}, {170, 150});
    EXPECT_EQ(c.doc.regions[size_t(r)].kind, kRadialRegion);
    EXPECT_EQ(c.doc.regions[size_t(r)].gradientEnd, (PointF{170, 150}));
    EXPECT_LT(c.towardFront({170, 150}), 0.05);   // the centre colour
    EXPECT_GT(c.towardFront({121, 178}), 0.9);    // near a corner
    const PointF inside = pointInside(c.doc.regions[size_t(text)].outline);
    c.drag(inside, inside);
    EXPECT_EQ(c.doc.regions[size_t(text)].kind, kTextRegion);
    EXPECT_EQ(c.doc.regions[size_t(text)].fillType, kFillRadial);
}

// Press and release at one point: a ramp of no length, no failure.
TEST(FloodFill, GradientOfZeroLengthFillsWithoutFailing)
{
    FillCanvas c;
    const int r = square(c.f, 120, 120, 40, kGreen);
    c.doc.RefreshAndDraw();
    c.doc.setTool(16);
    c.click({140, 140});
    const RegionRecord& region = c.doc.regions[size_t(r)];
    EXPECT_EQ(region.kind, kLinearRegion);
    EXPECT_EQ(region.gradientStart, region.gradientEnd);
    EXPECT_EQ(region.gradientEnd, (PointF{140, 140}));
    const QColor top = QColor::fromRgb(c.shown({140, 125}));
    const QColor bottom = QColor::fromRgb(c.shown({140, 155}));
    EXPECT_EQ(top.alpha(), 255);
    EXPECT_EQ(bottom.alpha(), 255);
    EXPECT_NE(top, bottom);   // a step at the press point, one colour each side
}

// Pressed on a region and released over empty canvas: nothing is filled,
// nothing is recorded, and the feedback line is gone from the surface.
TEST(FloodFill, GradientReleasedOverEmptyCanvasFillsNothing)
{
    for (const bool overImage : {false, true}) {
        SCOPED_TRACE(overImage ? "released over an image" : "released over empty canvas");
        FillCanvas c;
        const int r = square(c.f, 120, 120, 40, kGreen);
        const int image = square(c.f, 200, 120, 40, kGreen);
        c.doc.regions[size_t(image)].kind = kImageRegion;
        c.doc.RefreshAndDraw();
        const FillFields was = fieldsOf(c.doc.regions[size_t(r)]);
        const FillFields imageWas = fieldsOf(c.doc.regions[size_t(image)]);
        c.doc.setTool(16);
        const int before = c.recorded();
        c.drag({140, 140}, overImage ? PointF{220, 140} : PointF{180, 180});
        EXPECT_EQ(fieldsOf(c.doc.regions[size_t(r)]), was);
        EXPECT_EQ(fieldsOf(c.doc.regions[size_t(image)]), imageWas);
        EXPECT_EQ(c.recorded(), before);
        // Along the drag the surface shows the drawing, not the line.
        const QImage& surface = c.doc.surface()->picture();
        for (float t : {0.25f, 0.5f, 0.75f}) {
            const PointF p = overImage ? PointF{140 + 80 * t, 140} : PointF{140 + 40 * t, 140 + 40 * t};
            EXPECT_EQ(surface.pixel(c.at(p)), c.shown(p)) << t;
        }
    }
}

// The fill looks only for a filled outline holding the point: a press just
// inside the border or next to a corner of a 12 x 12 square fills it.
TEST(FloodFill, PressesNearTheBorderOfASmallSquareFillIt)
{
    const PointF presses[] = {{151, 156}, {161, 156}, {156, 151}, {151, 151}, {161, 161}, {156, 156}};
    for (const PointF p : presses) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y);
        FillCanvas c;
        const int r = square(c.f, 150, 150, 12, kGreen);
        c.doc.RefreshAndDraw();
        c.doc.setTool(10);
        c.click(p);
        EXPECT_EQ(c.doc.regions[size_t(r)].fillColor, kBack);
        EXPECT_EQ(c.doc.regions[size_t(r)].fillPoint, p);
    }
}

// Regions closed to the fill are passed over, and the one below is filled;
// an image on top stops the fill; a region without area is never hit.
TEST(FloodFill, FindsTheTopmostOpenRegionOfTheCurrentLayer)
{
    struct Case { const char* name; void (*onTop)(RegionRecord&); bool belowFilled; };
    const Case cases[] = {
        {"plain region on top", [](RegionRecord&) {}, false},
        {"on another layer", [](RegionRecord& r) { r.layerId += 1; }, true},
        {"hidden", [](RegionRecord& r) { r.hidden = true; }, true},
        {"locked", [](RegionRecord& r) { r.locked = true; }, true},
        {"deleted", [](RegionRecord& r) { r.deleted = true; }, true},
        {"an image", [](RegionRecord& r) { r.kind = kImageRegion; }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FillCanvas c;
        const int below = square(c.f, 120, 120, 60, kGreen);
        const int top = square(c.f, 140, 140, 20, kGreen);
        k.onTop(c.doc.regions[size_t(top)]);
        c.doc.RefreshAndDraw();
        const qint32 topKind = c.doc.regions[size_t(top)].kind;
        c.doc.setTool(10);
        c.click({150, 150});
        EXPECT_EQ(c.doc.regions[size_t(below)].fillColor, k.belowFilled ? kBack : kGreen);
        const bool topFilled = std::string(k.name) == "plain region on top";
        EXPECT_EQ(c.doc.regions[size_t(top)].fillColor, topFilled ? kBack : kGreen);
        EXPECT_EQ(c.doc.regions[size_t(top)].kind, topKind);
    }

    // A straight stroke made a region: no area, so the press on it finds nothing.
    FillCanvas c;
    const int stroke = rectRegion(c.doc, 120, 150, 60, 0);
    c.doc.RefreshAndDraw();
    c.doc.setTool(10);
    const int before = c.recorded();
    for (const PointF p : {PointF{150, 150}, PointF{120, 150}, PointF{150, 150.5f}})
        c.doc.FloodFillAt(p);
    EXPECT_EQ(c.doc.regions[size_t(stroke)].fillColor, 0u);
    EXPECT_EQ(c.recorded(), before);
}

// A region moved since the last redraw is found where its edges are now,
// and is drawn filled there.
TEST(FloodFill, ARegionWaitingForItsRedrawIsFilledWithItsOutlineRebuilt)
{
    FillCanvas c;
    const int r = square(c.f, 120, 120, 30, kGreen);
    c.doc.RefreshAndDraw();
    for (int e : c.doc.regions[size_t(r)].edges)
        for (PointF& q : c.doc.paths[size_t(e)].curve)
            q.X += 100;
    c.doc.regions[size_t(r)].dirty = true;
    c.doc.setTool(10);
    c.click({235, 135});
    const RegionRecord& region = c.doc.regions[size_t(r)];
    EXPECT_EQ(region.fillColor, kBack);
    EXPECT_EQ(ItemBounds(region.outline), (RectF{220, 120, 30, 30}));
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at({235, 135}).x(), c.at({235, 135}).y(), kBack));
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at({135, 135}).x(), c.at({135, 135}).y(), kWhite));
}

// A gradient on a text keeps its kind, takes type 1, and its glyphs show the
// ramp: sampled where the glyphs are, whatever shapes the font gives them.
TEST(FloodFill, TextTakesTheLinearTypeAndItsGlyphsShowTheRamp)
{
    FillCanvas c;
    const int t = textRegion(c.doc, QStringLiteral("HHHH"), QPointF(110, 110));
    c.doc.RefreshAndDraw();
    const QRectF box = c.doc.regions[size_t(t)].outline.boundingRect();
    ASSERT_GT(box.width(), 80);
    const float y = float(box.center().y());
    const float s = float(box.left() + box.width() * 0.3), e = float(box.left() + box.width() * 0.7);
    // The drag starts and ends on the glyphs.
    const QPainterPath& outline = c.doc.regions[size_t(t)].outline;
    auto onGlyph = [&](float x) {
        for (float dx = 0; dx < 20; dx += 1)
            if (pointInFill(outline, {x + dx, y}))
                return x + dx;
        return x;
    };
    const float from = onGlyph(s), to = onGlyph(e);
    ASSERT_TRUE(pointInFill(outline, {from, y}));
    ASSERT_TRUE(pointInFill(outline, {to, y}));
    c.doc.setTool(16);
    c.drag({from, y}, {to, y});
    const RegionRecord& region = c.doc.regions[size_t(t)];
    EXPECT_EQ(region.kind, kTextRegion);
    EXPECT_EQ(region.fillType, kFillLinear);
    int sampled = 0;
    for (float x = float(box.left()); x < box.right(); x += 1) {
        const QPointF centre(x + 0.5, y + 0.5);
        // Whole pixels inside the glyph only: edges are blended with the page.
        bool whole = true;
        for (double d : {-1.0, 1.0})
            whole = whole && pointInFill(outline, centre + QPointF(d, 0)) && pointInFill(outline, centre + QPointF(0, d));
        if (!whole || !pointInFill(outline, centre))
            continue;
        EXPECT_NEAR(c.towardFront({x, y}), rampShare(x + 0.5, from, to), 0.06) << "x = " << x;
        ++sampled;
    }
    EXPECT_GT(sampled, 20);
}

// Undo brings back the fill as it was, field by field and on screen; redo
// the new one.
TEST(FloodFill, UndoRestoresTheEarlierFillExactly)
{
    FillCanvas c;
    const int r = square(c.f, 120, 120, 60, kGreen);
    RegionRecord& start = c.doc.regions[size_t(r)];
    start.kind = kLinearRegion;
    start.fillColor2 = 0x80102030u;
    start.gradientStart = {130, 125};
    start.gradientEnd = {170, 175};
    start.fillPoint = {131, 126};
    c.doc.RefreshAndDraw();
    const FillFields was = fieldsOf(c.doc.regions[size_t(r)]);
    const QRgb wasPixel = c.shown({150, 150});
    c.doc.setTool(10);
    c.click({150, 150});
    const FillFields filled = fieldsOf(c.doc.regions[size_t(r)]);
    ASSERT_NE(filled, was);
    c.doc.SetUndo();
    EXPECT_EQ(fieldsOf(c.doc.regions[size_t(r)]), was);
    EXPECT_EQ(c.shown({150, 150}), wasPixel);
    c.doc.setRedo();
    EXPECT_EQ(fieldsOf(c.doc.regions[size_t(r)]), filled);
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at({150, 150}).x(), c.at({150, 150}).y(), kBack));
}

// A gradient fill comes back from its file, and through a zoom in and out,
// drawn as it was.
TEST(FloodFill, FillsSurviveSaveReopenAndZoom)
{
    FillCanvas a;
    const int r = rectRegion(a.doc, 120, 120, 160, 60);
    a.doc.RefreshAndDraw();
    a.doc.setTool(16);
    a.drag({160, 150}, {240, 150});
    const FillFields filled = fieldsOf(a.doc.regions[size_t(r)]);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fill.qcd"));
    ASSERT_TRUE(a.doc.StoreFile(file));

    FillCanvas b;
    ASSERT_TRUE(b.doc.LoadFiles(file));
    const RegionRecord& loaded = b.doc.regions[size_t(r)];
    EXPECT_EQ(fieldsOf(loaded), filled);
    for (float x : {125.f, 175.f, 200.f, 225.f, 275.f})
        EXPECT_NEAR(b.towardFront({x, 140}), rampShare(x + 0.5, 160, 240), 0.05) << "reopened, x = " << x;

    a.doc.ZoomIn();
    const RegionRecord& zoomed = a.doc.regions[size_t(r)];
    const PointF s = zoomed.gradientStart, e = zoomed.gradientEnd;
    EXPECT_GT(e.X - s.X, 120.0f);
    EXPECT_NEAR(a.towardFront({s.X - 10, s.Y}), 0.0, 0.05);
    EXPECT_NEAR(a.towardFront({(s.X + e.X) / 2, s.Y}), 0.5, 0.05);
    EXPECT_NEAR(a.towardFront({e.X + 10, e.Y}), 1.0, 0.05);
    a.doc.ZoomOut();
    const RegionRecord& back = a.doc.regions[size_t(r)];
    EXPECT_NEAR(back.gradientStart.X, 160, 0.01);
    EXPECT_NEAR(back.gradientEnd.X, 240, 0.01);
    for (float x : {125.f, 175.f, 200.f, 225.f, 275.f})
        EXPECT_NEAR(a.towardFront({x, 140}), rampShare(x + 0.5, 160, 240), 0.05) << "zoomed back, x = " << x;
}

// Gradient points that are not numbers, as a damaged file may hold them:
// the region is drawn in its first colour, and a fill puts it right.
TEST(FloodFill, NonFiniteGradientPointsFromAFileDrawSolidAndAFillMendsThem)
{
    FillCanvas a;
    const int r = rectRegion(a.doc, 120, 120, 160, 60);
    RegionRecord& bad = a.doc.regions[size_t(r)];
    bad.kind = kLinearRegion;
    bad.fillColor = kGreen;
    bad.fillColor2 = kBlue;
    bad.gradientStart = {std::numeric_limits<float>::quiet_NaN(), 150};
    bad.gradientEnd = {std::numeric_limits<float>::infinity(), 150};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bad.qcd"));
    ASSERT_TRUE(a.doc.StoreFile(file));

    FillCanvas b;
    ASSERT_TRUE(b.doc.LoadFiles(file));
    EXPECT_TRUE(pixelIs(b.doc.backBuffer(), b.at({130, 150}).x(), b.at({130, 150}).y(), kGreen));
    EXPECT_TRUE(pixelIs(b.doc.backBuffer(), b.at({270, 150}).x(), b.at({270, 150}).y(), kGreen));
    b.doc.setTool(16);
    b.drag({160, 150}, {240, 150});
    EXPECT_NEAR(b.towardFront({130, 150}), 0.0, 0.05);
    EXPECT_NEAR(b.towardFront({270, 150}), 1.0, 0.05);
}

// Only the three fill modes fill; a picture pattern (45) or any other tool
// calling in changes nothing.
TEST(FloodFill, OtherModesFillNothing)
{
    for (int mode : {45, 0, 4}) {
        FillCanvas c;
        const int r = square(c.f, 120, 120, 40, kGreen);
        c.doc.RefreshAndDraw();
        c.doc.setTool(mode);
        const int before = c.recorded();
        c.doc.FloodFillAt({140, 140});
        EXPECT_EQ(c.doc.regions[size_t(r)].fillColor, kGreen) << mode;
        EXPECT_EQ(c.doc.regions[size_t(r)].kind, kSolidRegion) << mode;
        EXPECT_EQ(c.recorded(), before) << mode;
    }
}

// ---- recolouring the selection

// With the back slot active the back colour becomes fillColor; with the
// front or the border slot active fillColor2 takes the front colour. Image
// regions and regions not selected keep theirs.
TEST(RegionColour, TheActiveSlotDecidesWhichFillColourChanges)
{
    struct Case { int slot; Argb wantFill, wantFill2; };
    constexpr Argb kOld1 = 0xFF010101u, kOld2 = 0xFF020202u;
    constexpr Argb kNewBack = 0x80AABBCCu, kNewFront = 0x40DDEEFFu;
    for (const Case k : {Case{1, kNewBack, kOld2}, Case{0, kOld1, kNewFront}, Case{2, kOld1, kNewFront}}) {
        SCOPED_TRACE(testing::Message() << "slot " << k.slot);
        FillCanvas c;
        const int chosen = square(c.f, 120, 120, 20, kOld1);
        const int image = square(c.f, 150, 120, 20, kOld1);
        const int other = square(c.f, 180, 120, 20, kOld1);
        for (int i : {chosen, image, other})
            c.doc.regions[size_t(i)].fillColor2 = kOld2;
        c.doc.regions[size_t(image)].kind = kImageRegion;
        c.doc.appendSeledRegion(chosen);
        c.doc.appendSeledRegion(image);
        c.doc.SetRegionColor(0x80, 0xAA, 0xBB, 0xCC, 0x40, 0xDD, 0xEE, 0xFF, k.slot);
        EXPECT_EQ(c.doc.regions[size_t(chosen)].fillColor, k.wantFill);
        EXPECT_EQ(c.doc.regions[size_t(chosen)].fillColor2, k.wantFill2);
        EXPECT_EQ(c.doc.regions[size_t(chosen)].brush.color(), toQColor(k.wantFill));
        for (int i : {image, other}) {
            EXPECT_EQ(c.doc.regions[size_t(i)].fillColor, kOld1) << i;
            EXPECT_EQ(c.doc.regions[size_t(i)].fillColor2, kOld2) << i;
        }
    }
}

// Transparent: both alphas 0, red, green and blue kept; a gradient becomes a
// plain region, a text stays a text; one redraw with one step. A later fill
// brings the palette's alpha back.
TEST(RegionColour, SetToTransparentKeepsTheColoursAndALaterFillRestoresAlpha)
{
    FillCanvas c;
    const int grad = square(c.f, 120, 120, 40, 0xFF112233u);
    c.doc.regions[size_t(grad)].kind = kLinearRegion;
    c.doc.regions[size_t(grad)].fillColor2 = 0xC0445566u;
    const int text = textRegion(c.doc, QStringLiteral("H"), QPointF(200, 110));
    c.doc.regions[size_t(text)].fillColor = 0xFF778899u;
    c.doc.regions[size_t(text)].fillType = kFillLinear;
    const int image = square(c.f, 120, 170, 20, 0xFF000000u);
    c.doc.regions[size_t(image)].kind = kImageRegion;
    c.doc.RefreshAndDraw();
    for (int i : {grad, text, image})
        c.doc.appendSeledRegion(i);
    const int before = c.recorded();
    c.doc.SetToTransparent();
    EXPECT_EQ(c.recorded(), before + 1);
    const RegionRecord& g = c.doc.regions[size_t(grad)];
    EXPECT_EQ(g.kind, kSolidRegion);
    EXPECT_EQ(g.fillColor, 0x00112233u);
    EXPECT_EQ(g.fillColor2, 0x00445566u);
    EXPECT_EQ(g.brush.color().alpha(), 0);
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at({140, 140}).x(), c.at({140, 140}).y(), kWhite));
    const RegionRecord& t = c.doc.regions[size_t(text)];
    EXPECT_EQ(t.kind, kTextRegion);
    EXPECT_EQ(t.fillColor, 0x00778899u);
    EXPECT_EQ(t.fillColor2, kGreen & 0x00FFFFFFu);
    EXPECT_EQ(c.doc.regions[size_t(image)].fillColor, 0xFF000000u);

    // Nothing selected: nothing to record.
    c.doc.ClearSeled();
    c.doc.SetToTransparent();
    EXPECT_EQ(c.recorded(), before + 1);

    c.doc.setTool(10);
    c.click({140, 140});
    EXPECT_EQ(c.doc.regions[size_t(grad)].fillColor, kBack);
    EXPECT_TRUE(pixelIs(c.doc.backBuffer(), c.at({140, 140}).x(), c.at({140, 140}).y(), kBack));
}
