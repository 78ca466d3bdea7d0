/*
 * Reads and writes symbol files. A file holds a little-endian int32 count of outlines, then for
 * each outline an int32 count of edges followed by every control point of each edge as two floats.
 * symbolBytes and parseSymbol are the two halves of that format. WriteSymbolFile collects the
 * selected regions' edges, maps them through a matrix and commits the file through QSaveFile.
 * ReadSymbolFile loads a file through loadSymbol and appends it as new solid regions and edge
 * segments after the document's last used slots. parseSymbol checks every count against the bytes
 * left before it reads, because Cursor itself checks nothing.
 */
#include "files/SymbolFile.h"

#include "model/DocRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The cap on the number of regions and on the number of paths. parseSymbol and ReadSymbolFile both
// test against it.
constexpr qint64 kSlots = 10001;
// The bytes parseSymbol counts for one edge when it checks a count against the bytes left.
constexpr qint64 kEdgeBytes = 32;
// Longest file name the file systems we run on take, in bytes (NAME_MAX).
constexpr qint64 kNameMaxBytes = 255;

void putInt(QByteArray& out, qint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putFloat(QByteArray& out, float v)
{
    quint32 bits;
    // The float's bits are copied into an integer so that the exact IEEE pattern is written in
    // little-endian order.
    std::memcpy(&bits, &v, 4);
    char b[4];
    qToLittleEndian(bits, b);
    out.append(b, 4);
}

// Reads little-endian values in sequence. It keeps a reference, so the array must outlive the
// cursor, and the caller must check left() before each read.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 left() const { return m_bytes.size() - m_at; }
    qint32 int32()
    {
        const qint32 v = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return v;
    }
    float float32()
    {
        const quint32 bits = qFromLittleEndian<quint32>(m_bytes.constData() + m_at);
        m_at += 4;
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }

private:
    const QByteArray& m_bytes;
    qint64 m_at = 0;
};

// A slot below the vector's size overwrites the entry there; any other slot goes to the end. Slots
// must therefore be handed out in order from the current count.
template <typename T>
void storeSlot(std::vector<T>& items, qint32 slot, T&& item)
{
    if (size_t(slot) < items.size())
        items[size_t(slot)] = std::move(item);
    else
        items.push_back(std::move(item));
}

} // namespace

qint64 SymbolShape::edgeTotal() const
{
    qint64 n = 0;
    for (const auto& r : regions)
        n += qint64(r.size());
    return n;
}

QByteArray symbolBytes(const SymbolShape& shape)
{
    QByteArray out;
    // The 4-byte count, 4 bytes per region and 32 per edge. Two regions with 3 and 1 edges give 4
    // + 8 + 128 = 140 bytes.
    out.reserve(int(4 + 4 * shape.regions.size() + kEdgeBytes * shape.edgeTotal()));
    putInt(out, qint32(shape.regions.size()));
    for (const auto& region : shape.regions) {
        putInt(out, qint32(region.size()));
        for (const BezierPoints& c : region)
            for (const PointF& p : c) {
                putFloat(out, p.X);
                putFloat(out, p.Y);
            }
    }
    return out;
}

std::optional<SymbolShape> parseSymbol(const QByteArray& bytes, QString* why)
{
    auto fail = [why](const QString& text) -> std::optional<SymbolShape> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    Cursor in(bytes);
    if (in.left() < 4)
        return fail(QStringLiteral("the file is too short to hold a symbol"));
    const qint32 n = in.int32();
    if (n < 0)
        return fail(QStringLiteral("the number of outlines is negative"));
    // Every region needs at least its count.
    if (n > kSlots || qint64(n) * 4 > in.left())
        return fail(QStringLiteral("the file holds fewer outlines than it says"));
    SymbolShape shape;
    shape.regions.resize(size_t(n));
    qint64 edges = 0;
    for (qint32 k = 0; k < n; ++k) {
        if (in.left() < 4)
            return fail(QStringLiteral("the file ends inside outline %1").arg(k + 1));
        const qint32 m = in.int32();
        if (m < 0)
            return fail(QStringLiteral("outline %1 has a negative number of edges").arg(k + 1));
        // The remaining regions' counts must still fit after these edges.
        if (qint64(m) * kEdgeBytes + qint64(n - k - 1) * 4 > in.left())
            return fail(QStringLiteral("outline %1 has more edges than the file holds").arg(k + 1));
        edges += m;
        // The limit applies to the running total over all regions, not to each region alone.
        if (edges > kSlots)
            return fail(QStringLiteral("the symbol has more edges than a document can hold"));
        auto& region = shape.regions[size_t(k)];
        region.resize(size_t(m));
        for (BezierPoints& c : region)
            for (PointF& p : c) {
                p.X = in.float32();
                p.Y = in.float32();
                // NaN and infinity are refused, so every point that is accepted is finite.
                if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                    return fail(QStringLiteral("outline %1 has a point that is not a number").arg(k + 1));
            }
    }
    // Trailing bytes make the whole file invalid, even when every outline was read in full.
    if (in.left() != 0)
        return fail(QStringLiteral("the file goes on after its last edge"));
    return shape;
}

