// Multi-page TIFF through libtiff, assembled in memory.
#include "platform/ImageEncoders.h"

#include <tiffio.h>

#include <cstring>
#include <vector>

namespace {

// A growable byte stream that libtiff reads, writes and seeks in.
struct Stream {
    // bytes holds all that libtiff has written; pos is where the next read or write happens.
    std::vector<char> bytes;
    toff_t pos = 0;
};

// Copies at most size bytes from pos, fewer near the end; at or past the end it returns 0, which
// libtiff reads as end of data.
tmsize_t onRead(thandle_t h, void* buf, tmsize_t size)
{
    auto* s = static_cast<Stream*>(h);
    if (s->pos >= s->bytes.size())
        return 0;
    const tmsize_t n = std::min<tmsize_t>(size, tmsize_t(s->bytes.size() - s->pos));
    std::memcpy(buf, s->bytes.data() + s->pos, size_t(n));
    s->pos += toff_t(n);
    return n;
}

// A write reaching beyond the end grows the vector first; a gap left by seeking past the end is
// filled with zero bytes. At pos 100, writing 8 bytes into 50 leaves 108 bytes.
tmsize_t onWrite(thandle_t h, void* buf, tmsize_t size)
{
    auto* s = static_cast<Stream*>(h);
    if (s->pos + toff_t(size) > s->bytes.size())
        s->bytes.resize(size_t(s->pos) + size_t(size));
    std::memcpy(s->bytes.data() + s->pos, buf, size_t(size));
    s->pos += toff_t(size);
    return size;
}

// SEEK_SET takes off as given; SEEK_CUR and SEEK_END add the current position or the size.
toff_t onSeek(thandle_t h, toff_t off, int whence)
{
    auto* s = static_cast<Stream*>(h);
    if (whence == SEEK_CUR)
        off += s->pos;
    else if (whence == SEEK_END)
        off += s->bytes.size();
    s->pos = off;
    return off;
}

// The stream belongs to the caller, so closing frees nothing; mapping is refused, so libtiff keeps
// to read and write.
int onClose(thandle_t) { return 0; }
toff_t onSize(thandle_t h) { return static_cast<Stream*>(h)->bytes.size(); }
int onMap(thandle_t, void**, toff_t*) { return 0; }
void onUnmap(thandle_t, void*, toff_t) {}

// Writes one directory: 8-bit samples interleaved as R, G, B and, with alpha, an unassociated
// alpha, uncompressed, marked as page index of count. Converting to ARGB32 first makes every
// scanline an array of QRgb.
bool writePage(TIFF* tif, const QImage& page, bool alpha, int index, int count)
{
    const QImage img = page.convertToFormat(QImage::Format_ARGB32);
    const int channels = alpha ? 4 : 3;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(img.width()));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(img.height()));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tif, TIFFTAG_PAGENUMBER, uint16_t(index), uint16_t(count));
    if (alpha) {
        const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // One scanline: width times 3 or 4 bytes, reused for each row.
    std::vector<uint8_t> row(size_t(img.width()) * size_t(channels));
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uint8_t* o = row.data();
        for (int x = 0; x < img.width(); ++x) {
            *o++ = uint8_t(qRed(px[x]));
            *o++ = uint8_t(qGreen(px[x]));
            *o++ = uint8_t(qBlue(px[x]));
            if (alpha)
                *o++ = uint8_t(qAlpha(px[x]));
        }
        if (TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) < 0)
            return false;
    }
    // Ends this page; fields set afterwards belong to a new directory.
    return TIFFWriteDirectory(tif) != 0;
}

} // namespace

QByteArray EncodeTiffPages(const std::vector<QImage>& pages, bool alpha, QString* why)
{
    if (pages.empty()) {
        *why = QStringLiteral("no page to write");
        return {};
    }
    Stream stream;
    TIFF* tif = TIFFClientOpen("pages", "w", &stream, onRead, onWrite, onSeek, onClose, onSize,
                               onMap, onUnmap);
    if (!tif) {
        *why = QStringLiteral("the TIFF writer could not start");
        return {};
    }
    bool ok = true;
    // Stops at the first page that fails.
    for (size_t i = 0; ok && i < pages.size(); ++i)
        ok = writePage(tif, pages[i], alpha, int(i), int(pages.size()));
    // Closing flushes the last data through onWrite, so it must come before the bytes are copied;
    // it runs on failure too.
    TIFFClose(tif);
    if (!ok) {
        *why = QStringLiteral("a TIFF page could not be written");
        return {};
    }
    return QByteArray(stream.bytes.data(), qsizetype(stream.bytes.size()));
}
