// The ".qcd" reader. Nothing the file says is believed before it is checked:
// a count must fit in the bytes that remain (at the smallest size its
// elements can have) and in the document's capacities before anything is
// sized by it, and indexes must name slots the file itself fills.
#include "files/DocumentFileFormat.h"

#include <QSet>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace docfile {

namespace {

// Smallest file sizes of the variable records, used to bound their counts.
constexpr qsizetype kMinLayerBytes = 30;     // empty name
// A path's smallest record is a 10-byte array header, four 8-byte points and 32 bytes of fixed
// fields: 74 in all.
constexpr qsizetype kMinPathBytes = 74;      // four points with their array header
// A region's smallest record has every string empty and every array never-sized (2 bytes each),
// plus its fixed fields and the 40-byte text block: 186 in all.
constexpr qsizetype kMinRegionBytes = 186;   // empty strings, unsized arrays
constexpr qsizetype kAlignBytes = 18;

// Reads little-endian values; a read past the end sets the failure flag
// and gives zeros, so a record is read whole and checked once.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size()) {}

    bool ok() const { return m_ok; }
    // This is zero once reading has failed, so every later take fails and every count checked
    // afterwards comes out 0.
    qsizetype remaining() const { return m_ok ? m_size - m_pos : 0; }
    void fail(const char* why)
    {
        // Only the first reason is kept, so why names the place where reading first went wrong.
        if (m_ok)
            m_why = QString::fromLatin1(why);
        m_ok = false;
    }
    QString why() const { return m_why; }

    qint16 i16() { return get<qint16>(); }
    qint32 i32() { return get<qint32>(); }
    float f32() { return std::bit_cast<float>(get<quint32>()); }
    bool boolean() { return i16() != 0; }
    Argb color() { return Argb(get<quint32>()); }
    PointF point()
    {
        // x is read in its own statement because the order in which two f32() calls in one
        // argument list run is unspecified.
        const float x = f32();
        return PointF(x, f32());
    }
    const char* take(qsizetype n)
    {
        // n is checked against the remaining bytes before the position moves, so the position
        // never passes the end. A negative n, as from a bad string length, fails too.
        if (!m_ok || n < 0 || n > m_size - m_pos) {
            fail("cut short");
            return nullptr;
        }
        const char* p = m_data + m_pos;
        m_pos += n;
        return p;
    }
    QByteArray bytes(qsizetype n)
    {
        const char* p = take(n);
        return p ? QByteArray(p, n) : QByteArray();
    }
    QString string()
    {
        const qint16 n = i16();
        // The call still goes on to bytes(n), which fails at once and gives an empty text.
        if (n < 0)
            fail("negative string length");
        return fromFileString(bytes(n));
    }
    // An array header; returns the element count (0 for a never-sized array),
    // refusing counts whose elements cannot fit in what remains.
    qsizetype arrayCount(qsizetype elementBytes)
    {
        const qint16 dims = i16();
        if (dims == 0)
            return 0;
        if (dims != 1) {
            fail("array is not one-dimensional");
            return 0;
        }
        const qint32 count = i32();
        i32();   // lower bound: the elements follow in order whatever it says
        return checkedCount(count, elementBytes);
    }
    qsizetype checkedCount(qint32 count, qsizetype elementBytes, qint32 capacity = INT32_MAX)
    {
        if (!m_ok)
            return 0;
        // Dividing the remaining bytes avoids overflow. With 100 bytes left and 74-byte paths, 100
        // / 74 = 1, so a count of 2 is refused before any vector is sized by it.
        if (count < 0 || count > capacity || qsizetype(count) > remaining() / elementBytes) {
            fail("count beyond the file or the capacity");
            return 0;
        }
        return count;
    }

private:
    template <class T>
    T get()
    {
        const char* p = take(sizeof(T));
        return p ? qFromLittleEndian<T>(p) : T(0);
    }

    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_ok = true;
    QString m_why;
};

