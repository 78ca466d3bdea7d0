#pragma once
// The node-by-node outline tool behind the Polygon tool (mode 1: every click
// adds a corner joined to the previous one by a straight segment) and the
// Bezier pen (mode 2: a press adds a node, dragging before the release pulls
// out its two handles, smooth and symmetric).
//
// Each finished segment is kept in the tool's path list, which continues the
// document's paths: entry baseCount is the first new segment and would go to
// the document's path slot of the same index. The document commits them
// (frmDocument::CommitPenPath) once the figure is closed on its first node.
// The tool draws its own preview (nodes, handles, segments) with Refresh.
//
// All coordinates are view coordinates of the canvas (surface position
// minus the scroll offset). The tool holds no window and draws nothing by
// itself: the document draws the preview on each frame it shows.

#include "geometry/PointF.h"
#include "model/records.h"

#include <QTransform>
#include <QtGlobal>

#include <vector>

class QPainter;

// One node of the figure being drawn.
struct PenNode {
    PointF anchor;
    PointF ctlOut;      // handle on the side of the next segment
    PointF ctlIn;       // handle on the side of the previous segment
};

class ClsFountainPen {
public:
    // Slots 0..10000 of the node array and of the path list.
    static constexpr int kCapacity = 10001;
    // Two snap points per document path slot.
    static constexpr int kSnapCapacity = 2 * kCapacity;

    // Why a press placed no node.
    enum class Refusal { None, TooManyNodes, PathListFull };

    // Empties the tool: no node, no segment, no snap point, base 0.
    void FountainPen_Clear();
    // Places a node at (x, y), snapped to earlier nodes and snap points;
    // a press on the first node closes the figure (isOver). Refused,
    // changing nothing, when the node would be the 10002nd or its segment
    // would need an entry beyond the path list's last slot. Shift makes no
    // difference.
    Refusal FountainPen_Down(float x, float y, bool shift);
    // Bezier mode, during a press: the last node's handles follow the
    // pointer (out) and its mirror image through the node (in).
    void FountainPen_Move(float x, float y);
    // Ends the press: the segment to the new node is committed.
    void FountainPen_Up(float x, float y);
    // Whether (x, y) lies in the 10 x 10 box of a node other than the last
    // or of a snap point: the hover cursor shows it.
    bool OnLine(float x, float y) const;
    // Draws the preview (nodes, handles, segments) into `g`, whose
    // coordinates are view coordinates.
    void Refresh(QPainter& g) const;

    bool isOver() const { return m_isOver; }
    void setMode(qint32 mode) { m_mode = mode; }
    qint32 Mode() const { return m_mode; }
    // Segments committed since the last load: pathTop - baseCount.
    qint32 PathSum() const { return m_pathTop - m_baseCount; }
    // The most nodes placed since the last clear (what Redo may bring back).
    qint32 PathCount() const { return m_pathCount; }
    qint32 nodeCount() const { return m_nodeCount; }
    qint32 baseCount() const { return m_baseCount; }
    bool dragging() const { return m_dragging; }
    const PenNode& node(int i) const { return m_nodes[size_t(i)]; }
    // The document's path count changed (it recorded a history step): the
    // pending segments now follow that many document paths.
    void CountPath(qint32 value);
    // The segment of path-list entry `index` (baseCount <= index < pathTop);
    // false, with `out` untouched, for any other index.
    bool PathExport(BezierPoints& out, qint32 index) const;
    // Takes back the last segment (and its node); never below one node.
    // Nothing while a press is in progress.
    void Undo();
    // Brings back the segment Undo took, up to the most nodes placed.
    void Redo();
    bool GetUndo() const { return m_pathTop > m_baseCount && !m_dragging; }
    bool GetRedo() const { return m_nodeCount < m_pathCount && !m_dragging; }
    // A zoom rescaled the document: nodes, segments and snap copy follow.
    void Zoom(const QTransform& matrix);

    // The document's paths before the new segments: the first new segment
    // will be path-list entry `count`.
    void LoadDocumentPaths(qint32 count);
    // The snap points new nodes snap to (at most kSnapCapacity are kept).
    void LoadSnapPoints(const std::vector<SnapPoint>& points, qint32 count);

private:
    void CommitSegment();
    void DrawPen(QPainter& g) const;

    std::vector<PenNode> m_nodes;
    // Whether a drag pulled the node's handles (a straight control made
    // for the next segment is not a pulled handle and goes with it).
    std::vector<bool> m_pulled;
    qint32 m_nodeCount = 0;
    qint32 m_pathCount = 0;
    // The new segments: entry i of this list is path-list entry baseCount + i.
    std::vector<BezierPoints> m_segments;
    qint32 m_baseCount = 0;
    qint32 m_pathTop = 0;
    std::vector<PointF> m_snaps;
    bool m_dragging = false;
    bool m_isOver = false;
    qint32 m_mode = 1;
    PointF m_current;
};