std::optional<SymbolShape> loadSymbol(const QString& fileName, QString* why)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return std::nullopt;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kSymbolFileLimit) {
        if (why)
            *why = QStringLiteral("the file is larger than any symbol can be");
        return std::nullopt;
    }
    // Reads at most one byte past the limit, so the buffer stays bounded even if the file grows
    // after the size check.
    const QByteArray bytes = file.read(kSymbolFileLimit + 1);
    if (file.error() != QFileDevice::NoError) {
        if (why)
            *why = file.errorString();
        return std::nullopt;
    }
    return parseSymbol(bytes, why);
}

std::optional<QString> symbolNameProblem(const QString& name, const QString& shapesFolder)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("the name is empty");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("a name cannot contain \"/\" or \"\\\"");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("a name cannot contain control characters");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("a name cannot begin with \".\"");
    // The length is measured with ".tmp" appended, so a name that fits only without that suffix is
    // also refused.
    if (QFile::encodeName(name + QStringLiteral(".tmp")).size() > kNameMaxBytes)
        return QStringLiteral("the name is too long for a file name");
    const QFileInfo target(QDir(shapesFolder).filePath(name + QStringLiteral(".tmp")));
    // The target's parent folder must resolve to the Shapes folder itself. Any name that resolves
    // somewhere else is refused.
    if (QDir::cleanPath(target.absolutePath()) != QDir::cleanPath(QFileInfo(shapesFolder).absoluteFilePath()))
        return QStringLiteral("the name leads out of the \"Shapes\" folder");
    // Replacing would write wherever the link points.
    if (target.isSymLink())
        return QStringLiteral("a link of that name is in the \"Shapes\" folder");
    return std::nullopt;
}

std::optional<QString> WriteSymbolFile(const std::vector<RegionRecord>& regions,
                                       const std::vector<PathRecord>& paths,
                                       const std::vector<qint32>& seledRegionList, qint32 SeledRegions,
                                       const QString& fileName, const QTransform& matrix)
{
    SymbolShape shape;
    // Only the first SeledRegions entries are used, never more than the list holds. Region and
    // path indices out of range are skipped.
    const qint32 n = std::min<qint32>(SeledRegions, qint32(seledRegionList.size()));
    for (qint32 i = 0; i < n; ++i) {
        const qint32 r = seledRegionList[size_t(i)];
        if (r < 0 || size_t(r) >= regions.size())
            continue;
        const RegionRecord& region = regions[size_t(r)];
        std::vector<BezierPoints> curves;
        const qint32 m = std::min<qint32>(region.edgeCount, qint32(region.edges.size()));
        for (qint32 e = 0; e < m; ++e) {
            const qint32 p = region.edges[size_t(e)];
            if (p < 0 || size_t(p) >= paths.size())
                continue;
            BezierPoints c = paths[size_t(p)].curve;
            for (PointF& q : c) {
                const QPointF mapped = matrix.map(QPointF(q.X, q.Y));
                // Points are mapped in double precision and then stored back as floats.
                q = PointF{float(mapped.x()), float(mapped.y())};
            }
            curves.push_back(c);
        }
        // A region whose edges are all out of range is still written, with an edge count of zero.
        shape.regions.push_back(std::move(curves));
    }
    // QSaveFile replaces the file only at commit, so a failed write leaves any old file as it was.
    // The result is the error text, or nothing on success.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = symbolBytes(shape);
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

bool ReadSymbolFile(std::vector<RegionRecord>& regions, qint32& regionCount,
                    std::vector<PathRecord>& paths, qint32& pathCount,
                    const std::array<quint8, 4>& colorBytes, qint32 width, qint32 layerId,
                    const QString& fileName, QString* why)
{
    const std::optional<SymbolShape> shape = loadSymbol(fileName, why);
    if (!shape)
        return false;
    // Room is checked before anything is added, so on failure the document is left unchanged.
    if (qint64(regionCount) + qint64(shape->regions.size()) > kSlots
        || qint64(pathCount) + shape->edgeTotal() > kSlots) {
        if (why)
            *why = QStringLiteral("the document has no room for another %1 outlines").arg(shape->regions.size());
        return false;
    }
    const Argb color = argbFromFileBytes(colorBytes);
    const QPen pen = makeSegmentPen(color, float(width), kDashSolid);
    // For example, with regionCount 5, pathCount 20 and a symbol of 2 regions with 3 and 1 edges,
    // the regions go to slots 5 and 6 and the paths to 20 to 23, leaving the counts at 7 and 24.
    qint32 region = regionCount, path = pathCount;
    for (const auto& curves : shape->regions) {
        RegionRecord r;
        r.kind = kSolidRegion;
        r.layerId = layerId;
        r.borderWidth = width;
        // The outline and brush are not built here; a dirty region is rebuilt from its edges at
        // the next full redraw.
        r.dirty = true;
        r.edgeCount = qint32(curves.size());
        for (const BezierPoints& c : curves) {
            PathRecord p;
            p.curve = c;
            p.width = float(width);
            p.color = color;
            p.layerId = layerId;
            p.isEdge = true;
            p.pen = pen;
            r.edges.push_back(path);
            storeSlot(paths, path++, std::move(p));
        }
        storeSlot(regions, region++, std::move(r));
    }
    // The counts are updated only after every record is stored.
    regionCount = region;
    pathCount = path;
    return true;
}
