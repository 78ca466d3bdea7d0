// Where a document file's bytes come from: only regular files are read, and
// at most a fixed amount of them; a name in another encoding than UTF-8
// still opens its file.
#include "DocFileSupport.h"

#include "app/FrmMain.h"
#include "files/DocumentFileRead.h"
#include "platform/FileNames.h"
#include "support/RunProgram.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace docfile;
using namespace docfile_test;

namespace {

const QString kSample = QStringLiteral(QC_FIXTURES "/docfile/mixed.qcd");

// The highest resident memory of this process so far, in KiB.
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// The highest resident memory of any finished child process, in KiB.
long childrenPeakKiB()
{
    rusage use{};
    getrusage(RUSAGE_CHILDREN, &use);
    return use.ru_maxrss;
}

// Names that are no regular file: a device that never ends, a FIFO no one
// writes to (opening it for reading would wait for a writer for ever), a folder.
struct SpecialFiles {
    QTemporaryDir dir;
    QString fifo = dir.filePath(QStringLiteral("pipe.qcd"));
    QStringList all;

    SpecialFiles()
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        all = {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), fifo, dir.path()};
    }
};

} // namespace

// `dump` refuses each at once with a message and exit 1, reading nothing:
// the program's peak memory stays that of dumping a small document.
TEST(DocumentFileSource, DumpRefusesWhatIsNotARegularFile)
{
    SpecialFiles special;
    const ProgramRun plain = runProgram({QStringLiteral("dump"), kSample});
    ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
    const long plainPeak = childrenPeakKiB();
    for (const QString& path : special.all) {
        SCOPED_TRACE(path.toStdString());
        const ProgramRun run = runProgram({QStringLiteral("dump"), path}, 10000);
        EXPECT_EQ(run.code, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("not a regular file")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_LT(childrenPeakKiB(), plainPeak + 32 * 1024);
}

// The open command shows "Invalid File" for each and makes no window, and
// this process reads nothing of them.
TEST(DocumentFileSource, OpenRefusesWhatIsNotARegularFile)
{
    SpecialFiles special;
    TestEnv env;
    FrmMain main(env.ws());
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    main.OpenFile(true, kSample);   // what a real open costs is out of the way
    ASSERT_EQ(main.DocmentCount(), 1);
    const long peak = peakKiB();
    for (const QString& path : special.all) {
        SCOPED_TRACE(path.toStdString());
        const int shown = int(env.dialogs().messageTexts().size());
        main.OpenFile(true, path);
        EXPECT_EQ(env.dialogs().messageTexts().mid(shown), QStringList{QStringLiteral("Invalid File")});
        EXPECT_EQ(main.DocmentCount(), 1);
    }
    EXPECT_LT(peakKiB(), peak + 32 * 1024);
    EXPECT_EQ(main.recentFiles(), QStringList{kSample});
}

// The reader stops at its limit whatever size the file claims, and looks at
// the magic before reading on.
TEST(DocumentFileSource, ReadsAtMostTheLimitAndChecksTheMagicFirst)
{
    QTemporaryDir dir;
    const QByteArray sample = readAll(kSample);
    const QString path = dir.filePath(QStringLiteral("a.qcd"));
    writeAll(path, sample);
    QString why;
    EXPECT_EQ(readDocumentBytes(path, &why, sample.size()), sample);
    EXPECT_EQ(readDocumentBytes(path, &why, sample.size() - 1), std::nullopt);
    EXPECT_TRUE(why.startsWith(QStringLiteral("file too large"))) << why.toStdString();

    // A sparse gigabyte of nothing is refused on its first five bytes.
    const QString sparse = dir.filePath(QStringLiteral("sparse.qcd"));
    QFile f(sparse);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(1) << 30));
    f.close();
    const long peak = peakKiB();
    EXPECT_EQ(readDocumentBytes(sparse, &why), std::nullopt);
    EXPECT_EQ(why, QString::fromLatin1(kNotADocument));
    EXPECT_LT(peakKiB(), peak + 32 * 1024);
    EXPECT_EQ(kMaxDocumentBytes, 268435456);
}

// A name another program wrote in Latin-1 ("été.qcd", not valid UTF-8) is
// read one character per byte and names its file again; the dump command
// finds it from its command line.
TEST(DocumentFileSource, Latin1NameFromTheCommandLine)
{
    QTemporaryDir dir;
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/\xe9t\xe9.qcd";
    {
        QFile f;
        ASSERT_TRUE(f.open(fopen(latin1.constData(), "wb"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write(readAll(kSample));
    }
    const QString name = DecodeFileName(latin1);
    EXPECT_EQ(name, QFile::decodeName(QFile::encodeName(dir.path())) + QStringLiteral("/\u00e9t\u00e9.qcd"));
    EXPECT_EQ(FileSystemName(name), latin1);
    EXPECT_TRUE(IsRegularFile(name));

    // The raw bytes reach the program through printf's octal escapes.
    QProcess p;
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" dump \"$(printf \"$1\")\""), QStringLiteral(QC_BINARY),
             dir.path() + QStringLiteral("/\\351t\\351.qcd")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("\"pageWidth\": 64"));
}
