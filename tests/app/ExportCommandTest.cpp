// `quillcraft export` run as its own process without a display: its exit
// codes in one table, what it prints, and the files it writes read back by
// independent readers.
#include "layers/FrmLayer.h"
#include "support/DocFixture.h"
#include "support/PictureReaders.h"
#include "support/RunProgram.h"
#include "support/SquareRegion.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saves a document with a 200 x 100 page holding filled, borderless
// rectangles (x, y, w, h) on layers 1, 2, 3 in turn.
QString saveDocument(const QString& path, std::initializer_list<QRectF> rects)
{
    // The fixture is local, so only the file saved below outlives this call; everything the tests
    // learn about the document comes from reading that file back.
    DocFixture f;
    f.doc.setBackgroundColor(sysRgb(255, 255, 255));
    f.doc.SettingPlane(200, 100);
    FrmLayer& layers = f.ws.layers();
    // The layer list is cleared and rebuilt with three layers, named L1 to L3, before any
    // rectangle is placed, because each rectangle below is given a layer number from 1 to 3.
    layers.reSet();
    layers.setLayerCount(3);
    for (int i = 0; i < 3; ++i)
        layers.LoadLayers(QStringLiteral("L%1").arg(i + 1), i == 0, false, false, false, i + 1, i);
    layers.Refreshs();
    int layer = 1;
    for (const QRectF& r : rects) {
        // Each rectangle is shifted by 100 on both axes before rectRegion is called, so {10, 10,
        // 60, 40} becomes a 60 x 40 region at (110, 110).
        const int slot = rectRegion(f.doc, float(r.x()) + 100, float(r.y()) + 100, float(r.width()),
                                    float(r.height()), layer);
        f.doc.regions[size_t(slot)].fillColor = 0xFF2080C0u;
        f.doc.regions[size_t(slot)].hideBorder = true;
        f.doc.regions[size_t(slot)].dirty = true;
        // Cycles 1, 2, 3, 1: from layer 3, 3 % 3 + 1 = 1, so a fourth rectangle would go back onto
        // layer 1.
        layer = layer % 3 + 1;
    }
    f.doc.RefreshAndDraw();
    f.doc.InitionalLayerSet();
    // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros can only be used in functions
    // returning void; a failed store is reported and the path is still returned.
    EXPECT_TRUE(f.doc.StoreFile(path));
    return path;
}

ProgramRun exportRun(const QStringList& args)
{
    // Puts "export" in front of the given arguments, so the cases and calls below list only the
    // command's own arguments.
    return runProgram(QStringList{QStringLiteral("export")} + args, 60000);
}

} // namespace

