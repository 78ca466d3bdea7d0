#pragma once
// The freehand tool: while the button is held it keeps pointer positions
// more than 5 units apart; at the release it lays a smooth curve through
// them, flattens it and cuts the flattened points into cubic segments, the
// last one straight. The document turns the segments into paths and a
// region (frmDocument's pencil commit).
//
// The rule that turns a stroke into segments is deliberately simple and
// each of its steps is callable on its own:
//   1. strokeSpline: a cardinal spline of tension 0.5 through the positions;
//   2. flattenStroke: that curve flattened at 0.25, each knot once;
//   3. strokeSegments: every 18 flattened points make one segment whose
//      controls are the 6th and 12th of them (no fitting is done), and the
//      rest is closed with one straight segment, back to the first point
//      when the stroke ends in the 20 x 20 box around its start.
//
// All coordinates are view coordinates of the canvas. The tool holds no
// window and draws nothing by itself.

#include "geometry/PointF.h"
#include "model/records.h"

#include <QPainterPath>
#include <QTransform>
#include <QtGlobal>

#include <span>
#include <vector>

class ClsPencil {
public:
    // Slots 0..10000 of the position buffer.
    static constexpr int kCapacity = 10001;
    // A position is kept when it lies more than this from the last kept one.
    static constexpr double kMinStep = 5.0;
    // The segments take every 18th flattened point as an anchor and the 6th
    // and 12th between as controls.
    static constexpr int kPointsPerSegment = 18;
    // A stroke ending inside this box (centred on its first flattened point)
    // closes on that point.
    static constexpr int kCloseBox = 20;

    // Starts a stroke at the press point, which is the first position kept.
    void MouseDown(float x, float y);
    // While a stroke is in progress: keeps (x, y) when it lies more than 5
    // units from the last kept position and the buffer has room; a full
    // buffer ends the stroke where it filled.
    void MouseMove(float x, float y);
    // Ends the stroke and writes its segments to `out` (segments that
    // shrank to a point are left out). False, with `out` empty, when no
    // stroke was in progress; true otherwise, `out` empty when the stroke
    // kept fewer than two positions or every segment shrank to a point.
    bool FinishStroke(std::vector<BezierPoints>& out);
    // Drops a stroke in progress (the tool was changed during it).
    void Abandon();
    // A zoom rescaled the document during a stroke: the kept positions
    // follow, so the stroke stays where it was drawn on the page.
    void Zoom(const QTransform& matrix);

    bool isDrawing() const { return m_drawing; }
    // The positions kept so far in this stroke.
    std::span<const PointF> keptPoints() const { return m_points; }
    qint32 keptCount() const { return qint32(m_points.size()); }
    // Segments made by the last finished stroke.
    qint32 Count() const { return m_count; }
    // The smooth curve of the last finished stroke.
    const QPainterPath& CurveDatas() const { return m_curve; }

    // The steps of the rule, for the preview and for callers that bring
    // their own points.
    // Step 1: one cubic piece from Pi to Pi+1 for each pair of neighbours,
    // (Pi, Pi + (Pi+1 - Pi-1)/6, Pi+1 - (Pi+2 - Pi)/6, Pi+1), a missing
    // neighbour at either end being that end itself. Fewer than two
    // points: an empty path.
    static QPainterPath strokeSpline(std::span<const PointF> points);
    // Step 2: the curve flattened at 0.25, every knot once, in order.
    static std::vector<PointF> flattenStroke(const QPainterPath& spline);
    // Step 3: the segments from the flattened points V0 .. Vn-1, those that
    // shrank to a point left out. No points: no segments.
    static std::vector<BezierPoints> strokeSegments(std::span<const PointF> flat);

private:
    std::vector<PointF> m_points;
    // Where the last position was kept; the next stroke's press replaces it.
    PointF m_last;
    bool m_drawing = false;
    qint32 m_count = 0;
    QPainterPath m_curve;
};
