// Reading the document file into a document, and the page size of a file.
#include "files/ClsStore.h"

#include "files/DocumentFileRead.h"
#include "files/DocumentRecords.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <map>

using namespace docfile;

namespace {

// Pictures with more pixels than this are not decoded (a 16384 x 16384 page).
constexpr qint64 kMaxPicturePixels = qint64(16384) * 16384;

// The picture number in a stored name "<DocID>_<number>.png"; nothing when
// the name does not have that form (a bare number keeps the name from
// reaching outside the "Temps" folder).
std::optional<qint32> pictureNumber(const QString& storedName)
{
    static const QRegularExpression form(QStringLiteral("^[^_]*_([0-9]{1,9})$"));
    const QRegularExpressionMatch m = form.match(storedName.left(storedName.size() - 4));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

// The numbers the image regions' pictures take in this document: their
// stored numbers where those are usable and unique, fresh ones above every
// stored number otherwise. Returns the number for each region index.
std::map<size_t, qint32> numberPictures(const DocumentFile& file, qint32& next)
{
    std::map<size_t, qint32> numbers;
    QSet<qint32> used;
    qint32 highest = -1;
    std::vector<size_t> unnumbered;
    for (size_t i = 0; i < file.regions.size(); ++i) {
        if (file.regions[i].kind != kImageRegion)
            continue;
        const std::optional<qint32> n = pictureNumber(file.regions[i].imageFile);
        if (n && !used.contains(*n)) {
            used.insert(*n);
            numbers[i] = *n;
            highest = std::max(highest, *n);
        } else {
            unnumbered.push_back(i);
        }
    }
    next = std::max(next, highest + 1);
    for (size_t i : unnumbered)
        numbers[i] = next++;
    return numbers;
}

std::optional<QImage> decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

} // namespace

void ClsStore::RestoreImageRegion(RegionRecord& region, const QByteArray& imageData,
                                  const QString& picturePath)
{
    region.imageFile = picturePath;
    QFile::remove(picturePath);
    QFile out(picturePath);
    if (out.open(QIODevice::WriteOnly))
        out.write(imageData);
    out.close();

    region.brush = QBrush();
    const RectF b = region.imageBounds;
    region.imageRect = b;
    const std::optional<QImage> picture = decodePicture(imageData);
    if (!picture)
        return;
    // Drawn once into a plain 32-bit picture at its own size, pixel for pixel.
    QImage plain(picture->size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    {
        QPainter painter(&plain);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), *picture);
    }
    region.brush = QBrush(plain);
    if (region.edgeCount == 0) {
        region.outline = QPainterPath();
        region.outline.setFillRule(Qt::OddEvenFill);
        region.outline.addRect(QRectF(b.X, b.Y, plain.width(), plain.height()));
    }
    region.brush.setTransform(QTransform::fromTranslate(b.X, b.Y));
}

bool ClsStore::ReadPageSize(const QString& fileName, qint32& pageWidth, qint32& pageHeight)
{
    // The head up to the tag's length, then the rest of the head after a tag
    // of that length (at most 32767 bytes).
    const std::optional<QByteArray> start = readDocumentHead(fileName, kHeadSizeBeforeTag);
    if (!start || start->size() < kHeadSizeBeforeTag)
        return false;
    const qint16 tagLength = qint16(quint8(start->at(7)) | (quint8(start->at(8)) << 8));
    if (tagLength < 0)
        return false;
    const std::optional<QByteArray> head = readDocumentHead(fileName, kHeadSizeBeforeTag + qint64(tagLength) + 40);
    if (!head)
        return false;
    const auto size = decodePageSize(*head);
    if (!size)
        return false;
    pageWidth = size->first;
    pageHeight = size->second;
    return true;
}

void ClsStore::setLayerSet(std::vector<LayerRecord> layers, qint32 index)
{
    m_layerCount = qint32(layers.size());
    m_layerIndex = index;
    m_layers = std::move(layers);
}

namespace {

std::optional<DocumentFile> readFile(const QString& fileName, QString& why)
{
    const std::optional<QByteArray> bytes = readDocumentBytes(fileName, &why);
    if (!bytes)
        return std::nullopt;
    return decodeDocument(*bytes, &why);
}

} // namespace

bool ClsStore::ReadDocument(DocumentModel& doc, const QString& fileName, QString* why)
{
    QString reason;
    const std::optional<DocumentFile> file = readFile(fileName, reason);
    if (!file) {
        if (why)
            *why = reason;
        return false;
    }

    std::vector<PathRecord> paths;
    paths.reserve(file->paths.size());
    for (const PathFileRecord& p : file->paths)
        paths.push_back(pathFromFile(p));

    qint32 nextPicture = doc.imageCounter;
    const std::map<size_t, qint32> pictures = numberPictures(*file, nextPicture);
    const QString& temps = doc.tempsFolder;
    std::vector<RegionRecord> regions;
    regions.reserve(file->regions.size());
    for (size_t i = 0; i < file->regions.size(); ++i) {
        regions.push_back(regionFromFile(file->regions[i]));
        RegionRecord& r = regions.back();
        if (r.kind != kImageRegion)
            continue;
        const QString name = QStringLiteral("%1_%2.png").arg(doc.docId).arg(pictures.at(i));
        RestoreImageRegion(r, file->regions[i].imageData, temps + name);
        r.imageSaved = true;
        if (r.deleted) {   // a deleted slot holds no outline and no brush
            r.outline = QPainterPath();
            r.brush = QBrush();
        }
    }

    std::vector<AlignLine> aligns;
    for (const AlignFileRecord& a : file->alignLines)
        aligns.push_back({a.x1, a.y1, a.x2, a.y2, a.vertical});

    std::vector<LayerRecord> layers;
    for (const LayerFileRecord& l : file->layers) {
        LayerRecord r;
        r.name = l.name;
        r.hidden = l.hidden;
        r.locked = l.locked;
        r.layerId = l.layerId;
        layers.push_back(r);
    }

    // Everything is read and made: only now does the document change.
    doc.viewOffset = PointF(file->view.offsetX, file->view.offsetY);
    doc.viewSize = SizeF{file->view.width, file->view.height};
    doc.pageRect = EdgesF{file->page.left, file->page.top, file->page.right, file->page.bottom};
    doc.pageWidth = file->page.pageWidth;
    doc.pageHeight = file->page.pageHeight;
    doc.pathCount = qint32(paths.size());
    doc.paths = std::move(paths);
    doc.regionCount = qint32(regions.size());
    doc.regions = std::move(regions);
    doc.alignLineCount = qint16(aligns.size());
    doc.alignLines = std::move(aligns);
    doc.imageCounter = nextPicture;
    doc.seledPathCount = 0;
    doc.seledRegionCount = 0;
    setLayerSet(std::move(layers), 0);
    m_tag = file->tag;
    return true;
}
