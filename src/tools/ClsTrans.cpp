/*
 * Drives the transform frame from press to release. buildFrame merges the selected outlines, takes
 * their bounds, places the centre and lays out the handle shapes. press records the press point
 * and picks the control under it, which stays fixed for the whole drag; track then either re-picks
 * the hover control or turns the pointer's offset into scale, skew, angle or move values and a
 * matrix, drawing a dashed preview. PathTrans_MouseUp hands that matrix out and moves the frame by
 * it, and from then on m_frun keeps later presses on that frame.
 */
#include "tools/ClsTrans.h"

#include "geometry/ModFunctions.h"
#include "geometry/ModGeometry.h"
#include "model/DocRoutines.h"

#include <QPainter>

#include <cmath>

namespace {

// Drag signs of the scale handles: how the pointer's distance from the
// press counts so that dragging outward enlarges (x, y per handle 0..7;
// 0 where the handle leaves that side alone).
constexpr int kScaleSign[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                  {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
// The fixed point of each scale handle, as fractions of the frame.
constexpr PointF kScaleAnchor[8] = {{1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f},
                                    {0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}};

QPainterPath square(double left, double top, double w, double h)
{
    QPainterPath p;
    p.addRect(left, top, w, h);
    return p;
}

// Half-open: a point on the left or top edge is inside, one on the right or bottom edge is not.
bool inRect(RectF b, PointF p)
{
    return p.X >= b.X && p.X < b.X + b.Width && p.Y >= b.Y && p.Y < b.Y + b.Height;
}

} // namespace

ClsTrans::ClsTrans() : m_framePen(QColor(0, 0, 0, 100), 1)
{
    m_framePen.setCosmetic(true);   // the preview draws through the matrix
}

// ---- the frame

void ClsTrans::buildFrame(const std::vector<QPainterPath>& outlines, bool resetCentre)
{
    m_outline = QPainterPath();
    m_outline.setFillRule(Qt::OddEvenFill);
    for (const QPainterPath& o : outlines) {
        m_outline.addPath(o);
        m_outline.closeSubpath();
    }
    m_matrix.reset();
    m_bounds = ItemBounds(m_outline);
    // Without resetCentre the centre keeps its old spot, which may lie outside the new bounds; the
    // anchor then falls outside 0..1.
    if (resetCentre)
        m_centre = PointF(float(m_bounds.X + m_bounds.Width / 2.0), float(m_bounds.Y + m_bounds.Height / 2.0));
    m_framePath = m_outline;
    m_framePath.addRect(m_bounds.toQRectF());
    setAnchorFromCentre();
    layoutHandles();
}

void ClsTrans::layoutHandles()
{
    const double x = m_bounds.X, y = m_bounds.Y, w = m_bounds.Width, h = m_bounds.Height;
    const double cornerX[3] = {x, x + w / 2, x + w}, cornerY[3] = {y, y + h / 2, y + h};
    // Scale handles clockwise from the top-left corner: (column, row).
    constexpr int kAt[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    for (int i = 0; i < 8; ++i)
        m_handles[size_t(i)] = square(cornerX[kAt[i][0]] - 2.5, cornerY[kAt[i][1]] - 2.5, 5, 5);
    // Rotation zones are 10 by 10 squares just outside each corner, clockwise from top-left (8) to
    // bottom-left (11).
    m_handles[8] = square(x - 10, y - 10, 10, 10);
    m_handles[9] = square(x + w, y - 10, 10, 10);
    m_handles[10] = square(x + w, y + h, 10, 10);
    m_handles[11] = square(x - 10, y + h, 10, 10);
    // Each skew handle is two squares: for 12 above the top edge's middle and 5 pixels below the
    // bottom edge, for 13 left of the left edge's middle and 5 pixels right of the right edge,
    // that one only 5 wide.
    m_handles[12] = square(x + w / 2 - 5, y - 10, 10, 10);
    m_handles[12].addRect(x + w / 2 - 5, y + h + 5, 10, 10);
    m_handles[13] = square(x - 10, y + h / 2 - 5, 10, 10);
    m_handles[13].addRect(x + w + 5, y + h / 2 - 5, 5, 10);
    m_handles[14] = QPainterPath();
    m_handles[14].addEllipse(m_centre.toQPointF(), 3, 3);
}

void ClsTrans::setAnchorFromCentre()
{
    // A frame without extent on an axis holds its centre in the middle.
    m_anchor.X = m_bounds.Width > 0 ? (m_centre.X - m_bounds.X) / m_bounds.Width : 0.5f;
    m_anchor.Y = m_bounds.Height > 0 ? (m_centre.Y - m_bounds.Y) / m_bounds.Height : 0.5f;
}

void ClsTrans::transformCentre(const QTransform& m)
{
    m_centre = PointF::fromQPointF(m.map(m_centre.toQPointF()));
    m_savedCentre = PointF::fromQPointF(m.map(m_savedCentre.toQPointF()));
}

void ClsTrans::DrawCtl(QPainter& g, const std::vector<QPainterPath>& outlines, bool resetCentre)
{
    buildFrame(outlines, resetCentre);
    g.save();
    g.setBrush(Qt::NoBrush);
    g.setPen(m_framePen);
    g.drawPath(m_framePath);
    QPen black(Qt::black, 1);
    black.setCosmetic(true);
    g.setPen(black);
    // Only the scale handles are drawn; the rotation and skew zones act without being shown.
    for (int i = 0; i <= kScaleLast; ++i)
        g.drawPath(m_handles[size_t(i)]);
    g.restore();
    drawCentre(g);
}

void ClsTrans::drawCentre(QPainter& g) const
{
    g.save();
    g.setBrush(Qt::NoBrush);
    g.setPen(m_framePen);
    g.drawEllipse(m_centre.toQPointF(), 3, 3);
    g.restore();
}

// ---- pointer

int ClsTrans::classify(PointF p) const
{
    if (m_outline.isEmpty())
        return kNothing;
    // Index order settles overlaps: a scale handle's square reaches 2.5 pixels into the
    // neighbouring rotation zone and wins there, and the centre circle loses to any handle it lies
    // on.
    for (int i = 0; i < kHandleCount; ++i)
        if (m_handles[size_t(i)].contains(p.toQPointF()))
            return i;
    // The frame's bounds, not its even-odd path: a press on a shape
    // itself is inside, as it looks.
    return inRect(m_bounds, p) ? kInside : kNothing;
}

void ClsTrans::press(const std::vector<QPainterPath>& outlines, PointF p)
{
    m_angleStarted = false;
    m_pressPoint = p;
    m_pointer = p;
    m_angle = 0;
    m_moved = false;
    m_savedCentre = m_centre;
    // After a committed drag the frame already follows the matrix, so the outlines are not read
    // again.
    if (!m_frun)
        buildFrame(outlines, false);
    m_matrix.reset();
    m_control = classify(p);
    // A turn is measured from the press direction.
    if (m_control >= kRotateFirst && m_control <= kRotateLast)
        PointAngle(p, m_centre, m_angleStarted, true);
}

void ClsTrans::zeroValues()
{
    m_scaleWidth = m_scaleHeight = m_skewX = m_skewY = m_angle = 0;
}

void ClsTrans::track(QPainter* g, bool pressActive, PointF p, const std::vector<SnapPoint>& snaps,
                     bool shift)
{
    m_pointer = p;
    if (!pressActive) {
        m_control = classify(p);
        return;
    }
    if (m_control == kNothing)
        return;
    // m_moved stays set once the pointer has left the press point, even if it comes back.
    m_moved = m_moved || !(p == m_pressPoint);
    dragValue(p, snaps, shift);
    if (g)
        drawPreview(*g);
}

void ClsTrans::dragScale(PointF p, bool shift)
{
    const int i = m_control;
    const double dx = double(p.X) - m_pressPoint.X, dy = double(p.Y) - m_pressPoint.Y;
    const double w = m_bounds.Width, h = m_bounds.Height;
    const bool corner = i % 2 == 0;
    if (corner) {
        // The top-left handle dragged 10 pixels left gives dx = -10 and sign -1, so the width
        // grows by 10.
        const double sw = kScaleSign[i][0] * dx, sh = kScaleSign[i][1] * dy;
        if (shift) {
            // Uniform: the longer side's drag decides the factor.
            const double e = h > w ? (h > 0 ? sh / h : 0) : (w > 0 ? sw / w : 0);
            m_uniformScale = e;
            m_scaleWidth = w * e;
            m_scaleHeight = h * e;
        } else {
            m_scaleWidth = sw;
            m_scaleHeight = sh;
        }
    } else if (!shift) {
        m_scaleWidth = kScaleSign[i][0] * dx;
        m_scaleHeight = kScaleSign[i][1] * dy;
    }
    // The fixed point is opposite the handle, replacing the centre-derived anchor until
    // setAnchorFromCentre next runs.
    m_anchor = kScaleAnchor[i];
    m_skewX = m_skewY = m_angle = 0;
}

void ClsTrans::dragValue(PointF p, const std::vector<SnapPoint>& snaps, bool shift)
{
    const int v = m_control;
    if (v <= kScaleLast) {
        dragScale(p, shift);
    } else if (v <= kRotateLast) {
        const double turn = PointAngle(p, m_centre, m_angleStarted, true);
        m_angle = shift ? snapAngle(turn) : turn;
        // The other values are cleared so the matrix is a pure turn about the anchor.
        m_scaleWidth = m_scaleHeight = m_skewX = m_skewY = 0;
    } else if (v == kSkewX || v == kSkewY) {
        zeroValues();
        if (v == kSkewX)
            m_skewX = double(p.X) - m_pressPoint.X;
        else
            m_skewY = double(p.Y) - m_pressPoint.Y;
    } else if (v == kCentre) {
        // The centre follows the pointer, then jumps to the first snap point PointInBox accepts in
        // a 20 by 20 box round it.
        m_centre = p;
        for (const SnapPoint& s : snaps)
            if (PointInBox(PointF(s.X, s.Y), p, 20, 20)) {
                m_centre = PointF(s.X, s.Y);
                break;
            }
        setAnchorFromCentre();
        layoutHandles();
        // A centre move leaves the matrix at the identity press set.
        return;
    }
    if (v == kInside) {
        zeroValues();
        // A move ignores the anchor: a plain translation by the pointer's offset from the press.
        m_matrix = QTransform::fromTranslate(double(p.X) - m_pressPoint.X, double(p.Y) - m_pressPoint.Y);
    } else if (!transformOnBounds(m_bounds, m_angle, m_scaleWidth, m_scaleHeight, m_skewX, m_skewY,
                                  m_anchor, m_matrix)) {
        m_matrix.reset();
    }
}

void ClsTrans::drawPreview(QPainter& g)
{
    g.save();
    g.setBrush(Qt::NoBrush);
    g.setPen(m_framePen);
    g.drawPath(m_framePath);
    QPen grey(QColor(153, 153, 153), 1);
    grey.setCosmetic(true);
    g.setPen(grey);
    for (int i = 0; i <= kScaleLast; ++i)
        g.drawPath(m_handles[size_t(i)]);
    if (m_control != kCentre) {
        QPen dashed = m_framePen;
        dashed.setStyle(Qt::DashLine);
        g.setPen(dashed);
        g.setTransform(m_matrix, true);
        g.drawPath(m_framePath);
    }
    g.restore();
    drawCentre(g);
}

bool ClsTrans::PathTrans_MouseUp(QTransform& out)
{
    // Set even when nothing is returned, so the next press keeps this frame.
    m_frun = true;
    if (m_control == kNothing || m_control == kCentre || !m_moved || m_matrix.isIdentity())
        return false;
    out = m_matrix;
    // The frame path is mapped as drawn, while bounds, centre, anchor and handles are recomputed
    // from the mapped outline, so after a turn the handles sit on an axis-aligned box.
    m_framePath = m_matrix.map(m_framePath);
    m_outline = m_matrix.map(m_outline);
    m_bounds = ItemBounds(m_outline);
    m_centre = PointF::fromQPointF(m_matrix.map(m_centre.toQPointF()));
    setAnchorFromCentre();
    layoutHandles();
    m_matrix.reset();
    return true;
}
