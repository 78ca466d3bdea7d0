/*
 * Checks the Settings store against a real INI file in a temporary folder. The tests cover five
 * behaviours: a fresh store reads 0 and empty, value names are case-insensitive but key paths are
 * not, values keep their type across a reopen, strings stop at an embedded NUL, and a damaged or
 * unreachable file reads as defaults and still takes writes. Each test builds its own fixture, so
 * each gets a new empty folder and no test sees a file left by another.
 */
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The QTemporaryDir is removed along with the fixture, so every test starts without a settings
// file.
struct SettingsTest : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/q.ini"); }
};

// Every value name of the settings table reads as 0 and as empty from a fresh
// store: callers rely on that to apply their defaults.
TEST_F(SettingsTest, FreshStoreReadsZeroAndEmptyForEveryName)
{
    const char* names[] = {
        "FirstRUN", "MainLeft", "MainTop", "MainWidth", "MainHeight", "DispNode", "DispSmooth",
        "AlignVisible", "BackgroundColor", " 0MRU", " 9MRU", "FrmToolLeft", "FrmToolTop",
        "FrmToolVisible", "FrmLayerLeft", "FrmLayerTop", "FrmLayerWidth", "FrmLayerHeight",
        "FrmColorLeft", "FrmColorTop", "FrmColorScrollTop", "ColorR1", "ColorA3", "ExportSizes",
        "ExportQuality", "ExportSmooth", "ExportTransp", "ComboGIF", "GifDither", "FrmPageLeft",
        "FrmPageTop", "PageWidth", "PageHeight", "PageWidthUnit", "PageHeightUnit", "PageDPI",
        "PagePresetSize", "FrmTextImportWidth", "FrmTextImportHeight", "LineWidth", "FontSize",
        "RoundSize", "LightBrushSize", "EraseExposureValue",
    };
    // Nothing has been written to this folder yet, so every read below must come from the
    // defaults.
    Settings s(path());
    for (const char* n : names) {
        // Streaming the name into the message shows which table entry failed.
        EXPECT_EQ(s.readLong(QString::fromLatin1(n)), 0) << n;
        EXPECT_TRUE(s.readString(QString::fromLatin1(n)).isEmpty()) << n;
    }
}

// Two spellings that differ only in case address one value, and the last write wins: writing 12
// and then 14 reads back 14 under any spelling.
TEST_F(SettingsTest, NamesAreComparedWithoutCaseAndKeepOneValue)
{
    {
        Settings s(path());
        s.writeLong(QStringLiteral("FontSize"), 12);
        s.writeLong(QStringLiteral("Fontsize"), 14);
        EXPECT_EQ(s.readLong(QStringLiteral("FONTSIZE")), 14);
    }
    // Leaving the block destroys the first store, and the test relies on its values being on disk
    // for this reopen.
    Settings reopened(path());
    EXPECT_EQ(reopened.readLong(QStringLiteral("fontsize")), 14);
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The file must hold exactly one entry, under the spelling of the first write ("FontSize"),
    // and none under the second ("Fontsize").
    EXPECT_EQ(text.count("ontSize="), 1) << text.constData();
    EXPECT_EQ(text.count("ontsize="), 0) << text.constData();
}

TEST_F(SettingsTest, ValuesSurviveReopeningWithTheirTypes)
{
    {
        Settings s(path());
        s.writeLong(QStringLiteral("MainLeft"), -1500);
        // 0xFFFFFFFF cast to qint32 is -1, and it must read back as -1, so the value is kept as a
        // signed 32-bit number.
        s.writeLong(QStringLiteral("BackgroundColor"), qint32(0xFFFFFFFFu));
        // Non-ASCII letters and a space must survive the round trip through the file.
        s.writeString(QStringLiteral(" 0MRU"), QStringLiteral("/home/u/ünïcode file.qcd"));
    }
    Settings s(path());
    EXPECT_EQ(s.readLong(QStringLiteral("MainLeft")), -1500);
    EXPECT_EQ(s.readLong(QStringLiteral("BackgroundColor")), -1);
    EXPECT_EQ(s.readString(QStringLiteral(" 0MRU")), QStringLiteral("/home/u/ünïcode file.qcd"));
    // A value of the other type reads as the default.
    EXPECT_EQ(s.readLong(QStringLiteral(" 0MRU")), 0);
    // The reverse case: a number read as a string gives empty.
    EXPECT_TRUE(s.readString(QStringLiteral("MainLeft")).isEmpty());
}

