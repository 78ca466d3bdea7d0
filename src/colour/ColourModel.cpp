/*
 * Computes the colours panel's values without widgets. It builds a table of 187 standard colours
 * once, from three fixed rows and eight rows derived from base colours. It also gives the 510-row
 * lightness strip and the hue field faded towards grey. All rounding goes through roundHalfEven,
 * so the panel's pictures agree with the values it reads back from picks.
 */
#include "colour/ColourModel.h"

#include <algorithm>
#include <cmath>

namespace colour_model {

namespace {

// Rows 1 to 3 as given, RRGGBB.
constexpr quint32 kFixedRows[3 * kGridColumns] = {
    0x9A6600, 0xCC9900, 0xFFCC00, 0xFFFF01, 0xFEFF99, 0xFFDB9D, 0xFFCC66, 0xFF9934, 0xFF794A,
    0xFF3300, 0x9A0000, 0x333365, 0x003399, 0x0066CB, 0x0082D6, 0x0099FF, 0x3E99DF,
    0x99CDFF, 0xB5E2FF, 0xDFFEFF, 0xFECCFF, 0xCCCCFF, 0x9A99FF, 0x6766CC, 0x9999CD, 0x66669A,
    0x006600, 0x009900, 0x67CB33, 0x9AFE66, 0xCDFFCC, 0x000000, 0x000000, 0x000000,
    0x808080, 0xFFFFFF, 0xDFDFDF, 0xCFCFCF, 0xC0C0C0, 0xB0B0B0, 0xA0A0A0, 0x909090, 0x808080,
    0x727272, 0x646464, 0x555555, 0x474747, 0x393939, 0x2B2B2B, 0x1C1C1C, 0x0E0E0E,
};

// The base colours of rows 4 to 11, RRGGBB.
constexpr quint32 kBases[8] = {0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x008CFF, 0x0000FF, 0xFF00FF};

SysRgb fromHex(quint32 rrggbb)
{
    return sysRgb(quint8(rrggbb >> 16), quint8(rrggbb >> 8), quint8(rrggbb));
}

// Column 1 the base; 2..8 tints towards white by 7/8 .. 1/8; 9 the base
// again; 10..17 shades towards black by 8/9 .. 1/9.
SysRgb ruleColour(quint32 base, int column)
{
    const int ch[3] = {int(base >> 16) & 0xFF, int(base >> 8) & 0xFF, int(base) & 0xFF};
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int c = ch[i];
        // Example with base 0xFF0000: column 4 gives green 0 + 255 * 4 / 8 = 127.5, rounded to
        // 128; column 12 gives red 255 * 5 / 9 = 141.7, rounded to 142.
        if (column == 0 || column == 8)
            out[i] = c;
        else if (column < 8)
            out[i] = roundHalfEven(c + (255 - c) * (8 - column) / 8.0);
        else
            out[i] = roundHalfEven(c * (17 - column) / 9.0);
    }
    return sysRgb(quint8(out[0]), quint8(out[1]), quint8(out[2]));
}

struct Stop {
    int r, g, b;
};
constexpr Stop kHueStops[7] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
                               {0, 0, 255}, {255, 0, 255}, {255, 0, 0}};
constexpr int kGrey = 90;

} // namespace

int roundHalfEven(double v)
{
    // std::nearbyint follows the current floating-point rounding mode, so this relies on
    // round-to-nearest: 127.5 gives 128, and 126.5 gives 126.
    return int(std::nearbyint(v));   // the default rounding mode: halves to even
}

const std::array<SysRgb, 256>& standardColours()
{
    // Built on the first call and kept; entries 187 to 255 stay zero from the value-initialised
    // array.
    static const std::array<SysRgb, 256> table = [] {
        std::array<SysRgb, 256> t{};
        for (int i = 0; i < 3 * kGridColumns; ++i)
            t[size_t(i)] = fromHex(kFixedRows[i]);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < kGridColumns; ++col)
                t[size_t((3 + row) * kGridColumns + col)] = ruleColour(kBases[row], col);
        return t;
    }();
    return table;
}

SysRgb standardColour(int row, int column)
{
    if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns)
        return 0;
    return standardColours()[size_t(row * kGridColumns + column)];
}

quint8 stripChannel(int c, int row)
{
    row = std::clamp(row, 0, kStripRows - 1);
    // Example: c = 200 at row 100 gives 200 - 155 * 200 / 255 = 78.4, rounded to 78; rows 255 and
    // 256 both give c itself.
    if (row <= 255)
        return quint8(roundHalfEven(c - (255 - row) * c / 255.0));
    const int j = row - 256;
    return quint8(std::clamp(roundHalfEven(j + c * (1.0 - j / 255.0)), 0, 255));
}

SysRgb stripColour(SysRgb base, int row)
{
    return sysRgb(stripChannel(sysRed(base), row), stripChannel(sysGreen(base), row),
                  stripChannel(sysBlue(base), row));
}

int stripRowAt(int fromTop, int height)
{
    if (height <= 0)
        return 0;
    fromTop = std::clamp(fromTop, 0, height);
    // Example with height 100: fromTop 50 gives row 255, fromTop 100 gives row 0, and fromTop 0
    // gives 510, cut to 509.
    return std::min(kStripRows - 1, (height - fromTop) * kStripRows / height);
}

SysRgb hueFieldColour(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return 0;
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const int step = w / 6;
    int i = step > 0 ? std::min(5, x / step) : 5;
    // The last gradient ends at w, so it takes the pixels that w / 6 leaves over: with w = 100 the
    // step is 16, and gradient 5 spans 80 to 100.
    int x0 = i * step, x1 = i == 5 ? w : (i + 1) * step;
    while (i > 0 && x < x0) {   // (a field narrower than 6 px)
        --i;
        x1 = x0;
        x0 = i * step;
    }
    const double t = x1 > x0 ? double(x - x0) / (x1 - x0) : 0.0;
    const double shade = h > 1 ? double(y) / (h - 1) : 0.0;   // the grey's alpha over 255
    const auto channel = [&](int a, int b) {
        const double c = a + (b - a) * t;
        // Example with w = 120 and x = 50: gradient 2, from green to cyan at t = 0.5, gives blue
        // 127.5, rounded to 128 on the top row; on the bottom row every channel is 90.
        return quint8(std::clamp(roundHalfEven(c + (kGrey - c) * shade), 0, 255));
    };
    const Stop& s0 = kHueStops[i];
    const Stop& s1 = kHueStops[i + 1];
    return sysRgb(channel(s0.r, s1.r), channel(s0.g, s1.g), channel(s0.b, s1.b));
}

} // namespace colour_model
