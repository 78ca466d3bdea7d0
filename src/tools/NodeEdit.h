#pragma once
// The arithmetic of node editing, without a window: where the segments of a
// node or segment drag lie for a given drag, and where a segment is cut in
// two. The document keeps the selected-path list (the points as they were at
// the press) and hands it here on every move and at the release.
//
// Everything is in view coordinates (the document's geometry at its zoom).

#include "geometry/PointF.h"
#include "model/records.h"

#include <optional>
#include <span>
#include <vector>

// SeledPathEntry::editState
enum NodeEditState : qint32 {
    kEditNodeAtStart = 0,       // a node is dragged (the hover found a start point)
    kEditBodyNearStart = 1,     // the body is bent through the first control point
    kEditBodyNearEnd = 2,       // ... through the second control point
    kEditNodeAtEnd = 3,         // a node is dragged (the hover found an end point)
    kEditWithSelection = 4,     // selected with the regions: moves with them
    kEditFromPencil = 5,        // made by the pencil
};

// SeledPathEntry::whichEnd of a node entry: which of the segment's ends the
// dragged node is. A segment whose two ends are both dragged nodes is listed
// once, as kBothEnds, and moves as a whole.
inline constexpr qint16 kNodeIsStart = -1;
inline constexpr qint16 kNodeIsEnd = 0;
inline constexpr qint16 kBothEnds = 1;

// States 0 to 3: the entry is part of a node or segment drag.
inline bool isNodeEditState(qint32 state)
{
    return state >= kEditNodeAtStart && state <= kEditNodeAtEnd;
}
inline bool isNodeDragState(qint32 state)
{
    return state == kEditNodeAtStart || state == kEditNodeAtEnd;
}

// The drag from the press to the pointer with every component smaller than
// 5 px (in absolute value) dropped: a node dragged by (3, 40) moves 40 down.
PointF nodeDragOffset(PointF press, PointF pointer);

// A moved end lands on the neighbouring node of its segment when it comes
// within this distance (PointDistanceInt) of it: the segment collapses.
inline constexpr int kCollapseReach = 10;
// Moved nodes snap to document nodes within a box of this side, centred on
// them.
inline constexpr int kNodeSnapBox = 20;

// The edit list: one entry per selected-path entry, with the points the
// segment takes when the drag is `d` (see nodeDragOffset). The snap points
// are the document's; only those on `layerId` take part, and never a moved
// node's own press position (else every node would stick where it was for
// the first 10 px). Entries in states 4 and 5 come back as they are.
//
// Each dragged node moves as one: it first lands on the far end of one of its
// segments that it comes within kCollapseReach of (that segment collapses to
// a point), otherwise on the nearest node in its snap box, otherwise at its
// press position plus d. Every segment that ends at the node follows it, so
// the outline never tears at a dragged node.
std::vector<SeledPathEntry> nodeEditList(std::span<const SeledPathEntry> entries, PointF d,
                                         std::span<const SnapPoint> snapPoints, qint32 layerId);

// A collapsed segment (its ends met) draws nothing and is deleted at commit.
bool collapsedSegment(const BezierPoints& c);

// A straight segment from p to q: its controls at about a third and two
// thirds of the way (StraightBezierControls, exact thirds where its unit
// walk finds no spot).
BezierPoints straightSegment(PointF p, PointF q);

// ---- cutting a segment

struct SegmentCut {
    BezierPoints first;         // from the segment's start to the cut point
    BezierPoints second;        // from the cut point to the segment's end
};

// Cuts the segment at p, a point on (or within a pixel of) its curve. The
// parameters 0, 0.00005, 0.0001, ... 1 (each rounded to 4 decimals) whose
// curve point lies in p's unit cell (the same whole-number floor in x and y)
// are candidates; the split happens at the candidate whose point is nearest
// p, and both halves meet exactly at p. No candidate (the curve only grazes
// the cell between two steps), or p on one of the segment's ends: no cut.
std::optional<SegmentCut> cutSegmentAt(const BezierPoints& segment, PointF p);
