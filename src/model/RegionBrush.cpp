// The region brush builder: turns a region's fill fields into its brush.
#include "model/DocRoutines.h"

#include "platform/Gradients.h"
#include "platform/PictureReader.h"

#include <QImage>
#include <QImageReader>

#include <cmath>

namespace {

bool finite(const PointF& p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// The ramp runs from gradientStart to gradientEnd across the outline's bounding box, fillColor to
// fillColor2. If either point is not finite, the brush is plain fillColor.
QBrush linearFill(const RegionRecord& r)
{
    if (!finite(r.gradientStart) || !finite(r.gradientEnd))
        return QBrush(toQColor(r.fillColor));
    return linearRampBrush(ItemBounds(r.outline).toQRectF(), r.gradientStart.toQPointF(),
                           r.gradientEnd.toQPointF(), toQColor(r.fillColor), toQColor(r.fillColor2));
}

// Only gradientEnd is checked, because outlineGradientBrush takes the outline itself and that one
// point.
QBrush radialFill(const RegionRecord& r)
{
    if (!finite(r.gradientEnd))
        return QBrush(toQColor(r.fillColor));
    return outlineGradientBrush(r.outline, r.gradientEnd.toQPointF(), toQColor(r.fillColor),
                                toQColor(r.fillColor2));
}

// The region's picture stretched onto `place`; no brush without a picture or
// without a place to put it.
void placePicture(RegionRecord& r, const QRectF& place)
{
    // LoadTextureBrush has already cleared the brush, so returning here leaves Qt::NoBrush.
    if (!LoadTextureBrush(r))
        return;
    const QImage img = r.brush.textureImage();
    // An invalid or non-finite place would give a meaningless scale, so the texture just loaded is
    // dropped again.
    if (!place.isValid() || !std::isfinite(place.width()) || !std::isfinite(place.height())) {
        r.brush = QBrush();
        return;
    }
    // Scale, then translate. A 100 x 50 picture on place (10, 20, 200, 200) scales by 2 x 4, so
    // its corner pixel (100, 50) lands at (210, 220).
    r.brush.setTransform(QTransform::fromScale(place.width() / img.width(), place.height() / img.height())
                         * QTransform::fromTranslate(place.x(), place.y()));
}

} // namespace

bool LoadTextureBrush(RegionRecord& region)
{
    // The brush is cleared first so that a failed load never leaves an earlier picture's texture
    // behind.
    region.brush = QBrush();
    if (region.imageFile.isEmpty())
        return false;
    allowLargePictures();   // an imported picture may be larger than the reader's default
    QImageReader reader(region.imageFile);
    const QImage img = reader.read();
    // The size test also protects the divisions by the image width and height in placePicture.
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return false;
    region.brush = QBrush(img);
    return true;
}

void BuildRegionBrush(RegionRecord& region)
{
    // The brush is rebuilt from scratch, so a kind not listed below ends with Qt::NoBrush.
    region.brush = QBrush();
    switch (region.kind) {
    case kTextRegion:
    case kSolidRegion:
        // Text and solid regions choose by fillType. A solid text region paints in fillColor2 and
        // a solid region in fillColor.
        if (region.fillType == kFillLinear)
            region.brush = linearFill(region);
        else if (region.fillType == kFillRadial)
            region.brush = radialFill(region);
        else
            region.brush = QBrush(toQColor(region.kind == kTextRegion ? region.fillColor2 : region.fillColor));
        break;
    // Linear and radial regions ignore fillType.
    case kLinearRegion:
        region.brush = linearFill(region);
        break;
    case kRadialRegion:
        region.brush = radialFill(region);
        break;
    case kPictureRegion:
        placePicture(region, ItemBounds(region.outline).toQRectF());
        break;
    case kImageRegion: {
        const RectF p = region.imageRect;
        // The picture goes to imageRect only when that rectangle has positive width and height;
        // otherwise it goes to the outline's bounds.
        const RectF b = p.Width > 0 && p.Height > 0 ? p : ItemBounds(region.outline);
        placePicture(region, b.toQRectF());
        break;
    }
    default:
        break;
    }
}
