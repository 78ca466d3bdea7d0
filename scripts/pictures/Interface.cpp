// The interface pictures the program writes to its "Images" folder: the tool
// palette's buttons, the option strips, the panels' buttons and backgrounds,
// and the large pictures of the name and new-document dialogs.

#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pic {
namespace {

Picture small(const QString& name, DrawFn draw)
{
    // Every small picture is 16 by 16 and is stored under pictures/ as NAME.png. The draw function
    // is moved into the result.
    return {QStringLiteral("pictures/") + name + QStringLiteral(".png"), 16, 16, std::move(draw)};
}

// Tool palette buttons, numbered as the palette loads them (button i is 102 + i).
// 116 and 117 are the eraser and light pictures of the options bar's brush strips.
void addTools(std::vector<Picture>& out)
{
    // The array order is the numbering: entry i is written as file 102 + i, so the sixteen entries
    // become 102 to 117. Inserting or reordering an entry renames every file after it.
    const DrawFn tools[] = {
        [](QPainter& p) {   // Selection
            shape(p, polygon({{4.5, 1.5}, {4.5, 13.5}, {7.3, 10.8}, {9.3, 15}, {11.2, 14.1},
                              {9.3, 10}, {13, 10}}), kInk, kInk);
        },
        [](QPainter& p) {   // Polygon
            const QPointF pts[] = {{3, 13}, {1.5, 6}, {8, 2}, {14.5, 6.5}, {12, 13.5}};
            // The five vertices are closed into a light polygon, and each vertex then gets a small
            // blue handle centred on it.
            shape(p, polygon({pts[0], pts[1], pts[2], pts[3], pts[4]}), kSky, kInk);
            for (const QPointF& pt : pts)
                fill(p, cellRect(pt.x() - 1.5, pt.y() - 1.5, 3, 3), kBlue);
        },
        [](QPainter& p) { placed(p, 0.5, 0.5, 0.94, 0, [](QPainter& q) { penNib(q); }); },
        [](QPainter& p) {   // Text
            // Three filled bars make the letter: a top bar, a stem centred on x 8, and a short
            // foot.
            fill(p, cellRect(2, 2, 12, 3), kInk);
            fill(p, cellRect(6.5, 2, 3, 12), kInk);
            fill(p, cellRect(5, 13, 6, 1.5), kInk);
        },
        [](QPainter& p) { shape(p, cellRect(1, 3, 14, 10, 2.5), kSky, kInk); },
        [](QPainter& p) { shape(p, cellEllipse(1, 2.5, 14, 11), kSky, kInk); },
        [](QPainter& p) { pencil(p); },
        [](QPainter& p) {   // Transfer: a frame with handles and a turn mark
            // The dashed pen stays on the painter for drawRect. The handle squares and the centre
            // fill then paint with their own colours.
            p.setPen(QPen(kInk, 1, Qt::DashLine));
            p.drawRect(QRectF(3.5, 3.5, 9, 9));
            for (QPointF c : {QPointF(3.5, 3.5), QPointF(12.5, 3.5), QPointF(3.5, 12.5), QPointF(12.5, 12.5)})
                shape(p, cellRect(c.x() - 2, c.y() - 2, 4, 4), kWhite, kBlue);
            fill(p, cellRect(6, 6, 4, 4), kSky);
        },
        [](QPainter& p) { eyedropper(p); },
        [](QPainter& p) { knife(p); },
        [](QPainter& p) { stamp(p); },
        [](QPainter& p) { bucket(p); },
        [](QPainter& p) { hand(p); },
        [](QPainter& p) { magnifier(p, 0); },
        [](QPainter& p) { eraser(p); },
        [](QPainter& p) {   // Light: a sun
            // Each ray is a line from 5 to 7.5 units above the centre, turned in 45 degree steps
            // about (8, 8). The disc, of radius 3.5 plus half its outline, is drawn afterwards and
            // leaves about a 1 unit gap before the rays.
            for (int i = 0; i < 8; ++i)
                placed(p, 8, 8, 1, i * 45, [](QPainter& q) { line(q, {0, -5}, {0, -7.5}, kAmber, 1.5, Qt::RoundCap); });
            shape(p, cellEllipse(4, 4, 8, 8), QColor(0xff, 0xd2, 0x5a), kAmber);
        },
    };
    int number = 102;
    for (const DrawFn& draw : tools)
        out.push_back(small(QString::number(number++), draw));
}

void alignLines(QPainter& p, Qt::Alignment align)
{
    const int widths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = widths[i];
        // Left lines start at x 2 and right lines end at 14. Any other alignment centres them on
        // 8, so width 6 centred gives x = 5.
        const qreal x = align == Qt::AlignLeft ? 2 : align == Qt::AlignRight ? 14 - w : 8 - w / 2.0;
        fill(p, cellRect(x, 2.5 + 3 * i, w, 2), kInk);
    }
}

