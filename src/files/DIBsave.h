#pragma once
// The off-screen picture export, printing and the image tools draw into,
// with saving through the encoders; the best-fit rule for placing a picture
// in a box; the icon size sets and the export format codes.

#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Export format codes.
namespace export_type {
inline constexpr int kBmp = 0;
inline constexpr int kJpeg = 1;
inline constexpr int kGif = 2;
inline constexpr int kTiff = 5;
inline constexpr int kPng = 6;
inline constexpr int kIco = 7;
} // namespace export_type

// The format code of a file name's extension, in any case: ".ico" 7, ".png" 6,
// ".jpg"/".jpeg" 1, ".bmp"/".dib"/".rle" 0, ".gif" 2, ".tif"/".tiff" 5.
std::optional<int> ExportTypeOfName(const QString& fileName);
// The short name of a format code as reports print it ("ico", "png", ...).
QString ExportTypeName(int type);

// Places a SrcW x SrcH picture in a DstW x DstH box: scaled down to fit
// (keeping its proportions) when larger, never enlarged; (bfx, bfy) centres
// it, each offset the remaining room rounded (halves to even) and halved
// with the fraction dropped.
void GetBestFitInfo(float SrcW, float SrcH, float DstW, float DstH, float& bfx, float& bfy,
                    float& bfW, float& bfH);

// The icon sizes for a picture whose larger side is `largerSide` pixels,
// largest first: every one of 256, 128, 64, 48, 32, 24, 16 not above it.
std::vector<int> IconSizeSet(int largerSide);

// The icon pictures of `picture`: for each size S an S x S transparent
// picture holding it best-fitted (scaled down smoothly, never enlarged).
std::vector<QImage> IconPictures(const QImage& picture, const std::vector<int>& sizes);

class DIBsave {
public:
    DIBsave() = default;
    ~DIBsave() { Destroy(); }
    DIBsave(const DIBsave&) = delete;
    DIBsave& operator=(const DIBsave&) = delete;

    // A new transparent picture of that size (32-bit ARGB). Refuses a size
    // under 1 or one whose pixels would not fit in memory (false).
    bool CreateBlankMemory(int height, int width);
    // Fills the whole picture with an ARGB colour.
    void ClearScreen(quint32 argb);
    // The drawing context on the picture, made on first use.
    QPainter& MemGraphics();
    // Ends drawing; the picture keeps what was drawn.
    void endDrawing();

    // Writes the picture to `sFilename` in format `FileTypes` (not 7: icons
    // are written by IconFileBytes). `TransBG` keeps alpha where the format
    // can hold it (PNG, TIFF as RGBA; GIF's transparent index), otherwise the
    // picture goes out opaque over `background`. TIFF colour depth and
    // compression are fixed (24-bit, or RGBA when transparent; uncompressed).
    // The target is replaced only by a complete file. False with `why`.
    bool Save(const QString& sFilename, int FileTypes, bool TransBG, int JPEG_Quality,
              int GIF_Color, bool GIF_Dither, quint32 background, QString* why);
    // Writes `pages` as one multi-page TIFF (RGBA when `alpha`).
    static bool SaveMultiImages(const QString& sFilename, const std::vector<QImage>& pages,
                                bool alpha, QString* why);
    void Destroy();

    QImage new_Img;
    int NewWidth = 0;
    int NewHeight = 0;

private:
    std::unique_ptr<QPainter> m_graphics;
};
