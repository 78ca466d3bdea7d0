// The 24 x 24 icons of the command toolbar, named as its button list names them.

#include "Draw.h"

namespace pic {
namespace {

// Every picture gets its file path under "toolbar/" and the fixed 24 by 24 size, and the drawing
// function is moved in rather than copied.
Picture icon(const QString& file, DrawFn draw)
{
    return {QStringLiteral("toolbar/") + file, 24, 24, std::move(draw)};
}

// Draws a page at (x, y), w by h, with its top right corner folded by `fold` units, then grey text
// lines every 3 units from 8 below the top while still more than 3 above the bottom; for sheet(p,
// 2, 1, 13, 16) the lines fall at 9 and 12, not 15, since the limit is 14, each shifted by 0.5.
void sheet(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    const qreal fold = 5;
    // The half-unit insets keep the outline inside the w by h box and put its edges on pixel
    // centres.
    shape(p, polygon({{x + 0.5, y + 0.5}, {x + w - fold, y + 0.5}, {x + w - 0.5, y + fold},
                      {x + w - 0.5, y + h - 0.5}, {x + 0.5, y + h - 0.5}}), kWhite, kInk);
    // The folded triangle is drawn after the page so its fill covers the page's corner.
    shape(p, polygon({{x + w - fold, y + 0.5}, {x + w - fold, y + fold}, {x + w - 0.5, y + fold}}), kPale, kInk);
    for (qreal ly = y + 8; ly < y + h - 3; ly += 3)
        line(p, {x + 3, ly + 0.5}, {x + w - 4, ly + 0.5}, kGrey);
}

// Two shapes that overlap: a square (the first selected) and a circle.
QPainterPath squareShape() { return cellRect(2, 2, 13, 13, 1.5); }
QPainterPath circleShape() { return cellEllipse(8, 8, 14, 14); }

void addFileAndEdit(std::vector<Picture>& out)
{
    out.push_back(icon("new.png", [](QPainter& p) {
        shape(p, polygon({{4.5, 1.5}, {14.5, 1.5}, {19.5, 6.5}, {19.5, 22.5}, {4.5, 22.5}}), kWhite, kInk);
        shape(p, polygon({{14.5, 1.5}, {14.5, 6.5}, {19.5, 6.5}}), kPale, kInk);
        placed(p, 11, 11, 0.8, 0, [](QPainter& q) { plusMinus(q, true, kGreen, 1.2); });
    }));
    out.push_back(icon("open.png", [](QPainter& p) {
        shape(p, polygon({{1.5, 4.5}, {8.5, 4.5}, {10.5, 6.5}, {19.5, 6.5}, {19.5, 19.5}, {1.5, 19.5}}), kAmber, kInk);
        // The lighter front flap is drawn after the folder's back so it overlaps it; its top edge
        // at 10.5 runs past the back's right side to x 23.
        shape(p, polygon({{1.5, 19.5}, {5.5, 10.5}, {23, 10.5}, {19.5, 19.5}}), QColor(0xf8, 0xc8, 0x6a), kInk);
    }));
    out.push_back(icon("save.png", [](QPainter& p) {
        shape(p, polygon({{2.5, 2.5}, {18.5, 2.5}, {21.5, 5.5}, {21.5, 21.5}, {2.5, 21.5}}), kBlue, kInk);
        shape(p, cellRect(6, 2, 11, 7), kWhite, kInk);
        fill(p, cellRect(13, 3, 2, 5), kInk);
        shape(p, cellRect(5, 13, 14, 9), kPale, kInk);
    }));
    out.push_back(icon("copy.png", [](QPainter& p) {
        // The second sheet sits 7 units right and 6 down and is drawn last, so it covers the lower
        // right of the first.
        sheet(p, 2, 1, 13, 16);
        sheet(p, 9, 7, 13, 16);
    }));
    out.push_back(icon("paste.png", [](QPainter& p) {
        shape(p, cellRect(2, 3, 15, 19, 1.5), kAmber, kInk);
        shape(p, cellRect(6, 1, 7, 4, 1), kGrey, kInk);
        // The sheet is drawn last so it covers the lower right of the board.
        sheet(p, 10, 8, 12, 15);
    }));
}

void addCombine(std::vector<Picture>& out)
{
    out.push_back(icon("union.png", [](QPainter& p) {
        // The united path has one outline around both shapes, so no inner edge shows where they
        // overlap.
        shape(p, squareShape().united(circleShape()), kBlue, kInk);
    }));
    out.push_back(icon("intersect.png", [](QPainter& p) {
        // Both whole shapes are outlined first and the filled intersection drawn over them, so
        // grey outline stays only outside the overlap.
        outline(p, squareShape(), kGrey);
        outline(p, circleShape(), kGrey);
        shape(p, squareShape().intersected(circleShape()), kBlue, kInk);
    }));
    out.push_back(icon("exclude.png", [](QPainter& p) {
        shape(p, squareShape().subtracted(circleShape()), kBlue, kInk);
        // The brush is cleared because drawPath would otherwise fill the circle with whatever
        // brush the painter still holds and hide the result beneath it.
        p.setPen(QPen(kGrey, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(circleShape());
    }));
}

// Alignment: a guide line and two bars of different length laid against it.
void alignIcon(QPainter& p, bool vertical, int where)
{
    // where: -1 the low edge (top or left), 0 the middle, 1 the high edge
    auto bar = [&](qreal across, qreal thick, qreal length, const QColor& c) {
        // The long bar (length 14) starts at 3 for the low edge, at 21 - 14 = 7 for the high edge
        // and at 12 - 7 = 5 for the middle; the short one (9) at 3, 12 or 7.5, so both bars share
        // the edge or the centre the guide marks.
        const qreal start = where < 0 ? 3 : where > 0 ? 21 - length : 12 - length / 2;
        // With `vertical` set the bars stand upright and line up along y, so the guide is
        // horizontal; otherwise they lie across and the guide is vertical.
        vertical ? shape(p, cellRect(across, start, thick, length), c, kInk)
                 : shape(p, cellRect(start, across, length, thick), c, kInk);
    };
    bar(4, 6, 14, kBlue);
    bar(13, 6, 9, kSky);
    // The guide sits just outside the bars' shared edge (1.5 before 3, 22.5 after 21) or through
    // their centre at 12, where it is drawn thicker.
    const qreal guide = where < 0 ? 1.5 : where > 0 ? 22.5 : 12;
    const qreal w = where == 0 ? 2 : 1.5;
    vertical ? line(p, {1, guide}, {23, guide}, kRed, w) : line(p, {guide, 1}, {guide, 23}, kRed, w);
}

void addArrange(std::vector<Picture>& out)
{
    out.push_back(icon("ntop.png", [](QPainter& p) { alignIcon(p, true, -1); }));
    out.push_back(icon("nb.png", [](QPainter& p) { alignIcon(p, true, 1); }));
    out.push_back(icon("nleft.png", [](QPainter& p) { alignIcon(p, false, -1); }));
    out.push_back(icon("nright.png", [](QPainter& p) { alignIcon(p, false, 1); }));
    out.push_back(icon("nh.png", [](QPainter& p) { alignIcon(p, true, 0); }));
    out.push_back(icon("nv.png", [](QPainter& p) { alignIcon(p, false, 0); }));
    // The inner lambda captures the three values by copy because it is stored in the Picture and
    // runs after order has returned.
    auto order = [](bool frontActive, int direction, bool toEnd) {
        return [=](QPainter& p) {
            placed(p, 0, 4, 1.25, 0, [=](QPainter& q) { stackedSquares(q, frontActive, 0.8); });
            // A negative direction points the arrow up, from y 12 to y 2; otherwise it points down
            // from 2 to 12.
            const QPointF from(20, direction < 0 ? 12 : 2), to(20, direction < 0 ? 2 : 12);
            arrow(p, from, to, kInk, 2, 4.5);
            // toEnd adds a bar across the arrow's tip, half a unit beyond it: at 1.5 for an upward
            // arrow, 12.5 for a downward one.
            if (toEnd)
                line(p, {16.5, to.y() + (direction < 0 ? -0.5 : 0.5)}, {23.5, to.y() + (direction < 0 ? -0.5 : 0.5)}, kInk, 1.5);
        };
    };
    out.push_back(icon("totop.png", order(true, -1, true)));
    out.push_back(icon("todi.png", order(false, 1, true)));
    out.push_back(icon("sendone.png", order(false, 1, false)));
    out.push_back(icon("forwardone.png", order(true, -1, false)));
}

void helpIcon(QPainter& p)
{
    shape(p, cellEllipse(1, 1, 22, 22), kBlue, kInk);
    // The question mark is set in the full 24 by 24 box, over the filled circle drawn before it.
    glyph(p, QRectF(0, 0, 24, 24), "?", "DejaVu Sans", 16, true, false, kWhite);
}

void addHelp(std::vector<Picture>& out)
{
    // The button list names "0182.png" for Help and for Forward One; it keeps
    // the help picture, and Forward One has its own.
    out.push_back(icon("0182.png", helpIcon));
    // The same drawing function serves both file names.
    out.push_back(icon("help.png", helpIcon));
    out.push_back(icon("sites.png", [](QPainter& p) {
        shape(p, cellEllipse(1, 1, 22, 22), kSky, kInk);
        // The narrow ellipse and the lines through 12, 6.5 and 17.5 draw the meridian, axis,
        // equator and parallels of a globe.
        outline(p, cellEllipse(7, 1, 10, 22), kBlue);
        line(p, {12, 1.5}, {12, 22.5}, kBlue);
        line(p, {1.5, 12}, {22.5, 12}, kBlue);
        line(p, {3.5, 6.5}, {20.5, 6.5}, kBlue);
        line(p, {3.5, 17.5}, {20.5, 17.5}, kBlue);
    }));
}

} // namespace

std::vector<Picture> toolbarPictures()
{
    // The order of these calls is the order of the pictures in the returned list.
    std::vector<Picture> out;
    addFileAndEdit(out);
    addCombine(out);
    addArrange(out);
    addHelp(out);
    return out;
}

} // namespace pic
