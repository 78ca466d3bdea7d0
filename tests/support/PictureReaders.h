#pragma once
// Independent readers of the pictures we write: icoutils' icotool,
// ImageMagick's identify, Pillow (run by the system's python3), and Qt's
// own readers. Each answer lists the entries or pages the reader saw and
// the pixels it decoded, as straight ARGB.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

struct ReaderEntry {
    int width = 0;
    int height = 0;
    int depth = 0;            // bits per pixel as the reader gives it (0: not given)
    QString mode;             // Pillow's mode of a page ("RGBA", "RGB", "P")
    QImage pixels;            // Format_ARGB32, straight alpha (null when the reader gives none)
};

struct ReaderAnswer {
    QString reader;
    int code = -1;            // exit code
    QString err;              // standard error: empty when the reader had nothing to say
    std::vector<ReaderEntry> entries;
};

// "icotool -l" for the entries, "icotool -x" for their pixels.
ReaderAnswer readWithIcotool(const QString& path);
// "identify" for the frames (no pixels).
ReaderAnswer readWithIdentify(const QString& path);
// Pillow: every icon entry, or every page of a TIFF or GIF, with its pixels.
ReaderAnswer readWithPillow(const QString& path);
// Qt's reader for the format of the extension, every image of the file.
ReaderAnswer readWithQt(const QString& path);

// The largest difference of any channel between two straight-ARGB pictures
// of the same size; 256 when the sizes differ.
int maxChannelDifference(const QImage& a, const QImage& b);

// poppler's pdfinfo: the page count and the first page's size in points
// (zero when the reader failed; `code` is its exit code).
struct PdfInfo {
    int code = -1;
    int pages = 0;
    QSizeF pageSize;
    QString err;
};
PdfInfo readPdfInfo(const QString& path);
// poppler's pdftoppm at `dpi`: the page `page` (1-based) as a picture; null
// when the reader failed.
QImage renderPdfPage(const QString& path, int page, int dpi);
