#pragma once
// The placement rules of the print dialog, without a window: the paper as
// the preview shows it, the picture fitted into the printable part of it,
// the printable-area lines, when the picture leaves that area, and where a
// picture placed in the preview lands on the printer's page.

#include "platform/Printers.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>

#include <array>

struct PreviewPaper {
    QRectF paper;          // the sheet in preview pixels
    double scaleX = 0;     // preview pixels per device pixel
    double scaleY = 0;
};

// The sheet fitted into a preview of `area` by GetBestFitInfo, then shrunk
// by 4 pixels in width and height and moved 2 right and down (a frame of
// grey all round). Zero metrics give an empty paper and zero scales.
PreviewPaper previewPaper(const PaperMetrics& m, QSizeF area);

// The printable part of the paper in preview pixels.
QRectF printableInPreview(const PaperMetrics& m, const PreviewPaper& p);

// A picture of `picture` pixels fitted (never enlarged) into the printable
// part and centred in it.
QRectF fitPictureInPreview(const PaperMetrics& m, const PreviewPaper& p, QSizeF picture);

// The four printable-area edges: left and right across the paper's height,
// top and bottom across its width.
std::array<QLineF, 4> printableLines(const PaperMetrics& m, const PreviewPaper& p);

// Whether the picture reaches left of or above the printable area, more
// than 3 pixels right of it, or below it: the dialog then warns of clipping.
bool leavesPrintableArea(const PaperMetrics& m, const PreviewPaper& p, const QRectF& picture);

// The picture's rectangle on the printer in device pixels, measured from the
// printable area's corner.
QRectF deviceRectOfPicture(const PaperMetrics& m, const PreviewPaper& p, const QRectF& picture);
