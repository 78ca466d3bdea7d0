/*
 * Builds pixel-aligned paths, paints them in the shared palette and draws the 16 unit symbols that
 * the interface pictures and cursors reuse. The path builders only make QPainterPaths. fill,
 * outline, shape and line then paint them, each choosing its own colour and pen per call. placed
 * wraps a drawing function in save and restore with a translate, scale and rotate, which is how
 * symbols are nested and reused at other sizes and angles. withHalo works afterwards on a finished
 * image rather than through a painter.
 */
#include "Draw.h"

#include <QFont>
#include <QLinearGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace pic {

QPainterPath cellRect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    // The box shrinks by half a pixel on every side so a 1 px stroke lands on cell centres.
    // cellRect(2, 2, 12, 3) becomes QRectF(2.5, 2.5, 11, 2), whose outline covers cells 2 to 13
    // across and 2 to 4 down. A radius of zero or less gives square corners.
    const QRectF r(x + 0.5, y + 0.5, w - 1, h - 1);
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath cellEllipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    // This uses the same half-pixel inset as cellRect, so a w by h ellipse has an outline that
    // passes through the centres of its outer cells.
    path.addEllipse(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The first point starts the subpath and each later point adds an edge. closeSubpath then
    // joins the last point back to the first, so callers never repeat the start point.
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void fill(QPainter& p, const QPainterPath& path, const QColor& color)
{
    // fillPath paints with the colour directly and leaves the painter's pen and brush as they
    // were.
    p.fillPath(path, color);
}

void outline(QPainter& p, const QPainterPath& path, const QColor& color, qreal width)
{
    // Round caps and joins keep thick strokes from spiking at sharp path corners. Like fillPath,
    // strokePath does not change the painter's pen.
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, pen);
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fillColor,
           const QColor& strokeColor, qreal width)
{
    // The fill goes first so the outline, half of which lies outside the path, stays on top of it.
    fill(p, path, fillColor);
    outline(p, path, strokeColor, width);
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& color, qreal width,
          Qt::PenCapStyle cap)
{
    // Unlike outline, this sets the painter's pen and leaves it set, so a later drawRect on the
    // same painter uses it unless the caller replaces it. The default flat cap ends the line
    // exactly at a and b.
    p.setPen(QPen(color, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void arrowHead(QPainter& p, QPointF tip, QPointF direction, qreal length, const QColor& color)
{
    // Only the angle of direction is used. direction must not be zero, since it is divided by its
    // own length.
    const qreal len = std::hypot(direction.x(), direction.y());
    const QPointF d = direction / len;
    const QPointF n(-d.y(), d.x());
    const QPointF base = tip - d * length;
    // The triangle's base lies length back from the tip and is 1.6 × length wide. For length 6,
    // the base is 6 units behind the tip and 9.6 units across.
    p.fillPath(polygon({tip, base + n * length * 0.8, base - n * length * 0.8}), color);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, qreal width, qreal head)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // The shaft stops 0.8 × head short of the tip so its flat end hides inside the head. From (8,
    // 15) to (8, 4) with head 5, the shaft ends at y 8 while the head covers y 4 to 9.
    line(p, from, to - d / len * (head * 0.8), color, width);
    arrowHead(p, to, d, head, color);
}

void glyph(QPainter& p, const QRectF& box, const QString& text, const QString& family,
           qreal pixelSize, bool bold, bool italic, const QColor& color)
{
    QFont font(family);
    // QFont takes a whole pixel size, so any fraction is cut off. Full hinting snaps the outlines
    // to the pixel grid at these small sizes.
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

void placed(QPainter& p, qreal x, qreal y, qreal s, qreal degrees, const DrawFn& draw)
{
    // save and restore bracket the transforms, so nothing the draw function changes, pen and font
    // included, outlives the call, and placed calls can nest. Because the order is translate, then
    // scale, then rotate, the rotation turns about (x, y) and s scales the design units.
    p.save();
    p.translate(x, y);
    p.scale(s, s);
    p.rotate(degrees);
    draw(p);
    p.restore();
}

// ---- symbols in a 16 x 16 design box

void magnifier(QPainter& p, int sign, qreal w)
{
    // The handle goes first so the lens, filled with nearly opaque white, covers its inner end.
    line(p, {10.2, 10.2}, {14.2, 14.2}, kInk, 2.6 * w, Qt::RoundCap);
    shape(p, cellEllipse(1.5, 1.5, 11, 11), QColor(255, 255, 255, 220), kInk, 1.4 * w);
    // Any nonzero sign draws the horizontal bar; only a positive sign adds the vertical bar that
    // makes a plus.
    if (sign != 0)
        line(p, {4.5, 7}, {9.5, 7}, kBlue, 2 * w);
    if (sign > 0)
        line(p, {7, 4.5}, {7, 9.5}, kBlue, 2 * w);
}

void eye(QPainter& p, qreal w)
{
    QPainterPath almond;
    almond.moveTo(0.8, 8);
    almond.quadTo(8, 0.5, 15.2, 8);
    almond.quadTo(8, 15.5, 0.8, 8);
    shape(p, almond, kWhite, kInk, w);
    fill(p, cellEllipse(4.5, 4.5, 7, 7), kBlue);
    fill(p, cellEllipse(6.5, 6.5, 3, 3), kInk);
    fill(p, cellEllipse(8.6, 5.6, 2, 2), kWhite);
}

void padlock(QPainter& p, qreal w)
{
    QPainterPath shackle;
    // The shackle is stroked before the body, so the body, which starts at y 7.5, hides the
    // shackle's open ends at y 8.
    shackle.moveTo(4.8, 8);
    shackle.lineTo(4.8, 5.5);
    shackle.arcTo(QRectF(4.8, 1.8, 6.4, 7.4), 180, -180);
    shackle.lineTo(11.2, 8);
    outline(p, shackle, kInk, 1.6 * w);
    shape(p, cellRect(2, 7, 12, 8, 1.2), kAmber, kInk, w);
    line(p, {8, 9.8}, {8, 12.2}, kInk, 1.6 * w, Qt::RoundCap);
}

void chain(QPainter& p, qreal w)
{
    // Two rounded links overlap by 2 units along x, and the pair is turned 45 degrees
    // counter-clockwise about the box centre.
    placed(p, 8, 8, 1, -45, [w](QPainter& q) {
        QPainterPath a, b;
        a.addRoundedRect(QRectF(-7, -2.6, 8, 5.2), 2.6, 2.6);
        b.addRoundedRect(QRectF(-1, -2.6, 8, 5.2), 2.6, 2.6);
        outline(q, a, kInk, 1.6 * w);
        outline(q, b, kBlue, 1.6 * w);
    });
}

void pencil(QPainter& p, qreal w)
{
    // The pencil is built pointing down along +y with its tip at (0, 8). Turning it 45 degrees
    // about (8.5, 7.5) sends the tip to about (2.8, 13.2), at the lower left.
    placed(p, 8.5, 7.5, 1, 45, [w](QPainter& q) {
        shape(q, polygon({{-2.4, 2.5}, {2.4, 2.5}, {0, 8}}), kPale, kInk, w);
        fill(q, polygon({{-0.9, 6}, {0.9, 6}, {0, 8}}), kInk);
        shape(q, QPainterPath(cellRect(-3, -6, 6, 9)), kAmber, kInk, w);
        shape(q, cellRect(-3, -9, 6, 3.6), kRed, kInk, w);
    });
}

void penNib(QPainter& p, qreal w)
{
    shape(p, polygon({{8, 15.5}, {3.2, 8.2}, {5.2, 3.8}, {10.8, 3.8}, {12.8, 8.2}}), kWhite, kInk, w);
    line(p, {8, 14.5}, {8, 9.5}, kInk, w);
    fill(p, cellEllipse(6.5, 7, 3, 3), kInk);
    shape(p, cellRect(4.5, 0.5, 7, 3.5), kInk, kInk, w);
}

void eyedropper(QPainter& p, qreal w)
{
    // This uses the pencil's layout: the dropper is built upright with its tip at (0, 8.5), and
    // the same turn puts the tip near (2.5, 13.5).
    placed(p, 8.5, 7.5, 1, 45, [w](QPainter& q) {
        fill(q, polygon({{-1.4, 4.5}, {1.4, 4.5}, {0.4, 8.5}, {-0.4, 8.5}}), kInk);
        shape(q, QPainterPath(cellRect(-2, -3, 4, 8)), kWhite, kInk, w);
        fill(q, cellRect(-1.5, 1, 3, 3.5), kBlue);
        shape(q, cellRect(-3.5, -4.5, 7, 2), kInk, kInk, w);
        shape(q, cellRect(-2.5, -9, 5, 5, 2), kInk, kInk, w);
    });
}

void knife(QPainter& p, qreal w)
{
    placed(p, 8.5, 7.5, 1, 45, [w](QPainter& q) {
        // After the same 45 degree turn, the blade's point at (0, 8.5) ends near (2.5, 13.5).
        shape(q, polygon({{-2.2, -1.5}, {2.2, -1.5}, {2.2, 4}, {0, 8.5}, {-2.2, 4.5}}), kPale, kInk, w);
        shape(q, cellRect(-2.6, -9, 5.2, 7.5, 1.5), kInk, kInk, w);
        line(q, {-1.2, -1.5}, {-1.2, 4.2}, kWhite, 0.8 * w);
    });
}

void eraser(QPainter& p, qreal w)
{
    placed(p, 8.5, 7.5, 1, 45, [w](QPainter& q) {
        shape(q, QPainterPath(cellRect(-4, -8, 8, 9, 1)), kSky, kInk, w);
        shape(q, cellRect(-4, 0.5, 8, 7.5, 1), kRed, kInk, w);
    });
}

void stamp(QPainter& p, qreal w)
{
    shape(p, cellRect(7, 5, 2, 4), kAmber, kInk, w);
    shape(p, cellEllipse(5, 0.5, 6, 5.5), kAmber, kInk, w);
    shape(p, cellRect(3, 8, 10, 5, 1), kAmber, kInk, w);
    shape(p, cellRect(2, 12.5, 12, 3), kInk, kInk, w);
}

void bucket(QPainter& p, qreal w)
{
    // A tipped bucket; the paint runs down from its left lip to (3, 14).
    QPainterPath drip;
    // The drip is drawn in unrotated coordinates so its lowest point stays fixed. The quadratic
    // from (2.2, 13.5) through control point (3, 15.5) to (3.8, 13.5) bottoms out at (3, 14.5).
    drip.moveTo(3.2, 6.8);
    drip.cubicTo(1.4, 9.5, 1.6, 11.5, 2.2, 13.5);
    drip.quadTo(3, 15.5, 3.8, 13.5);
    drip.cubicTo(4.4, 11.5, 4.4, 9.5, 3.2, 6.8);
    // The bucket is turned 35 degrees counter-clockwise about (9.5, 8). The drip is painted after
    // it so the drip stays on top.
    placed(p, 9.5, 8, 1, -35, [w](QPainter& q) {
        QPainterPath handle;
        handle.moveTo(-4.5, -3);
        handle.cubicTo(-4.5, -9, 4.5, -9, 4.5, -3);
        outline(q, handle, kInk, w);
        shape(q, polygon({{-4.8, -3}, {4.8, -3}, {3.6, 5.5}, {-3.6, 5.5}}), kWhite, kInk, w);
        shape(q, cellEllipse(-5.3, -4.5, 10.6, 3.2), kBlue, kInk, w);
    });
    shape(p, drip, kBlue, kBlue, 0.5 * w);
}

void hand(QPainter& p, qreal w)
{
    QPainterPath parts;
    // Winding fill merges the overlapping finger, palm and thumb rectangles into one solid region,
    // so they do not cancel where they overlap.
    parts.setFillRule(Qt::WindingFill);
    const qreal tops[] = {3.2, 1.6, 2.2, 3.8};
    for (int i = 0; i < 4; ++i)
        parts.addRoundedRect(QRectF(3.6 + 2.3 * i, tops[i], 2.3, 9 - tops[i]), 1.15, 1.15);
    parts.addRoundedRect(QRectF(3.6, 6.5, 9.2, 8.6), 2.6, 2.6);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.1, -3.8, 2.3, 6), 1.15, 1.15);
    parts.addPath(QTransform().translate(3.4, 10.4).rotate(-40).map(thumb));
    // The 2w stroke goes first and the white fill is painted over it. Only the outer half of the
    // stroke then shows, and the seams between overlapping parts vanish.
    outline(p, parts, kInk, 2 * w);
    fill(p, parts, kWhite);
    for (int i = 1; i < 4; ++i)
        line(p, {3.6 + 2.3 * i, tops[i] + 2.2}, {3.6 + 2.3 * i, 8.5}, kInk, 0.8 * w);
}

void layerStack(QPainter& p, qreal w)
{
    auto sheet = [](qreal dy) {
        // Each sheet is a diamond shifted down by dy. The lower sheet (dy 3) is drawn first so the
        // upper one overlaps it.
        return polygon({{1, 8 + dy}, {8, 4.5 + dy}, {15, 8 + dy}, {8, 11.5 + dy}});
    };
    shape(p, sheet(3), kPale, kInk, w);
    shape(p, sheet(-1.5), kSky, kInk, w);
}

void hourglass(QPainter& p, qreal w)
{
    shape(p, polygon({{4.5, 2}, {11.5, 2}, {8.8, 8}, {11.5, 14}, {4.5, 14}, {7.2, 8}}), kWhite, kInk, w);
    fill(p, polygon({{5.6, 13.4}, {10.4, 13.4}, {8, 10.2}}), kAmber);
    fill(p, polygon({{6.4, 4.2}, {9.6, 4.2}, {8, 6.6}}), kAmber);
    line(p, {3.5, 1.5}, {12.5, 1.5}, kInk, 1.4 * w, Qt::RoundCap);
    line(p, {3.5, 14.5}, {12.5, 14.5}, kInk, 1.4 * w, Qt::RoundCap);
}

void check(QPainter& p, qreal w)
{
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4.5);
    outline(p, tick, kGreen, 2.6 * w);
}

