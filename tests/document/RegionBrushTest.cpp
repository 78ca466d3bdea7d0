// Region brushes, checked by the pixels of a 100 x 50 rectangle region
// filled with them.
#include "model/DocRoutines.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr Argb kBack = 0xFFFF0000u;    // fillColor: red
constexpr Argb kFront = 0xFF0000FFu;   // fillColor2: blue

RegionRecord rectRegion(qint32 kind, PointF press = {}, PointF release = {})
{
    RegionRecord r;
    r.kind = kind;
    r.outline.addRect(0, 0, 100, 50);
    r.fillColor = kBack;
    r.fillColor2 = kFront;
    r.gradientStart = press;
    r.gradientEnd = release;
    return r;
}

QImage render(RegionRecord& r)
{
    BuildRegionBrush(r);
    QImage img(100, 50, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillPath(r.outline, r.brush);
    return img;
}

// How far along red -> blue the pixel is: 0 pure fillColor, 1 pure fillColor2.
double towardFront(const QImage& img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    EXPECT_EQ(c.alpha(), 255) << x << "," << y;
    EXPECT_NEAR(c.red() + c.blue(), 255, 3) << x << "," << y;
    return c.blue() / 255.0;
}

struct RampCase {
    const char* name;
    PointF press, release;
    std::vector<std::pair<int, double>> samples;   // x on the middle row, expected share of front
};

// A horizontal drag: back colour up to the press point, a ramp to the
// release point, front colour beyond. A press just outside the box clamps
// to its edge instead of turning the colours round.
const RampCase kRamps[] = {
    {"left_to_right", {30, 25}, {70, 25}, {{5, 0}, {29, 0}, {50, 0.5}, {71, 1}, {95, 1}}},
    {"right_to_left", {70, 25}, {30, 25}, {{95, 0}, {71, 0}, {50, 0.5}, {29, 1}, {5, 1}}},
    {"press_just_left_of_box", {-5, 25}, {50, 25}, {{0, 0}, {25, 0.5}, {60, 1}}},
    {"release_beyond_right_edge", {50, 25}, {300, 25}, {{40, 0}, {75, 0.5}, {99, 1}}},
    {"both_left_of_box", {-40, 25}, {-10, 25}, {{1, 1}, {50, 1}, {98, 1}}},
};

class LinearRamp : public ::testing::TestWithParam<RampCase> {};

TEST_P(LinearRamp, ColoursFollowTheDrag)
{
    const RampCase& c = GetParam();
    RegionRecord r = rectRegion(kLinearRegion, c.press, c.release);
    const QImage img = render(r);
    for (auto [x, share] : c.samples)
        EXPECT_NEAR(towardFront(img, x, 25), share, 0.04) << "x = " << x;
}

INSTANTIATE_TEST_SUITE_P(RegionBrush, LinearRamp, ::testing::ValuesIn(kRamps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegionBrush, SolidFillsByKind)
{
    struct Case { qint32 kind; qint16 fillType; Argb expected; };
    for (const Case c : {Case{kSolidRegion, kFillSolid, kBack}, Case{kTextRegion, kFillSolid, kFront}}) {
        RegionRecord r = rectRegion(c.kind);
        r.fillType = c.fillType;
        const QImage img = render(r);
        EXPECT_EQ(img.pixel(50, 25), c.expected) << "kind " << c.kind;
    }
}

TEST(RegionBrush, FillTypeOfPlainAndTextRegionsSelectsTheGradient)
{
    RegionRecord r = rectRegion(kSolidRegion, {30, 25}, {70, 25});
    r.fillType = kFillLinear;
    QImage img = render(r);
    EXPECT_NEAR(towardFront(img, 10, 25), 0, 0.04);
    EXPECT_NEAR(towardFront(img, 90, 25), 1, 0.04);

    r = rectRegion(kTextRegion, {0, 0}, {50, 25});
    r.fillType = kFillRadial;
    img = render(r);
    EXPECT_NEAR(towardFront(img, 50, 25), 0, 0.04);
}

// The radial fill follows the outline: the surround colour is reached on the
// rectangle's edges, near as they are to the centre at the sides and far at
// the corners (a round gradient would be half-way at the top edge).
TEST(RegionBrush, RadialFillIsShapedByTheOutline)
{
    RegionRecord r = rectRegion(kRadialRegion, {0, 0}, {50, 25});
    const QImage img = render(r);
    EXPECT_NEAR(towardFront(img, 50, 25), 0, 0.03);     // centre core
    EXPECT_NEAR(towardFront(img, 50, 24), 0, 0.03);
    EXPECT_NEAR(towardFront(img, 75, 25), 0.47, 0.04);  // half-way copy: (0.5 - 0.05) / 0.95
    EXPECT_GT(towardFront(img, 50, 0), 0.93);           // top edge
    EXPECT_GT(towardFront(img, 99, 25), 0.93);          // right edge
    EXPECT_GT(towardFront(img, 99, 49), 0.93);          // corner
    EXPECT_NEAR(towardFront(img, 50, 12), towardFront(img, 75, 25), 0.05);   // same copy
}

TEST(RegionBrush, NonFiniteGradientPointsGiveTheSolidFirstColour)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (qint32 kind : {kLinearRegion, kRadialRegion}) {
        RegionRecord r = rectRegion(kind, {nan, 0}, {50, nan});
        const QImage img = render(r);
        EXPECT_EQ(img.pixel(50, 25), kBack) << "kind " << kind;
    }
}

// A picture-filled region keeps its picture when its brush is rebuilt: the
// picture is stretched over the region's bounds.
TEST(RegionBrush, PictureRegionShowsItsPictureOnItsBounds)
{
    QTemporaryDir dir;
    QImage pic(2, 1, QImage::Format_ARGB32);
    pic.setPixel(0, 0, 0xFF00FF00u);
    pic.setPixel(1, 0, 0xFF0000FFu);
    const QString file = dir.filePath(QStringLiteral("7_1.png"));
    ASSERT_TRUE(pic.save(file));

    RegionRecord r = rectRegion(kPictureRegion);
    r.imageFile = file;
    QImage img = render(r);
    EXPECT_EQ(img.pixel(10, 25), 0xFF00FF00u);
    EXPECT_EQ(img.pixel(90, 25), 0xFF0000FFu);

    r.imageFile = dir.filePath(QStringLiteral("missing.png"));
    BuildRegionBrush(r);
    EXPECT_EQ(r.brush.style(), Qt::NoBrush);
}

TEST(RegionBrush, OtherKindsGetNoBrush)
{
    for (qint32 kind : {0, 7, 44}) {
        RegionRecord r = rectRegion(kind);
        r.brush = QBrush(Qt::red);
        BuildRegionBrush(r);
        EXPECT_EQ(r.brush.style(), Qt::NoBrush) << "kind " << kind;
    }
}

} // namespace
