#pragma once
// Colour forms of the program:
//  - ARGB: a 32-bit value, alpha in bits 24..31, red 16..23, green 8..15, blue 0..7;
//    used by every item.
//  - system RGB: red in the low byte, then green, then blue (no alpha); used by
//    the panels, the colour dialog and the page colour.
//  - file bytes: blue, green, red, alpha, in that order.

#include <QColor>
#include <QtGlobal>
#include <array>
#include <cstdint>

using Argb = quint32;
using SysRgb = quint32;

constexpr Argb argbFromBytes(quint8 a, quint8 r, quint8 g, quint8 b)
{
    return (Argb(a) << 24) | (Argb(r) << 16) | (Argb(g) << 8) | Argb(b);
}
constexpr quint8 alphaOf(Argb c) { return quint8(c >> 24); }
constexpr quint8 redOf(Argb c) { return quint8(c >> 16); }
constexpr quint8 greenOf(Argb c) { return quint8(c >> 8); }
constexpr quint8 blueOf(Argb c) { return quint8(c); }

constexpr SysRgb sysRgb(quint8 r, quint8 g, quint8 b)
{
    return SysRgb(r) | (SysRgb(g) << 8) | (SysRgb(b) << 16);
}
constexpr quint8 sysRed(SysRgb c) { return quint8(c); }
constexpr quint8 sysGreen(SysRgb c) { return quint8(c >> 8); }
constexpr quint8 sysBlue(SysRgb c) { return quint8(c >> 16); }

constexpr Argb argbFromRgb(SysRgb rgb, quint8 alpha)
{
    return argbFromBytes(alpha, sysRed(rgb), sysGreen(rgb), sysBlue(rgb));
}
// Drops alpha.
constexpr SysRgb rgbFromArgb(Argb c)
{
    return sysRgb(redOf(c), greenOf(c), blueOf(c));
}

inline QColor toQColor(Argb c) { return QColor::fromRgba(c); }
inline Argb fromQColor(const QColor& c) { return Argb(c.rgba()); }
inline QColor sysToQColor(SysRgb c) { return QColor(sysRed(c), sysGreen(c), sysBlue(c)); }
inline SysRgb sysFromQColor(const QColor& c) { return sysRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())); }

constexpr std::array<quint8, 4> fileBytesFromArgb(Argb c)
{
    return {blueOf(c), greenOf(c), redOf(c), alphaOf(c)};
}
constexpr Argb argbFromFileBytes(const std::array<quint8, 4>& b)
{
    return argbFromBytes(b[3], b[2], b[1], b[0]);
}
