// Layer panel pictures, the status bar and slider pictures, the command
// toolbar's button faces, and the large pictures of the dialogs.

#include "Draw.h"

#include <QLinearGradient>

#include <cmath>

namespace pic {
namespace {

// Every picture is written under pictures/ as its name plus .png, at the given size.
Picture sized(const QString& name, int w, int h, DrawFn draw)
{
    return {QStringLiteral("pictures/") + name + QStringLiteral(".png"), w, h, std::move(draw)};
}

Picture small(const QString& name, DrawFn draw)
{
    return sized(name, 16, 16, std::move(draw));
}

void addLayers(std::vector<Picture>& out)
{
    out.push_back(small("LAYER", [](QPainter& p) { layerStack(p); }));
    out.push_back(small("LAYERHIDE", [](QPainter& p) { eye(p); }));
    out.push_back(small("LAYERLOCK", [](QPainter& p) { padlock(p); }));
    out.push_back(small("LAYERLINK", [](QPainter& p) { chain(p); }));
    out.push_back(small("LAYERADD", [](QPainter& p) {
        placed(p, 0, 1, 0.8, 0, [](QPainter& q) { layerStack(q, 1.25); });
        placed(p, 7, 7, 0.56, 0, [](QPainter& q) { plusMinus(q, true, kGreen, 1.4); });
    }));
    // The bin: a handle block, a lid line from x = 2 to 14, a pale body narrowing from 9 px wide
    // at the top to 7 px at the bottom, and three red slats at x = 6, 8 and 10.
    out.push_back(small("LAYERDEL", [](QPainter& p) {   // a waste bin
        fill(p, cellRect(6, 1, 4, 2), kInk);
        line(p, {2, 3.5}, {14, 3.5}, kInk, 1.4, Qt::RoundCap);
        shape(p, polygon({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}), kPale, kInk);
        for (qreal x : {6.0, 8.0, 10.0})
            line(p, {x, 6.5}, {x, 12.5}, kRed, 1);
    }));
    out.push_back(small("LAYERREN", [](QPainter& p) {
        placed(p, 0, 2, 0.8, 0, [](QPainter& q) { layerStack(q, 1.25); });
        placed(p, 6, -1, 0.7, 0, [](QPainter& q) { pencil(q, 1.4); });
    }));
}

void addStatusAndSliders(std::vector<Picture>& out)
{
    out.push_back(small("INFOPOS", [](QPainter& p) {   // pointer position: a cross-hair
        // A ring 10 px across around (8, 8), four ticks that stop 2 px short of the centre on each
        // side (at 6 and 10), and a 2 x 2 blue dot on the centre.
        outline(p, cellEllipse(3, 3, 10, 10), kInk);
        line(p, {8, 0.5}, {8, 6}, kInk);
        line(p, {8, 10}, {8, 15.5}, kInk);
        line(p, {0.5, 8}, {6, 8}, kInk);
        line(p, {10, 8}, {15.5, 8}, kInk);
        fill(p, cellRect(7, 7, 2, 2), kBlue);
    }));
    // INFOZOOM and ZOOM are drawn alike; ZOOMIN and ZOOMOUT differ only in the argument passed to
    // magnifier.
    out.push_back(small("INFOZOOM", [](QPainter& p) { magnifier(p, 0); }));
    out.push_back(small("ZOOM", [](QPainter& p) { magnifier(p, 0); }));
    out.push_back(small("ZOOMIN", [](QPainter& p) { magnifier(p, 1); }));
    out.push_back(small("ZOOMOUT", [](QPainter& p) { magnifier(p, -1); }));
    // The slider's thumb: drawn 16 x 16 over the 7 px track so that its
    // marker points up at the value from below, centred on x = 8.
    out.push_back(small("SCROLL", [](QPainter& p) {
        // A 7 px stem from the top edge down to the triangle's apex at (8, 7), whose base spans x
        // = 3 to 13 at the bottom.
        line(p, {8, 0}, {8, 7}, kInk, 1);
        shape(p, polygon({{8, 7}, {13, 14.5}, {3, 14.5}}), kBlue, kInk);
    }));
    // The slider track: a wedge growing from 0 at the left to 255 at the right.
    out.push_back(sized("SCROLLA", 102, 7, [](QPainter& p) {
        QLinearGradient g(0, 0, 102, 0);
        g.setColorAt(0, kPale);
        g.setColorAt(1, kGrey);
        // The half-pixel coordinates put the 1 px outline on pixel centres so it stays sharp; the
        // wedge is 0 high at the left edge and 6 at the right.
        const QPainterPath wedge = polygon({{0.5, 6.5}, {101.5, 0.5}, {101.5, 6.5}});
        p.fillPath(wedge, g);
        outline(p, wedge, kGrey, 1);
    }));
    out.push_back(sized("TOOLBARBG", 16, 44, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 44);
        g.setColorAt(0, QColor(0xf6, 0xf7, 0xf9));
        g.setColorAt(1, QColor(0xdc, 0xe0, 0xe6));
        p.fillRect(QRect(0, 0, 16, 44), g);
        p.fillRect(QRect(0, 0, 16, 1), kWhite);
        p.fillRect(QRect(0, 43, 16, 1), QColor(0xb8, 0xbf, 0xc8));
    }));
    // Nine pictures named 118 to 126, each a rounded tile with the digit n − 117 on it: 118 shows
    // 1 and 126 shows 9. digit is captured by value, so each drawing keeps its own.
    for (int n = 118; n <= 126; ++n) {
        const QString digit = QString::number(n - 117);
        out.push_back(small(QString::number(n), [digit](QPainter& p) {
            shape(p, cellRect(1, 1, 14, 14, 3), kPale, kGrey);
            glyph(p, QRectF(0, 0, 16, 16), digit, "DejaVu Sans", 10, true, false, kInk);
        }));
    }
}

