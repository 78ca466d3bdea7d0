// A file that is not a complete, consistent document is refused with
// "Invalid File" and leaves the document exactly as it was; nothing in a
// file can make the reader crash, hang or allocate without bound.
#include "DocFileSupport.h"

#include "files/DocumentFileFormat.h"

#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <random>

#include <gtest/gtest.h>

using namespace docfile;
using namespace docfile_test;

namespace {

// What a refused load must leave as it was: the items and the layer set.
struct DocState {
    qint32 paths, regions;
    std::vector<std::pair<QString, qint32>> layers;
    bool operator==(const DocState&) const = default;
};

DocState stateOf(frmDocument& doc)
{
    DocState s{doc.pathCount, doc.regionCount, {}};
    for (const LayerRecord& l : doc.store().layerSet())
        s.layers.emplace_back(l.name, l.layerId);
    return s;
}

// Every index a loaded document holds names something it holds: edges name
// segments and group members name regions. (Items on a layer id the file's
// list does not hold are allowed.)
::testing::AssertionResult consistent(const frmDocument& doc)
{
    for (qint32 i = 0; i < doc.regionCount; ++i) {
        const RegionRecord& r = doc.regions[size_t(i)];
        if (r.edgeCount > qint32(r.edges.size()) || r.groupCount > qint32(r.groupMembers.size()))
            return ::testing::AssertionFailure() << "region " << i << " counts beyond its lists";
        for (qint32 k = 0; k < r.edgeCount; ++k)
            if (r.edges[size_t(k)] < 0 || r.edges[size_t(k)] >= doc.pathCount)
                return ::testing::AssertionFailure() << "region " << i << " names no segment";
        for (qint32 k = 0; k < r.groupCount; ++k)
            if (r.groupMembers[size_t(k)] < 0 || r.groupMembers[size_t(k)] >= doc.regionCount)
                return ::testing::AssertionFailure() << "region " << i << " groups no region";
    }
    return ::testing::AssertionSuccess();
}

// A document with one segment and one region on it, already loaded, so
// that a refused file can be seen to change nothing.
struct LoadedDoc {
    DocFixture f;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("t.qcd"));

    LoadedDoc()
    {
        f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
        f.doc.seledPathCount = 0;
        f.selectedPolyline({{1, 1}, {9, 1}, {9, 9}, {1, 1}});
        f.doc.CreateRegion();
        LayerRecord l;
        l.name = QStringLiteral("Mine");
        l.layerId = 4;
        f.doc.store().setLayerSet({l}, 0);
    }
    // Loads the bytes; true when loaded, false when refused as it must be:
    // "Invalid File" shown and the document as it was before. A document
    // that loads is consistent and is drawn (at every zoom the file asks for).
    bool load(const QByteArray& bytes)
    {
        writeAll(path, bytes);
        const size_t shown = f.env.dialogs().messages().size();
        const DocState before = stateOf(f.doc);
        if (f.doc.LoadFiles(path, true)) {
            EXPECT_EQ(f.env.dialogs().messages().size(), shown);
            EXPECT_TRUE(consistent(f.doc));
            f.doc.RefreshAndDraw(true);
            return true;
        }
        EXPECT_EQ(f.env.dialogs().messages().size(), shown + 1);
        EXPECT_EQ(f.env.dialogs().messageTexts().back(), QStringLiteral("Invalid File"));
        EXPECT_TRUE(stateOf(f.doc) == before);
        return false;
    }
};

DocumentFile squareDoc()
{
    DocumentFile d;
    d.layers.push_back({QStringLiteral("L"), false, false, 0});
    RegionFileRecord r;
    r.kind = kSolidRegion;
    for (int i = 0; i < 4; ++i) {
        PathFileRecord p;
        p.points = {PointF(float(i), 0), PointF(float(i), 1), PointF(float(i), 2), PointF(float(i + 1), 0)};
        p.width = 1;
        d.paths.push_back(p);
        r.edges.push_back(i);
    }
    r.edgeCount = 4;
    d.regions.push_back(r);
    return d;
}

QByteArray withLongAt(QByteArray b, int offset, qint32 v)
{
    qToLittleEndian<qint32>(v, b.data() + offset);
    return b;
}

struct RefusalCase {
    const char* name;
    std::function<QByteArray()> bytes;
};

