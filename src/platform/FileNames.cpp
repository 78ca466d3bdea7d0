/*
 * Converts between path strings and the byte names the file system uses, and opens a file only
 * when it is a regular file. DecodeFileName reads bytes as UTF-8, falling back to Latin-1.
 * FileSystemName goes the other way: it tries QFile's encoding and turns to a Latin-1 spelling
 * only when that names nothing. IsRegularFile and OpenRegularFile both go through FileSystemName.
 * OpenRegularFile returns a descriptor the caller owns, or -1 with a reason.
 */
#include "platform/FileNames.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString DecodeFileName(const QByteArray& bytes)
{
    // With any invalid sequence, every byte is taken as its Latin-1 character instead, so decoding
    // never fails; a lone byte 0xE9 gives "é".
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

namespace {

bool hasEntry(const QByteArray& name)
{
    struct stat st;
    // lstat, so a dangling symbolic link still counts as an entry.
    return ::lstat(name.constData(), &st) == 0;
}

// Whether every character fits one Latin-1 byte and one at least is not ASCII.
bool latin1Beyond7Bit(const QString& path)
{
    bool beyond = false;
    for (const QChar c : path) {
        if (c.unicode() > 0xff)
            return false;
        beyond = beyond || c.unicode() > 0x7f;
    }
    return beyond;
}

} // namespace

QByteArray FileSystemName(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Take "café": the encoded name is tried first. If it names nothing, "caf" plus byte 0xE9 is
    // tried and kept only if that exists. An all-ASCII path has one spelling, so there is no
    // retry.
    if (hasEntry(name) || !latin1Beyond7Bit(path))
        return name;
    const QByteArray latin1 = path.toLatin1();
    return hasEntry(latin1) ? latin1 : name;
}

bool IsRegularFile(const QString& path)
{
    struct stat st;
    // stat follows links, so a link to a regular file counts as one.
    return !path.isEmpty() && ::stat(FileSystemName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int OpenRegularFile(const QString& path, QString* why)
{
    // `why` may be null; each failure stores its reason there when it can and returns -1.
    const auto fail = [why](const QString& cause) {
        if (why)
            *why = cause;
        return -1;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QByteArray name = FileSystemName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(st.st_mode))
        return fail(QStringLiteral("not a regular file"));
    // Non-blocking, so that a FIFO put in the file's place after the check
    // above still cannot stall; checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The descriptor is kept only if fstat confirms a regular file; otherwise it is closed before
    // returning.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("not a regular file"));
    }
    return fd;
}
