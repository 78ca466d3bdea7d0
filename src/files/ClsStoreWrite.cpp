// Writing the document file: records to their file form, zoom level 0, and
// an atomic replacement of the file on disk.
#include "files/ClsStore.h"

#include "files/DocumentRecords.h"
#include "model/DocRoutines.h"
#include "platform/Folders.h"
#include "tools/ClsText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace docfile;

PathFileRecord ClsStore::ToPathFileRecord(const PathRecord& path, float penWidth)
{
    PathFileRecord f;
    f.points.assign(path.curve.begin(), path.curve.end());
    f.layerId = path.layerId;
    f.reserved = path.reserved;
    f.hidden = path.hidden;
    f.locked = path.locked;
    f.saveFlag = path.saveFlag;
    f.deleted = path.deleted;
    f.width = penWidth;
    f.color = path.color;
    f.dashStyle = path.dashStyle;
    return f;
}

namespace {

// A float's whole-number value for a Long field; out of range gives 0.
qint32 toLong(float v)
{
    return std::isfinite(v) && std::fabs(v) < 2.0e9f ? qint32(std::lrint(v)) : 0;
}

void copyText(const RegionRecord& region, RegionFileRecord& f)
{
    f.fillType = region.fillType;
    f.textTransforms = region.textTransforms;
    f.textTransformCount = region.textTransformCount;
    if (const ClsText* t = region.text.get()) {
        f.text = t->TextString();
        f.fontAlign = t->FontAlign();
        f.textColor = t->FontColor();
        f.fontName = t->fontname();
        f.fontSize = t->FontSize();
        f.fontStyle = t->FontStyle();
        f.fontRender = t->FontRender();
        f.demoLeft = toLong(t->DemoLeft());
        f.demoTop = toLong(t->DemoTop());
    }
    if (!region.deleted) {
        const RectF b = ItemBounds(region.outline);
        setBlockFloat(f.textBlock, 8, b.X);
        setBlockFloat(f.textBlock, 12, b.Y);
        setBlockFloat(f.textBlock, 16, b.Width);
        setBlockFloat(f.textBlock, 20, b.Height);
    }
}

} // namespace

RegionFileRecord ClsStore::ToRegionFileRecord(const RegionRecord& region)
{
    RegionFileRecord f;
    f.kind = region.kind;
    f.layerId = region.layerId;
    f.groupMembers = region.groupMembers;
    f.edges = region.edges;
    f.groupCount = region.groupCount;
    f.edgeCount = region.edgeCount;
    f.reserved = region.reserved;
    f.hidden = region.hidden;
    f.locked = region.locked;
    f.deleted = region.deleted;
    f.hideBorder = region.hideBorder;
    f.imageFile = FileNameOf(region.imageFile);
    f.fillColor = region.fillColor;
    f.fillColor2 = region.fillColor2;
    f.fillPoint = region.fillPoint;
    f.gradientEnd = region.gradientEnd;
    f.gradientStart = region.gradientStart;
    f.textBlock = blockBytes(region.textBlock);
    if (region.kind == kImageRegion) {
        f.imageBounds = region.deleted ? region.imageBounds : ItemBounds(region.outline);
        f.imageData = ReadFileBytes(region.imageFile);
    }
    if (region.kind == kTextRegion)
        copyText(region, f);
    return f;
}

QByteArray ClsStore::ReadFileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, n);
    }
    return bytes;
}

