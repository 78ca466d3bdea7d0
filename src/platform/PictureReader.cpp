/*
 * Reads pictures from a file, from bytes or as an already decoded QImage: the first two go through
 * readFrom, and all three end in acceptPicture, so every picture meets one size rule and comes out
 * as Format_ARGB32. When the format declares a size, it is checked before decoding; the decoded
 * frame is checked again. Each failure returns a null picture with a sentence for the message, and
 * each read first raises the toolkit's allocation limit through allowLargePictures.
 */
#include "platform/PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

namespace {

// Room for the largest accepted picture at 64 bits a pixel (16-bit PNG and
// TIFF decode to that before the conversion to 32 bits).
constexpr int kAllocationLimitMB = int(kMaxPicturePixels * 8 / (1024 * 1024));

// The limit is formatted with the C locale, so the number reads the same whatever the user's
// locale is.
QString tooLarge(QSize size)
{
    const QLocale c = QLocale::c();
    return QStringLiteral("the picture is %1 x %2 pixels; the largest picture that can be taken in is 8192 x 8192 "
                          "pixels (%3 pixels in all)")
        .arg(size.width())
        .arg(size.height())
        .arg(c.toString(kMaxPicturePixels));
}

// Both sides must lie in 1..kMaxPictureSide and the area must be at most kMaxPicturePixels. The
// product is taken in qint64 because 32767 x 32767 overflows int. For example, 16384 x 4096 equals
// the limit and passes, while 16384 x 4097 fails.
bool acceptableSize(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
           && size.height() <= kMaxPictureSide && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

PictureRead readFrom(QImageReader& reader)
{
    // This is raised before every read, so the toolkit does not refuse a picture inside the
    // program's own limit first.
    allowLargePictures();
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {{}, QStringLiteral("it is not a picture in a format that can be read (BMP, GIF, JPEG, PNG or TIFF)")};
    // The declared size, before anything is allocated. Some formats declare
    // none; the decoded picture is checked instead.
    const QSize declared = reader.size();
    if (declared.isValid() && !acceptableSize(declared))
        return {{}, tooLarge(declared)};
    QImage frame;
    // A single read takes only the first image of an animation or multi-page file.
    if (!reader.read(&frame) || frame.isNull()) {
        const QString cause = reader.errorString();
        return {{}, QStringLiteral("the picture data is damaged or incomplete (%1)").arg(cause)};
    }
    return acceptPicture(frame);
}

} // namespace

// The limit is only ever raised, never lowered below a value set elsewhere. kAllocationLimitMB
// works out to 8192 x 8192 x 8 bytes / 1 MiB = 512.
void allowLargePictures()
{
    if (QImageReader::allocationLimit() < kAllocationLimitMB)
        QImageReader::setAllocationLimit(kAllocationLimitMB);
}

// The checks run in this order so the message names the first thing wrong: missing, not a regular
// file (such as a folder), unopenable, then empty.
PictureRead readPictureFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return {{}, QStringLiteral("the file does not exist")};
    if (!info.isFile())
        return {{}, QStringLiteral("it is not a file")};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("the file cannot be read (%1)").arg(file.errorString())};
    if (file.size() == 0)
        return {{}, QStringLiteral("the file is empty")};
    // The format comes from the content, not from the name: a text file
    // called ".png" is refused as what it is.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader);
}

PictureRead readPictureBytes(const QByteArray& bytes, const QByteArray& format)
{
    if (bytes.isEmpty())
        return {{}, QStringLiteral("the picture data is empty")};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // `format` is only a hint; with the next line set, the content decides, as it does for files.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(true);
    return readFrom(reader);
}

PictureRead acceptPicture(const QImage& picture)
{
    if (picture.isNull())
        return {{}, QStringLiteral("the picture is empty")};
    if (!acceptableSize(picture.size()))
        return {{}, tooLarge(picture.size())};
    // Even ARGB32 input passes through the conversion. A null result here can only mean the copy
    // could not be allocated.
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return {{}, QStringLiteral("there is not enough memory for a picture of %1 x %2 pixels")
                        .arg(picture.width())
                        .arg(picture.height())};
    return {std::move(argb), {}};
}
