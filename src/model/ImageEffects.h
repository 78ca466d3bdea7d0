#pragma once
// The pixel effects of the Image menu's filters, of the opacity command and
// of the image brushes. Every effect works on a picture's own pixels
// (Format_ARGB32, straight alpha) and has a fixed strength.

#include <QImage>
#include <QPointF>

// The filter ids of the Image menu.
enum ImageFilter : int {
    kFilterHue = 0,
    kFilterBrightness = 1,
    kFilterSaturation = 2,
    kFilterContrast = 3,
    kFilterGamma = 4,
    kFilterMosaic = 6,
    kFilterPencil = 7,
    kFilterGreys = 8,
    kFilterSharpen = 9,
    kFilterBlur = 10,
    kFilterInvert = 11,
    kFilterMonochrome = 12,
    kFilterNoise = 13,
};

// Whether `id` names one of the filters above.
bool isImageFilter(int id);
// The picture with filter `id` applied; the picture unchanged for an
// unknown id. The result is Format_ARGB32 of the same size.
QImage applyImageFilter(const QImage& picture, int id);

// Alpha of every pixel scaled by `percent` / 100 (0..100).
void scalePictureAlpha(QImage& picture, int percent);

// The image brushes.
enum class ImageBrush { Lighten, Darken, Soften, Sharpen, Erase };

// One dab of the brush centred on `centre` (picture pixels) with radius
// `radius` (picture pixels); `exposure` 0..255 scales the strength, which
// falls off towards the rim. `picture` must be Format_ARGB32.
void applyImageBrush(QImage& picture, QPointF centre, double radius, int exposure, ImageBrush brush);
