// The ".qcd" document file: what a save writes and a load gives back.
#include "DocFileSupport.h"

#include "files/DocumentFileFormat.h"
#include "support/SquareRegion.h"
#include "tools/ClsText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

using namespace docfile_test;

namespace {

qint32 longAt(const QByteArray& b, int offset)
{
    return qFromLittleEndian<qint32>(b.constData() + offset);
}
qint16 intAt(const QByteArray& b, int offset)
{
    return qFromLittleEndian<qint16>(b.constData() + offset);
}

struct Saved {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("doc.qcd")); }
};

void expectSameRect(const RectF& a, const RectF& b)
{
    EXPECT_NEAR(a.X, b.X, 0.01);
    EXPECT_NEAR(a.Y, b.Y, 0.01);
    EXPECT_NEAR(a.Width, b.Width, 0.01);
    EXPECT_NEAR(a.Height, b.Height, 0.01);
}

} // namespace

// The head sits at fixed offsets and an empty document ends with its counts.
TEST(DocumentFile, EmptyDocumentIsTheHeadAndFourZeroCounts)
{
    DocFixture f;
    f.doc.SettingPlane(32, 16);
    Saved s;
    ASSERT_TRUE(f.doc.StoreFile(s.path()));
    const QByteArray b = readAll(s.path());

    ASSERT_EQ(b.size(), 57 + 16);
    EXPECT_EQ(b.left(5), QByteArray("QLW  "));
    EXPECT_EQ(intAt(b, 5), 1);
    EXPECT_EQ(intAt(b, 7), 8);
    EXPECT_EQ(b.mid(9, 8), QByteArray("Internet"));
    EXPECT_EQ(qFromLittleEndian<float>(b.constData() + 25), 400.0f);   // view width
    EXPECT_EQ(qFromLittleEndian<float>(b.constData() + 33), f.doc.pageRect.left);
    EXPECT_EQ(longAt(b, 49), 32);
    EXPECT_EQ(longAt(b, 53), 16);
    for (int offset : {57, 61, 65, 69})
        EXPECT_EQ(longAt(b, offset), 0) << offset;
}

// Record sizes follow the field lists: a layer is 30 bytes and its name, a
// segment 74 with its four points, a bare region 186, a guide 18.
TEST(DocumentFile, RecordSizesFollowTheFieldLists)
{
    using namespace docfile;
    DocumentFile d;
    const qsizetype empty = encodeDocument(d).size();
    d.layers.push_back({QStringLiteral("Ab"), false, false, 0});
    EXPECT_EQ(encodeDocument(d).size() - empty, 32);
    PathFileRecord p;
    p.points.resize(4);
    d.paths.push_back(p);
    EXPECT_EQ(encodeDocument(d).size() - empty, 32 + 74);
    d.regions.emplace_back();
    EXPECT_EQ(encodeDocument(d).size() - empty, 32 + 74 + 186);
    d.alignLines.emplace_back();
    EXPECT_EQ(encodeDocument(d).size() - empty, 32 + 74 + 186 + 18);

    // The points array carries its header: one dimension, 4 elements, bound 0.
    const QByteArray b = encodeDocument(d);
    const int at = 57 + 4 + 32 + 4;
    EXPECT_EQ(intAt(b, at), 1);
    EXPECT_EQ(longAt(b, at + 2), 4);
    EXPECT_EQ(longAt(b, at + 6), 0);
}

