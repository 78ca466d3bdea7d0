// The canvas cursors, 32 x 32. Each is drawn so that its hot spot (the pixel
// the program takes as the pointer's position) is the point it shows: the
// arrow's tip, the nib, the centre of a cross or a double arrow, the lens.

#include "Draw.h"

namespace pic {
namespace {

constexpr qreal kMid = 15.5;   // centre of pixel 15: cursors that point with their middle

// The tip vertex (1.5, 1.5) is the centre of pixel 1, which is why every pointer-based cursor
// gives (1, 1) as its hot spot. The white body with its ink rim comes from shape filling first and
// then outlining.
void pointer(QPainter& p)
{
    shape(p, polygon({{1.5, 1.5}, {1.5, 18.5}, {5.5, 14.5}, {8.5, 21}, {11, 20}, {8.2, 13.6}, {13.5, 13.6}}),
          kWhite, kInk);
}

// A pointer with a small picture at its lower right telling what a press does.
DrawFn pointerWith(DrawFn badge)
{
    // The badge is copied into the closure and drawn after the arrow at (15, 15), unscaled, so a
    // 16 unit symbol fills the lower right quadrant over the arrow's tail.
    return [badge](QPainter& p) {
        pointer(p);
        placed(p, 15, 15, 1, 0, badge);
    };
}

void doubleArrow(QPainter& p, QPointF a, QPointF b)
{
    // The shaft is cut back by a fifth at each end so its flat ends hide under the heads. From
    // (15.5, 3) to (15.5, 28), d is 25 long, so the shaft runs from 8 to 23 and the 6 unit heads
    // span 3 to 9 and 22 to 28.
    const QPointF d = b - a;
    line(p, a + d * 0.2, b - d * 0.2, kInk, 2);
    arrowHead(p, a, a - b, 6, kInk);
    arrowHead(p, b, b - a, 6, kInk);
}

void crossHair(QPainter& p, QPointF c, qreal arm, qreal gap)
{
    // Four separate arms leave a hole of radius gap around c, so the hot pixel stays clear; with
    // gap 0 the arms meet. At c = (8.5, 8.5) with arm 7 and gap 2, the vertical arms run from 1.5
    // to 6.5 and from 10.5 to 15.5.
    line(p, {c.x(), c.y() - arm}, {c.x(), c.y() - gap}, kInk);
    line(p, {c.x(), c.y() + gap}, {c.x(), c.y() + arm}, kInk);
    line(p, {c.x() - arm, c.y()}, {c.x() - gap, c.y()}, kInk);
    line(p, {c.x() + gap, c.y()}, {c.x() + arm, c.y()}, kInk);
}

DrawFn zoomCursor(int sign)
{
    // Lens centre at (12, 12): the 16 unit magnifier scaled 1.6 from (1, 1).
    return [sign](QPainter& p) { placed(p, 0.8, 0.8, 1.6, 0, [sign](QPainter& q) { magnifier(q, sign, 0.8); }); };
}

// Tool pictures whose working point sits at the lower left, scaled up 1.6.
DrawFn toolAt(void (*symbol)(QPainter&, qreal), DrawFn badge = {})
{
    // The scaled symbol spans x 0 to 25.6 and y 6 to 31.6. The badge, scaled 0.85 at (18, 0),
    // takes the top right. An empty badge is skipped.
    return [symbol, badge](QPainter& p) {
        placed(p, 0, 6, 1.6, 0, [symbol](QPainter& q) { symbol(q, 0.8); });
        if (badge)
            placed(p, 18, 0, 0.85, 0, badge);
    };
}

void penCursor(QPainter& p)
{
    // The nib turned so that its tip points up and to the left, at (2, 2).
    placed(p, 2.5, 2.5, 1.3, 135, [](QPainter& q) {
        // Moving the nib's tip (8, 15.5) to the origin first makes the 1.3 scale and the 135
        // degree turn pivot on the tip, which then lands on (2.5, 2.5), the centre of pixel 2.
        q.translate(-8, -15.5);
        penNib(q, 0.8);
    });
}

// All of these cursors point with their middle, so each takes hot spot (15, 15). Every picture is
// centred on kMid or, for the diagonals, on a line through (15.5, 15.5).
void appendMoveAndScale(std::vector<CursorPicture>& out)
{
    const QPointF c(kMid, kMid);
    out.push_back({"ALIGNH", 15, 15, [c](QPainter& p) {
        line(p, {2, kMid}, {29, kMid}, kBlue, 1);
        doubleArrow(p, {kMid, 3}, {kMid, 28});
    }});
    out.push_back({"ALIGNV", 15, 15, [c](QPainter& p) {
        line(p, {kMid, 2}, {kMid, 29}, kBlue, 1);
        doubleArrow(p, {3, kMid}, {28, kMid});
    }});
    out.push_back({"REGIONMOVE", 15, 15, [](QPainter& p) {
        doubleArrow(p, {kMid, 2}, {kMid, 29});
        doubleArrow(p, {2, kMid}, {29, kMid});
    }});
    out.push_back({"SCALELEFTRIGHT", 15, 15, [](QPainter& p) { doubleArrow(p, {3, kMid}, {28, kMid}); }});
    out.push_back({"SCALETOPBOTTOM", 15, 15, [](QPainter& p) { doubleArrow(p, {kMid, 3}, {kMid, 28}); }});
    out.push_back({"SCALEBOTTOMLEFT", 15, 15, [](QPainter& p) { doubleArrow(p, {6.5, 24.5}, {24.5, 6.5}); }});
    out.push_back({"SCALEBOTTOMRIGHT", 15, 15, [](QPainter& p) { doubleArrow(p, {6.5, 6.5}, {24.5, 24.5}); }});
    out.push_back({"SKEWX", 15, 15, [](QPainter& p) {
        arrow(p, {6, 10.5}, {27, 10.5}, kInk, 2, 6);
        arrow(p, {25, 20.5}, {4, 20.5}, kInk, 2, 6);
        // The small blue square, centred on 15.5, marks the hot pixel between the two arrows.
        fill(p, cellRect(14, 14, 3, 3), kBlue);
    }});
    out.push_back({"SKEWY", 15, 15, [](QPainter& p) {
        arrow(p, {10.5, 25}, {10.5, 4}, kInk, 2, 6);
        arrow(p, {20.5, 6}, {20.5, 27}, kInk, 2, 6);
        fill(p, cellRect(14, 14, 3, 3), kBlue);
    }});
    out.push_back({"ROTATE", 15, 15, [](QPainter& p) {
        QPainterPath arc;
        // arcMoveTo puts the path's start on the circle at 200 degrees, so arcTo does not draw a
        // line in from the origin. The negative 250 degree sweep runs clockwise, and the head is
        // set at the arc's end point, shifted by a fixed offset.
        arc.arcMoveTo(QRectF(6, 6, 19, 19), 200);
        arc.arcTo(QRectF(6, 6, 19, 19), 200, -250);
        outline(p, arc, kInk, 2);
        arrowHead(p, arc.pointAtPercent(1) + QPointF(1.5, 2.5), {1, 1.6}, 6, kInk);
        fill(p, cellRect(14, 14, 3, 3), kBlue);
    }});
    out.push_back({"SCROLLDRAG", 15, 15, [](QPainter& p) { placed(p, 2.5, 2, 1.7, 0, [](QPainter& q) { hand(q, 0.7); }); }});
}

void appendPointers(std::vector<CursorPicture>& out)
{
    out.push_back({"NORMAL", 1, 1, [](QPainter& p) { pointer(p); }});
    out.push_back({"BLANK", 15, 15, [](QPainter&) {}});
    out.push_back({"DECUES", 1, 1, pointerWith([](QPainter& p) {
        // This dashed pen is set inside pointerWith's placed call, so the restore there keeps it
        // from reaching later cursors.
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 1.5, 11, 11));
        placed(p, 5, 5, 0.7, 0, [](QPainter& q) { plusMinus(q, false, kRed); });
    })});
    out.push_back({"DRAGSHAPE", 1, 1, pointerWith([](QPainter& p) { shape(p, cellRect(2, 3, 12, 10, 1), kSky, kInk); })});
    out.push_back({"SELSTATE", 1, 1, pointerWith([](QPainter& p) {
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawRect(QRectF(1.5, 2.5, 12, 10));
    })});
    out.push_back({"LAYERDRAG", 1, 1, pointerWith([](QPainter& p) { layerStack(p); })});
    out.push_back({"LOCK", 1, 1, pointerWith([](QPainter& p) { padlock(p); })});
    out.push_back({"VISIBLE", 1, 1, pointerWith([](QPainter& p) { eye(p); })});
    out.push_back({"PATHTRANS", 1, 1, pointerWith([](QPainter& p) {
        outline(p, cellRect(3, 3, 10, 10), kInk);
        for (QPointF c : {QPointF(3.5, 3.5), QPointF(12.5, 3.5), QPointF(3.5, 12.5), QPointF(12.5, 12.5)})
            shape(p, cellRect(c.x() - 2, c.y() - 2, 4, 4), kWhite, kBlue);
    })});
    out.push_back({"PICKLINE", 1, 1, pointerWith([](QPainter& p) {
        QPainterPath curve;
        curve.moveTo(1, 13);
        curve.cubicTo(4, 1, 10, 15, 15, 3);
        outline(p, curve, kBlue, 2);
    })});
    out.push_back({"PICKREGION", 1, 1, pointerWith([](QPainter& p) { shape(p, cellEllipse(1, 2, 14, 12), kBlue, kInk); })});
    out.push_back({"SETPOSTION", 1, 1, pointerWith([](QPainter& p) { stackedSquares(p, true); })});
    out.push_back({"SETPOSTIONOK", 1, 1, pointerWith([](QPainter& p) {
        stackedSquares(p, true);
        check(p);
    })});
}

