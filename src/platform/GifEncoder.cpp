// GIF writing through giflib: palette, optional dither and transparent index.
#include "platform/ImageEncoders.h"

#include <QHash>
#include <QPainter>

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using Palette = std::vector<GifColorType>;

// giflib passes every chunk to this callback. The QByteArray given to EGifOpen collects the
// chunks, and returning the full length reports the whole chunk as taken.
int onWrite(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Each channel has six levels in steps of 51 (0 to 255), 216 entries with red varying slowest. For
// example (51, 0, 102) lands at index 1*36 + 0*6 + 2 = 38.
Palette webSafePalette()
{
    Palette p;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.push_back({GifByteType(r * 51), GifByteType(g * 51), GifByteType(b * 51)});
    return p;
}

// The picture's own colours when there are at most `count`, else empty.
Palette exactPalette(const QImage& rgb, int count)
{
    // Only the keys matter: the map is used as a set of colours already added.
    QHash<QRgb, int> seen;
    Palette p;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (seen.contains(row[x]))
                continue;
            // A new colour beyond `count` means the picture does not fit. A picture with exactly
            // `count` colours is still returned whole.
            if (int(p.size()) == count)
                return {};
            seen.insert(row[x], 0);
            p.push_back({GifByteType(qRed(row[x])), GifByteType(qGreen(row[x])),
                         GifByteType(qBlue(row[x]))});
        }
    }
    return p;
}

// The picture's own colours when they fit, else a median cut to `count`.
Palette adaptivePalette(const QImage& rgb, int count)
{
    Palette exact = exactPalette(rgb, count);
    if (!exact.empty())
        return exact;
    // GifQuantizeBuffer takes separate red, green and blue planes, one byte per pixel in row
    // order.
    const size_t n = size_t(rgb.width()) * size_t(rgb.height());
    std::vector<GifByteType> r(n), g(n), b(n), out(n);
    size_t i = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x, ++i) {
            r[i] = GifByteType(qRed(row[x]));
            g[i] = GifByteType(qGreen(row[x]));
            b[i] = GifByteType(qBlue(row[x]));
        }
    }
    std::vector<GifColorType> map(256);
    // size goes in as the wanted number of colours and comes back as the number the quantizer
    // produced, which the resize below keeps.
    int size = count;
    if (GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), &size, r.data(),
                          g.data(), b.data(), out.data(), map.data()) != GIF_OK)
        return webSafePalette();
    map.resize(size_t(size));
    return map;
}

// Nearest palette entry by squared distance, remembered per 15-bit colour.
class Nearest {
public:
    // -1 marks a 15-bit key with no remembered entry yet.
    explicit Nearest(const Palette& p) : m_palette(p) { m_cache.fill(-1); }
    int operator()(int r, int g, int b)
    {
        // The key is the top five bits of each channel. For example (200, 100, 50) gives 25<<10 |
        // 12<<5 | 6 = 25990.
        const int key = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
        // Many colours share one key, so a remembered entry is reused only when it equals the
        // asked colour exactly. Otherwise the search runs again and overwrites the slot.
        if (m_cache[size_t(key)] >= 0 && exact(m_cache[size_t(key)], r, g, b))
            return m_cache[size_t(key)];
        int best = 0;
        long bestD = -1;
        for (size_t i = 0; i < m_palette.size(); ++i) {
            const long dr = r - m_palette[i].Red, dg = g - m_palette[i].Green,
                       db = b - m_palette[i].Blue;
            const long d = dr * dr + dg * dg + db * db;
            // The comparison is strict, so on ties the lowest index wins.
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = int(i);
            }
        }
        m_cache[size_t(key)] = best;
        return best;
    }

private:
    bool exact(int i, int r, int g, int b) const
    {
        const GifColorType& c = m_palette[size_t(i)];
        return c.Red == r && c.Green == g && c.Blue == b;
    }
    // Only a reference is kept, so the palette must outlive this object.
    const Palette& m_palette;
    std::array<int, 32768> m_cache;
};

