// The pixel effects of the filters, the opacity command and the image brushes.
#include "model/ImageEffects.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Rounds half away from zero, then clamps to a channel value: 255.6 gives 255 and -0.4 gives 0.
int clampByte(double v)
{
    return std::clamp(int(std::lround(v)), 0, 255);
}

// Always yields a separate non-premultiplied ARGB32 image, so qRed/qAlpha read straight channels
// and the effects never write into the caller's picture.
QImage argb(const QImage& picture)
{
    return picture.format() == QImage::Format_ARGB32 ? picture.copy()
                                                     : picture.convertToFormat(QImage::Format_ARGB32);
}

// Each pixel's colour through `f`, alpha kept.
template <typename F>
QImage perPixel(const QImage& picture, F f)
{
    QImage out = argb(picture);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = f(line[x]);
    }
    return out;
}

// Each channel through a table of 256 values, alpha kept.
QImage throughTable(const QImage& picture, const std::array<int, 256>& table)
{
    return perPixel(picture, [&](QRgb c) {
        return qRgba(table[size_t(qRed(c))], table[size_t(qGreen(c))], table[size_t(qBlue(c))], qAlpha(c));
    });
}

// Integer luma with weights summing to 1000, so white stays 255; pure red 255 gives 76245 / 1000 =
// 76.
int grey(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// A 3 x 3 convolution of the colour channels (alpha kept); edges repeat.
QImage convolve(const QImage& picture, const std::array<double, 9>& k)
{
    // Sums are read from the unmodified input and written to a copy, so each pixel sees unfiltered
    // neighbours; dst[x] still holds the input pixel when its alpha is taken.
    const QImage in = argb(picture);
    QImage out = in.copy();
    const int w = in.width(), h = in.height();
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(std::clamp(y + dy, 0, h - 1)));
                for (int dx = -1; dx <= 1; ++dx) {
                    const QRgb c = src[std::clamp(x + dx, 0, w - 1)];
                    // Row-major kernel index: dy = -1, dx = -1 is 0 and the centre pixel is 4.
                    const double f = k[size_t((dy + 1) * 3 + dx + 1)];
                    r += f * qRed(c);
                    g += f * qGreen(c);
                    b += f * qBlue(c);
                }
            }
            dst[x] = qRgba(clampByte(r), clampByte(g), clampByte(b), qAlpha(dst[x]));
        }
    }
    return out;
}

QImage blur(const QImage& picture)
{
    // Two passes of a 3 x 3 box: a visible softening of a 5 px neighbourhood.
    const std::array<double, 9> box{1 / 9.0, 1 / 9.0, 1 / 9.0, 1 / 9.0, 1 / 9.0, 1 / 9.0, 1 / 9.0, 1 / 9.0, 1 / 9.0};
    return convolve(convolve(picture, box), box);
}

// Blocks of cell x cell pixels start at the top-left; blocks cut off at the right or bottom are
// averaged over their own smaller size. Averaging reads and writes `out` in place, which works
// because each block is fully read before it is filled and blocks never overlap.
QImage mosaic(const QImage& picture, int cell)
{
    QImage out = argb(picture);
    for (int y0 = 0; y0 < out.height(); y0 += cell)
        for (int x0 = 0; x0 < out.width(); x0 += cell) {
            const int y1 = std::min(y0 + cell, out.height()), x1 = std::min(x0 + cell, out.width());
            qint64 sum[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    sum[0] += qRed(line[x]);
                    sum[1] += qGreen(line[x]);
                    sum[2] += qBlue(line[x]);
                    sum[3] += qAlpha(line[x]);
                }
            }
            // Never zero because each block holds at least one pixel; the divisions truncate, so a
            // block of channel values 0 and 255 averages to 127.
            const qint64 n = qint64(y1 - y0) * (x1 - x0);
            const QRgb c = qRgba(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n), int(sum[3] / n));
            for (int y = y0; y < y1; ++y) {
                auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
                std::fill(line + x0, line + x1, c);
            }
        }
    return out;
}

// Dark where the greys change: the edges of the picture drawn in pencil on white.
QImage pencil(const QImage& picture)
{
    const QImage in = argb(picture);
    QImage out = in.copy();
    const int w = in.width(), h = in.height();
    auto at = [&](int x, int y) {
        return grey(reinterpret_cast<const QRgb*>(in.constScanLine(std::clamp(y, 0, h - 1)))[std::clamp(x, 0, w - 1)]);
    };
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Central differences of grey: gx = 100 and gy = 0 give 150 after the 1.5 gain, so v =
            // 105. Flat areas give 255, which is white.
            const int gx = at(x + 1, y) - at(x - 1, y), gy = at(x, y + 1) - at(x, y - 1);
            const int v = 255 - std::min(255, int(std::lround(std::hypot(gx, gy) * 1.5)));
            dst[x] = qRgba(v, v, v, qAlpha(dst[x]));
        }
    }
    return out;
}

