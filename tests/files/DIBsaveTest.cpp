// The best-fit rule, the icon size sets, the format codes of extensions and
// the icon pictures made from a rendered drawing.
#include "files/DIBsave.h"

#include <gtest/gtest.h>

// Each case gives the source size, the room, and the expected offset and size. The scale is the
// smaller of the two room-to-source ratios but never above 1: 40 x 20 in 24 x 24 scales by 0.6 to
// 24 x 12, placed (24 - 12) / 2 = 6 from the top; 10 x 10 in 16 x 16 stays 10 x 10 at 3, 3.
TEST(GetBestFitInfo, ScalesDownKeepingProportionsAndNeverEnlarges)
{
    struct Case {
        float sw, sh, dw, dh;
        float x, y, w, h;
    } cases[] = {
        {300, 200, 256, 256, 0, 42, 256, 200 * 256.0f / 300},
        {40, 20, 32, 32, 0, 8, 32, 16},
        {40, 20, 24, 24, 0, 6, 24, 12},
        {40, 20, 16, 16, 0, 4, 16, 8},
        {32, 20, 32, 32, 0, 6, 32, 20},
        {20, 40, 16, 16, 4, 0, 8, 16},
        {10, 10, 16, 16, 3, 3, 10, 10},
        {11, 5, 16, 16, 2, 5, 11, 5},   // room 5 and 11: rounded, halved, fraction dropped
        {100, 50, 100, 50, 0, 0, 100, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " in " << c.dw << "x" << c.dh);
        // Starting at -1 means an output the function leaves unwritten fails its check.
        float x = -1, y = -1, w = -1, h = -1;
        GetBestFitInfo(c.sw, c.sh, c.dw, c.dh, x, y, w, h);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
        EXPECT_FLOAT_EQ(w, c.w);
        EXPECT_FLOAT_EQ(h, c.h);
    }
}

TEST(IconSizeSet, FollowsTheLargerSide)
{
    using V = std::vector<int>;
    // A size is in the set only when the larger side reaches it, so 255 loses 256, 23 keeps only
    // 16, and anything under 16 gets an empty set.
    const std::pair<int, V> cases[] = {
        {1000, {256, 128, 64, 48, 32, 24, 16}}, {256, {256, 128, 64, 48, 32, 24, 16}},
        {255, {128, 64, 48, 32, 24, 16}},       {127, {64, 48, 32, 24, 16}},
        {63, {48, 32, 24, 16}},                 {47, {32, 24, 16}},
        {31, {24, 16}},                         {23, {16}},
        {16, {16}},                             {15, {}},
    };
    for (const auto& [side, sizes] : cases)
        EXPECT_EQ(IconSizeSet(side), sizes) << side;
}

TEST(ExportTypeOfName, ExtensionsInAnyCase)
{
    using namespace export_type;
    // Only the last suffix counts, in any case: a dot in a folder name is ignored, "a.png.txt" has
    // no known type, and "ico" without a dot has none either.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"a.ico", kIco}, {"a.ICO", kIco}, {"a.png", kPng}, {"a.Jpg", kJpeg}, {"a.jpeg", kJpeg},
        {"a.bmp", kBmp}, {"a.dib", kBmp}, {"a.RLE", kBmp}, {"a.gif", kGif}, {"a.tif", kTiff},
        {"b.c/a.TIFF", kTiff}, {"a.emf", std::nullopt}, {"a.wmf", std::nullopt}, {"ico", std::nullopt},
        {"a.png.txt", std::nullopt},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ExportTypeOfName(QString::fromUtf8(name)), type) << name;
}

TEST(IconPictures, DrawingIsPlacedByTheBestFitWithClearMargins)
{
    // 40 x 20 opaque: 32 x 16 at 8 from the top, 24 x 12 at 6, 16 x 8 at 4.
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgba(0, 128, 0, 255));
    // The icons come back in the order of the sizes asked for.
    const std::vector<QImage> icons = IconPictures(picture, {32, 24, 16});
    ASSERT_EQ(icons.size(), 3u);
    const int tops[] = {8, 6, 4};
    for (size_t i = 0; i < icons.size(); ++i) {
        const QImage& icon = icons[i];
        const int s = icon.width(), top = tops[i];
        SCOPED_TRACE(s);
        EXPECT_EQ(icon.format(), QImage::Format_ARGB32);
        // Checks the first and last drawn rows and the rows just outside them. For 32, the 32 x 16
        // drawing fills rows 8 to 23, so rows 7 and 24 are transparent; x = 0 on the last row
        // shows the drawing spans the full width.
        EXPECT_EQ(qAlpha(icon.pixel(s / 2, top - 1)), 0);
        EXPECT_EQ(icon.pixel(s / 2, top), qRgba(0, 128, 0, 255));
        EXPECT_EQ(icon.pixel(0, s - top - 1), qRgba(0, 128, 0, 255));
        EXPECT_EQ(qAlpha(icon.pixel(s / 2, s - top)), 0);
    }
}
