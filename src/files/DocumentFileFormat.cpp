// The ".qcd" byte layout: writer and untrusted reader.
#include "files/DocumentFileFormat.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace docfile {

namespace {

// Characters 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// ---- writing

class Writer {
public:
    void i16(qint16 v) { put<qint16>(v); }
    void i32(qint32 v) { put<qint32>(v); }
    // A Single is written as its IEEE bit pattern taken as a 32-bit integer, and the reader
    // reverses this with the same bit cast.
    void f32(float v) { put<quint32>(std::bit_cast<quint32>(v)); }
    // True is the Integer -1 and false is 0; the reader counts any nonzero Integer as true.
    void boolean(bool v) { i16(v ? -1 : 0); }
    void color(Argb c) { i32(qint32(c)); }   // little-endian ARGB is B, G, R, A
    void point(PointF p) { f32(p.X); f32(p.Y); }
    void raw(const char* data, qsizetype n) { m_out.append(data, n); }
    void zeros(int n) { m_out.append(n, '\0'); }
    void string(const QString& s)
    {
        // toFileString gives one byte per UTF-16 unit, so the byte count equals the text's length.
        // A text of 40000 units keeps its first 32767 bytes, which still fits the positive range
        // of the 16-bit length.
        QByteArray b = toFileString(s);
        if (b.size() > 32767)
            b.truncate(32767);
        i16(qint16(b.size()));
        m_out.append(b);
    }
    // A one-dimensional array: never-sized when empty, else count and lower bound 0.
    bool arrayHeader(qsizetype count)
    {
        // An empty list is only a zero dimension count, 2 bytes, and the caller writes no elements
        // after it.
        if (count == 0) {
            i16(0);
            return false;
        }
        // Otherwise 10 bytes are written: dimension count 1, the element count and lower bound 0.
        // The true result tells the caller to write the elements.
        i16(1);
        i32(qint32(count));
        i32(0);
        return true;
    }
    QByteArray take() { return std::move(m_out); }

private:
    template <class T>
    void put(T v)
    {
        const T le = qToLittleEndian(v);
        m_out.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    QByteArray m_out;
};

// This is the order readLayer reads. With an empty name the record is 30 bytes (2 for the length,
// 8 for four Booleans, 4 for the id and 16 zeros), the size the reader bounds layer counts with.
void writeLayer(Writer& w, const LayerFileRecord& l)
{
    w.string(l.name);
    w.boolean(false);   // selected: no layer comes back selected
    w.boolean(l.hidden);
    w.boolean(l.locked);
    w.boolean(false);   // linked
    w.i32(l.layerId);
    w.zeros(16);        // the panel's hit areas, rebuilt by the panel
}

void writePath(Writer& w, const PathFileRecord& p)
{
    // The reader refuses a path with fewer than 4 points, so points needs at least 4 for the file
    // to open again.
    if (w.arrayHeader(qsizetype(p.points.size())))
        for (const PointF& q : p.points)
            w.point(q);
    w.i32(p.layerId);
    w.i32(p.reserved);
    w.i16(0);
    w.boolean(p.hidden);
    w.boolean(p.locked);
    w.i16(p.saveFlag);
    w.boolean(p.deleted);
    w.i16(0);
    w.f32(p.width);
    w.color(p.color);
    w.i32(p.dashStyle);
}

// These fields are written for every region kind, because readRegion reads them in this place
// whatever the kind.
void writeTextFields(Writer& w, const RegionFileRecord& r)
{
    w.i16(r.fillType);
    w.i16(0);
    w.string(r.text);
    w.i32(r.fontAlign);
    w.color(r.textColor);
    w.string(r.fontName);
    w.i32(r.fontSize);
    w.i32(r.fontStyle);
    w.i32(r.fontRender);
    w.zeros(8);
    w.i32(r.demoLeft);
    w.i32(r.demoTop);
    // Each transform is five Singles, 20 bytes, the element size the reader checks its count
    // against.
    if (w.arrayHeader(qsizetype(r.textTransforms.size())))
        for (const TextTransform& t : r.textTransforms)
            for (float v : {t.scaleWidth, t.scaleHeight, t.skewX, t.skewY, t.angle})
                w.f32(v);
    // The count travels apart from the list; the reader refuses it when it is negative or larger
    // than the list.
    w.i32(r.textTransformCount);
}

void writeRegion(Writer& w, const RegionFileRecord& r)
{
    w.i32(r.kind);
    w.i32(r.layerId);
    if (w.arrayHeader(r.imageData.size()))
        w.raw(r.imageData.constData(), r.imageData.size());
    writeTextFields(w, r);
    // Group members come first and then edges, the order the reader takes them in before checking
    // them against the region and path counts.
    for (const std::vector<qint32>* list : {&r.groupMembers, &r.edges})
        if (w.arrayHeader(qsizetype(list->size())))
            for (qint32 v : *list)
                w.i32(v);
    w.i32(r.groupCount);
    w.i32(r.edgeCount);
    w.i32(r.reserved);
    w.i16(0);   // selected is not saved
    w.boolean(r.hidden);
    w.boolean(r.locked);
    w.boolean(r.deleted);
    w.boolean(r.hideBorder);
    w.i16(0);   // dirty is not saved
    w.string(r.imageFile);
    w.color(r.fillColor);
    w.color(r.fillColor2);
    w.point(r.fillPoint);
    w.point(r.gradientEnd);
    w.point(r.gradientStart);
    w.zeros(8);
    for (float v : {r.imageBounds.X, r.imageBounds.Y, r.imageBounds.Width, r.imageBounds.Height})
        w.f32(v);
    w.raw(reinterpret_cast<const char*>(r.textBlock.data()), qsizetype(r.textBlock.size()));
}

} // namespace

// After the head (magic, version, tag, view, page) come four sections, each a Long count followed
// by its records: layers, paths, regions, guides. The reader takes at most 10001 paths, 10001
// regions and 32767 guides, so a document with more will not open again.
QByteArray encodeDocument(const DocumentFile& doc)
{
    Writer w;
    w.raw(kMagic, kMagicSize);
    w.i16(doc.version);
    // The tag is cut to 32767 bytes like any string and laid out the same way: the length, then
    // the bytes.
    const QByteArray tag = toFileString(doc.tag).left(32767);
    w.i16(qint16(tag.size()));
    w.raw(tag.constData(), tag.size());
    for (float v : {doc.view.offsetX, doc.view.offsetY, doc.view.width, doc.view.height})
        w.f32(v);
    for (float v : {doc.page.left, doc.page.top, doc.page.right, doc.page.bottom})
        w.f32(v);
    w.i32(doc.page.pageWidth);
    w.i32(doc.page.pageHeight);
    w.i32(qint32(doc.layers.size()));
    for (const LayerFileRecord& l : doc.layers)
        writeLayer(w, l);
    w.i32(qint32(doc.paths.size()));
    for (const PathFileRecord& p : doc.paths)
        writePath(w, p);
    w.i32(qint32(doc.regions.size()));
    for (const RegionFileRecord& r : doc.regions)
        writeRegion(w, r);
    w.i32(qint32(doc.alignLines.size()));
    for (const AlignFileRecord& a : doc.alignLines) {
        for (float v : {a.x1, a.y1, a.x2, a.y2})
            w.f32(v);
        w.boolean(a.vertical);
    }
    return w.take();
}

QByteArray toFileString(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Code points 0x80..0x9F whose table entry is 0 go out as the byte of the same number,
        // which fromFileString turns back into the same code point.
        const bool unassigned = u >= 0x80 && u < 0xA0 && kCp1252High[u - 0x80] == 0;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || unassigned) {
            out.append(char(u));
            continue;
        }
        // Any other character is looked up in the table. A hit at index i becomes byte 0x80 + i; a
        // miss, including each half of a surrogate pair, becomes "?".
        const char16_t* hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), u);
        out.append(hit != std::end(kCp1252High) ? char(0x80 + (hit - kCp1252High)) : '?');
    }
    return out;
}

QString fromFileString(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const quint8 b = quint8(c);
        const char16_t high = b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : 0;
        // The five unassigned bytes come back as the control characters of
        // the same number, as the code page's converter gives them.
        out.append(QChar(high ? high : char16_t(b)));
    }
    return out;
}

// Four bytes at offset are read as a little-endian Single, so offset can be at most 36.
float blockFloat(const std::array<quint8, 40>& block, int offset)
{
    return std::bit_cast<float>(qFromLittleEndian<quint32>(block.data() + offset));
}

void setBlockFloat(std::array<quint8, 40>& block, int offset, float value)
{
    qToLittleEndian<quint32>(std::bit_cast<quint32>(value), block.data() + offset);
}

} // namespace docfile