void plusMinus(QPainter& p, bool plus, const QColor& color, qreal w)
{
    fill(p, cellEllipse(1.5, 1.5, 13, 13), color);
    line(p, {4.5, 8}, {11.5, 8}, kWhite, 2 * w);
    if (plus)
        line(p, {8, 4.5}, {8, 11.5}, kWhite, 2 * w);
}

void stackedSquares(QPainter& p, bool frontActive, qreal w)
{
    const QPainterPath back = cellRect(1, 1, 9, 9, 1);
    const QPainterPath front = cellRect(6, 6, 9, 9, 1);
    // The active square takes blue and ink, and the other takes pale and grey. The back square is
    // always drawn first, so the front one overlaps it in both cases.
    if (frontActive) {
        shape(p, back, kPale, kGrey, w);
        shape(p, front, kBlue, kInk, w);
    } else {
        shape(p, back, kBlue, kInk, w);
        shape(p, front, kPale, kGrey, w);
    }
}

QImage withHalo(const QImage& image)
{
    // Converting to Format_ARGB32 first makes pixel() and qAlpha read straight alpha, whatever the
    // input format.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage halo(src.size(), QImage::Format_ARGB32);
    halo.fill(Qt::transparent);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            // strongest is the highest alpha in the 3 × 3 block around (x, y). Neighbours outside
            // the image are skipped, so edge pixels use a smaller block.
            int strongest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < src.width() && ny < src.height())
                        strongest = std::max(strongest, qAlpha(src.pixel(nx, ny)));
                }
            // Only fairly solid neighbours, with alpha 100 or more, spread the rim, so faint
            // anti-aliased fringes grow no halo of their own. A pixel whose block peaks at 80
            // stays transparent.
            if (strongest >= 100)
                halo.setPixel(x, y, qRgba(255, 255, 255, 235));
        }
    }
    QPainter p(&halo);
    // The original is painted over the rim, so the near-white shows only in the band around the
    // shapes and through their translucent parts.
    p.drawImage(0, 0, src);
    p.end();
    return halo;
}

} // namespace pic