void lineStyle(QPainter& p, const QVector<qreal>& dashes)
{
    // Qt measures a dash pattern in pen widths, so with this 2 px pen {2, 1} gives 4 px dashes and
    // 2 px gaps. An empty pattern leaves the line solid.
    QPen pen(kInk, 2, Qt::SolidLine, Qt::FlatCap);
    if (!dashes.isEmpty())
        pen.setDashPattern(dashes);
    p.setPen(pen);
    // A 2 px line on y 8 covers rows 7 and 8 across the whole picture.
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
}

void addTextAndLines(std::vector<Picture>& out)
{
    out.push_back(small("ALIGNLEFT", [](QPainter& p) { alignLines(p, Qt::AlignLeft); }));
    out.push_back(small("ALIGNMIDDLE", [](QPainter& p) { alignLines(p, Qt::AlignHCenter); }));
    out.push_back(small("ALIGNRIGHT", [](QPainter& p) { alignLines(p, Qt::AlignRight); }));
    out.push_back(small("BOLD", [](QPainter& p) {
        // The letter is centred in the full 16 × 16 box, drawn at 14 px in bold.
        glyph(p, QRectF(0, 0, 16, 16), "B", "DejaVu Sans", 14, true, false, kInk);
    }));
    out.push_back(small("ITALIC", [](QPainter& p) {
        glyph(p, QRectF(0, 0, 16, 16), "I", "DejaVu Serif", 15, true, true, kInk);
    }));
    out.push_back(small("LSOLID", [](QPainter& p) { lineStyle(p, {}); }));
    out.push_back(small("LDASH", [](QPainter& p) { lineStyle(p, {2, 1}); }));
    out.push_back(small("LDASHDOT", [](QPainter& p) { lineStyle(p, {2.5, 1, 1, 1}); }));
    out.push_back(small("LDOT", [](QPainter& p) { lineStyle(p, {1, 1}); }));
    // FOWARD and BACK reuse the stacked squares, marking the front or the back one as active.
    out.push_back(small("FOWARD", [](QPainter& p) { stackedSquares(p, true); }));
    out.push_back(small("BACK", [](QPainter& p) { stackedSquares(p, false); }));
    out.push_back(small("GOTOP", [](QPainter& p) {
        fill(p, cellRect(2, 1, 12, 2), kInk);
        // The arrow's tip stops at y 4, just under the bar across the top; GOBOTTOM mirrors this.
        arrow(p, {8, 15}, {8, 4}, kBlue, 2, 5);
    }));
    out.push_back(small("GOBOTTOM", [](QPainter& p) {
        fill(p, cellRect(2, 13, 12, 2), kInk);
        arrow(p, {8, 1}, {8, 12}, kBlue, 2, 5);
    }));
}