void appendTools(std::vector<CursorPicture>& out)
{
    // The pen cursors take hot spot (2, 2) because penCursor puts the nib's tip at the centre of
    // pixel 2. BEZIEROVER draws the same nib with a ring at the lower right.
    out.push_back({"BEZIER", 2, 2, penCursor});
    out.push_back({"BEZIEROVER", 2, 2, [](QPainter& p) {
        penCursor(p);
        shape(p, cellEllipse(19, 19, 8, 8), kWhite, kBlue, 1.5);
    }});
    out.push_back({"LINE", 8, 8, [](QPainter& p) {
        // Crosshair tools centre on (8.5, 8.5), which is pixel 8, and leave the lower right free
        // for a badge placed at (15, 15).
        crossHair(p, {8.5, 8.5}, 7, 2);
        line(p, {18, 27}, {28, 17}, kBlue, 2, Qt::RoundCap);
    }});
    out.push_back({"LINEWAIT", 8, 8, [](QPainter& p) {
        crossHair(p, {8.5, 8.5}, 7, 2);
        placed(p, 15, 15, 1, 0, [](QPainter& q) { hourglass(q); });
    }});
    // CROSS keeps a 3 unit gap so the hot pixel stays visible; TRANSCENTER uses gap 0 inside a
    // ring.
    out.push_back({"CROSS", 15, 15, [](QPainter& p) { crossHair(p, {kMid, kMid}, 12, 3); }});
    out.push_back({"TRANSCENTER", 15, 15, [](QPainter& p) {
        outline(p, cellEllipse(10, 10, 11, 11), kBlue, 1.5);
        crossHair(p, {kMid, kMid}, 10, 0);
    }});
    out.push_back({"TEXT", 15, 15, [](QPainter& p) {
        line(p, {kMid, 6}, {kMid, 25}, kInk, 1);
        line(p, {11, 5.5}, {20, 5.5}, kInk, 1);
        line(p, {11, 25.5}, {20, 25.5}, kInk, 1);
        line(p, {12.5, 15.5}, {18.5, 15.5}, kInk, 1);
    }});
    out.push_back({"CLONER", 8, 8, [](QPainter& p) {
        crossHair(p, {8.5, 8.5}, 7, 2);
        placed(p, 15, 15, 1, 0, [](QPainter& q) { stamp(q); });
    }});
    out.push_back({"CLONEROK", 8, 8, [](QPainter& p) {
        outline(p, cellEllipse(2, 2, 14, 14), kBlue, 1.2);
        crossHair(p, {8.5, 8.5}, 7, 2);
        placed(p, 15, 15, 1, 0, [](QPainter& q) { stamp(q); check(q); });
    }});
    // All three zoom cursors share hot spot (12, 12), the lens centre traced in zoomCursor.
    out.push_back({"ZOOMIN", 12, 12, zoomCursor(1)});
    out.push_back({"ZOOMOUT", 12, 12, zoomCursor(-1)});
    out.push_back({"ZOOMNO", 12, 12, zoomCursor(0)});
}