const RefusalCase kRefusals[] = {
    {"other magic", [] { return QByteArray("QLW \0", 5) + encodeDocument({}).mid(5); }},
    {"not a document at all", [] { return QByteArray("hello"); }},
    {"empty file", [] { return QByteArray(); }},
    {"path count beyond the capacity",
     [] { return withLongAt(encodeDocument({}), 61, 10002); }},
    {"layer count beyond the bytes", [] { return withLongAt(encodeDocument({}), 57, 1 << 30); }},
    {"negative region count", [] { return withLongAt(encodeDocument({}), 65, -1); }},
    {"edge naming no segment",
     [] { DocumentFile d = squareDoc(); d.regions[0].edges[2] = 4; return encodeDocument(d); }},
    {"edge count beyond its list",
     [] { DocumentFile d = squareDoc(); d.regions[0].edgeCount = 5; return encodeDocument(d); }},
    {"group member naming no region",
     [] { DocumentFile d = squareDoc(); d.regions[0].groupMembers = {1}; d.regions[0].groupCount = 1; return encodeDocument(d); }},
    {"two layers with one id",
     [] { DocumentFile d = squareDoc(); d.layers.push_back(d.layers[0]); return encodeDocument(d); }},
    {"layer id beyond 16 bits",
     [] { DocumentFile d = squareDoc(); d.layers[0].layerId = 40000; return encodeDocument(d); }},
    {"segment on a negative layer",
     [] { DocumentFile d = squareDoc(); d.paths[1].layerId = -2; return encodeDocument(d); }},
    {"segment of three points",
     [] { DocumentFile d = squareDoc(); d.paths[3].points.resize(3); return encodeDocument(d); }},
    {"unknown region kind",
     [] { DocumentFile d = squareDoc(); d.regions[0].kind = 11; return encodeDocument(d); }},
    {"segment point not a number",
     [] { DocumentFile d = squareDoc(); d.paths[0].points[1].X = NAN; return encodeDocument(d); }},
    {"region layer id beyond 16 bits",
     [] { DocumentFile d = squareDoc(); d.regions[0].layerId = 40000; return encodeDocument(d); }},
    {"image bounds not a number",
     [] { DocumentFile d = squareDoc(); d.regions[0].kind = kImageRegion; d.regions[0].imageBounds.Width = NAN; return encodeDocument(d); }},
    {"text transform step not a number",
     [] {
         DocumentFile d = squareDoc();
         d.regions[0].kind = kTextRegion;
         d.regions[0].textTransforms.resize(1);
         d.regions[0].textTransforms[0].angle = NAN;
         d.regions[0].textTransformCount = 1;
         return encodeDocument(d);
     }},
    {"text placement not a number",
     [] {
         DocumentFile d = squareDoc();
         d.regions[0].kind = kTextRegion;
         qToLittleEndian<float>(INFINITY, d.regions[0].textBlock.data() + 20);
         return encodeDocument(d);
     }},
    {"cut inside the guides",
     [] { DocumentFile d; d.alignLines.emplace_back(); return encodeDocument(d).chopped(1); }},
};

} // namespace

TEST(DocumentFileRefusal, BrokenFilesAreRefusedAndChangeNothing)
{
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        LoadedDoc d;
        EXPECT_FALSE(d.load(c.bytes()));
    }
}

// Every prefix of a small saved document short of the whole is refused.
TEST(DocumentFileRefusal, EveryTruncatedPrefixIsRefused)
{
    LoadedDoc d;
    const QByteArray whole = readAll(QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd"));
    ASSERT_GT(whole.size(), 1000);
    for (qsizetype n = 0; n < whole.size(); ++n)
        ASSERT_FALSE(d.load(whole.left(n))) << n;
    EXPECT_TRUE(d.load(whole));
}

// Single-byte corruptions anywhere: each file is loaded or refused, never
// more; what loads is consistent and can be drawn. (A crash or a hang fails
// the whole program; the fuzzer goes further.) One document takes every
// load: a refusal is checked against whatever it held before.
TEST(DocumentFileRefusal, SeededByteCorruptionsLoadOrAreRefused)
{
    const QByteArray whole = readAll(QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd"));
    std::mt19937 random(20240613);
    LoadedDoc d;
    int loaded = 0;
    for (int i = 0; i < 400; ++i) {
        QByteArray b = whole;
        const qsizetype at = qsizetype(random() % quint32(b.size()));
        b[at] = char(random() % 256);
        loaded += d.load(b) ? 1 : 0;
    }
    EXPECT_GT(loaded, 0);   // bytes inside colours and names change nothing that matters
}

// Inputs that once broke the reader: both load (their numbers are in range
// for the file, only too large to draw naively), stay consistent and are
// drawn, which is where they failed (a float converted to an integer out of
// range, caught by the sanitizer build).
TEST(DocumentFileRefusal, FormerFuzzerFindingsLoadAndDraw)
{
    const QDir dir(QStringLiteral(QC_FIXTURES "/docfile/crashes"));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_EQ(files, (QStringList{QStringLiteral("far-gradient-centre.qcd"), QStringLiteral("huge-radial-text.qcd")}));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        LoadedDoc d;
        EXPECT_TRUE(d.load(readAll(dir.filePath(name))));
    }
}

// The dump command prints the document as JSON without a display, and
// refuses what is not a document.
TEST(DocumentFileDump, PrintsJsonOrRefuses)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QC_BINARY), {QStringLiteral("dump"), QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    EXPECT_EQ(o[QStringLiteral("page")][QStringLiteral("pageWidth")].toInt(), 64);
    EXPECT_EQ(o[QStringLiteral("paths")].toArray().size(), 4);
    const QJsonArray regions = o[QStringLiteral("regions")].toArray();
    ASSERT_EQ(regions.size(), 3);
    EXPECT_EQ(regions[1][QStringLiteral("textItem")][QStringLiteral("text")].toString(), QStringLiteral("Ab\r\nc"));
    EXPECT_EQ(o[QStringLiteral("guides")].toArray().size(), 1);

    p.start(QStringLiteral(QC_BINARY), {QStringLiteral("dump"), QStringLiteral(QC_FIXTURES "/boolean/open.json")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(p.readAllStandardError().contains("not a Quillcraft document"));
}
