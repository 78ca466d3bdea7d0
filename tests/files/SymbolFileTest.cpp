// Symbol files: the byte layout, the checks a file passes before anything
// is kept, and the names a symbol may have.
#include "files/SymbolFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A straight edge as a cubic whose first control point sits on its start and second on its end, so
// two such edges compare equal exactly when their end points do.
BezierPoints line(float x0, float y0, float x1, float y1)
{
    return {PointF{x0, y0}, PointF{x0, y0}, PointF{x1, y1}, PointF{x1, y1}};
}

// Each value becomes four little-endian bytes whatever the host's order, so ints({2, 4}) gives 02
// 00 00 00 04 00 00 00, the header the layout test expects.
QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (qint32 v : values) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    return out;
}

// The float's bit pattern is copied out with memcpy and written little-endian, so NaN and infinity
// reach the bytes unchanged for the damaged cases.
QByteArray floats(int count, float value)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        quint32 bits;
        std::memcpy(&bits, &value, 4);
        char b[4];
        qToLittleEndian(bits, b);
        out.append(b, 4);
    }
    return out;
}

// A failed open ends only this helper, not the calling test; the bytes reach the disk when f
// closes on leaving scope, before the caller reads the file.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Two regions of 4 and 3 edges: 4 + 4 + 4 x 32 + 4 + 3 x 32 bytes, and the
// bytes read back as the same curves.
TEST(SymbolFile, LayoutIsCountsThenEightFloatsPerEdge)
{
    SymbolShape shape;
    shape.regions.push_back({line(0, 0, 10, 0), line(10, 0, 10, 10), line(10, 10, 0, 10), line(0, 10, 0, 0)});
    shape.regions.push_back({line(20, 0, 30, 0), line(30, 0, 25.5f, 8), line(25.5f, 8, 20, 0)});
    const QByteArray bytes = symbolBytes(shape);
    // Region count at 0, first edge count at 4, four edges to 136, the second count at 136, then
    // three edges: 4 + 4 + 128 + 4 + 96 = 236.
    ASSERT_EQ(bytes.size(), 236);
    EXPECT_EQ(bytes.left(8), ints({2, 4}));
    EXPECT_EQ(bytes.mid(4 + 4 + 4 * 32, 4), ints({3}));
    QString why;
    const std::optional<SymbolShape> back = parseSymbol(bytes, &why);
    ASSERT_TRUE(back) << why.toStdString();
    ASSERT_EQ(back->regions.size(), 2u);
    EXPECT_EQ(back->regions[1][1], shape.regions[1][1]);
    EXPECT_EQ(back->edgeTotal(), 7);

    // An empty shape is just a zero region count, four bytes, and it parses back to no regions
    // instead of being refused.
    EXPECT_EQ(symbolBytes(SymbolShape{}), ints({0}));
    ASSERT_TRUE(parseSymbol(ints({0}), nullptr));
    EXPECT_TRUE(parseSymbol(ints({0}), nullptr)->regions.empty());
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
};

TEST(SymbolFile, DamagedFilesAreRefusedWithAReason)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each case must fail for its own reason: "more regions than slots" carries a zero edge count
    // for every region, so its bytes do not run short, and the NaN and infinity cases have every
    // byte in place.
    const DamagedCase cases[] = {
        {"empty", QByteArray()},
        {"3 bytes", QByteArray(3, '\0')},
        {"region count -1", ints({-1})},
        {"region count 2^31 - 1", ints({std::numeric_limits<qint32>::max()})},
        {"more regions than slots", ints({10002}) + QByteArray(10002 * 4, '\0')},
        {"edge count -1", ints({1, -1})},
        {"edge count past the end", ints({1, 2}) + floats(8, 1)},
        {"edge count 2^31 - 1", ints({1, std::numeric_limits<qint32>::max()})},
        {"second region missing", ints({2, 1}) + floats(8, 1)},
        {"a NaN", ints({1, 1}) + floats(7, 1) + floats(1, nan)},
        {"an infinity", ints({1, 1}) + floats(1, -inf) + floats(7, 1)},
        {"bytes after the last edge", ints({1, 1}) + floats(8, 1) + QByteArray(1, 'x')},
    };
    // A refusal must come with a reason; an empty reason fails the case even when parsing fails.
    for (const DamagedCase& c : cases) {
        QString why;
        EXPECT_FALSE(parseSymbol(c.bytes, &why)) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
    }
}