QImage noise(const QImage& picture)
{
    // A fixed sequence: the same picture always gets the same grain.
    std::uint32_t state = 0x2545F491u;
    // Xorshift steps advance once per pixel in row order, so the grain depends only on the pixel
    // position. A non-zero seed never reaches zero under xorshift.
    return perPixel(picture, [&](QRgb c) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // One offset in -24..24 is added to all three channels, which shifts brightness and leaves
        // the colour's balance nearly unchanged.
        const int d = int(state % 49u) - 24;
        return qRgba(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                     std::clamp(qBlue(c) + d, 0, 255), qAlpha(c));
    });
}

// Samples f at each channel value 0..255, rounds and clamps, so every filter built from a table
// costs one lookup per channel.
std::array<int, 256> table(double (*f)(double))
{
    std::array<int, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = clampByte(f(double(i)));
    return t;
}

} // namespace

bool isImageFilter(int id)
{
    // True for ids from kFilterHue through kFilterGamma and from kFilterMosaic through
    // kFilterNoise, both ends inclusive.
    return (id >= kFilterHue && id <= kFilterGamma) || (id >= kFilterMosaic && id <= kFilterNoise);
}

QImage applyImageFilter(const QImage& picture, int id)
{
    switch (id) {
    case kFilterHue:
        return perPixel(picture, [](QRgb c) {
            QColor q = QColor::fromRgba(c).toHsv();
            // Achromatic colours report hue -1 and are left as they are; others turn 60 degrees,
            // so 330 becomes 30.
            if (q.hsvHue() >= 0)
                q.setHsv((q.hsvHue() + 60) % 360, q.hsvSaturation(), q.value(), q.alpha());
            return q.rgba();
        });
    case kFilterBrightness:
        return throughTable(picture, table([](double v) { return v + 40.0; }));
    case kFilterSaturation:
        return perPixel(picture, [](QRgb c) {
            const double g = grey(c);
            // Each channel moves 1.6 times its distance from grey: r 200, g and b 100 give grey
            // 129, then r 243 and g, b 83.
            return qRgba(clampByte(g + (qRed(c) - g) * 1.6), clampByte(g + (qGreen(c) - g) * 1.6),
                         clampByte(g + (qBlue(c) - g) * 1.6), qAlpha(c));
        });
    case kFilterContrast:
        // Stretches about 128, which stays fixed: 200 becomes 236 and 50 becomes 11.
        return throughTable(picture, table([](double v) { return 128.0 + (v - 128.0) * 1.5; }));
    case kFilterGamma:
        // An exponent below 1 lifts the midtones and keeps 0 and 255 fixed: 64 becomes 111.
        return throughTable(picture, table([](double v) { return 255.0 * std::pow(v / 255.0, 0.6); }));
    case kFilterMosaic:
        return mosaic(picture, 8);
    case kFilterPencil:
        return pencil(picture);
    case kFilterGreys:
        return perPixel(picture, [](QRgb c) {
            const int g = grey(c);
            return qRgba(g, g, g, qAlpha(c));
        });
    case kFilterSharpen:
        // The kernel sums to 1, so flat areas are unchanged and only local differences grow.
        return convolve(picture, {0, -1, 0, -1, 5, -1, 0, -1, 0});
    case kFilterBlur:
        return blur(picture);
    case kFilterInvert:
        return perPixel(picture, [](QRgb c) { return qRgba(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c), qAlpha(c)); });
    case kFilterMonochrome:
        return perPixel(picture, [](QRgb c) {
            const int v = grey(c) < 128 ? 0 : 255;
            return qRgba(v, v, v, qAlpha(c));
        });
    case kFilterNoise:
        return noise(picture);
    default:
        // Unknown ids return an unaltered ARGB32 copy.
        return argb(picture);
    }
}

void scalePictureAlpha(QImage& picture, int percent)
{
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Percent is clamped to 0..100 and the +50 rounds: alpha 255 at 50 % gives 12800 / 100 = 128.
    // Colour channels are untouched.
    const int p = std::clamp(percent, 0, 100);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), (qAlpha(line[x]) * p + 50) / 100);
    }
}

