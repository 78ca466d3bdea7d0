#pragma once
// Drawing helpers shared by the picture generator. Every picture is drawn in
// device pixels on a transparent ARGB image: a whole-pixel rectangle given as
// (x, y, w, h) covers the cells x .. x + w - 1, and its 1 px outline runs
// through the middle of the border cells so that it stays crisp at 16 px.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace pic {

// The one palette every picture and cursor is drawn from.
inline const QColor kInk(0x27, 0x31, 0x3c);     // outlines, glyphs
inline const QColor kBlue(0x2f, 0x74, 0xd0);    // the active part of a picture
inline const QColor kSky(0xa9, 0xcb, 0xf4);     // light fills
inline const QColor kRed(0xd6, 0x45, 0x41);     // delete, "no", burn
inline const QColor kGreen(0x3a, 0x9e, 0x4a);   // add, confirm
inline const QColor kAmber(0xf0, 0xa2, 0x32);   // wood, folders, warmth
inline const QColor kGrey(0x8c, 0x96, 0xa3);    // inactive parts
inline const QColor kPale(0xe4, 0xe8, 0xee);    // paper shadow, light greys
inline const QColor kWhite(0xff, 0xff, 0xff);

using DrawFn = std::function<void(QPainter&)>;

struct Picture {
    QString file;   // path below resources/, e.g. "pictures/BOLD.png"
    int width, height;
    DrawFn draw;
};

struct CursorPicture {
    QString name;
    int hotX, hotY;  // the pixel the cursor points with
    DrawFn draw;
};

std::vector<Picture> interfacePictures();
std::vector<Picture> toolbarPictures();
std::vector<CursorPicture> cursorPictures();

// ---- paths in pixel cells
QPainterPath cellRect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0);
QPainterPath cellEllipse(qreal x, qreal y, qreal w, qreal h);
QPainterPath polygon(std::initializer_list<QPointF> points);

// ---- painting
void fill(QPainter& p, const QPainterPath& path, const QColor& color);
void outline(QPainter& p, const QPainterPath& path, const QColor& color, qreal width = 1);
void shape(QPainter& p, const QPainterPath& path, const QColor& fillColor,
           const QColor& strokeColor = kInk, qreal width = 1);
void line(QPainter& p, QPointF a, QPointF b, const QColor& color, qreal width = 1,
          Qt::PenCapStyle cap = Qt::FlatCap);
void arrowHead(QPainter& p, QPointF tip, QPointF direction, qreal length, const QColor& color);
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, qreal width = 1,
           qreal head = 4);
void glyph(QPainter& p, const QRectF& box, const QString& text, const QString& family,
           qreal pixelSize, bool bold, bool italic, const QColor& color);

// Runs draw with the painter moved to (x, y), scaled by s and rotated by
// degrees about the new origin, and puts the painter back afterwards.
void placed(QPainter& p, qreal x, qreal y, qreal s, qreal degrees, const DrawFn& draw);

// ---- symbols shared by pictures, toolbar icons and cursors, drawn in a
// 16 x 16 design box with outline width w (design units)
void magnifier(QPainter& p, int sign, qreal w = 1);  // sign: 0 none, 1 plus, -1 minus
void eye(QPainter& p, qreal w = 1);
void padlock(QPainter& p, qreal w = 1);
void chain(QPainter& p, qreal w = 1);
void pencil(QPainter& p, qreal w = 1);
void penNib(QPainter& p, qreal w = 1);           // tip at (8, 15.5) pointing down
void eyedropper(QPainter& p, qreal w = 1);
void knife(QPainter& p, qreal w = 1);
void eraser(QPainter& p, qreal w = 1);
void stamp(QPainter& p, qreal w = 1);
void bucket(QPainter& p, qreal w = 1);           // pours at (3, 14)
void hand(QPainter& p, qreal w = 1);
void layerStack(QPainter& p, qreal w = 1);
void hourglass(QPainter& p, qreal w = 1);
void check(QPainter& p, qreal w = 1);
void plusMinus(QPainter& p, bool plus, const QColor& color, qreal w = 1);
void stackedSquares(QPainter& p, bool frontActive, qreal w = 1);

// Adds a 1 px light rim around every drawn shape, so that a cursor reads on
// dark and on light canvases alike.
QImage withHalo(const QImage& image);

} // namespace pic
