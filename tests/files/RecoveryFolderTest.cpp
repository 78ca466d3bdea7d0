// The recovery folder on its own: copies of a live session are never taken,
// copies of a session whose owner is gone are listed once, and a damaged
// copy is listed as unreadable instead of being opened.
#include "files/RecoveryFolder.h"

#include "files/DocumentFileFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray smallDocument()
{
    docfile::DocumentFile f;
    f.page = {0, 0, 32, 32, 32, 32};
    f.layers.push_back({QStringLiteral("Layer 1"), false, false, 0});
    return docfile::encodeDocument(f);
}

RecoveryInfo infoFor(const QString& file, const QString& caption)
{
    return {file, caption, QDateTime::currentDateTimeUtc(), 4242};
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(RecoveryFolder, SidecarReadsBackAndRefusesWhatIsNotOne)
{
    const RecoveryInfo info = infoFor(QStringLiteral("/home/u/ic\u00f4ne.qcd"), QStringLiteral("ic\u00f4ne.qcd"));
    const std::optional<RecoveryInfo> back = RecoveryFolder::readSidecar(RecoveryFolder::sidecarBytes(info));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->file, info.file);
    EXPECT_EQ(back->caption, info.caption);
    EXPECT_EQ(back->time, info.time);
    EXPECT_EQ(back->pid, 4242);
    for (const char* bad : {"", "{", "[]", "{\"caption\": 3}", "{\"file\": \"a\"}", "\x89PNG"})
        EXPECT_FALSE(RecoveryFolder::readSidecar(QByteArray(bad)).has_value()) << bad;
}

// A live session's copies stay its own; once its folder object (and so its
// lock) is gone, another takes them once, and gives back those it leaves.
TEST(RecoveryFolder, OnlySessionsWithoutOwnerAreTaken)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Recovery/");
    auto first = std::make_unique<RecoveryFolder>(folder);
    QString error;
    ASSERT_TRUE(first->write(3, smallDocument(), infoFor({}, QStringLiteral("Document-1.qcd")), &error))
        << error.toStdString();
    ASSERT_TRUE(first->write(5, smallDocument(), infoFor(QStringLiteral("/x/a.qcd"), QStringLiteral("a.qcd"))));
    EXPECT_TRUE(first->has(3));

    RecoveryFolder second(folder);
    EXPECT_NE(second.session(), first->session());
    EXPECT_TRUE(second.takeOrphans().empty());
    second.releaseOrphans();
    EXPECT_TRUE(first->has(3));

    // The owner ends without closing its documents (as a kill would).
    first.reset();
    std::vector<RecoveryEntry> taken = second.takeOrphans();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_TRUE(taken[0].readable && taken[1].readable);
    EXPECT_EQ(taken[0].info.caption, QStringLiteral("Document-1.qcd"));
    EXPECT_EQ(taken[1].info.file, QStringLiteral("/x/a.qcd"));
    // While one program holds them, a third finds nothing to take.
    RecoveryFolder third(folder);
    EXPECT_TRUE(third.takeOrphans().empty());

    RecoveryFolder::discard(taken[0]);
    second.releaseOrphans();
    const std::vector<RecoveryEntry> rest = third.takeOrphans();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].info.file, QStringLiteral("/x/a.qcd"));
    RecoveryFolder::discard(rest[0]);
    third.releaseOrphans();
    // With its last copy gone the session leaves nothing behind.
    EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(QLatin1Char(' ')).toStdString();
}

TEST(RecoveryFolder, DamagedCopiesAreListedAsUnreadable)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Recovery/");
    QString session;
    {
        RecoveryFolder gone(folder);
        session = gone.session();
        for (int id = 0; id < 4; ++id)
            ASSERT_TRUE(gone.write(id, smallDocument(), infoFor({}, QStringLiteral("Document-%1.qcd").arg(id))));
        // A first write cut short between the sidecar and the copy.
        QFile lone(folder + session + QStringLiteral(".9.json"));
        ASSERT_TRUE(lone.open(QIODevice::WriteOnly));
        lone.write(RecoveryFolder::sidecarBytes(infoFor({}, QStringLiteral("lone"))));
    }
    const QString base = folder + session + QLatin1Char('.');
    QFile::resize(base + QStringLiteral("0.qcd"), 40);                        // cut short
    QFile garbage(base + QStringLiteral("1.qcd"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("QLW  and nothing that makes a document");
    garbage.close();
    QFile::remove(base + QStringLiteral("2.json"));                           // no description
    RecoveryFolder later(folder);
    const std::vector<RecoveryEntry> taken = later.takeOrphans();
    ASSERT_EQ(taken.size(), 4u);   // the lone sidecar is no copy
    int readable = 0;
    for (const RecoveryEntry& e : taken) {
        readable += e.readable;
        EXPECT_EQ(e.problem.isEmpty(), e.readable);
    }
    EXPECT_EQ(readable, 1);
    for (const RecoveryEntry& e : taken)
        RecoveryFolder::discard(e);
    later.releaseOrphans();
    EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(QLatin1Char(' ')).toStdString();
}

// A folder that cannot be written: the write says why and nothing is left.
TEST(RecoveryFolder, AnUnusableFolderFailsWithAReason)
{
    QTemporaryDir dir;
    const QString blocked = dir.path() + QStringLiteral("/Recovery");
    QFile file(blocked);   // a file where the folder should be
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    RecoveryFolder folder(blocked + QLatin1Char('/'));
    QString error;
    EXPECT_FALSE(folder.write(1, smallDocument(), infoFor({}, QStringLiteral("d")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(folder.has(1));
    EXPECT_TRUE(folder.takeOrphans().empty());
}
