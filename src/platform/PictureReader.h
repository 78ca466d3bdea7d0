#pragma once
// Reading pictures that come from outside the program (an imported file, a
// picture another program put on the clipboard). Every source is untrusted:
// the size its header declares is checked before any pixel is allocated.
//
// The picture comes in as the user sees it in other programs: turned
// upright by its orientation tag (a phone's photo), the first frame of an
// animation or of a multi-page file, as 32-bit ARGB with its alpha kept.

#include <QByteArray>
#include <QImage>
#include <QString>

// The largest picture taken in: 8192 x 8192 pixels (256 MB at 32 bits a
// pixel). A side may be longer as long as the area stays within it, up to
// the longest side the painter handles.
inline constexpr qint64 kMaxPicturePixels = qint64(8192) * 8192;
inline constexpr int kMaxPictureSide = 32767;

struct PictureRead {
    QImage picture;   // Format_ARGB32; null when the read failed
    QString why;      // the cause, for a message, when it failed

    explicit operator bool() const { return !picture.isNull(); }
};

// Raises the toolkit's own allocation limit for decoded pictures (128 MB by
// default, about 5790 x 5790) above kMaxPicturePixels, 16-bit-a-channel
// pictures included. Every reader of picture files calls it; it is cheap.
void allowLargePictures();

PictureRead readPictureFile(const QString& fileName);
PictureRead readPictureBytes(const QByteArray& bytes, const QByteArray& format = {});
// A picture already decoded by the toolkit, held to the same rules.
PictureRead acceptPicture(const QImage& picture);