// Everything saved comes back; the selection does not; a second save of the
// loaded document gives the same bytes.
TEST(DocumentFile, SaveLoadSaveKeepsEveryFieldAndTheBytes)
{
    DocFixture a;
    fillEveryKind(a);
    Saved s;
    ASSERT_TRUE(a.doc.StoreFile(s.path()));

    DocFixture b;
    b.doc.setDocID(3);
    b.doc.SettingPlane(64, 48);
    // No redraw, so the records are seen as they were read (a redraw would
    // rebuild the dirty outlines and mark their paths as edges).
    ASSERT_TRUE(b.doc.LoadFiles(s.path(), true));
    EXPECT_TRUE(b.env.dialogs().messages().empty());

    ASSERT_EQ(b.doc.pathCount, a.doc.pathCount);
    ASSERT_EQ(b.doc.regionCount, a.doc.regionCount);
    for (int i = 0; i < a.doc.pathCount; ++i) {
        const PathRecord &x = a.doc.paths[size_t(i)], &y = b.doc.paths[size_t(i)];
        EXPECT_EQ(x.curve, y.curve) << i;
        EXPECT_EQ(x.deleted, y.deleted) << i;
        EXPECT_EQ(x.locked, y.locked) << i;
        EXPECT_EQ(x.saveFlag, y.saveFlag) << i;
        EXPECT_EQ(x.dashStyle, y.dashStyle) << i;
        EXPECT_EQ(y.pen.widthF(), x.width) << i;
        EXPECT_FALSE(y.selected || y.isEdge) << i;
    }
    const RegionRecord& sq = b.doc.regions[0];
    EXPECT_TRUE(sq.locked);
    EXPECT_FALSE(sq.selected);
    EXPECT_TRUE(sq.dirty);
    EXPECT_EQ(sq.edges, a.doc.regions[0].edges);
    EXPECT_EQ(sq.groupMembers, std::vector<qint32>{1});
    EXPECT_EQ(sq.fillColor, 0xFF3366CCu);
    EXPECT_TRUE(b.doc.regions[1].deleted);
    EXPECT_EQ(b.doc.SeledRegions(), 0);
    EXPECT_EQ(b.doc.SeledPaths(), 0);

    ASSERT_EQ(b.doc.alignLineCount, 2);
    EXPECT_TRUE(b.doc.alignLines[1].vertical);
    EXPECT_EQ(b.doc.alignLines[0].y1, 30.0f);
    EXPECT_EQ(b.doc.pageWidth, 64);
    EXPECT_EQ(b.doc.pageHeight, 48);

    const std::vector<LayerRecord>& layers = b.doc.store().layerSet();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].name, QStringLiteral("Ébauche"));
    EXPECT_TRUE(layers[1].hidden && layers[1].locked);
    EXPECT_FALSE(layers[1].selected || layers[1].linked);
    EXPECT_EQ(b.doc.store().layerSetIndex(), 0);

    Saved again;
    ASSERT_TRUE(b.doc.StoreFile(again.path()));
    EXPECT_EQ(readAll(again.path()), readAll(s.path()));
}

// A text region's properties come back and its outline is rebuilt from them
// at the place it had, transform steps included.
TEST(DocumentFile, TextRegionsAreRebuiltInPlace)
{
    DocFixture a;
    fillEveryKind(a);
    Saved s;
    ASSERT_TRUE(a.doc.StoreFile(s.path()));
    DocFixture b;
    ASSERT_TRUE(b.doc.LoadFiles(s.path(), true));

    for (int i : {2, 3}) {
        const RegionRecord &x = a.doc.regions[size_t(i)], &y = b.doc.regions[size_t(i)];
        ASSERT_TRUE(y.text) << i;
        EXPECT_EQ(y.text->TextString(), x.text->TextString());
        EXPECT_EQ(y.text->fontname(), x.text->fontname());
        EXPECT_EQ(y.text->FontSize(), 14);
        EXPECT_EQ(y.text->FontStyle(), 1);
        EXPECT_EQ(y.text->FontAlign(), x.text->FontAlign());
        EXPECT_EQ(y.text->FontColor(), 0xFF102030u);
        EXPECT_EQ(y.text->DemoLeft(), 50.0f);
        EXPECT_EQ(y.fillColor2, 0xFF112233u);
        EXPECT_EQ(y.textTransformCount, x.textTransformCount);
        EXPECT_EQ(y.brush.color(), QColor::fromRgba(0xFF112233u));
        expectSameRect(ItemBounds(y.outline), ItemBounds(x.outline));
    }
    EXPECT_EQ(b.doc.regions[3].textTransforms[0].angle, 20.0f);
}