void applyImageBrush(QImage& picture, QPointF centre, double radius, int exposure, ImageBrush brush)
{
    // One dab of a round brush. A null picture, a non-positive or non-finite radius and a
    // non-finite centre all leave the picture as it was.
    if (picture.isNull() || !(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre.x())
        || !std::isfinite(centre.y()))
        return;
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Exposure is clamped to 0..255 and scaled to a strength of 0..1.
    const double strength = std::clamp(exposure, 0, 255) / 255.0;
    const int x0 = std::max(0, int(std::floor(centre.x() - radius)));
    const int x1 = std::min(picture.width() - 1, int(std::ceil(centre.x() + radius)));
    const int y0 = std::max(0, int(std::floor(centre.y() - radius)));
    const int y1 = std::min(picture.height() - 1, int(std::ceil(centre.y() + radius)));
    // The circle's bounding box, clipped to the picture, is empty when the dab lies wholly off it.
    if (x0 > x1 || y0 > y1)
        return;
    // Soften and sharpen read the pixels as they were before this dab.
    QImage before;
    // The snapshot is grown by one pixel on each side, within the picture, so the 3 x 3
    // neighbourhood of every pixel in the box reads real neighbours.
    if (brush == ImageBrush::Soften || brush == ImageBrush::Sharpen)
        before = picture.copy(QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-1, -1, 1, 1)
                                  .intersected(picture.rect()));
    const QPoint origin = QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-1, -1, 1, 1)
                              .intersected(picture.rect()).topLeft();
    // Maps picture coordinates into the snapshot, clamping first to the picture and then to the
    // snapshot, so edge pixels repeat. Only Soften and Sharpen call it, so the other brushes never
    // read the empty `before`.
    auto old = [&](int x, int y) {
        x = std::clamp(x, 0, picture.width() - 1) - origin.x();
        y = std::clamp(y, 0, picture.height() - 1) - origin.y();
        x = std::clamp(x, 0, before.width() - 1);
        y = std::clamp(y, 0, before.height() - 1);
        return reinterpret_cast<const QRgb*>(before.constScanLine(y))[x];
    };
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            // A pixel counts when its centre, offset by 0.5, lies within the radius.
            const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (d > radius)
                continue;
            // With exposure 255 and d at half the radius, t is 0.75.
            const double t = strength * (1.0 - 0.5 * d / radius);   // full in the middle, half at the rim
            const QRgb c = line[x];
            int r = qRed(c), g = qGreen(c), b = qBlue(c), a = qAlpha(c);
            switch (brush) {
            case ImageBrush::Lighten:
                // Moves at most halfway toward white: 100 at t = 1 becomes 178.
                r = clampByte(r + (255 - r) * t * 0.5);
                g = clampByte(g + (255 - g) * t * 0.5);
                b = clampByte(b + (255 - b) * t * 0.5);
                break;
            case ImageBrush::Darken:
                // Moves at most halfway toward black: 200 at t = 1 becomes 100.
                r = clampByte(r * (1.0 - t * 0.5));
                g = clampByte(g * (1.0 - t * 0.5));
                b = clampByte(b * (1.0 - t * 0.5));
                break;
            case ImageBrush::Erase:
                // Only alpha falls; at full strength the centre becomes fully transparent.
                a = clampByte(a * (1.0 - t));
                break;
            case ImageBrush::Soften:
            case ImageBrush::Sharpen: {
                double sr = 0, sg = 0, sb = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb n = old(x + dx, y + dy);
                        sr += qRed(n);
                        sg += qGreen(n);
                        sb += qBlue(n);
                    }
                const QRgb o = old(x, y);
                // Soften blends toward the 3 x 3 mean of the pre-dab pixels, and Sharpen pushes
                // the same distance away from it. Both start from the old value, so overlapping
                // pixels within one dab do not feed each other.
                const double k = brush == ImageBrush::Soften ? t : -t;   // towards or away from the mean
                r = clampByte(qRed(o) + (sr / 9.0 - qRed(o)) * k);
                g = clampByte(qGreen(o) + (sg / 9.0 - qGreen(o)) * k);
                b = clampByte(qBlue(o) + (sb / 9.0 - qBlue(o)) * k);
                break;
            }
            }
            // Alpha changes only under Erase; the other brushes write it back as read.
            line[x] = qRgba(r, g, b, a);
        }
    }
}
