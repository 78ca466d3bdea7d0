/*
 * Builds the bytes of an icon file in memory. IconFileBytes checks every picture, encodes each as
 * a PNG (256 pixels) or as a bitmap entry from IconBitmapEntry, then writes the header and a
 * directory whose offsets are a running sum of entry sizes, and appends the entries in the same
 * order. put16 and put32 write little-endian values as the format stores them.
 */
#include "platform/IconFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace {

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

QByteArray pngEntry(const QImage& picture)
{
    // ARGB32 always goes out as RGBA: the entry stays 8-bit RGBA when opaque.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture.convertToFormat(QImage::Format_ARGB32)))
        return {};
    return bytes;
}

} // namespace

QByteArray IconBitmapEntry(const QImage& picture)
{
    // Straight (not premultiplied) alpha, as the bitmap holds it.
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int s = img.width();
    // Each mask row holds one bit per pixel rounded up to a whole 32-bit word. For example 20
    // pixels need 4 bytes and 48 pixels need 8.
    const int maskRow = (s + 31) / 32 * 4;
    QByteArray out;
    // The reserve covers 40 header bytes, 4 bytes per pixel and the mask rows.
    out.reserve(40 + s * s * 4 + maskRow * s);
    put32(out, 40);
    put32(out, quint32(s));
    // The height is doubled to cover the colour rows and the mask rows together.
    put32(out, quint32(2 * s));
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i) // compression, image size, resolutions, colours
        put32(out, 0);
    // Rows are written from the bottom up, as the bitmap stores them.
    for (int y = s - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < s; ++x) {
            const char px[4] = {char(qBlue(row[x])), char(qGreen(row[x])),
                                char(qRed(row[x])), char(qAlpha(row[x]))};
            out.append(px, 4);
        }
    }
    for (int y = s - 1; y >= 0; --y) {
        QByteArray bits(maskRow, '\0');
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < s; ++x) {
            if (qAlpha(row[x]) == 0)
                bits[x / 8] = char(uchar(bits[x / 8]) | (0x80u >> (x % 8)));
        }
        out.append(bits);
    }
    return out;
}

QByteArray IconFileBytes(const std::vector<QImage>& pictures, QString* why)
{
    std::vector<QByteArray> entries;
    for (const QImage& p : pictures) {
        if (p.isNull() || p.width() != p.height() || p.width() < 1 || p.width() > 256) {
            *why = QStringLiteral("an icon picture must be square, 1 to 256 pixels");
            return {};
        }
        // Each picture adds exactly one entry, so entries[i] later pairs with pictures[i].
        entries.push_back(p.width() == 256 ? pngEntry(p) : IconBitmapEntry(p));
        if (entries.back().isEmpty()) {
            *why = QStringLiteral("the 256-pixel picture could not be encoded");
            return {};
        }
    }
    // The count must fit the header's 16-bit field.
    if (entries.empty() || entries.size() > 0xffff) {
        *why = QStringLiteral("no picture to write");
        return {};
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(entries.size()));
    // The first entry starts after the 6-byte header and 16 bytes per directory entry. For
    // example, three entries start at 54, and each later offset adds the previous entry's size.
    quint32 offset = quint32(6 + 16 * entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const int s = pictures[i].width();
        // A size of 256 does not fit in a byte and is written as 0.
        out.append(char(s == 256 ? 0 : s));
        out.append(char(s == 256 ? 0 : s));
        out.append(char(0));
        out.append(char(0));
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(entries[i].size()));
        put32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& e : entries)
        out.append(e);
    return out;
}
