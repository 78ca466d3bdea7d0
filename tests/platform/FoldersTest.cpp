/*
 * Tests the path helpers on both separator styles, the Folders object that makes its five working
 * folders under a given root, the image lookup that ignores letter case, and the conversions
 * between the packed colour forms. A root that cannot be written still yields the expected paths,
 * so path building does not depend on the folders having been created.
 */
#include "platform/Colors.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PathHelpers, AcceptBothSeparators)
{
    struct Case { const char* path; const char* name; const char* ext; };
    // With no dot, ExtensionOf gives back the whole text, so "dir/" has an empty name but the
    // extension "dir/". With several dots, only the part after the last one counts, as in "gz".
    const Case cases[] = {
        {"C:\\icons\\app.qcd", "app.qcd", "qcd"},
        {"/home/u/icons/app.qcd", "app.qcd", "qcd"},
        {"/home/u\\mixed/app.ico", "app.ico", "ico"},
        {"plain", "plain", "plain"},            // no separator, no dot: the whole text
        {"dir/", "", "dir/"},
        {"archive.tar.gz", "archive.tar.gz", "gz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(ExtensionOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.ext)) << c.path;
    }
    // A separator is added only when missing. "/a/b" gains a "/", while paths that already end in
    // "/" or "\" come back unchanged.
    EXPECT_EQ(WithBackslash(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(WithBackslash(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    EXPECT_EQ(WithBackslash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
}

TEST(FoldersTest, CreatesTheFiveWorkingFolders)
{
    QTemporaryDir dir;
    const Folders f(dir.path());
    // Building the Folders object creates the folders. Each path must exist, end in '/' and lie
    // under root().
    for (const QString& p : {f.images(), f.temps(), f.sizes(), f.clipboard(), f.shapes()}) {
        EXPECT_TRUE(QDir(p).exists()) << p.toStdString();
        EXPECT_TRUE(p.endsWith(QLatin1Char('/')));
        EXPECT_TRUE(p.startsWith(f.root()));
    }
}

TEST(FoldersTest, ReadOnlyRootStillGivesPaths)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/ro");
    QDir().mkpath(root);
    // Owner read and execute only, so no subfolder can be made under the root.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Folders f(root);
    EXPECT_EQ(f.images(), root + QStringLiteral("/Images/"));
    // Write permission is restored after the check so that QTemporaryDir can delete the tree. A
    // failed EXPECT does not return early, so this line still runs.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(FoldersTest, ImagesAreFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    const Folders f(dir.path());
    QFile file(f.images() + QStringLiteral("Colorbg.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file on disk is spelled "Colorbg.png" and the request "ColorBg.png"; the lookup must
    // return the spelling on disk. A name with no match comes back as asked, joined to the images
    // folder.
    EXPECT_EQ(f.imageFile(QStringLiteral("ColorBg.png")), f.images() + QStringLiteral("Colorbg.png"));
    EXPECT_EQ(f.imageFile(QStringLiteral("Missing.png")), f.images() + QStringLiteral("Missing.png"));
}

TEST(ColorsTest, FormsConvertIntoEachOther)
{
    constexpr Argb c = argbFromBytes(0x80, 0x11, 0x22, 0x33);
    static_assert(c == 0x80112233u);
    // Alpha 0x80 and red, green, blue 0x11, 0x22, 0x33 pack to 0x80112233. The RGB form keeps red
    // in the low byte, giving 0x332211, and the file form stores blue, green, red, alpha.
    static_assert(rgbFromArgb(c) == 0x332211u);            // red in the low byte
    static_assert(argbFromRgb(0x332211u, 0x80) == c);
    static_assert(fileBytesFromArgb(c) == std::array<quint8, 4>{0x33, 0x22, 0x11, 0x80});
    static_assert(argbFromFileBytes({0x33, 0x22, 0x11, 0x80}) == c);
    EXPECT_EQ(toQColor(c), QColor(0x11, 0x22, 0x33, 0x80));
    // Grey 224 is 0xE0E0E0, which is 14737632.
    EXPECT_EQ(sysFromQColor(QColor(224, 224, 224)), 14737632u);
}

} // namespace