// Maps every pixel to its palette index; alpha-0 pixels to `clearIndex` when
// that is not negative. The error of a mapped pixel goes to its neighbours
// when dithering (never into or out of transparent pixels).
std::vector<GifByteType> indexPixels(const QImage& argb, const QImage& rgb, const Palette& p,
                                     bool dither, int clearIndex)
{
    const int w = rgb.width(), h = rgb.height();
    std::vector<GifByteType> out(size_t(w) * size_t(h));
    // There are two rows of error, each w+2 wide. Pixel x uses slot x+1, so the left and right
    // neighbours (slots x and x+2) need no edge checks.
    std::vector<std::array<int, 3>> err(size_t(w + 2) * 2, {0, 0, 0});
    Nearest nearest(p);
    for (int y = 0; y < h; ++y) {
        auto* cur = &err[size_t(y % 2) * size_t(w + 2)];
        auto* next = &err[size_t((y + 1) % 2) * size_t(w + 2)];
        // The row that will collect the next line's error is cleared before the current row writes
        // into it.
        std::fill(next, next + w + 2, std::array<int, 3>{0, 0, 0});
        const QRgb* a = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            GifByteType& o = out[size_t(y) * size_t(w) + size_t(x)];
            // A transparent pixel neither reads nor spreads error. Error pushed into its slot is
            // simply never used.
            if (clearIndex >= 0 && qAlpha(a[x]) == 0) {
                o = GifByteType(clearIndex);
                continue;
            }
            // The error is stored multiplied by 16, since the weights 7, 3, 5 and 1 sum to 16. For
            // example, an error of 8 adds 56 to the right neighbour, read back as 56/16 = 3.
            const int want[3] = {qBound(0, qRed(row[x]) + cur[x + 1][0] / 16, 255),
                                 qBound(0, qGreen(row[x]) + cur[x + 1][1] / 16, 255),
                                 qBound(0, qBlue(row[x]) + cur[x + 1][2] / 16, 255)};
            o = GifByteType(nearest(want[0], want[1], want[2]));
            if (!dither)
                continue;
            // The error is measured against the colour actually chosen, from the clamped wanted
            // value.
            const int got[3] = {p[o].Red, p[o].Green, p[o].Blue};
            for (int c = 0; c < 3; ++c) {
                const int e = want[c] - got[c];
                cur[x + 2][c] += e * 7;
                next[x][c] += e * 3;
                next[x + 1][c] += e * 5;
                next[x + 2][c] += e;
            }
        }
    }
    return out;
}

bool writeGif(GifFileType* gif, int w, int h, const Palette& palette, int clearIndex,
              std::vector<GifByteType>& pixels)
{
    // The global map always has 256 entries. Unused ones, including the transparent index, are
    // zeroed before the palette is copied to the front.
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (!map)
        return false;
    std::memset(map->Colors, 0, sizeof(GifColorType) * 256);
    std::memcpy(map->Colors, palette.data(), sizeof(GifColorType) * palette.size());
    // The arguments are colour resolution 8 and background colour index 0.
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    if (ok && clearIndex >= 0) {
        // The control block carries disposal unspecified, no user input and delay 0, with the
        // transparent index taken from clearIndex.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, clearIndex};
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK;
    }
    // One image covers the whole screen at 0,0. It is not interlaced and has no local colour map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, &pixels[size_t(y) * size_t(w)], w) == GIF_OK;
    // The map is freed here whether or not writing succeeded.
    GifFreeMapObject(map);
    return ok;
}

} // namespace

QByteArray EncodeGif(const QImage& picture, bool transparent, bool webSafe, bool dither,
                     quint32 background, QString* why)
{
    // The picture is flattened over the opaque background into rgb for colour choice. argb is kept
    // so alpha-0 pixels can still be found.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage rgb(argb.size(), QImage::Format_RGB32);
    rgb.fill(QColor::fromRgb(background | 0xff000000u));
    {
        QPainter p(&rgb);
        p.drawImage(0, 0, argb);
    }
    // One index stays free for the transparent pixels.
    const int colours = transparent ? 255 : 256;
    const Palette palette = webSafe ? webSafePalette() : adaptivePalette(rgb, colours);
    // The transparent index sits just past the palette. For example, a web-safe palette of 216
    // colours makes 216 the clear index, so no colour entry is ever reused.
    const int clearIndex = transparent ? int(palette.size()) : -1;
    std::vector<GifByteType> pixels = indexPixels(argb, rgb, palette, dither, clearIndex);

    QByteArray bytes;
    int error = 0;
    // The encoded bytes accumulate in `bytes` through onWrite.
    GifFileType* gif = EGifOpen(&bytes, onWrite, &error);
    if (!gif) {
        *why = QString::fromUtf8(GifErrorString(error));
        return {};
    }
    // Version 89 is asked for, which the transparency extension belongs to.
    EGifSetGifVersion(gif, true);
    const bool ok = writeGif(gif, argb.width(), argb.height(), palette, clearIndex, pixels);
    // The error is read before EGifCloseFile, which releases `gif`.
    const int lastError = gif->Error;
    EGifCloseFile(gif, &error);
    if (!ok) {
        *why = QString::fromUtf8(GifErrorString(lastError ? lastError : error));
        return {};
    }
    return bytes;
}