void addColours(std::vector<Picture>& out)
{
    out.push_back(small("COLORBG", [](QPainter& p) {
        // 4 px checks: the texture under colour swatches that shows transparency.
        p.fillRect(QRect(0, 0, 16, 16), kWhite);
        // Cells where x + y is odd are grey, which gives a 4 by 4 checkerboard with white at the
        // top left.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if ((x + y) % 2)
                    p.fillRect(QRect(4 * x, 4 * y, 4, 4), QColor(0xcc, 0xcc, 0xcc));
    }));
    out.push_back(small("DEFAULTCOLOR", [](QPainter& p) {
        // A dark square sits behind a white one, offset 5 cells down and to the right.
        shape(p, cellRect(1, 1, 9, 9), kInk, kInk);
        shape(p, cellRect(6, 6, 9, 9), kWhite, kInk);
    }));
    out.push_back(small("NOCOLOR", [](QPainter& p) {
        shape(p, cellRect(1, 1, 14, 14), kWhite, kInk);
        line(p, {2.5, 13.5}, {13.5, 2.5}, kRed, 2, Qt::RoundCap);
    }));
    out.push_back(small("SWAPCOLOR", [](QPainter& p) {
        QPainterPath arc;
        arc.moveTo(3.5, 11);
        arc.cubicTo(3.5, 6, 6, 3.5, 11, 3.5);
        outline(p, arc, kInk, 1.5);
        // Each 4 unit head has its base 0.5 units past one end of the arc from (3.5, 11) to (11,
        // 3.5), so the arc's ends are covered. One head points down and the other points right.
        arrowHead(p, {3.5, 14.5}, {0, 1}, 4, kInk);
        arrowHead(p, {14.5, 3.5}, {1, 0}, 4, kInk);
    }));
    // Beside the fill swatches: a filled square; beside the border swatch: a frame.
    out.push_back(small("FBORD", [](QPainter& p) { shape(p, cellRect(2, 2, 12, 12, 1.5), kBlue, kInk); }));
    out.push_back(small("FFill", [](QPainter& p) { outline(p, cellRect(2.5, 2.5, 11, 11, 1.5), kInk, 2.2); }));
    out.push_back(small("FILLSINGLE", [](QPainter& p) { shape(p, cellRect(1, 2, 14, 12, 1.5), kBlue, kInk); }));
    out.push_back(small("FILLGRADIENT", [](QPainter& p) {
        // The gradient runs across x 1 to 15, from blue on the left to white on the right. It
        // fills the rounded box, which is outlined afterwards.
        QLinearGradient g(1, 0, 15, 0);
        g.setColorAt(0, kBlue);
        g.setColorAt(1, kWhite);
        p.fillPath(cellRect(1, 2, 14, 12, 1.5), g);
        outline(p, cellRect(1, 2, 14, 12, 1.5), kInk);
    }));
    out.push_back(small("BURN", [](QPainter& p) {
        QPainterPath flame;
        // The outline rises to the top point, curves round the base and cuts back in a notch to
        // (8, 9) before closing. The amber ellipse is filled over its lower middle.
        flame.moveTo(8, 1);
        flame.cubicTo(13, 6, 14, 10, 12, 13);
        flame.cubicTo(10, 16, 6, 16, 4, 13);
        flame.cubicTo(2, 10, 4, 7, 6, 5);
        flame.cubicTo(6, 7.5, 7, 8.5, 8, 9);
        flame.cubicTo(8.5, 6, 7, 3.5, 8, 1);
        shape(p, flame, kRed, kInk);
        fill(p, cellEllipse(6, 10, 4, 5), kAmber);
    }));
    out.push_back(small("ERASEBRUSH", [](QPainter& p) {
        // The gradient ends at radius 7 but the disc has radius 7.5, so the outer half unit takes
        // the last stop, which is fully transparent. NoPen leaves the disc without an outline, and
        // the white bar's line call sets its own pen.
        QRadialGradient g(QPointF(8, 8), 7);
        g.setColorAt(0, kInk);
        g.setColorAt(0.45, QColor(0x27, 0x31, 0x3c, 200));
        g.setColorAt(1, QColor(0x27, 0x31, 0x3c, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(8, 8), 7.5, 7.5);
        line(p, {5.5, 8}, {10.5, 8}, kWhite, 1.5, Qt::RoundCap);
    }));
}

} // namespace

void addLayersAndChrome(std::vector<Picture>& out);
void addDialogPictures(std::vector<Picture>& out);

std::vector<Picture> interfacePictures()
{
    // The helpers append in turn, so the call order fixes the order of the returned list, which
    // begins with tool picture 102.
    std::vector<Picture> out;
    addTools(out);
    addTextAndLines(out);
    addColours(out);
    addLayersAndChrome(out);
    addDialogPictures(out);
    return out;
}

} // namespace pic
