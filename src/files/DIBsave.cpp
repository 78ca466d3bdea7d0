/*
 * Implements the export format table, best-fit placement and icon sizing declared in DIBsave.h,
 * plus the life of the off-screen picture and its saving. The picture in new_Img is drawn through
 * a painter that MemGraphics makes on first use. ClearScreen, Destroy (and so CreateBlankMemory)
 * and Save each end that painter first, so it is never active while the picture is refilled,
 * replaced or encoded. Save flattens the picture onto an opaque background unless alpha is kept or
 * the format is GIF, then hands it to an encoder and writes the bytes with WriteWholeFile.
 */
#include "files/DIBsave.h"

#include "platform/IconFile.h"
#include "platform/ImageEncoders.h"

#include <QFileInfo>

#include <cmath>

std::optional<int> ExportTypeOfName(const QString& fileName)
{
    // Only the text after the last dot counts, lowercased, so "Scan.TAR.JPG" gives kJpeg; no
    // extension or an unlisted one gives nothing.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    using namespace export_type;
    if (ext == QLatin1String("ico"))
        return kIco;
    if (ext == QLatin1String("png"))
        return kPng;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return kJpeg;
    if (ext == QLatin1String("bmp") || ext == QLatin1String("dib") || ext == QLatin1String("rle"))
        return kBmp;
    if (ext == QLatin1String("gif"))
        return kGif;
    if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        return kTiff;
    return std::nullopt;
}

QString ExportTypeName(int type)
{
    switch (type) {
    case export_type::kBmp: return QStringLiteral("bmp");
    case export_type::kJpeg: return QStringLiteral("jpeg");
    case export_type::kGif: return QStringLiteral("gif");
    case export_type::kTiff: return QStringLiteral("tiff");
    case export_type::kPng: return QStringLiteral("png");
    case export_type::kIco: return QStringLiteral("ico");
    // Codes 3 and 4 have no name either and print as "?".
    default: return QStringLiteral("?");
    }
}

void GetBestFitInfo(float SrcW, float SrcH, float DstW, float DstH, float& bfx, float& bfy,
                    float& bfW, float& bfH)
{
    // Example: a 400 x 200 picture in a 100 x 100 box gives a = 0.25, b = 0.5; a < b, so the width
    // limits it: 100 x 50, then bfx = 0 and bfy = 25.
    if (SrcW > DstW || SrcH > DstH) {
        const float a = DstW / SrcW;
        const float b = DstH / SrcH;
        if (a >= b) {
            bfH = DstH;
            bfW = SrcW * b;
        } else {
            bfW = DstW;
            bfH = SrcH * a;
        }
    } else {
        bfW = SrcW;
        bfH = SrcH;
    }
    // std::nearbyint rounds halves to even in the default rounding mode.
    bfx = std::trunc(std::nearbyint(DstW - bfW) / 2.0f);
    bfy = std::trunc(std::nearbyint(DstH - bfH) / 2.0f);
}

std::vector<int> IconSizeSet(int largerSide)
{
    std::vector<int> sizes;
    // Example: largerSide 50 gives {48, 32, 24, 16}; below 16 the set is empty.
    for (int s : {256, 128, 64, 48, 32, 24, 16}) {
        if (s <= largerSide)
            sizes.push_back(s);
    }
    return sizes;
}

std::vector<QImage> IconPictures(const QImage& picture, const std::vector<int>& sizes)
{
    std::vector<QImage> out;
    for (int s : sizes) {
        QImage icon(s, s, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        float x = 0, y = 0, w = 0, h = 0;
        GetBestFitInfo(float(picture.width()), float(picture.height()), float(s), float(s), x, y, w, h);
        // Area-averaged scaling first: a single bilinear step from a large
        // picture would alias.
        const QImage scaled = picture.scaled(std::max(1, int(std::lround(w))),
                                             std::max(1, int(std::lround(h))),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter g(&icon);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRectF(x, y, w, h), scaled);
        g.end();
        // Converted from premultiplied to straight alpha for the icon encoder.
        out.push_back(icon.convertToFormat(QImage::Format_ARGB32));
    }
    return out;
}

bool DIBsave::CreateBlankMemory(int height, int width)
{
    // Called first, so a refused size leaves an empty picture with sizes 0 rather than the old
    // one.
    Destroy();
    // 32-bit pixels; Qt refuses pictures over 2^31 bytes anyway.
    constexpr qint64 kMaxPixels = (qint64(1) << 31) / 4;
    // The limit is 2^29 pixels: 20000 x 20000 passes, 30000 x 30000 is refused; the product is
    // taken in 64 bits so it cannot overflow.
    if (width < 1 || height < 1 || qint64(width) * qint64(height) > kMaxPixels)
        return false;
    new_Img = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    // Allocation can still fail below the limit, giving a null picture.
    if (new_Img.isNull())
        return false;
    new_Img.fill(Qt::transparent);
    NewWidth = width;
    NewHeight = height;
    return true;
}

void DIBsave::ClearScreen(quint32 argb)
{
    endDrawing();
    new_Img.fill(QColor::fromRgba(argb));
}

QPainter& DIBsave::MemGraphics()
{
    // The same painter, with its pen and transform, serves every call until endDrawing or Destroy.
    if (!m_graphics)
        m_graphics = std::make_unique<QPainter>(&new_Img);
    return *m_graphics;
}

void DIBsave::endDrawing()
{
    if (m_graphics) {
        m_graphics->end();
        m_graphics.reset();
    }
}

void DIBsave::Destroy()
{
    endDrawing();
    new_Img = QImage();
    NewWidth = NewHeight = 0;
}

bool DIBsave::Save(const QString& sFilename, int FileTypes, bool TransBG, int JPEG_Quality,
                   int GIF_Color, bool GIF_Dither, quint32 background, QString* why)
{
    endDrawing();
    // Straight alpha, so the flattening below and the encoders see unpremultiplied colours.
    QImage picture = new_Img.convertToFormat(QImage::Format_ARGB32);
    using namespace export_type;
    if (!TransBG && FileTypes != kGif) {
        QImage filled(picture.size(), QImage::Format_ARGB32);
        // The background's alpha is forced to full: 0x00ffffff becomes opaque white.
        filled.fill(QColor::fromRgba(background | 0xff000000u));
        QPainter g(&filled);
        g.drawImage(0, 0, picture);
        g.end();
        // RGB32 drops the alpha channel entirely.
        picture = filled.convertToFormat(QImage::Format_RGB32);
    }
    QByteArray bytes;
    switch (FileTypes) {
    case kBmp: bytes = EncodePicture(picture, "bmp", 100, why); break;
    case kJpeg: bytes = EncodePicture(picture, "jpeg", JPEG_Quality, why); break;
    case kPng: bytes = EncodePicture(picture, "png", 100, why); break;
    case kTiff: bytes = EncodePicture(picture, "tiff", 100, why); break;
    case kGif:
        bytes = EncodeGif(picture, TransBG, GIF_Color == 1, GIF_Dither, background, why);
        break;
    // kIco and any unknown code end here without writing.
    default: *why = QStringLiteral("unknown picture format"); return false;
    }
    // An empty encoding counts as failure and nothing is written.
    return !bytes.isEmpty() && WriteWholeFile(sFilename, bytes, why);
}

bool DIBsave::SaveMultiImages(const QString& sFilename, const std::vector<QImage>& pages,
                              bool alpha, QString* why)
{
    // Static: works from `pages` only and leaves new_Img alone.
    const QByteArray bytes = EncodeTiffPages(pages, alpha, why);
    return !bytes.isEmpty() && WriteWholeFile(sFilename, bytes, why);
}
