// The icon file writer: the byte layout of header, directory and entries,
// and every independent reader listing each entry at its size and depth
// and returning exactly the straight-alpha pixels that went in.
#include "platform/IconFile.h"
#include "platform/ImageEncoders.h"
#include "support/PictureReaders.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Asymmetric in both directions (a flip or a rotation shows), with an opaque
// red block top-left, a half-transparent blue block bottom-right (straight
// colour kept exactly only when alpha is not premultiplied), a nearly clear
// green column and fully clear pixels elsewhere.
QImage fixture(int s)
{
    QImage img(s, s, QImage::Format_ARGB32);
    img.fill(0u);
    for (int y = 0; y < s; ++y) {
        for (int x = 0; x < s; ++x) {
            if (x < s / 2 && y < s / 3)
                img.setPixel(x, y, qRgba(230, 20, 10, 255));
            else if (x >= s / 2 && y >= s / 2)
                img.setPixel(x, y, qRgba(30, 60, 201, 128));
            else if (x == s - 1)
                img.setPixel(x, y, qRgba(10, 250, 40, 3));
        }
    }
    img.setPixel(0, s - 1, qRgba(255, 255, 0, 255));   // one opaque corner pixel
    return img;
}

quint32 u32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

const std::vector<int> kSizes = {256, 128, 48, 17, 16, 1};

std::vector<QImage> fixtures()
{
    std::vector<QImage> out;
    for (int s : kSizes)
        out.push_back(fixture(s));
    return out;
}

} // namespace

TEST(IconFile, DirectoryAndEntriesFollowTheLayoutByteForByte)
{
    QString why;
    const std::vector<QImage> pictures = fixtures();
    const QByteArray ico = IconFileBytes(pictures, &why);
    ASSERT_FALSE(ico.isEmpty()) << why.toStdString();
    EXPECT_EQ(u16(ico, 0), 0);
    EXPECT_EQ(u16(ico, 2), 1);
    ASSERT_EQ(u16(ico, 4), kSizes.size());
    quint32 expectOffset = quint32(6 + 16 * kSizes.size());
    for (size_t i = 0; i < kSizes.size(); ++i) {
        SCOPED_TRACE(kSizes[i]);
        const int e = 6 + 16 * int(i);
        const int s = kSizes[i];
        EXPECT_EQ(uchar(ico[e]), s == 256 ? 0 : s);
        EXPECT_EQ(uchar(ico[e + 1]), s == 256 ? 0 : s);
        EXPECT_EQ(ico[e + 2], 0);
        EXPECT_EQ(ico[e + 3], 0);
        EXPECT_EQ(u16(ico, e + 4), 1);
        EXPECT_EQ(u16(ico, e + 6), 32);
        const quint32 size = u32(ico, e + 8);
        EXPECT_EQ(u32(ico, e + 12), expectOffset);   // back to back, in directory order
        const QByteArray data = ico.mid(int(expectOffset), int(size));
        if (s == 256) {
            EXPECT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
            EXPECT_EQ(uchar(data[24]), 8);   // bit depth
            EXPECT_EQ(uchar(data[25]), 6);   // colour type RGBA
        } else {
            const int maskRow = (s + 31) / 32 * 4;
            EXPECT_EQ(size, quint32(40 + s * s * 4 + maskRow * s));
            EXPECT_EQ(data, IconBitmapEntry(pictures[i]));
            EXPECT_EQ(u32(data, 0), 40u);
            EXPECT_EQ(u32(data, 4), quint32(s));
            EXPECT_EQ(u32(data, 8), quint32(2 * s));
            EXPECT_EQ(u16(data, 12), 1);
            EXPECT_EQ(u16(data, 14), 32);
            for (int at = 16; at < 40; at += 4)
                EXPECT_EQ(u32(data, at), 0u);
            // Bottom row first: its first pixel is the opaque yellow corner,
            // stored blue, green, red, alpha; its mask bit is clear.
            EXPECT_EQ(u32(data, 40), 0xFFFFFF00u);
            const int maskStart = 40 + s * s * 4;
            EXPECT_EQ(uchar(data[maskStart]) & 0x80, 0);
            // The top row (last mask row) is clear where the red block is not.
            const int topRow = maskStart + (s - 1) * maskRow;
            for (int x = 0; x < s; ++x) {
                const bool clear = qAlpha(pictures[i].pixel(x, 0)) == 0;
                EXPECT_EQ((uchar(data[topRow + x / 8]) >> (7 - x % 8)) & 1, clear ? 1 : 0) << x;
            }
        }
        expectOffset += size;
    }
    EXPECT_EQ(quint32(ico.size()), expectOffset);
}

TEST(IconFile, BitmapEntrySizesAreExact)
{
    EXPECT_EQ(IconBitmapEntry(fixture(16)).size(), 1128);
    EXPECT_EQ(IconBitmapEntry(fixture(128)).size(), 67624);
}

TEST(IconFile, RefusesPicturesThatAreNotIconSquares)
{
    for (const QImage& bad : {QImage(), QImage(16, 17, QImage::Format_ARGB32), QImage(257, 257, QImage::Format_ARGB32)}) {
        QString why;
        EXPECT_TRUE(IconFileBytes({fixture(16), bad}, &why).isEmpty());
        EXPECT_FALSE(why.isEmpty());
    }
    QString why;
    EXPECT_TRUE(IconFileBytes({}, &why).isEmpty());
}

TEST(IconFile, EveryIndependentReaderListsEachEntryAndReturnsOurPixels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.ico"));
    QString why;
    const std::vector<QImage> pictures = fixtures();
    ASSERT_TRUE(WriteWholeFile(path, IconFileBytes(pictures, &why), &why)) << why.toStdString();

    for (const ReaderAnswer& a : {readWithIcotool(path), readWithIdentify(path), readWithPillow(path), readWithQt(path)}) {
        SCOPED_TRACE(a.reader.toStdString());
        EXPECT_EQ(a.code, 0);
        EXPECT_EQ(a.err, QString());
        ASSERT_EQ(a.entries.size(), kSizes.size());
        for (size_t i = 0; i < kSizes.size(); ++i) {
            SCOPED_TRACE(kSizes[i]);
            EXPECT_EQ(a.entries[i].width, kSizes[i]);
            EXPECT_EQ(a.entries[i].height, kSizes[i]);
            if (a.reader == QLatin1String("icotool") || a.reader == QLatin1String("pillow")) {
                EXPECT_EQ(a.entries[i].depth, 32);
            }
            if (a.reader == QLatin1String("qt")) {
                // Qt's reader goes through premultiplied pixels: compared
                // in that form, nothing else may differ.
                const auto pre = [](const QImage& img) {
                    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .convertToFormat(QImage::Format_ARGB32);
                };
                EXPECT_EQ(maxChannelDifference(pre(a.entries[i].pixels), pre(pictures[i])), 0);
            } else if (a.reader != QLatin1String("identify")) {
                EXPECT_EQ(maxChannelDifference(a.entries[i].pixels, pictures[i]), 0);
            }
        }
    }
}
