#pragma once
// The icon file (.ico) writer: one entry per picture, in the order given.
//
// The layout is the one every reader of icon files accepts:
//   header      reserved 0, type 1, entry count              (three 16-bit values)
//   directory   per entry: width and height (0 stands for 256), colours 0,
//               reserved 0, planes 1, bits 32, data size, data offset from
//               the start of the file
//   data        each entry's bytes in directory order, back to back
// A 256-pixel entry is a PNG (8-bit RGBA, even when opaque). A smaller one is
// a 32-bit bitmap without file header: a 40-byte info header (height doubled,
// as the colour rows are followed by the mask), rows of blue, green, red,
// alpha bottom-up with straight alpha, then the 1-bit mask, bottom-up, each
// row padded to 4 bytes, a bit set exactly where alpha is 0. PNG is kept for
// 256 only: several readers refuse small PNG entries.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// The bytes of an icon file holding `pictures`, each square and 1 to 256
// pixels wide. Returns an empty array with `why` set when a picture is not
// such a square or cannot be encoded.
QByteArray IconFileBytes(const std::vector<QImage>& pictures, QString* why);

// The bytes of one bitmap entry below 256 pixels (info header, colours, mask).
QByteArray IconBitmapEntry(const QImage& picture);