TEST(ExportCommand, ExitCodesForUsageDocumentAndOutputFaults)
{
    QTemporaryDir dir;
    const QString good = saveDocument(dir.filePath(QStringLiteral("good.qcd")), {{10, 10, 60, 40}});
    // A 12 x 8 drawing, too small for the default icon sizes; the cases below expect it to fail as
    // an icon unless --sizes is given.
    const QString small = saveDocument(dir.filePath(QStringLiteral("small.qcd")), {{10, 10, 12, 8}});
    const QString empty = saveDocument(dir.filePath(QStringLiteral("empty.qcd")), {});
    const QString junk = dir.filePath(QStringLiteral("junk.qcd"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a document at all");
    }
    const QString out = dir.filePath(QStringLiteral("out.png"));
    // Code 2 goes with argument faults and code 1 with faults of the document or the output, as
    // the case names group them; 0 is success.
    struct Case {
        const char* name;
        QStringList args;
        int code;
    } cases[] = {
        {"nothing", {}, 2},
        {"no output", {good}, 2},
        {"unknown extension", {good, dir.filePath(QStringLiteral("a.emf"))}, 2},
        {"unknown option", {good, out, QStringLiteral("--shiny")}, 2},
        {"size zero", {good, out, QStringLiteral("--sizes"), QStringLiteral("0,16")}, 2},
        {"size over 256", {good, out, QStringLiteral("--sizes"), QStringLiteral("300")}, 2},
        {"repeated size", {good, out, QStringLiteral("--sizes"), QStringLiteral("16,32,16")}, 2},
        {"size not a number", {good, out, QStringLiteral("--sizes"), QStringLiteral("big")}, 2},
        {"quality over 100", {good, out, QStringLiteral("--quality"), QStringLiteral("101")}, 2},
        {"quality missing", {good, out, QStringLiteral("--quality")}, 2},
        {"missing document", {dir.filePath(QStringLiteral("none.qcd")), out}, 1},
        {"not a document", {junk, out}, 1},
        {"empty drawing", {empty, out}, 1},
        {"icon under 16 px", {small, dir.filePath(QStringLiteral("s.ico"))}, 1},
        {"folder missing", {good, dir.filePath(QStringLiteral("no/x.png"))}, 1},
        {"small drawing, own sizes", {small, dir.filePath(QStringLiteral("s.ico")), QStringLiteral("--sizes"), QStringLiteral("16,8")}, 0},
        {"fine", {good, out}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun r = exportRun(c.args);
        // Stderr is streamed with a failed check so the command's own message shows why the exit
        // code differed.
        EXPECT_EQ(r.code, c.code) << r.err.toStdString();
        // Every failing run must name the command at the start of stderr, and a successful run
        // must print nothing there.
        if (c.code != 0) {
            EXPECT_TRUE(r.err.startsWith("quillcraft export: ")) << r.err.toStdString();
        } else {
            EXPECT_EQ(r.err, QByteArray());
        }
    }
    // The "folder missing" case must not create the missing folder on its way to failing.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no"))));
}

TEST(ExportCommand, WritesEveryOutputAndReportsEachOne)
{
    QTemporaryDir dir;
    // The first rectangle, 300 x 200, is larger than the 200 x 100 page, so the PNG is reported at
    // the drawing's size while the TIFF pages keep the page size.
    const QString doc = saveDocument(dir.filePath(QStringLiteral("d.qcd")), {{0, 0, 300, 200}, {40, 30, 20, 20}, {80, 60, 10, 10}});
    // An upper-case extension is still taken as an icon.
    const QString ico = dir.filePath(QStringLiteral("I.ICO"));
    const QString png = dir.filePath(QStringLiteral("p.png"));
    const QString tif = dir.filePath(QStringLiteral("p.tif"));
    const QString bad = dir.filePath(QStringLiteral("missing/x.gif"));
    // The bad output sits between good ones; the run goes on past it and writes the later PNG and
    // TIFF, yet still exits with 1.
    const ProgramRun r = exportRun({doc, ico, bad, png, tif, QStringLiteral("--pages")});
    EXPECT_EQ(r.code, 1);
    // Stdout lists only the outputs that were written, in argument order, so nothing appears for
    // the bad path.
    EXPECT_EQ(QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({ico + QStringLiteral(": ico 256,128,64,48,32,24,16"),
                           png + QStringLiteral(": png 300x200"),
                           tif + QStringLiteral(": tiff 3 pages 200x100")}));
    EXPECT_TRUE(r.err.startsWith(("quillcraft export: " + bad + ": ").toUtf8())) << r.err.toStdString();
    EXPECT_EQ(readWithPillow(tif).entries.size(), 3u);
    EXPECT_EQ(readWithIcotool(ico).entries.size(), 7u);
}

TEST(ExportCommand, OwnSizesAreDrawnAtEachSizeLargestFirst)
{
    QTemporaryDir dir;
    const QString doc = saveDocument(dir.filePath(QStringLiteral("d.qcd")), {{10, 10, 40, 20}});
    const QString ico = dir.filePath(QStringLiteral("own.ico"));
    // The sizes are given out of order; the report and the entries come out largest first.
    const ProgramRun r = exportRun({doc, ico, QStringLiteral("--sizes"), QStringLiteral("16,256,48,32")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (ico + QStringLiteral(": ico 256,48,32,16\n")).toUtf8());
    const ReaderAnswer a = readWithPillow(ico);
    ASSERT_EQ(a.entries.size(), 4u);
    // 40 x 20 enlarged into 256: 256 x 128 from row 64.
    const QImage& big = a.entries[0].pixels;
    // Row 63 lies just above the band that starts at row 64, so it must be transparent.
    EXPECT_EQ(qAlpha(big.pixel(128, 63)), 0);
    EXPECT_EQ(big.pixel(128, 65), 0xFF2080C0u);
    // Column 0 is filled because the drawing's width spans all 256 pixels.
    EXPECT_EQ(big.pixel(0, 100), 0xFF2080C0u);
    // 64 + 128 = 192 is the first row below the band, so it is transparent again.
    EXPECT_EQ(qAlpha(big.pixel(128, 192)), 0);
}

TEST(ExportCommand, FailedOutputKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The 12 x 8 drawing exported as an icon without --sizes fails with code 1, as in the
    // exit-code table.
    const QString doc = saveDocument(dir.filePath(QStringLiteral("small.qcd")), {{10, 10, 12, 8}});
    const QString ico = dir.filePath(QStringLiteral("old.ico"));
    {
        QFile f(ico);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old icon");
    }
    EXPECT_EQ(exportRun({doc, ico}).code, 1);
    QFile f(ico);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The failed export left the earlier contents untouched.
    EXPECT_EQ(f.readAll(), QByteArray("old icon"));
}