// The picture's PNG bytes travel inside the file; loading writes them under
// the loading document's DocID with the same picture number.
TEST(DocumentFile, ImagePicturesTravelInsideTheFile)
{
    DocFixture a;
    fillEveryKind(a);
    Saved s;
    ASSERT_TRUE(a.doc.StoreFile(s.path()));
    EXPECT_TRUE(readAll(s.path()).contains(tinyPng()));

    DocFixture b;
    b.doc.setDocID(9);
    ASSERT_TRUE(b.doc.LoadFiles(s.path(), true));
    const RegionRecord& r = b.doc.regions[4];
    const QString expected = b.ws.folders().temps() + QStringLiteral("9_5.png");
    EXPECT_EQ(r.imageFile, expected);
    EXPECT_EQ(readAll(expected), tinyPng());
    EXPECT_TRUE(r.imageSaved);
    EXPECT_EQ(r.brush.style(), Qt::TexturePattern);
    expectSameRect(r.imageRect, RectF{120, 40, 3, 2});
    expectSameRect(ItemBounds(r.outline), RectF{120, 40, 3, 2});
    // A new picture never takes a restored picture's number.
    EXPECT_GT(b.doc.imageCounter, 5);
}

// Pictures whose stored names carry no usable number, or a number another
// picture already has, get fresh numbers above every stored one; a name
// can never lead outside the "Temps" folder.
TEST(DocumentFile, PictureNumbersStayUniqueAndInsideTemps)
{
    using namespace docfile;
    DocumentFile d;
    for (const char* name : {"2_7.png", "2_7.png", "../../evil_1.png.png", "x.png"}) {
        RegionFileRecord r;
        r.kind = kImageRegion;
        r.imageData = tinyPng();
        r.imageFile = QString::fromLatin1(name);
        r.imageBounds = {0, 0, 3, 2};
        d.regions.push_back(r);
    }
    Saved s;
    writeAll(s.path(), encodeDocument(d));
    DocFixture f;
    f.doc.setDocID(4);
    ASSERT_TRUE(f.doc.LoadFiles(s.path(), true));
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << f.doc.regions[size_t(i)].imageFile.mid(f.ws.folders().temps().size());
    EXPECT_EQ(names, (QStringList{"4_7.png", "4_8.png", "4_9.png", "4_10.png"}));
    EXPECT_EQ(f.doc.imageCounter, 11);
}

// Saving while zoomed writes the geometry of zoom level 0 and leaves the
// view as it was.
TEST(DocumentFile, SavingWhileZoomedWritesLevelZeroGeometry)
{
    DocFixture f;
    fillEveryKind(f);
    // A solid region's gradient points follow the zoom like every other kind's.
    ASSERT_EQ(f.doc.regions[0].kind, kSolidRegion);
    f.doc.regions[0].gradientStart = PointF(12, 14);
    f.doc.regions[0].gradientEnd = PointF(30, 36);
    Saved flat;
    ASSERT_TRUE(f.doc.StoreFile(flat.path()));

    // One zoom step in about the origin: every coordinate doubled (about).
    QTransform in;
    f.doc.ScaleMatrix(30, in);
    for (int i = 0; i < f.doc.pathCount; ++i)
        for (PointF& p : f.doc.paths[size_t(i)].curve)
            p = PointF::fromQPointF(in.map(p.toQPointF()));
    for (int i = 0; i < f.doc.regionCount; ++i)
        f.doc.regions[size_t(i)].outline = in.map(f.doc.regions[size_t(i)].outline);
    TransformPointPair(f.doc.regions[0].gradientStart, f.doc.regions[0].gradientEnd, in);
    const QRectF page = in.mapRect(QRectF(QPointF(f.doc.pageRect.left, f.doc.pageRect.top),
                                          QPointF(f.doc.pageRect.right, f.doc.pageRect.bottom)));
    f.doc.pageRect = {float(page.left()), float(page.top()), float(page.right()), float(page.bottom())};
    for (AlignLine& a : f.doc.alignLines) {
        a.x1 *= float(in.m11()); a.y1 *= float(in.m11());
        a.x2 *= float(in.m11()); a.y2 *= float(in.m11());
    }
    f.doc.zoomLevel = 1;
    const BezierPoints zoomedCurve = f.doc.paths[0].curve;
    Saved zoomed;
    ASSERT_TRUE(f.doc.StoreFile(zoomed.path()));

    EXPECT_EQ(f.doc.zoomLevel, 1);
    EXPECT_EQ(f.doc.paths[0].curve, zoomedCurve);
    const auto a = docfile::decodeDocument(readAll(flat.path()));
    const auto b = docfile::decodeDocument(readAll(zoomed.path()));
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(b->page.left, a->page.left, 0.6);
    EXPECT_NEAR(b->page.bottom, a->page.bottom, 0.6);
    for (size_t i = 0; i < a->paths.size(); ++i) {
        if (a->paths[i].deleted)
            continue;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(b->paths[i].points[k].X, a->paths[i].points[k].X, 0.6) << i;
            EXPECT_NEAR(b->paths[i].points[k].Y, a->paths[i].points[k].Y, 0.6) << i;
        }
        EXPECT_EQ(b->paths[i].width, a->paths[i].width);
    }
    EXPECT_NEAR(b->alignLines[0].y1, a->alignLines[0].y1, 0.6);
    EXPECT_NEAR(b->regions[0].gradientStart.X, a->regions[0].gradientStart.X, 0.6);
    EXPECT_NEAR(b->regions[0].gradientEnd.Y, a->regions[0].gradientEnd.Y, 0.6);
    EXPECT_NEAR(b->regions[4].imageBounds.X, a->regions[4].imageBounds.X, 1.0);
    EXPECT_NEAR(b->regions[4].imageBounds.Width, a->regions[4].imageBounds.Width, 1.0);
}

