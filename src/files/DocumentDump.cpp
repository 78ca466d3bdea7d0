/*
 * Turns a decoded document file into JSON and runs the command-line dump that prints it.
 * runDumpCommand reads the file's bytes, decodes them and passes the result to documentToJson,
 * which builds one object per layer, path, region and guide through pathJson and regionJson,
 * adding textJson for text regions. The indented JSON goes to standard output; exit code 0 means
 * printed, 1 an unreadable or undecodable file, 2 a wrong argument count.
 */
#include "files/DocumentDump.h"

#include "files/DocumentFileRead.h"
#include "platform/FileNames.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

using namespace docfile;

namespace {

// Each point becomes a two-element [X, Y] array; callers pass one point and take element 0.
QJsonArray points(std::initializer_list<PointF> list)
{
    QJsonArray a;
    for (const PointF& p : list)
        a.append(QJsonArray{p.X, p.Y});
    return a;
}

QString hexColor(Argb c)
{
    // Eight lowercase hex digits, zero-padded: 0xFF00FF00 prints as "#ff00ff00".
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

template <class T>
QJsonArray numbers(const std::vector<T>& v)
{
    QJsonArray a;
    // Every element goes out as a JSON number through double.
    for (T x : v)
        a.append(double(x));
    return a;
}

QJsonObject pathJson(const PathFileRecord& p)
{
    QJsonArray pts;
    for (const PointF& q : p.points)
        pts.append(QJsonArray{q.X, q.Y});
    // Colours go out as hex strings rather than plain numbers, so their channels stay readable.
    return {{"points", pts}, {"layerId", p.layerId}, {"reserved", p.reserved},
            {"hidden", p.hidden}, {"locked", p.locked}, {"saveFlag", p.saveFlag},
            {"deleted", p.deleted}, {"width", p.width}, {"color", hexColor(p.color)},
            {"dashStyle", p.dashStyle}};
}

QJsonObject textJson(const RegionFileRecord& r)
{
    QJsonArray steps;
    for (const TextTransform& t : r.textTransforms)
        steps.append(QJsonObject{{"scaleWidth", t.scaleWidth}, {"scaleHeight", t.scaleHeight},
                                 {"skewX", t.skewX}, {"skewY", t.skewY}, {"angle", t.angle}});
    // textTransformCount is printed as stored beside the array, so a mismatch between the two
    // stays visible.
    return {{"fillType", r.fillType}, {"text", r.text}, {"fontAlign", r.fontAlign},
            {"textColor", hexColor(r.textColor)}, {"fontName", r.fontName},
            {"fontSize", r.fontSize}, {"fontStyle", r.fontStyle}, {"fontRender", r.fontRender},
            {"demoLeft", r.demoLeft}, {"demoTop", r.demoTop}, {"textTransforms", steps},
            {"textTransformCount", r.textTransformCount}};
}

QJsonObject regionJson(const RegionFileRecord& r)
{
    // Only the size of the picture bytes is printed, not the bytes; textBlock is printed as a
    // lowercase hex string.
    QJsonObject o{{"kind", r.kind}, {"layerId", r.layerId}, {"imageDataBytes", r.imageData.size()},
                  {"groupMembers", numbers(r.groupMembers)}, {"edges", numbers(r.edges)},
                  {"groupCount", r.groupCount}, {"edgeCount", r.edgeCount},
                  {"reserved", r.reserved}, {"hidden", r.hidden}, {"locked", r.locked},
                  {"deleted", r.deleted}, {"hideBorder", r.hideBorder}, {"imageFile", r.imageFile},
                  {"fillColor", hexColor(r.fillColor)}, {"fillColor2", hexColor(r.fillColor2)},
                  {"fillPoint", points({r.fillPoint})[0]}, {"gradientEnd", points({r.gradientEnd})[0]},
                  {"gradientStart", points({r.gradientStart})[0]},
                  {"imageBounds", QJsonArray{r.imageBounds.X, r.imageBounds.Y, r.imageBounds.Width,
                                             r.imageBounds.Height}},
                  {"textBlock", QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(r.textBlock.data()),
                                                               qsizetype(r.textBlock.size())).toHex())}};
    // The font and text fields appear only for text regions.
    if (r.kind == kTextRegion)
        o.insert(QStringLiteral("textItem"), textJson(r));
    return o;
}

} // namespace

QJsonObject documentToJson(const DocumentFile& doc)
{
    QJsonArray layers, paths, regions, guides;
    for (const LayerFileRecord& l : doc.layers)
        layers.append(QJsonObject{{"name", l.name}, {"hidden", l.hidden}, {"locked", l.locked},
                                  {"layerId", l.layerId}});
    for (const PathFileRecord& p : doc.paths)
        paths.append(pathJson(p));
    for (const RegionFileRecord& r : doc.regions)
        regions.append(regionJson(r));
    for (const AlignFileRecord& a : doc.alignLines)
        guides.append(QJsonObject{{"x1", a.x1}, {"y1", a.y1}, {"x2", a.x2}, {"y2", a.y2},
                                  {"vertical", a.vertical}});
    // QJsonObject keeps its keys sorted, so the printed order is alphabetical, not the order
    // written here.
    return {{"version", doc.version},
            {"tag", doc.tag},
            {"view", QJsonObject{{"offsetX", doc.view.offsetX}, {"offsetY", doc.view.offsetY},
                                 {"width", doc.view.width}, {"height", doc.view.height}}},
            {"page", QJsonObject{{"left", doc.page.left}, {"top", doc.page.top},
                                 {"right", doc.page.right}, {"bottom", doc.page.bottom},
                                 {"pageWidth", doc.page.pageWidth}, {"pageHeight", doc.page.pageHeight}}},
            {"layers", layers},
            {"paths", paths},
            {"regions", regions},
            {"guides", guides}};
}

int runDumpCommand(int argc, char** argv)
{
    // argv holds only what follows the command word: exactly one entry, the file name.
    if (argc != 1) {
        std::fprintf(stderr, "usage: quillcraft dump FILE.qcd\n");
        return 2;
    }
    const QString path = DecodeFileName(argv[0]);
    QString why;
    const std::optional<QByteArray> bytes = readDocumentBytes(path, &why);
    // A failure whose reason is kNotADocument falls through to the "not a document" message below;
    // any other read failure ends here.
    if (!bytes && why != QLatin1String(kNotADocument)) {
        std::fprintf(stderr, "quillcraft: cannot read %s: %s\n", argv[0], why.toLocal8Bit().constData());
        return 1;
    }
    // With no bytes, decoding is skipped and `why` still holds the read reason for the message
    // below.
    const std::optional<DocumentFile> doc = bytes ? decodeDocument(*bytes, &why) : std::nullopt;
    if (!doc) {
        std::fprintf(stderr, "quillcraft: %s is not a Quillcraft document (%s)\n", argv[0],
                     why.toLocal8Bit().constData());
        return 1;
    }
    const QByteArray json = QJsonDocument(documentToJson(*doc)).toJson(QJsonDocument::Indented);
    // The JSON goes out raw with no trailing text.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}
