/*
 * Reads a document file's bytes from disk before decoding, opening only regular files through
 * OpenRegularFile and handing the descriptor to a QFile that closes it when done.
 * readDocumentBytes checks the magic first and then reads the rest in pieces of at most 1 MiB,
 * stopping once the total passes the limit. readDocumentHead returns a prefix and does not check
 * the magic.
 */
#include "files/DocumentFileRead.h"

#include "files/DocumentFileFormat.h"
#include "platform/FileNames.h"

#include <QFile>

#include <cstring>

namespace docfile {

namespace {

constexpr qint64 kPiece = qint64(1) << 20;   // bytes per read

bool openRegular(QFile& file, const QString& path, QString* why)
{
    const int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> readDocumentBytes(const QString& path, QString* why, qint64 limit)
{
    QFile file;
    if (!openRegular(file, path, why))
        return std::nullopt;
    QByteArray bytes = file.read(kMagicSize);
    if (bytes.size() < kMagicSize || std::memcmp(bytes.constData(), kMagic, kMagicSize) != 0) {
        if (why)
            *why = QString::fromLatin1(kNotADocument);
        return std::nullopt;
    }
    for (;;) {
        // Each piece is capped at limit + 1 minus what is already held, so at most one byte past
        // the limit is read. A file of exactly limit bytes is kept; one of limit + 1 is refused.
        const QByteArray piece = file.read(std::min(kPiece, limit + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > limit) {
            if (why)
                *why = QStringLiteral("file too large (more than %1 bytes)").arg(limit);
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<QByteArray> readDocumentHead(const QString& path, qint64 count)
{
    QFile file;
    if (!openRegular(file, path, nullptr))
        return std::nullopt;
    return file.read(count);
}

} // namespace docfile
