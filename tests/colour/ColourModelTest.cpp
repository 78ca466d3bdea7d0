// The colour arithmetic the panel draws and picks from: the standard-colour
// table, the lightness strip and the hue field.
#include "colour/ColourModel.h"

#include <gtest/gtest.h>

using namespace colour_model;

namespace {

SysRgb hex(quint32 rrggbb)
{
    return sysRgb(quint8(rrggbb >> 16), quint8(rrggbb >> 8), quint8(rrggbb));
}

} // namespace

TEST(StandardColours, RowNineFollowsTheTintAndShadeRule)
{
    const quint32 row9[17] = {0x008CFF, 0xDFF1FF, 0xBFE2FF, 0x9FD4FF, 0x80C6FF, 0x60B7FF, 0x40A9FF, 0x209AFF, 0x008CFF,
                              0x007CE3, 0x006DC6, 0x005DAA, 0x004E8E, 0x003E71, 0x002F55, 0x001F39, 0x00101C};
    for (int col = 0; col < 17; ++col)
        EXPECT_EQ(standardColour(8, col), hex(row9[col])) << "column " << col + 1;
}

TEST(StandardColours, FixedRowsRuleRowsAndTheUnusedTail)
{
    struct Cell { int row, col; quint32 want; };
    const Cell cells[] = {
        {0, 0, 0x9A6600}, {0, 16, 0x3E99DF}, {1, 14, 0x000000}, {2, 1, 0xFFFFFF}, {2, 16, 0x0E0E0E},
        // FF0000 halfway to white: 127.5 rounds to the even 128.
        {3, 4, 0xFF8080}, {3, 8, 0xFF0000}, {3, 16, 0x1C0000},
        {10, 0, 0xFF00FF}, {10, 9, 0xE300E3},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(standardColour(c.row, c.col), hex(c.want)) << "row " << c.row + 1 << " column " << c.col + 1;
    const auto& table = standardColours();
    for (size_t i = size_t(kGridColours); i < table.size(); ++i)
        EXPECT_EQ(table[i], 0u) << i;
    EXPECT_EQ(standardColour(11, 0), 0u);   // past the grid
}

TEST(LightnessStrip, RunsFromBlackThroughTheColourTowardsWhite)
{
    const SysRgb base = sysRgb(200, 100, 1);
    EXPECT_EQ(stripColour(base, 0), sysRgb(0, 0, 0));
    EXPECT_EQ(stripColour(base, 255), base);
    EXPECT_EQ(stripColour(base, 256), base);
    // Row 128: c - 127 * c / 255, to the nearest: 100.4, 50.2, 0.502.
    EXPECT_EQ(stripColour(base, 128), sysRgb(100, 50, 1));
    // Row 256 + 200: 200 + c * 55 / 255.
    EXPECT_EQ(stripColour(base, 456), sysRgb(243, 222, 200));
    EXPECT_EQ(stripColour(sysRgb(255, 255, 255), 509), sysRgb(255, 255, 255));
}

TEST(LightnessStrip, TheMarkerRowFromItsCentre)
{
    EXPECT_EQ(stripRowAt(90, 90), 0);     // bottom: black
    EXPECT_EQ(stripRowAt(45, 90), 255);   // middle: the colour itself
    EXPECT_EQ(stripRowAt(0, 90), 509);    // top
    EXPECT_EQ(stripRowAt(200, 90), 0);    // clamped
    EXPECT_EQ(stripRowAt(-3, 90), 509);
}

TEST(HueField, StopsAreExactAndTheBottomRowIsGrey)
{
    constexpr int w = 180, h = 90;
    struct Case { int x, y; SysRgb want; };
    const Case cases[] = {
        {0, 0, sysRgb(255, 0, 0)},      {30, 0, sysRgb(255, 255, 0)}, {60, 0, sysRgb(0, 255, 0)},
        {90, 0, sysRgb(0, 255, 255)},   {120, 0, sysRgb(0, 0, 255)},  {150, 0, sysRgb(255, 0, 255)},
        {15, 0, sysRgb(255, 128, 0)},   // halfway: 127.5 to the even 128
        {45, h - 1, sysRgb(90, 90, 90)},
        {-10, -10, sysRgb(255, 0, 0)},  // outside: the nearest edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(hueFieldColour(c.x, c.y, w, h), c.want) << c.x << ", " << c.y;
    // Halfway down, red is half way to the grey: 255 - 165 * 44/89 = 173.4.
    EXPECT_EQ(hueFieldColour(0, 44, w, h), sysRgb(173, 44, 44));
}
