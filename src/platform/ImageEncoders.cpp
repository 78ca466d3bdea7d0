/*
 * Encodes pictures in memory through Qt's image writers and writes finished byte arrays to disk.
 * WriteWholeFile first checks that the target is not a folder and that its folder exists, so the
 * user gets a specific message. It then writes through QSaveFile and commits.
 */
#include "platform/ImageEncoders.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

QByteArray EncodePicture(const QImage& picture, const char* format, int quality, QString* why)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    const QByteArray fmt(format);
    QImage img = picture;
    // Converting to RGB32 drops alpha, which JPEG and BMP cannot hold.
    if (fmt == "jpeg" || fmt == "bmp")
        img = picture.convertToFormat(QImage::Format_RGB32);
    if (fmt == "jpeg")
        writer.setQuality(quality);
    // For Qt's TIFF writer, compression 0 means none.
    if (fmt == "tiff")
        writer.setCompression(0);
    if (!writer.write(img)) {
        *why = writer.errorString();
        return {};
    }
    return bytes;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        *why = QStringLiteral("\"%1\" is a folder").arg(path);
        return false;
    }
    if (!target.absoluteDir().exists()) {
        *why = QStringLiteral("the folder \"%1\" does not exist").arg(target.absolutePath());
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    // A short write or a failed commit both count as failure. cancelWriting then discards the
    // temporary file and leaves the old target in place.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *why = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}