bool finite(float v) { return std::isfinite(v); }
bool finite(PointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

LayerFileRecord readLayer(Reader& in)
{
    LayerFileRecord l;
    l.name = in.string();
    in.boolean();   // selected: no layer comes back selected
    l.hidden = in.boolean();
    l.locked = in.boolean();
    in.boolean();   // linked: not kept
    l.layerId = in.i32();
    in.take(16);
    // Ids are kept within 0..32767 because they also travel as 16-bit values; readLayers
    // separately refuses two layers that share an id.
    if (l.layerId < 0 || l.layerId > kMaxLayerId)
        in.fail("layer id out of range");
    return l;
}

PathFileRecord readPath(Reader& in)
{
    PathFileRecord p;
    const qsizetype n = in.arrayCount(8);
    // The test is made only while reading is still good, so a reason already set by arrayCount
    // stands.
    if (in.ok() && n < 4)
        in.fail("segment with fewer than 4 points");
    // n is at most the remaining bytes over 8, so the reserve never exceeds what the file could
    // really hold.
    p.points.reserve(size_t(n));
    for (qsizetype i = 0; i < n && in.ok(); ++i)
        p.points.push_back(in.point());
    p.layerId = in.i32();
    p.reserved = in.i32();
    in.i16();
    p.hidden = in.boolean();
    p.locked = in.boolean();
    p.saveFlag = in.i16();
    p.deleted = in.boolean();
    in.i16();
    p.width = in.f32();
    p.color = in.color();
    p.dashStyle = in.i32();
    // This check runs after the whole record is read and refuses a negative width as well as
    // non-finite points.
    if (!std::all_of(p.points.begin(), p.points.end(), [](PointF q) { return finite(q); })
        || !finite(p.width) || p.width < 0)
        in.fail("segment geometry not finite");
    if (p.layerId < 0 || p.layerId > kMaxLayerId)
        in.fail("segment layer id out of range");
    return p;
}

std::vector<qint32> readLongs(Reader& in)
{
    const qsizetype n = in.arrayCount(4);
    std::vector<qint32> v(static_cast<size_t>(n));
    for (qint32& x : v)
        x = in.i32();
    return v;
}

void readTextFields(Reader& in, RegionFileRecord& r)
{
    r.fillType = in.i16();
    in.i16();
    r.text = in.string();
    r.fontAlign = in.i32();
    r.textColor = in.color();
    r.fontName = in.string();
    r.fontSize = in.i32();
    r.fontStyle = in.i32();
    r.fontRender = in.i32();
    in.take(8);
    r.demoLeft = in.i32();
    r.demoTop = in.i32();
    const qsizetype n = in.arrayCount(20);
    // The count is already bounded by the remaining bytes at 20 per transform before the vector is
    // sized.
    r.textTransforms.resize(size_t(n));
    for (TextTransform& t : r.textTransforms)
        for (float* v : {&t.scaleWidth, &t.scaleHeight, &t.skewX, &t.skewY, &t.angle})
            *v = in.f32();
    r.textTransformCount = in.i32();
}

RegionFileRecord readRegion(Reader& in)
{
    RegionFileRecord r;
    r.kind = in.i32();
    r.layerId = in.i32();
    // arrayCount(1) bounds the picture's length by the bytes left, so bytes() is never asked for
    // more than the file holds.
    r.imageData = in.bytes(in.arrayCount(1));
    readTextFields(in, r);
    r.groupMembers = readLongs(in);
    r.edges = readLongs(in);
    r.groupCount = in.i32();
    r.edgeCount = in.i32();
    r.reserved = in.i32();
    in.i16();
    r.hidden = in.boolean();
    r.locked = in.boolean();
    r.deleted = in.boolean();
    r.hideBorder = in.boolean();
    in.i16();
    r.imageFile = in.string();
    r.fillColor = in.color();
    r.fillColor2 = in.color();
    r.fillPoint = in.point();
    r.gradientEnd = in.point();
    r.gradientStart = in.point();
    in.take(8);
    r.imageBounds.X = in.f32();
    r.imageBounds.Y = in.f32();
    r.imageBounds.Width = in.f32();
    r.imageBounds.Height = in.f32();
    // The block is copied only when all 40 bytes are present; otherwise it stays zero and the
    // failure is already set.
    if (const char* block = in.take(40))
        std::memcpy(r.textBlock.data(), block, 40);
    return r;
}

bool knownKind(qint32 kind)
{
    switch (kind) {
    case kTextRegion: case kSolidRegion: case kRadialRegion:
    case kLinearRegion: case kImageRegion: case kPictureRegion:
        return true;
    default:
        return false;
    }
}

bool allFinite(std::initializer_list<float> values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// What the file's counts and indexes promise, checked against each other.
const char* regionFault(const RegionFileRecord& r, qsizetype pathCount, qsizetype regionCount)
{
    // The checks run in this order, and the first fault found is the reason given.
    if (!knownKind(r.kind))
        return "unknown region kind";
    if (r.layerId < 0 || r.layerId > kMaxLayerId)
        return "region layer id out of range";
    // A stored count may be smaller than its list but never negative or larger. For example, an
    // edgeCount of 3 with two edges in the list is refused.
    if (r.edgeCount < 0 || size_t(r.edgeCount) > r.edges.size()
        || r.groupCount < 0 || size_t(r.groupCount) > r.groupMembers.size()
        || r.textTransformCount < 0 || size_t(r.textTransformCount) > r.textTransforms.size())
        return "count beyond its list";
    // Edges index this file's path list, so with 5 paths only 0..4 pass.
    for (qint32 e : r.edges)
        if (e < 0 || e >= pathCount)
            return "edge names no segment";
    // Members are checked against the declared region count, so a member may name a region that
    // comes later in the file.
    for (qint32 g : r.groupMembers)
        if (g < 0 || g >= regionCount)
            return "group member names no region";
    if (r.kind == kImageRegion
        && !allFinite({r.imageBounds.X, r.imageBounds.Y, r.imageBounds.Width, r.imageBounds.Height}))
        return "image bounds not finite";
    // Only text regions have their transforms and the first six floats of the block checked;
    // rebuildTextOutline places the outline with those floats.
    if (r.kind == kTextRegion) {
        for (const TextTransform& t : r.textTransforms)
            if (!allFinite({t.scaleWidth, t.scaleHeight, t.skewX, t.skewY, t.angle}))
                return "text transform not finite";
        for (int offset = 0; offset < 24; offset += 4)
            if (!std::isfinite(blockFloat(r.textBlock, offset)))
                return "text placement not finite";
    }
    return nullptr;
}

void readHead(Reader& in, DocumentFile& doc)
{
    const char* magic = in.take(kMagicSize);
    if (!magic || std::memcmp(magic, kMagic, kMagicSize) != 0) {
        in.fail("not a document (magic)");
        return;
    }
    doc.version = in.i16();   // any version is read the same way
    const qint16 tagLength = in.i16();
    // A negative length fails here, and bytes() then leaves the tag empty.
    if (tagLength < 0)
        in.fail("negative tag length");
    doc.tag = fromFileString(in.bytes(tagLength));
    // A braced list evaluates its reads left to right, so the fields take the file's order; the
    // same holds for guides below.
    doc.view = {in.f32(), in.f32(), in.f32(), in.f32()};
    doc.page.left = in.f32();
    doc.page.top = in.f32();
    doc.page.right = in.f32();
    doc.page.bottom = in.f32();
    doc.page.pageWidth = in.i32();
    doc.page.pageHeight = in.i32();
    // The test is made only when the head was read whole, so a file that is cut short keeps the
    // reason "cut short".
    if (in.ok()
        && !allFinite({doc.view.offsetX, doc.view.offsetY, doc.view.width, doc.view.height,
                       doc.page.left, doc.page.top, doc.page.right, doc.page.bottom}))
        in.fail("view or page not finite");
}

void readLayers(Reader& in, DocumentFile& doc)
{
    // Layers have no slot capacity; their count is bounded only by the bytes left, at 30 per
    // layer.
    const qsizetype n = in.checkedCount(in.i32(), kMinLayerBytes);
    QSet<qint32> ids;
    for (qsizetype i = 0; i < n && in.ok(); ++i) {
        doc.layers.push_back(readLayer(in));
        if (ids.contains(doc.layers.back().layerId))
            in.fail("two layers share an id");
        ids.insert(doc.layers.back().layerId);
    }
}

} // namespace

std::optional<DocumentFile> decodeDocument(const QByteArray& bytes, QString* why)
{
    Reader in(bytes);
    DocumentFile doc;
    readHead(in, doc);
    readLayers(in, doc);

    // The count is bounded both by the bytes left and by the 10001 slots a document holds.
    const qsizetype paths = in.checkedCount(in.i32(), kMinPathBytes, kSlotCapacity);
    doc.paths.reserve(size_t(paths));
    for (qsizetype i = 0; i < paths && in.ok(); ++i)
        doc.paths.push_back(readPath(in));

    const qsizetype regions = in.checkedCount(in.i32(), kMinRegionBytes, kSlotCapacity);
    doc.regions.reserve(size_t(regions));
    for (qsizetype i = 0; i < regions && in.ok(); ++i) {
        doc.regions.push_back(readRegion(in));
        // A fault is looked for only in a record that was read whole, so a cut-short region is
        // reported as cut short and not as a fault of its zeroed fields.
        if (in.ok())
            if (const char* fault = regionFault(doc.regions.back(), paths, regions))
                in.fail(fault);
    }

    // The document keeps the guide count in 16 bits.
    const qsizetype aligns = in.checkedCount(in.i32(), kAlignBytes, 32767);
    // This runs only after the count passed its checks; after a failure the count is 0 and the
    // loop does nothing.
    doc.alignLines.resize(size_t(aligns));
    for (AlignFileRecord& a : doc.alignLines) {
        a = {in.f32(), in.f32(), in.f32(), in.f32(), in.boolean()};
        if (in.ok() && !allFinite({a.x1, a.y1, a.x2, a.y2}))
            in.fail("guide not finite");
    }
    // Each step above runs even after a failure, reading zeros, so this one test decides the
    // result and reports the first reason.
    if (!in.ok()) {
        if (why)
            *why = in.why();
        return std::nullopt;
    }
    return doc;
}

std::optional<std::pair<qint32, qint32>> decodePageSize(const QByteArray& head)
{
    // Only the head is read: magic, version, tag length, tag, view and page. A shorter head or a
    // different magic gives nothing.
    Reader in(head);
    DocumentFile doc;
    readHead(in, doc);
    // readHead's finiteness test applies here too, so a head with a non-finite view or page gives
    // nothing.
    if (!in.ok())
        return std::nullopt;
    return std::make_pair(doc.page.pageWidth, doc.page.pageHeight);
}

} // namespace docfile