void appendImageTools(std::vector<CursorPicture>& out)
{
    // Working points of the 16 unit symbols, placed at (0, 6) scaled 1.6:
    // the dropper's and knife's tips near (2.5, 14), the bucket's drip at
    // (3, 14.5), the eraser's lower corner near (2, 14).
    out.push_back({"PICK", 4, 28, toolAt(eyedropper)});
    out.push_back({"RIPER", 3, 28, toolAt(knife)});
    out.push_back({"RIPERADD", 3, 28, toolAt(knife, [](QPainter& p) { plusMinus(p, true, kGreen); })});
    out.push_back({"RIPERDEL", 3, 28, toolAt(knife, [](QPainter& p) { plusMinus(p, false, kRed); })});
    // For example, the bucket's drip at (3, 14.5) maps to (0 + 3 × 1.6, 6 + 14.5 × 1.6) = (4.8,
    // 29.2), which lies in pixel (4, 29).
    out.push_back({"FILL", 4, 29, toolAt(bucket)});
    out.push_back({"FILLWAIT", 4, 29, toolAt(bucket, [](QPainter& p) { hourglass(p); })});
    out.push_back({"ERASE", 4, 27, toolAt(eraser)});
}

} // namespace

std::vector<CursorPicture> cursorPictures()
{
    std::vector<CursorPicture> out;
    // Each helper appends in turn, so the call order fixes the order of the returned list, which
    // starts with NORMAL.
    appendPointers(out);
    appendMoveAndScale(out);
    appendTools(out);
    appendImageTools(out);
    return out;
}

} // namespace pic
