#pragma once
// Picture encoders: every one turns pictures into the bytes of a file in
// memory, so that a target file is only ever replaced by a complete one
// (WriteWholeFile).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// PNG, JPEG, BMP or single-page TIFF through Qt's writers. `format` is "png",
// "jpeg", "bmp" or "tiff"; `quality` (0 to 100) is used by JPEG only. The
// picture is written as it is: ARGB32 gives RGBA (PNG, TIFF), RGB32 gives
// 24-bit colour. JPEG and BMP never hold alpha.
QByteArray EncodePicture(const QImage& picture, const char* format, int quality, QString* why);

// GIF through giflib. Pixels with alpha 0 become the transparent index when
// `transparent` is set; every other pixel is made opaque over `background`
// (ARGB). `webSafe` uses the 216-colour cube, otherwise an adaptive palette
// made from the picture; `dither` spreads the error (Floyd-Steinberg).
QByteArray EncodeGif(const QImage& picture, bool transparent, bool webSafe, bool dither,
                     quint32 background, QString* why);

// A multi-page TIFF through libtiff, one page per picture, uncompressed:
// RGBA (unassociated alpha) when `alpha`, otherwise 24-bit RGB.
QByteArray EncodeTiffPages(const std::vector<QImage>& pages, bool alpha, QString* why);

// Writes `bytes` to `path` through a temporary file in the same folder that
// replaces the target only once complete: on failure the old file is kept
// and no partial file is left. `why` gets a cause a user can act on.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why);