// A different version number or tag is read all the same, and a segment
// with more than four points uses the first four.
TEST(DocumentFile, OtherVersionTagAndLongPointListsLoad)
{
    using namespace docfile;
    DocumentFile d;
    d.version = 7;
    d.tag = QStringLiteral("Elsewhere!");
    PathFileRecord p;
    p.points = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    p.width = 1;
    d.paths.push_back(p);
    Saved s;
    writeAll(s.path(), encodeDocument(d));
    DocFixture f;
    ASSERT_TRUE(f.doc.LoadFiles(s.path(), false));
    ASSERT_EQ(f.doc.pathCount, 1);
    EXPECT_EQ(f.doc.paths[0].curve, (BezierPoints{PointF(1, 1), PointF(2, 2), PointF(3, 3), PointF(4, 4)}));
    EXPECT_EQ(f.doc.store().tag(), QStringLiteral("Elsewhere!"));
}

// The page size comes from the head alone; a file that is no document
// leaves the sizes as they were.
TEST(DocumentFile, ReadPageSizeReadsTheHeadOnly)
{
    DocFixture f;
    f.doc.SettingPlane(640, 480);
    Saved s;
    ASSERT_TRUE(f.doc.StoreFile(s.path()));
    const QByteArray bytes = readAll(s.path());
    writeAll(s.path(), bytes.left(57));   // the counts cut off: the head is enough
    qint32 w = 1, h = 2;
    EXPECT_TRUE(ClsStore::ReadPageSize(s.path(), w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    writeAll(s.path(), QByteArray("QLX  ") + bytes.mid(5));
    w = 1, h = 2;
    EXPECT_FALSE(ClsStore::ReadPageSize(s.path(), w, h));
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 2);
    EXPECT_FALSE(ClsStore::ReadPageSize(s.dir.filePath(QStringLiteral("missing.qcd")), w, h));
}

// A save that cannot be completed tells the user why and keeps the old file.
// Loading for display rebuilds the snap points from the loaded segments:
// those of what the document held before are gone.
TEST(DocumentFile, LoadingRebuildsTheSnapPoints)
{
    DocFixture a;
    fillEveryKind(a);
    Saved s;
    ASSERT_TRUE(a.doc.StoreFile(s.path()));

    DocFixture b;
    b.doc.SettingPlane(64, 48);
    b.line({390, 290}, {391, 291});
    b.doc.RebuildSnapPoints();
    ASSERT_TRUE(b.doc.LoadFiles(s.path(), false));
    auto points = [&b] {
        std::vector<std::tuple<float, float, qint32>> out;
        for (qint32 i = 0; i < b.doc.snapCount; ++i)
            out.emplace_back(b.doc.snapPoints[size_t(i)].X, b.doc.snapPoints[size_t(i)].Y,
                             b.doc.snapPoints[size_t(i)].layerId);
        return out;
    };
    const auto loaded = points();
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(), [](const auto& p) { return std::get<0>(p) >= 390; }), 0);
    b.doc.RebuildSnapPoints();
    EXPECT_EQ(loaded, points());
}