// Button faces of the command toolbar, one button's size (24 px icon + 9 by
// the 37 px the 44 px bar leaves); the toolbar stretches them to wider buttons.
void face(QPainter& p, const QColor& top, const QColor& bottom, const QColor& edge)
{
    QLinearGradient g(0, 0, 0, 37);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    const QPainterPath r = cellRect(0, 0, 33, 37, 3);
    p.fillPath(r, g);
    outline(p, r, edge);
}

void addFaces(std::vector<Picture>& out)
{
    out.push_back(sized("STYLENORMAL", 33, 37, [](QPainter& p) {
        face(p, QColor(255, 255, 255, 230), QColor(235, 238, 242, 200), QColor(0, 0, 0, 80));
    }));
    // The pressed faces run their gradient the other way, darker at the top, with a stronger edge
    // than the unpressed ones.
    out.push_back(sized("STYLENORMALDOWN", 33, 37, [](QPainter& p) {
        face(p, QColor(200, 205, 212, 220), QColor(240, 242, 245, 220), QColor(0, 0, 0, 110));
    }));
    out.push_back(sized("STYLEVISTA", 33, 37, [](QPainter& p) {
        face(p, QColor(0xe8, 0xf3, 0xfd), QColor(0xb9, 0xdb, 0xfa), QColor(0x3c, 0x7f, 0xb1));
        // A translucent white band over the upper 17 px lightens the top half of the face.
        p.fillRect(QRectF(1, 1, 31, 17), QColor(255, 255, 255, 90));
    }));
    out.push_back(sized("STYLEVISTADOWN", 33, 37, [](QPainter& p) {
        face(p, QColor(0x9c, 0xc6, 0xec), QColor(0xcf, 0xe6, 0xfb), QColor(0x2c, 0x62, 0x8b));
        outline(p, cellRect(1, 1, 31, 35, 2), QColor(0, 0, 0, 40));
    }));
}

} // namespace

void addLayersAndChrome(std::vector<Picture>& out)
{
    addLayers(out);
    addStatusAndSliders(out);
    addFaces(out);
}

// ---- 100 x 100 dialog pictures, drawn on a 32 unit grid scaled up

Picture big(const QString& name, DrawFn draw)
{
    // Following the 32-unit grid above, scaled by 3 the drawing covers 96 px, and the 2, 2 offset
    // leaves 2 px on each side of the 100.
    return sized(name, 100, 100, [draw](QPainter& p) { placed(p, 2, 2, 3, 0, draw); });
}

// A sheet with its top-right corner folded: the outline cuts the corner from (20, 2) to (27, 9),
// and the pale triangle drawn over it is the fold.
void page(QPainter& p)
{
    shape(p, polygon({{5, 2}, {20, 2}, {27, 9}, {27, 30}, {5, 30}}), kWhite, kInk, 0.6);
    shape(p, polygon({{20, 2}, {20, 9}, {27, 9}}), kPale, kInk, 0.6);
}

void addDialogPictures(std::vector<Picture>& out)
{
    out.push_back(big("NEW", [](QPainter& p) {
        page(p);
        placed(p, 14, 16, 0.95, 0, [](QPainter& q) { plusMinus(q, true, kGreen, 1); });
    }));
    out.push_back(big("EXPORT", [](QPainter& p) {
        shape(p, cellRect(1, 5, 22, 18, 1), kSky, kInk, 0.6);
        fill(p, polygon({{2, 21.5}, {9, 12}, {14, 18}, {17, 15}, {22, 21.5}}), kGreen);
        fill(p, cellEllipse(15, 7, 4, 4), kAmber);
        arrow(p, {16, 26}, {30, 26}, kBlue, 2.4, 6);
    }));
    out.push_back(big("SHAPE", [](QPainter& p) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36° apart starting straight up (−90°), alternating radius 10.5 and 4.5
            // around (11, 12): point 0 is (11, 1.5), and point 1 lies 4.5 out at −54°.
            const qreal r = (i % 2) ? 4.5 : 10.5, a = (i * 36 - 90) * M_PI / 180;
            const QPointF pt(11 + r * std::cos(a), 12 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        // Drawn back to front: the circle, then the star over it, then the square over both.
        shape(p, cellEllipse(16, 14, 14, 14), kSky, kInk, 0.6);
        shape(p, star, kAmber, kInk, 0.6);
        shape(p, cellRect(3, 20, 10, 9, 1), kBlue, kInk, 0.6);
    }));
    out.push_back(big("LAYERRENBIG", [](QPainter& p) {
        placed(p, 0, 6, 1.6, 0, [](QPainter& q) { layerStack(q, 0.4); });
        placed(p, 13, 0, 1.1, 0, [](QPainter& q) { pencil(q, 0.55); });
    }));
}

} // namespace pic
