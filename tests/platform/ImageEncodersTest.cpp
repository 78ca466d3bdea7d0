// The picture encoders, read back by Pillow: GIF palettes and the clear
// index, TIFF pages with and without alpha; and the whole-file writer that
// never leaves a partial file or loses the old one.
#include "platform/ImageEncoders.h"
#include "support/PictureReaders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Opaque magenta, with alpha 0xFF.
constexpr QRgb kMagenta = 0xFFFF00FFu;

// A magenta item beside a half-covered blue pixel, on clear ground.
QImage itemsOnClearGround()
{
    // Every pixel starts fully clear (value 0). A magenta block covers x 2 to 8 and y 2 to 7, and
    // one opaque blue pixel sits apart at (12, 5).
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(0u);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 9; ++x)
            img.setPixel(x, y, kMagenta);
    img.setPixel(12, 5, qRgba(0, 0, 255, 255));
    return img;
}

// A failed write is recorded as a non-fatal failure, and the path is still returned, so the caller
// goes on to read whatever is there.
QString writeTo(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QString why;
    const QString path = dir.filePath(name);
    EXPECT_TRUE(WriteWholeFile(path, bytes, &why)) << why.toStdString();
    return path;
}

} // namespace

TEST(GifEncoder, OnlyUncoveredPixelsAreClearAndMagentaItemsStay)
{
    QTemporaryDir dir;
    // All four combinations of web-safe palette and dithering must give the same pixels.
    for (bool webSafe : {false, true}) {
        for (bool dither : {false, true}) {
            SCOPED_TRACE(testing::Message() << "webSafe " << webSafe << " dither " << dither);
            QString why;
            const QByteArray gif = EncodeGif(itemsOnClearGround(), true, webSafe, dither, 0xFFFFFFFFu, &why);
            ASSERT_FALSE(gif.isEmpty()) << why.toStdString();
            const ReaderAnswer a = readWithPillow(writeTo(dir, QStringLiteral("t.gif"), gif));
            EXPECT_EQ(a.err, QString());
            ASSERT_EQ(a.entries.size(), 1u);
            const QImage& px = a.entries[0].pixels;
            // Pillow hands back a clear pixel as 0. The corners (0, 0) and (19, 9) lie outside
            // both items, so they must come back clear.
            EXPECT_EQ(px.pixel(0, 0), 0u) << std::hex << px.pixel(0, 0);
            EXPECT_EQ(px.pixel(19, 9), 0u);
            EXPECT_EQ(px.pixel(4, 4), kMagenta);   // both palettes hold magenta exactly
            EXPECT_EQ(px.pixel(12, 5), 0xFF0000FFu);
        }
    }
}

TEST(GifEncoder, OpaqueGifTakesTheBackgroundAndAdaptivePaletteKeepsFewColoursExact)
{
    QTemporaryDir dir;
    QImage img = itemsOnClearGround();
    img.setPixel(15, 5, qRgba(17, 93, 201, 255));   // not a web-safe colour
    QString why;
    // With the second argument false, the GIF is opaque and the clear ground must read back as the
    // given colour 0xFF336699.
    const QByteArray gif = EncodeGif(img, false, false, false, 0xFF336699u, &why);
    const ReaderAnswer a = readWithPillow(writeTo(dir, QStringLiteral("o.gif"), gif));
    ASSERT_EQ(a.entries.size(), 1u);
    EXPECT_EQ(a.entries[0].pixels.pixel(0, 0), 0xFF336699u);
    // (17, 93, 201) is off the web-safe grid, so it only survives exactly if the palette is built
    // from the picture's own few colours.
    EXPECT_EQ(a.entries[0].pixels.pixel(15, 5), qRgba(17, 93, 201, 255));
}

TEST(GifEncoder, ManyColoursStayCloseWithAnAdaptivePalette)
{
    // The red and green channels step by 4 across 64 columns and rows, giving 4096 distinct
    // colours. That is more than a GIF palette's 256, so the check is only that each channel stays
    // within 40.
    QImage img(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    QTemporaryDir dir;
    QString why;
    const ReaderAnswer a = readWithPillow(
        writeTo(dir, QStringLiteral("m.gif"), EncodeGif(img, false, false, false, 0xFFFFFFFFu, &why)));
    ASSERT_EQ(a.entries.size(), 1u);
    EXPECT_LE(maxChannelDifference(a.entries[0].pixels, img), 40);
}

TEST(TiffPages, PagesKeepAlphaOrAreOpaqueRgb)
{
    QImage first(30, 20, QImage::Format_ARGB32);
    first.fill(0u);
    first.setPixel(3, 4, qRgba(10, 20, 30, 128));
    QImage second(30, 20, QImage::Format_ARGB32);
    second.fill(qRgba(200, 100, 50, 255));
    QTemporaryDir dir;
    for (bool alpha : {true, false}) {
        SCOPED_TRACE(alpha);
        QString why;
        // The first picture is used twice to show that each page is written from its own picture.
        const QByteArray tiff = EncodeTiffPages({first, second, first}, alpha, &why);
        ASSERT_FALSE(tiff.isEmpty()) << why.toStdString();
        const ReaderAnswer a = readWithPillow(writeTo(dir, QStringLiteral("p.tif"), tiff));
        EXPECT_EQ(a.err, QString());
        ASSERT_EQ(a.entries.size(), 3u);
        for (const ReaderEntry& e : a.entries) {
            EXPECT_EQ(e.mode, alpha ? QStringLiteral("RGBA") : QStringLiteral("RGB"));
            EXPECT_EQ(QSize(e.width, e.height), QSize(30, 20));
        }
        EXPECT_EQ(a.entries[1].pixels.pixel(0, 0), qRgba(200, 100, 50, 255));
        if (alpha) {
            // The half-transparent pixel keeps its straight colour only when alpha is written.
            EXPECT_EQ(a.entries[2].pixels.pixel(3, 4), qRgba(10, 20, 30, 128));
        }
    }
}

TEST(WriteWholeFile, FailuresKeepTheOldFileAndLeaveNoOther)
{
    QTemporaryDir dir;
    const QString old = writeTo(dir, QStringLiteral("old.png"), "old bytes");
    // A folder named like an image file serves as a target that is a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    struct Case {
        const char* name;
        QString target;
    } cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("missing/x.png"))},
        {"target is a folder", dir.filePath(QStringLiteral("folder.png"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_FALSE(WriteWholeFile(c.target, "new bytes", &why));
        EXPECT_FALSE(why.isEmpty());
    }
    // With write permission removed from the folder, replacing old.png must fail. Write permission
    // is then restored so the folder can be cleaned up.
    if (geteuid() != 0) {   // the superuser writes into read-only folders
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        QString why;
        EXPECT_FALSE(WriteWholeFile(old, "new bytes", &why));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old bytes"));
    // Only old.png and folder.png remain, so no failed write left a temporary or partial file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

TEST(WriteWholeFile, ReplacesAnOldFileAndTakesNonAsciiNames)
{
    QTemporaryDir dir;
    const QString path = writeTo(dir, QStringLiteral("Ikone-ÄÖ-图标.png"), "first");
    // Writing the same name again must replace the first file's contents. The non-ASCII name
    // checks that such names are handled.
    writeTo(dir, QStringLiteral("Ikone-ÄÖ-图标.png"), "second");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second"));
}