namespace {

// The copies of the records as zoom level 0 has them: what rescaling the
// document to level 0 would make of every item that is not deleted, made on
// copies so that the document on screen stays as it is.
void fitPath(PathRecord& p, const QTransform& m)
{
    for (PointF& q : p.curve)
        q = PointF::fromQPointF(m.map(q.toQPointF()));
}

DocumentFile fileOf(const DocumentModel& doc, const QTransform& toLevel0, const std::vector<LayerRecord>& layers,
                    qint32 layerCount)
{
    const bool zoomed = doc.zoomLevel != 0;
    const QTransform fit = zoomed ? toLevel0 : QTransform();

    DocumentFile f;
    f.view = {doc.viewOffset.X, doc.viewOffset.Y, doc.viewSize.width, doc.viewSize.height};
    const QRectF page = fit.mapRect(QRectF(QPointF(doc.pageRect.left, doc.pageRect.top),
                                           QPointF(doc.pageRect.right, doc.pageRect.bottom)));
    f.page = {float(page.left()), float(page.top()), float(page.right()), float(page.bottom()),
              doc.pageWidth, doc.pageHeight};
    for (qint32 i = 0; i < layerCount && size_t(i) < layers.size(); ++i)
        f.layers.push_back({layers[size_t(i)].name, layers[size_t(i)].hidden,
                            layers[size_t(i)].locked, layers[size_t(i)].layerId});

    const int paths = std::min<int>(doc.pathCount, int(doc.paths.size()));
    f.paths.reserve(size_t(paths));
    for (int i = 0; i < paths; ++i) {
        const PathRecord& p = doc.paths[size_t(i)];
        if (!zoomed || p.deleted) {
            f.paths.push_back(ClsStore::ToPathFileRecord(p, zoomed ? p.width : float(p.pen.widthF())));
            continue;
        }
        PathRecord copy = p;
        fitPath(copy, fit);
        // At level 0 a pen is exactly the segment's width.
        f.paths.push_back(ClsStore::ToPathFileRecord(copy, copy.width));
    }

    const int regions = std::min<int>(doc.regionCount, int(doc.regions.size()));
    f.regions.reserve(size_t(regions));
    for (int i = 0; i < regions; ++i) {
        const RegionRecord& r = doc.regions[size_t(i)];
        if (!zoomed || r.deleted) {
            f.regions.push_back(ClsStore::ToRegionFileRecord(r));
            continue;
        }
        RegionRecord copy = r;
        mapRegionGeometry(copy, fit);
        f.regions.push_back(ClsStore::ToRegionFileRecord(copy));
    }

    // Guides are rescaled with everything else: the file holds level 0 only.
    const int aligns = std::min<int>(doc.alignLineCount, int(doc.alignLines.size()));
    for (int i = 0; i < aligns; ++i) {
        AlignLine a = doc.alignLines[size_t(i)];
        PointF p(a.x1, a.y1), q(a.x2, a.y2);
        TransformPointPair(p, q, fit);
        f.alignLines.push_back({p.X, p.Y, q.X, q.Y, a.vertical});
    }
    return f;
}

// Forces the folder holding `fileName` to disk. File systems that cannot
// sync a folder (EINVAL) keep their entries by other means.
bool syncFolderOf(const QString& fileName, QString& error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    if (!synced)
        error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return synced;
}

// Writes the bytes to a temporary file beside the target, forces them to
// disk and only then puts the file in the target's place, and the folder's
// new entry on disk after it.
bool writeAtomically(const QString& fileName, const QByteArray& bytes, QString& error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    // The new name is an entry of the folder: until the folder is on disk
    // too, a power cut can bring the old file back or leave none.
    if (!syncFolderOf(fileName, error))
        return false;
    return true;
}

} // namespace

QByteArray ClsStore::EncodeDocument(const DocumentModel& doc, const QTransform& toLevel0) const
{
    DocumentFile f = fileOf(doc, toLevel0, m_layers, m_layerCount);
    f.version = m_version;
    f.tag = m_tag;
    return encodeDocument(f);
}

bool ClsStore::WriteDocument(const DocumentModel& doc, const QTransform& toLevel0, const QString& fileName,
                             QString* error) const
{
    const QByteArray bytes = EncodeDocument(doc, toLevel0);
    QString why;
    const bool ok = writeAtomically(fileName, bytes, why);
    if (!ok && error)
        *error = why;
    return ok;
}
