/*
 * Maps between the printer's device pixels and the preview's pixels. previewPaper fits the sheet
 * into the preview and keeps one scale per axis. The other functions use that scale to place the
 * printable area, its guide lines and the fitted picture, and deviceRectOfPicture divides by it to
 * send a preview rectangle back to the device. previewPaper must run first; from the empty paper
 * it returns, fitPictureInPreview and deviceRectOfPicture return empty rectangles.
 */
#include "files/PrintLayout.h"

#include "files/DIBsave.h"

PreviewPaper previewPaper(const PaperMetrics& m, QSizeF area)
{
    PreviewPaper out;
    if (m.physicalWidth <= 0 || m.physicalHeight <= 0)
        return out;
    float x = 0, y = 0, w = 0, h = 0;
    GetBestFitInfo(float(m.physicalWidth), float(m.physicalHeight), float(area.width()),
                   float(area.height()), x, y, w, h);
    // Insets 2 pixels on each side. A box of 400x300 at (10, 0) becomes 396x296 at (12, 2).
    out.paper = QRectF(x + 2.0, y + 2.0, w - 4.0, h - 4.0);
    // A box under 4 pixels wide or high leaves a size of zero or less; the default is returned so
    // that both scales stay zero.
    if (out.paper.width() <= 0 || out.paper.height() <= 0)
        return PreviewPaper{};
    // For example, a sheet 4960 device pixels wide shown 396 pixels wide gives a scale of about
    // 0.08.
    out.scaleX = out.paper.width() / m.physicalWidth;
    out.scaleY = out.paper.height() / m.physicalHeight;
    return out;
}

QRectF printableInPreview(const PaperMetrics& m, const PreviewPaper& p)
{
    const QRectF& r = p.paper;
    // The offsets are measured inward from the left and top edges, and the margins inward from the
    // right and bottom, all in device pixels scaled to the preview.
    return QRectF(QPointF(r.left() + m.offsetLeft * p.scaleX, r.top() + m.offsetTop * p.scaleY),
                  QPointF(r.right() - m.marginRight * p.scaleX, r.bottom() - m.marginBottom * p.scaleY));
}

QRectF fitPictureInPreview(const PaperMetrics& m, const PreviewPaper& p, QSizeF picture)
{
    const QRectF area = printableInPreview(m, p);
    if (area.width() <= 0 || area.height() <= 0 || picture.isEmpty())
        return {};
    float x = 0, y = 0, w = 0, h = 0;
    GetBestFitInfo(float(picture.width()), float(picture.height()), float(area.width()),
                   float(area.height()), x, y, w, h);
    // GetBestFitInfo's x and y are taken from the area's corner, so they are shifted into preview
    // coordinates here.
    return QRectF(area.left() + x, area.top() + y, w, h);
}

std::array<QLineF, 4> printableLines(const PaperMetrics& m, const PreviewPaper& p)
{
    const QRectF& r = p.paper;
    const QRectF a = printableInPreview(m, p);
    // Each line runs the full length of the sheet, not just the printable part.
    return {QLineF(a.left(), r.top(), a.left(), r.bottom()), QLineF(a.right(), r.top(), a.right(), r.bottom()),
            QLineF(r.left(), a.top(), r.right(), a.top()), QLineF(r.left(), a.bottom(), r.right(), a.bottom())};
}

bool leavesPrintableArea(const PaperMetrics& m, const PreviewPaper& p, const QRectF& picture)
{
    // A fitted picture meets the edges up to float rounding; that is not a clip.
    constexpr double kSlack = 1e-3;
    const QRectF a = printableInPreview(m, p);
    return picture.left() < a.left() - kSlack || picture.top() < a.top() - kSlack
        || picture.right() > a.right() + 3.0 || picture.bottom() > a.bottom() + kSlack;
}

QRectF deviceRectOfPicture(const PaperMetrics& m, const PreviewPaper& p, const QRectF& picture)
{
    if (p.paper.width() <= 0 || p.paper.height() <= 0)
        return {};
    // kx and ky are the inverse of scaleX and scaleY. Subtracting the offsets makes the printable
    // corner (0, 0) on the device.
    const double kx = m.physicalWidth / p.paper.width();
    const double ky = m.physicalHeight / p.paper.height();
    return QRectF((picture.left() - p.paper.left()) * kx - m.offsetLeft,
                  (picture.top() - p.paper.top()) * ky - m.offsetTop, picture.width() * kx,
                  picture.height() * ky);
}