TEST_F(SettingsTest, StringIsCutAtTheFirstNul)
{
    Settings s(path());
    // The embedded QChar(0) ends the stored text, so only "abc" comes back.
    s.writeString(QStringLiteral("Name"), QStringLiteral("abc") + QChar(0) + QStringLiteral("def"));
    EXPECT_EQ(s.readString(QStringLiteral("Name")), QStringLiteral("abc"));
}

TEST_F(SettingsTest, KeysAreSeparate)
{
    Settings s(path());
    // This write goes under another key path, so the read of LineWidth under the default key still
    // gives 0.
    s.SetRegLong(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Other"), QStringLiteral("LineWidth"), 7);
    EXPECT_EQ(s.readLong(QStringLiteral("LineWidth")), 0);
    EXPECT_EQ(s.GetRegLong(HKEY_CURRENT_USER, QStringLiteral("software\\other"), QStringLiteral("linewidth")), 0)
        << "key paths keep their case; only value names are folded";
    EXPECT_EQ(s.GetRegLong(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Other"), QStringLiteral("linewidth")), 7);
}

// A damaged settings file must never stop the program: whatever cannot be
// read is a missing value.
TEST_F(SettingsTest, GarbageFilesReadAsDefaults)
{
    // Each entry is written in turn over the same file. The explicit length 10 keeps the NUL bytes
    // that a plain C string would end at.
    const QByteArray garbage[] = {
        QByteArray("\x00\xff\xfe[[[=\n\x01\x02", 10),
        QByteArray("[SOFTWARE]\nQuillcraft\\FontSize=dword:zzzzzzzz\n"),
        QByteArray("[SOFTWARE]\nQuillcraft\\FontSize=dword:0000000\n"),   // truncated
        QByteArray("[SOFTWARE]\nQuillcraft\\FontSize=12\n"),              // untyped
        QByteArray("[SOFTWARE]\nQuillcraft\\FontSize=dword:00000012, 3\n"), // a list
        QByteArray(100000, '['),
    };
    for (const QByteArray& bytes : garbage) {
        QFile f(path());
        // Truncate so that a shorter entry does not keep the tail of the longer one written before
        // it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // The file is closed first so all its bytes are on disk before Settings opens it.
        f.close();
        Settings s(path());
        EXPECT_EQ(s.readLong(QStringLiteral("FontSize")), 0) << bytes.left(60).toStdString();
        EXPECT_TRUE(s.readString(QStringLiteral("FontSize")).isEmpty());
        s.writeLong(QStringLiteral("FirstRUN"), 1);   // writing over garbage works too
        // Syncing and reading back shows the store is still usable after loading garbage.
        s.sync();
        EXPECT_EQ(s.readLong(QStringLiteral("FirstRUN")), 1);
    }
}

TEST_F(SettingsTest, UnreadableFileReadsAsDefaults)
{
    // The folder does not exist, yet building the store, reading and writing must all still work.
    Settings s(dir.path() + QStringLiteral("/no/such/folder/q.ini"));
    EXPECT_EQ(s.readLong(QStringLiteral("FirstRUN")), 0);
    s.writeLong(QStringLiteral("FirstRUN"), 1);
    // There is no expectation here: the test passes as long as the constructor, the write and sync
    // all return.
    s.sync();   // fails quietly
}

} // namespace
