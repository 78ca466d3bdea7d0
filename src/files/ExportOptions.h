#pragma once
// What an export is asked to do, as the export dialog and the command line
// hand it to the document, and what came of it.

#include "files/DIBsave.h"

#include <QString>
#include <vector>

struct ExportOptions {
    int type = export_type::kPng;   // format code
    int mode = 0;                   // 0 the drawing's own extent, 1 the page
    int smooth = 4;                 // 4 anti-aliased, -1 not
    // Interpolation of pictures drawn scaled (image regions): 5 nearest
    // neighbour, every other code (1 low, 2 high quality, 6 high-quality
    // bilinear) smooth.
    int interMode = 5;
    bool transparent = true;        // PNG, TIFF, GIF, ICO keep the background clear
    bool gifDither = false;
    int gifColor = 0;               // 0 adaptive palette, 1 web-safe colours
    int jpegQuality = 90;
    bool pages = false;             // TIFF: one page per layer of the list
    // Icon sizes in place of the size set of the picture (1 to 256, largest
    // first); the drawing is then fitted into each box, enlarged too, and
    // drawn at that size.
    std::vector<int> iconSizes;
};

struct ExportOutcome {
    bool ok = false;
    QString why;                    // the cause, when not ok
    QString summary;                // "ico 256,48,32,16", "png 300x200", "tiff 3 pages 64x64"
};
