// Rendering the drawing into a picture for export, printing and the export
// dialog's preview: only the regions, on the layers of the list, with their
// fills and borders, at zoom level 0.
#include "document/frmDocument.h"
#include "model/DocRoutines.h"

#include <QPainter>

#include <cmath>

namespace {

// The scale a matrix applies to lengths (its zoom factor).
double lengthScale(const QTransform& m)
{
    return std::sqrt(std::abs(m.determinant()));
}

} // namespace

std::optional<QRectF> frmDocument::exportExtent(const QTransform& fit, std::optional<qint32> onlyLayer)
{
    QPainterPath boxes;
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (const LayerPass& layer : drawLayerOrder()) {
        if (onlyLayer && layer.layerId != onlyLayer)
            continue;
        for (int i = 0; i < n; ++i) {
            RegionRecord& r = regions[size_t(i)];
            if (r.deleted || r.hidden || (layer.layerId && r.layerId != *layer.layerId))
                continue;
            prepareRegion(r);
            // The border width is kept at zoom level 0: it widens the box
            // after the box is taken there.
            QRectF box = fit.mapRect(ItemBounds(r.outline).toQRectF());
            if (r.kind != kTextRegion && r.kind != kImageRegion) {
                const double half = double(r.borderWidth / 2);
                box.adjust(-half, -half, double(r.borderWidth) - half, double(r.borderWidth) - half);
            }
            boxes.addRect(box);
        }
    }
    if (boxes.isEmpty())
        return std::nullopt;
    const RectF e = ItemBounds(boxes);
    if (e.Width < 1.0f || e.Height < 1.0f)
        return std::nullopt;
    return e.toQRectF();
}

void frmDocument::drawExportItems(QPainter& g, std::optional<qint32> onlyLayer, double viewScale)
{
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (const LayerPass& layer : drawLayerOrder()) {
        if (onlyLayer && layer.layerId != onlyLayer)
            continue;
        for (int i = 0; i < n; ++i) {
            RegionRecord& r = regions[size_t(i)];
            if (r.deleted || r.hidden || (layer.layerId && r.layerId != *layer.layerId))
                continue;
            prepareRegion(r);
            g.setPen(Qt::NoPen);
            g.setBrush(r.brush);
            g.drawPath(r.outline);
            const int first = r.edgeCount > 0 && !r.edges.empty() ? r.edges[0] : -1;
            if (r.hideBorder || r.kind == kImageRegion || !validPath(first))
                continue;
            // The border is as wide as its segment says at zoom level 0,
            // whatever the zoom of the view the geometry is kept in.
            QPen pen = paths[size_t(first)].pen;
            pen.setWidthF(double(paths[size_t(first)].width) / viewScale);
            g.setPen(pen);
            g.setBrush(Qt::NoBrush);
            g.drawPath(r.outline);
        }
    }
}

QImage frmDocument::RenderExport(const ExportOptions& o, QString* why, std::optional<qint32> onlyLayer,
                                 int box)
{
    QTransform fit;
    if (zoomLevel != 0)
        SetFitTrans(fit);
    QRectF src;
    if (o.mode == 1) {
        const QPointF corner = fit.map(QPointF(pageRect.left, pageRect.top));
        src = QRectF(corner, QSizeF(pageWidth, pageHeight));
    } else if (const std::optional<QRectF> e = exportExtent(fit, onlyLayer)) {
        src = *e;
    } else if (onlyLayer) {
        src = QRectF(0, 0, 1, 1);   // an empty page of an empty layer
    } else {
        *why = QStringLiteral("the drawing is empty");
        return {};
    }
    QSize size(int(std::lround(src.width())), int(std::lround(src.height())));
    double k = 1.0;
    QPointF at;
    if (box > 0) {
        k = std::min(box / src.width(), box / src.height());
        size = QSize(box, box);
        at = QPointF(std::trunc(std::nearbyint(box - src.width() * k) / 2.0),
                     std::trunc(std::nearbyint(box - src.height() * k) / 2.0));
    }
    DIBsave dib;
    if (!dib.CreateBlankMemory(size.height(), size.width())) {
        *why = QStringLiteral("a picture of %1 x %2 pixels cannot be made")
                   .arg(size.width()).arg(size.height());
        return {};
    }
    const bool gifClear = o.type == export_type::kGif && o.transparent;
    if (!(o.transparent && o.type >= export_type::kGif))
        dib.ClearScreen(ArgbFromRgb(BackgroundColor(), 255));
    QPainter& g = dib.MemGraphics();
    // A transparent GIF has one clear colour: no half-covered edge pixels.
    g.setRenderHint(QPainter::Antialiasing, o.smooth == 4 && !gifClear);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    g.setRenderHint(QPainter::SmoothPixmapTransform, o.interMode != 5);
    g.setWorldTransform(fit * QTransform::fromTranslate(-src.x(), -src.y())
                        * QTransform::fromScale(k, k) * QTransform::fromTranslate(at.x(), at.y()));
    drawExportItems(g, onlyLayer, lengthScale(fit));
    dib.endDrawing();
    return dib.new_Img;
}