// A save forces the new file to disk before it takes the target's name, and
// the folder, which holds the name, after: watched with strace on this very
// test run again as a child that only saves.
TEST(DocumentFile, SaveSyncsTheFileThenRenamesThenSyncsTheFolder)
{
    const QString childTarget = qEnvironmentVariable("QC_TRACED_SAVE");
    if (!childTarget.isEmpty()) {
        DocFixture f;
        squareRegion(f.doc, 10, 10, 20);
        EXPECT_TRUE(f.doc.StoreFile(childTarget));
        return;
    }
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    Saved s;
    writeAll(s.path(), "the old file");
    const QString log = s.dir.filePath(QStringLiteral("trace.log"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QC_TRACED_SAVE"), s.path());
    // The sanitizer build's leak check cannot run under a tracer; the child
    // only saves; every other test has its leaks checked.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS"))
                                                  + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-e"),
                         QStringLiteral("trace=fsync,fdatasync,rename,renameat,renameat2"), QStringLiteral("-e"),
                         QStringLiteral("signal=none"), QStringLiteral("-o"), log,
                         QCoreApplication::applicationFilePath(),
                         QStringLiteral("--gtest_filter=DocumentFile.SaveSyncsTheFileThenRenamesThenSyncsTheFolder")});
    ASSERT_TRUE(child.waitForFinished(120000));
    if (child.exitCode() != 0 && readAll(log).isEmpty())
        GTEST_SKIP() << "strace cannot trace here: " << child.readAllStandardError().toStdString();
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    // The calls on the target's folder, in order, repeats taken as one:
    // "file" (a file in it is synced), "rename" (something becomes the
    // target), "folder" (the folder is synced).
    const QByteArray folder = QFile::encodeName(s.dir.path());
    std::vector<std::string> steps;
    auto step = [&steps](const char* name) {
        if (steps.empty() || steps.back() != name)
            steps.emplace_back(name);
    };
    for (const QByteArray& line : readAll(log).split('\n')) {
        if (line.contains("sync(") && line.contains("<" + folder + "/"))
            step("file");
        else if (line.contains("rename") && line.contains("\"" + QFile::encodeName(s.path()) + "\""))
            step("rename");
        else if (line.contains("sync(") && line.contains("<" + folder + ">"))
            step("folder");
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"file", "rename", "folder"}));
    EXPECT_NE(readAll(s.path()), QByteArray("the old file"));
}

TEST(DocumentFile, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    DocFixture f;
    f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
    Saved s;
    const QString missingFolder = s.dir.filePath(QStringLiteral("no/such/folder/doc.qcd"));
    EXPECT_FALSE(f.doc.StoreFile(missingFolder));
    ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
    EXPECT_TRUE(f.env.dialogs().messageTexts()[0].startsWith(
        QStringLiteral("Cannot save %1: ").arg(missingFolder)));
    EXPECT_GT(f.env.dialogs().messageTexts()[0].size(), QStringLiteral("Cannot save %1: ").arg(missingFolder).size());

    // The target is a folder: nothing can replace it, and it stays as it was.
    const QString folder = s.dir.filePath(QStringLiteral("taken.qcd"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeAll(folder + QStringLiteral("/inside"), "old");
    EXPECT_FALSE(f.doc.StoreFile(folder));
    EXPECT_EQ(readAll(folder + QStringLiteral("/inside")), QByteArray("old"));
    EXPECT_EQ(f.env.dialogs().messages().size(), 2u);
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(s.dir.path()).entryList(QDir::Files), QStringList());
}