// Reading appends after the slots in use; a file that does not fit in the
// slots left, or a bad one, changes nothing.
TEST(SymbolFile, ReadingAppendsWholeFilesOnly)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.tmp"), bad = dir.filePath("bad.tmp");
    SymbolShape shape;
    shape.regions.push_back({line(0, 0, 8, 0), line(8, 0, 0, 6), line(0, 6, 0, 0)});
    writeBytes(good, symbolBytes(shape));
    // Forty bytes are 4 + 4 + 32: a header promising three edges followed by only the first.
    writeBytes(bad, symbolBytes(shape).left(40));

    // Two regions and five paths count as in use, so the new region lands at index 2 and its edges
    // in paths 5 to 7.
    std::vector<RegionRecord> regions(2);
    std::vector<PathRecord> paths(5);
    qint32 regionCount = 2, pathCount = 5;
    // The bytes are read in reverse to give the colour 0xFF102030 checked on the paths below.
    const std::array<quint8, 4> bgra{0x30, 0x20, 0x10, 0xFF};
    QString why;
    // The 3 becomes the region's border width and every new path's pen width, the 7 the region's
    // layer id.
    ASSERT_TRUE(ReadSymbolFile(regions, regionCount, paths, pathCount, bgra, 3, 7, good, &why))
        << why.toStdString();
    EXPECT_EQ(regionCount, 3);
    EXPECT_EQ(pathCount, 8);
    const RegionRecord& r = regions[2];
    EXPECT_EQ(r.kind, kSolidRegion);
    EXPECT_EQ(r.fillColor, 0u);
    EXPECT_EQ(r.borderWidth, 3);
    EXPECT_TRUE(r.dirty);
    EXPECT_EQ(r.layerId, 7);
    // The region's edges are the indices of the paths just appended, starting at the old path
    // count.
    EXPECT_EQ(r.edges, (std::vector<qint32>{5, 6, 7}));
    EXPECT_EQ(r.edgeCount, 3);
    const PathRecord& p = paths[6];
    EXPECT_EQ(p.curve, shape.regions[0][1]);
    EXPECT_EQ(p.color, 0xFF102030u);
    EXPECT_EQ(p.width, 3.0f);
    EXPECT_EQ(p.pen.widthF(), 3.0);
    EXPECT_EQ(p.pen.color().rgba(), 0xFF102030u);
    EXPECT_TRUE(p.isEdge);

    EXPECT_FALSE(ReadSymbolFile(regions, regionCount, paths, pathCount, bgra, 1, 0, bad, &why));
    EXPECT_FALSE(ReadSymbolFile(regions, regionCount, paths, pathCount, bgra, 1, 0, dir.filePath("none.tmp"), &why));
    // With 9999 path slots taken the three edges do not fit; the read is refused and neither this
    // count nor the others move.
    qint32 fullPaths = 9999;
    EXPECT_FALSE(ReadSymbolFile(regions, regionCount, paths, fullPaths, bgra, 1, 0, good, &why));
    EXPECT_EQ(fullPaths, 9999);
    EXPECT_EQ(regionCount, 3);
    EXPECT_EQ(pathCount, 8);
}

TEST(SymbolFile, NamesThatCannotBeASymbolFileAreRefused)
{
    QTemporaryDir dir;
    const QString shapes = dir.path() + QStringLiteral("/Shapes/");
    QDir().mkpath(shapes);
    const struct {
        QString name;
        bool good;
    } cases[] = {
        {"../x", false},
        {"a/b", false},
        {"/etc/x", false},
        {"", false},
        {" ", false},
        {"..", false},
        {".hidden", false},
        {"a\\b", false},
        {"tab\there", false},
        {QString(300, QLatin1Char('a')), false},
        {QString(251, QLatin1Char('a')), true},   // 255 bytes with ".tmp"
        {QString(252, QLatin1Char('a')), false},
        {QStringLiteral("Étoile ✓"), true},
        {"Symbols1", true},
        {"a.b c", true},
    };
    // A name is good exactly when no problem comes back; the problem text is printed when the
    // verdict is wrong.
    for (const auto& c : cases) {
        const std::optional<QString> problem = symbolNameProblem(c.name, shapes);
        EXPECT_EQ(!problem, c.good) << c.name.toStdString() << ": " << problem.value_or("").toStdString();
    }
    // A link in the folder would carry the write elsewhere.
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), shapes + "linked.tmp"));
    // The link's target does not exist, yet the name is refused because its file would be the
    // link.
    EXPECT_TRUE(symbolNameProblem("linked", shapes));
}

// The new file replaces the old only once it is complete.
TEST(SymbolFile, WritingMapsTheSelectedRegionsEdges)
{
    // Only region 1 is selected; its three edges are paths 0 to 2, and the transform moves (10,
    // 10) to (0, 0).
    QTemporaryDir dir;
    std::vector<PathRecord> paths(3);
    paths[0].curve = line(10, 10, 20, 10);
    paths[1].curve = line(20, 10, 10, 20);
    paths[2].curve = line(10, 20, 10, 10);
    std::vector<RegionRecord> regions(2);
    regions[1].edges = {0, 1, 2};
    regions[1].edgeCount = 3;
    const QString file = dir.filePath("s.tmp");
    // A written file comes back as a false result; a failure comes back as true, as with the
    // folder below.
    ASSERT_FALSE(WriteSymbolFile(regions, paths, {1}, 1, file, QTransform::fromTranslate(-10, -10)));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::optional<SymbolShape> back = parseSymbol(f.readAll(), nullptr);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->regions.size(), 1u);
    EXPECT_EQ(back->regions[0][0], line(0, 0, 10, 0));

    // A folder in the file's place cannot be replaced: the reason comes back.
    const QString blocked = dir.filePath("blocked.tmp");
    QDir().mkpath(blocked + "/inside");
    EXPECT_TRUE(WriteSymbolFile(regions, paths, {1}, 1, blocked, QTransform()));
    // The refused write leaves the folder in the file's place and its contents as they were.
    EXPECT_TRUE(QFileInfo(blocked + "/inside").isDir());
}
