// Writes the fuzzer's starting documents into the folder given: an empty
// document, a square with its four edges, and a text, a picture and a guide.
#include "files/DocumentFileFormat.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

using namespace docfile;

namespace {

// A straight edge as a cubic Bézier: both control points sit on the endpoints, so the curve is the
// segment from a to b, 1 px wide and opaque black.
PathFileRecord edge(PointF a, PointF b)
{
    PathFileRecord p;
    p.points = {a, a, b, b};
    p.width = 1;
    p.color = 0xFF000000u;
    return p;
}

DocumentFile square()
{
    DocumentFile d;
    d.view = {0, 0, 400, 300};
    d.page = {168, 118, 232, 182, 64, 64};
    d.layers.push_back({QStringLiteral("Layer 1"), false, false, 0});
    const PointF c[4] = {{170, 120}, {200, 120}, {200, 150}, {170, 150}};
    RegionFileRecord r;
    r.kind = kSolidRegion;
    r.fillColor = 0xFF3366CCu;
    // Edge i runs from corner i to corner (i + 1) % 4, so edge 3 closes the square back at (170,
    // 120); the region lists the four path slots 0 to 3, and edgeCount matches that list.
    for (int i = 0; i < 4; ++i) {
        d.paths.push_back(edge(c[i], c[(i + 1) % 4]));
        r.edges.push_back(i);
    }
    r.edgeCount = 4;
    d.regions.push_back(r);
    return d;
}

DocumentFile textAndPicture()
{
    DocumentFile d = square();
    RegionFileRecord t;
    t.kind = kTextRegion;
    t.text = QStringLiteral("Ab\r\nc");
    t.fontName = QStringLiteral("DejaVu Sans");
    t.fontSize = 12;
    t.fontAlign = 1;
    t.textColor = 0xFF000000u;
    t.fillColor2 = 0xFF000000u;
    t.textTransforms.push_back({10, 0, 0, 0, 15});
    t.textTransformCount = 1;
    setBlockFloat(t.textBlock, 8, 180);
    setBlockFloat(t.textBlock, 12, 130);
    d.regions.push_back(t);

    // A 2 x 2 red picture encoded to PNG in memory; imageBounds gives the same 2 x 2 size at (175,
    // 125), inside the square.
    QImage img(2, 2, QImage::Format_ARGB32);
    img.fill(0xFFFF0000u);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    img.save(&png, "PNG");
    RegionFileRecord i;
    i.kind = kImageRegion;
    i.imageData = png.data();
    i.imageFile = QStringLiteral("1_0.png");
    i.imageBounds = {175, 125, 2, 2};
    i.hideBorder = true;
    d.regions.push_back(i);
    d.alignLines.push_back({0, 140, 0, 140, false});
    return d;
}

} // namespace

// Exits with 2 when no folder is given and with 1 at the first file that cannot be opened or
// written, leaving the seeds before it in place; 0 when all three are written.
int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const std::pair<const char*, DocumentFile> seeds[] = {
        {"empty.qcd", DocumentFile{}}, {"square.qcd", square()}, {"mixed.qcd", textAndPicture()}};
    for (const auto& [name, doc] : seeds) {
        QFile f(dir + QLatin1String(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(encodeDocument(doc)) < 0)
            return 1;
    }
    return 0;
}
