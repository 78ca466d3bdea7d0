/*
 * Runs outside picture readers as subprocesses and turns their text output into ReaderAnswer
 * entries. Pixels come from the PNG files each reader writes into a temporary folder, converted to
 * ARGB32 so maxChannelDifference can compare them. Each external program gets 60 seconds through
 * run(). PDFs are checked with poppler's pdfinfo and pdftoppm.
 */
#include "support/PictureReaders.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

// code stays -1 unless the program exited normally.
struct Run {
    int code = -1;
    QString out, err;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program still running after 60 s is killed and reaped, and reports code -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("(timed out)")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QImage loadArgb(const QString& path)
{
    // A file that fails to load gives a null image.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Writes every entry or page as an RGBA PNG "<n>.png" and prints one line
// per entry: width, height, depth (0 when unknown), mode.
const char* kPillowScript = R"PY(
import sys
from PIL import Image
path, out = sys.argv[1], sys.argv[2]
im = Image.open(path)
if im.format == 'ICO':
    for i, e in enumerate(im.ico.entry):
        get = (lambda k: e[k]) if isinstance(e, dict) else (lambda k: getattr(e, k))
        f = im.ico.frame(i)
        print(f.size[0], f.size[1], get('bpp'), f.mode)
        f.convert('RGBA').save('%s/%d.png' % (out, i))
else:
    for i in range(getattr(im, 'n_frames', 1)):
        im.seek(i)
        print(im.size[0], im.size[1], 0, im.mode)
        im.convert('RGBA').save('%s/%d.png' % (out, i))
)PY";

} // namespace

ReaderAnswer readWithIcotool(const QString& path)
{
    ReaderAnswer a{QStringLiteral("icotool"), -1, {}, {}};
    const Run list = run(QStringLiteral("icotool"), {QStringLiteral("-l"), path});
    a.code = list.code;
    a.err = list.err;
    // Built once, because it is static. It matches list lines such as "--width=16 --height=16
    // --bit-depth=32"; lines that do not match are skipped.
    static const QRegularExpression line(QStringLiteral("--width=(\\d+) --height=(\\d+) --bit-depth=(\\d+)"));
    for (const QString& l : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch())
            a.entries.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), {}, {}});
    }
    QTemporaryDir dir;
    // A failed extraction overrides the listing's exit code, and its error text is appended to the
    // listing's.
    const Run x = run(QStringLiteral("icotool"), {QStringLiteral("-x"), QStringLiteral("-o"), dir.path(), path});
    if (x.code != 0)
        a.code = x.code;
    a.err += x.err;
    // Extracted as "<name>_<index>_<w>x<h>x<depth>.png", index from 1.
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (size_t i = 0; i < a.entries.size(); ++i) {
        // Entry 0 at 16 x 16 gives the tag "_1_16x16x". The trailing x stops it from matching a
        // file for 16 x 160, and when several files match, the last one wins.
        const QString tag = QStringLiteral("_%1_%2x%3x").arg(i + 1).arg(a.entries[i].width).arg(a.entries[i].height);
        for (const QString& f : files)
            if (f.contains(tag))
                a.entries[i].pixels = loadArgb(dir.filePath(f));
    }
    return a;
}

ReaderAnswer readWithIdentify(const QString& path)
{
    ReaderAnswer a{QStringLiteral("identify"), -1, {}, {}};
    // One line per frame: width, height and depth. The doubled backslash passes "\n" for identify
    // to expand.
    const Run r = run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h %z\\n"), path});
    a.code = r.code;
    a.err = r.err;
    for (const QString& l : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = l.split(QLatin1Char(' '));
        if (f.size() == 3)
            a.entries.push_back({f[0].toInt(), f[1].toInt(), f[2].toInt(), {}, {}});
    }
    return a;
}

ReaderAnswer readWithPillow(const QString& path)
{
    ReaderAnswer a{QStringLiteral("pillow"), -1, {}, {}};
    QTemporaryDir dir;
    // The script gets the picture and the output folder as its arguments.
    const Run r = run(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QString::fromUtf8(kPillowScript), path, dir.path()});
    a.code = r.code;
    a.err = r.err;
    // i counts only the lines that were kept, which matches the script's numbering: it prints one
    // line per entry and then saves that entry under its index.
    int i = 0;
    for (const QString& l : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = l.split(QLatin1Char(' '));
        if (f.size() != 4)
            continue;
        a.entries.push_back({f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3],
                             loadArgb(dir.filePath(QStringLiteral("%1.png").arg(i++)))});
    }
    return a;
}

ReaderAnswer readWithQt(const QString& path)
{
    // The code starts at 0 because no program runs. It becomes 1 only when a read fails.
    ReaderAnswer a{QStringLiteral("qt"), 0, {}, {}};
    QImageReader reader(path);
    // The count can be 0 or less when the format does not report it, so at least one read is
    // tried.
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        // The first image is read without a jump. A failed jump ends the list quietly, without
        // setting an error.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage img = reader.read();
        if (img.isNull()) {
            a.code = 1;
            a.err = reader.errorString();
            break;
        }
        a.entries.push_back({img.width(), img.height(), img.depth(), {},
                             img.convertToFormat(QImage::Format_ARGB32)});
    }
    return a;
}

int maxChannelDifference(const QImage& a, const QImage& b)
{
    // 256 is above any channel difference (0 to 255), so a size mismatch fails any tolerance.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Rows are read as 32-bit pixels, so both pictures must already be ARGB32, as every reader
        // here returns them.
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({worst, std::abs(qAlpha(p[x]) - qAlpha(q[x])), std::abs(qRed(p[x]) - qRed(q[x])),
                              std::abs(qGreen(p[x]) - qGreen(q[x])), std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return worst;
}

PdfInfo readPdfInfo(const QString& path)
{
    PdfInfo info;
    const Run r = run(QStringLiteral("pdfinfo"), {path});
    info.code = r.code;
    info.err = r.err;
    for (const QString& l : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString line = l.simplified();
        // simplified() merges runs of spaces, so single-space fields work: "Pages:   3" becomes
        // "Pages: 3", and field 1 is "3".
        if (line.startsWith(QLatin1String("Pages:")))
            info.pages = line.section(QLatin1Char(' '), 1, 1).toInt();
        else if (line.startsWith(QLatin1String("Page size:"))) {
            // "Page size: 595.276 x 841.89 pts (A4)"
            const QStringList f = line.split(QLatin1Char(' '));
            // The split gives "Page", "size:", width, "x", height, so the width is field 2 and the
            // height field 4.
            if (f.size() >= 5)
                info.pageSize = QSizeF(f[2].toDouble(), f[4].toDouble());
        }
    }
    return info;
}

QImage renderPdfPage(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.path() + QStringLiteral("/page");
    // -f and -l both name the one page, and -singlefile writes stem + ".png" with no page-number
    // suffix.
    const Run r = run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), path, stem});
    // A failed run gives a null image.
    if (r.code != 0)
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
}
