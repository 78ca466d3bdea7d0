#include "tools/ClsFountainPen.h"

#include "geometry/ModFunctions.h"
#include "geometry/ModGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Presses within this many units (either axis) of an earlier node line up
// with it.
constexpr float kAlignSnap = 5.0f;
// Side of the box around a node or snap point that a press joins (units).
constexpr int kJoinBox = 10;
// Half a turn, for the mirrored handle.
constexpr double kHalfTurn = 3.14159265;

// The preview's colour: opaque light green.
const QColor kPreviewColor(100, 255, 100);

void mapPoint(PointF& p, const QTransform& m)
{
    p = PointF::fromQPointF(m.map(p.toQPointF()));
}

QRectF boxAround(PointF p, double side)
{
    return QRectF(p.X - side / 2.0, p.Y - side / 2.0, side, side);
}

QPainterPath bezier(PointF a, PointF b, PointF c, PointF d)
{
    QPainterPath path;
    path.moveTo(a.toQPointF());
    path.cubicTo(b.toQPointF(), c.toQPointF(), d.toQPointF());
    return path;
}

} // namespace

void ClsFountainPen::FountainPen_Clear()
{
    m_nodes.clear();
    m_pulled.clear();
    m_segments.clear();
    m_snaps.clear();
    m_nodeCount = m_pathCount = m_baseCount = m_pathTop = 0;
    m_dragging = m_isOver = false;
}

ClsFountainPen::Refusal ClsFountainPen::FountainPen_Down(float x, float y, bool shift)
{
    Q_UNUSED(shift);   // the pen draws the same with or without it
    if (m_nodeCount >= kCapacity)
        return Refusal::TooManyNodes;
    // This node's segment (committed at the release) takes entry pathTop.
    if (m_nodeCount >= 1 && m_pathTop >= kCapacity)
        return Refusal::PathListFull;
    m_dragging = true;
    m_isOver = false;

    // Line up with the first earlier node near in x, or else near in y.
    PointF pt(x, y);
    for (int i = 0; i < m_nodeCount; ++i) {
        const PointF a = m_nodes[size_t(i)].anchor;
        if (-kAlignSnap < x - a.X && x - a.X < kAlignSnap) {
            pt.X = a.X;
            break;
        }
        if (-kAlignSnap < y - a.Y && y - a.Y < kAlignSnap) {
            pt.Y = a.Y;
            break;
        }
    }

    const int at = m_nodeCount;
    const PenNode placed{pt, pt, pt};
    if (at < int(m_nodes.size())) {
        m_nodes[size_t(at)] = placed;
        m_pulled[size_t(at)] = false;
    } else {
        m_nodes.push_back(placed);
        m_pulled.push_back(false);
    }
    m_nodeCount = at + 1;
    m_pathCount = m_nodeCount;
    PenNode& added = m_nodes[size_t(at)];

    // A press on an earlier node joins it (closing the figure on the
    // first); otherwise one on a snap point takes that point.
    bool joined = false;
    for (int i = 0; i < at && !joined; ++i) {
        const PointF a = m_nodes[size_t(i)].anchor;
        if (PointInBox(pt, a, kJoinBox, kJoinBox)) {
            added = PenNode{a, a, a};
            m_isOver = (i == 0);
            joined = true;
        }
    }
    for (size_t i = 0; i < m_snaps.size() && !joined; ++i)
        if (PointInBox(pt, m_snaps[i], kJoinBox, kJoinBox)) {
            added = PenNode{m_snaps[i], m_snaps[i], m_snaps[i]};
            joined = true;
        }

    // After the snaps: a segment from a node without a pulled handle is
    // straight, its controls near the thirds between the final anchors.
    if (at >= 1) {
        PenNode& prev = m_nodes[size_t(at - 1)];
        if (PointsEqual(prev.ctlOut, prev.anchor))
            StraightBezierControls(prev.anchor, added.anchor, prev.ctlOut, added.ctlIn);
    }
    return Refusal::None;
}

void ClsFountainPen::FountainPen_Move(float x, float y)
{
    if (m_mode == 1 || !m_dragging || m_nodeCount == 0)
        return;
    m_current = PointF(x, y);
    const int last = m_nodeCount - 1;
    PenNode& n = m_nodes[size_t(last)];
    n.ctlIn = RotatePoint(n.anchor, kHalfTurn, m_current);
    n.ctlOut = m_current;
    m_pulled[size_t(last)] = true;
}

void ClsFountainPen::FountainPen_Up(float x, float y)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_current = PointF(x, y);
    if (m_nodeCount > 1)
        CommitSegment();
}

void ClsFountainPen::CommitSegment()
{
    const PenNode& prev = m_nodes[size_t(m_nodeCount - 2)];
    const PenNode& last = m_nodes[size_t(m_nodeCount - 1)];
    const BezierPoints seg{prev.anchor, prev.ctlOut, last.ctlIn, last.anchor};
    const size_t i = size_t(m_pathTop - m_baseCount);
    if (i < m_segments.size())
        m_segments[i] = seg;
    else
        m_segments.push_back(seg);
    ++m_pathTop;
}

