#pragma once
// The arithmetic of the colours panel, headless: the standard-colour table,
// the lightness strip and the hue field. The panel draws its pictures from
// these routines and reads picks back from them, so a pick gives exactly the
// value the user sees, whatever the picture's scaling.

#include "platform/Colors.h"

#include <array>

namespace colour_model {

// The standard colours in grid order (row by row, 17 to a row), system RGB.
inline constexpr int kGridColumns = 17;
inline constexpr int kGridRows = 11;
inline constexpr int kGridColours = kGridColumns * kGridRows;   // 187
// The table is kept as 256 entries; those past the grid are 0 and never shown.
const std::array<SysRgb, 256>& standardColours();
// The colour of grid row `row`, column `column` (both from 0).
SysRgb standardColour(int row, int column);

// Rounds to the nearest whole number, halves to the even neighbour.
int roundHalfEven(double v);

// The lightness strip for a colour: 510 rows counted from the bottom. Rows
// 0..255 run from black to the colour, rows 256..509 from the colour
// towards white.
inline constexpr int kStripRows = 510;
quint8 stripChannel(int c, int row);
SysRgb stripColour(SysRgb base, int row);
// The strip row under a marker whose centre lies `fromTop` pixels below the
// top of a strip `height` pixels high (0 .. height): the bottom is row 0
// (black), the middle row 255 (the colour itself), the top row 509.
int stripRowAt(int fromTop, int height);

// The hue field's pixel at column x, row y of a field w x h pixels: six
// gradients between stops at x = i * (w / 6) (the last at w) through red,
// yellow, green, cyan, blue, magenta and red, under a grey RGB(90, 90, 90)
// whose alpha runs from 0 on the top row to 255 on the bottom row. Each
// channel is rounded on its own. Points outside are taken at the nearest
// edge.
SysRgb hueFieldColour(int x, int y, int w, int h);

} // namespace colour_model
