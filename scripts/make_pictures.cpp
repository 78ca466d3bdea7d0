// Draws every interface picture, toolbar icon and cursor of the program and
// writes them as PNG files below resources/, where the build compiles them in.
// Run it by hand after changing a drawing, from the source folder:
//     build/make_pictures [resources folder] [contact sheet]
// It also writes a contact sheet of everything, enlarged, with the cursors'
// hot spots marked, for looking the pictures over; that sheet is not kept.

#include "pictures/Draw.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

using namespace pic;

namespace {

QImage render(int w, int h, const DrawFn& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool save(const QImage& img, const QString& root, const QString& file)
{
    const QString path = root + QLatin1Char('/') + file;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (img.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

struct Entry {
    QString label;
    QImage image;
    int hotX = -1, hotY = -1;   // cursors only
};

// One cell: the picture enlarged on a light tile, a cursor also on a dark one.
int drawCell(QPainter& p, const Entry& e, int x, int y, int cellH)
{
    const int big = std::max(e.image.width(), e.image.height());
    const int scale = big > 60 ? 1 : big > 40 ? 2 : 3;
    const QSize shown = e.image.size() * scale;
    const bool cursor = e.hotX >= 0;
    const int tiles = cursor ? 2 : 1;
    const QColor tileColour[] = {QColor(0xfa, 0xfa, 0xfa), QColor(0x30, 0x30, 0x34)};
    int tx = x;
    for (int t = 0; t < tiles; ++t) {
        p.fillRect(QRect(tx, y, shown.width() + 8, shown.height() + 8), tileColour[t]);
        p.drawImage(QRect(tx + 4, y + 4, shown.width(), shown.height()), e.image);
        if (cursor) {
            const QPoint c(tx + 4 + e.hotX * scale + scale / 2, y + 4 + e.hotY * scale + scale / 2);
            p.setPen(QPen(QColor(255, 0, 160), 1));
            p.drawLine(c - QPoint(5, 0), c + QPoint(5, 0));
            p.drawLine(c - QPoint(0, 5), c + QPoint(0, 5));
        }
        tx += shown.width() + 12;
    }
    p.setPen(Qt::black);
    p.drawText(QRect(x, y + shown.height() + 10, 220, 16), Qt::AlignLeft, e.label);
    (void)cellH;
    return tx - x;
}

void contactSheet(const std::vector<Entry>& entries, const QString& path)
{
    const int width = 1100, cellH = 140;
    // Lay out once to find the height, then draw.
    QImage sheet(width, 4000, QImage::Format_ARGB32);
    sheet.fill(QColor(0xe6, 0xe6, 0xe6));
    QPainter p(&sheet);
    p.setFont(QFont("DejaVu Sans", 8));
    int x = 10, y = 10;
    for (const Entry& e : entries) {
        const int scale = std::max(e.image.width(), e.image.height()) > 60 ? 1 : 3;
        const int need = (e.image.width() * scale + 12) * (e.hotX >= 0 ? 2 : 1) + 16;
        if (x + std::max(need, 110) > width) {
            x = 10;
            y += cellH;
        }
        x += std::max(drawCell(p, e, x, y, cellH), 110) + 14;
    }
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    sheet.copy(0, 0, width, y + cellH + 10).save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const QString sheetPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("build/contact-sheet.png");

    std::vector<Entry> entries;
    bool ok = true;
    std::vector<Picture> pictures = interfacePictures();
    for (Picture& t : toolbarPictures())
        pictures.push_back(std::move(t));
    for (const Picture& pic : pictures) {
        const QImage img = render(pic.width, pic.height, pic.draw);
        ok = save(img, root, pic.file) && ok;
        entries.push_back({QFileInfo(pic.file).completeBaseName(), img});
    }
    for (const CursorPicture& c : cursorPictures()) {
        const QImage img = withHalo(render(32, 32, c.draw));
        ok = save(img, root, QStringLiteral("cursors/") + c.name + QStringLiteral(".png")) && ok;
        entries.push_back({c.name + QStringLiteral(" (%1,%2)").arg(c.hotX).arg(c.hotY), img, c.hotX, c.hotY});
        std::printf("    {\"%s\", %d, %d},\n", qPrintable(c.name), c.hotX, c.hotY);
    }
    contactSheet(entries, sheetPath);
    // The same cells in two halves, easier to look over at full size.
    const auto firstCursor = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.hotX >= 0; });
    QString stem = sheetPath;
    stem.chop(4);
    contactSheet(std::vector<Entry>(entries.begin(), firstCursor), stem + QStringLiteral("-pictures.png"));
    contactSheet(std::vector<Entry>(firstCursor, entries.end()), stem + QStringLiteral("-cursors.png"));
    return ok ? 0 : 1;
}