bool ClsFountainPen::OnLine(float x, float y) const
{
    const PointF p(x, y);
    for (int i = 0; i + 1 < m_nodeCount; ++i)
        if (PointInBox(p, m_nodes[size_t(i)].anchor, kJoinBox, kJoinBox))
            return true;
    return std::any_of(m_snaps.begin(), m_snaps.end(),
                       [&](const PointF& s) { return PointInBox(p, s, kJoinBox, kJoinBox); });
}

void ClsFountainPen::CountPath(qint32 value)
{
    const qint32 pending = PathSum();
    m_baseCount = std::clamp(value, 0, kCapacity);
    m_pathTop = m_baseCount + pending;
}

bool ClsFountainPen::PathExport(BezierPoints& out, qint32 index) const
{
    if (index < m_baseCount || index >= m_pathTop)
        return false;
    out = m_segments[size_t(index - m_baseCount)];
    return true;
}

void ClsFountainPen::Undo()
{
    if (m_dragging)
        return;
    if (m_pathTop > m_baseCount)
        --m_pathTop;
    if (m_nodeCount > 1)
        --m_nodeCount;
    m_isOver = false;
    // A straight control made towards the node taken back goes with it, so
    // the next press makes a straight segment again.
    if (m_nodeCount > 0 && !m_pulled[size_t(m_nodeCount - 1)]) {
        PenNode& last = m_nodes[size_t(m_nodeCount - 1)];
        last.ctlOut = last.anchor;
    }
}

void ClsFountainPen::Redo()
{
    if (m_dragging || m_nodeCount >= m_pathCount)
        return;
    const size_t seg = size_t(m_nodeCount - 1);   // the segment that comes back
    if (seg >= m_segments.size())
        return;
    ++m_nodeCount;
    m_pathTop = std::min(m_pathTop + 1, m_baseCount + m_nodeCount - 1);
    m_nodes[size_t(m_nodeCount - 2)].ctlOut = m_segments[seg][1];
}

void ClsFountainPen::Zoom(const QTransform& matrix)
{
    for (PenNode& n : m_nodes) {
        mapPoint(n.anchor, matrix);
        mapPoint(n.ctlOut, matrix);
        mapPoint(n.ctlIn, matrix);
    }
    for (BezierPoints& s : m_segments)
        for (PointF& p : s)
            mapPoint(p, matrix);
    for (PointF& p : m_snaps)
        mapPoint(p, matrix);
    mapPoint(m_current, matrix);
}

void ClsFountainPen::LoadDocumentPaths(qint32 count)
{
    m_baseCount = std::clamp(count, 0, kCapacity);
    m_pathTop = m_baseCount;
    m_segments.clear();
}

void ClsFountainPen::LoadSnapPoints(const std::vector<SnapPoint>& points, qint32 count)
{
    const int n = std::min({int(points.size()), std::max(count, 0), kSnapCapacity});
    m_snaps.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        m_snaps[size_t(i)] = PointF(points[size_t(i)].X, points[size_t(i)].Y);
}

void ClsFountainPen::Refresh(QPainter& g) const
{
    if (m_nodeCount == 0)
        return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::SmoothPixmapTransform, false);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setPen(QPen(kPreviewColor, 1.0));
    g.setBrush(Qt::NoBrush);
    DrawPen(g);
    g.restore();
}

void ClsFountainPen::DrawPen(QPainter& g) const
{
    if (m_dragging && m_nodeCount == 1) {
        g.drawEllipse(QRectF(m_nodes[0].anchor.X - 1.0, m_nodes[0].anchor.Y - 1.0, 3.0, 3.0));
        return;
    }
    if (m_dragging) {
        for (int f = 0; f < m_nodeCount; ++f) {
            const PenNode& n = m_nodes[size_t(f)];
            if (f == m_nodeCount - 1) {
                g.drawLine(n.ctlOut.toQPointF(), n.ctlIn.toQPointF());
                g.setBrush(kPreviewColor);   // the handles are filled
                for (PointF h : {n.ctlOut, n.ctlIn})
                    g.drawEllipse(boxAround(h, 4.0));
                g.setBrush(Qt::NoBrush);
                g.drawEllipse(boxAround(n.anchor, 4.0));
            } else {
                g.drawRect(boxAround(n.anchor, 4.0));
                const PenNode& next = m_nodes[size_t(f + 1)];
                g.drawPath(bezier(n.anchor, n.ctlOut, next.ctlIn, next.anchor));
            }
        }
        return;
    }
    if (PathSum() > 0) {
        for (int i = 0; i < PathSum(); ++i) {
            const BezierPoints& s = m_segments[size_t(i)];
            g.drawPath(bezier(s[0], s[1], s[2], s[3]));
            g.drawRect(boxAround(s[0], 4.0));
            g.drawRect(boxAround(s[3], 4.0));
        }
        return;
    }
    g.drawRect(boxAround(m_nodes[0].anchor, 4.0));
}
