#pragma once
// The transform controller behind the Transfer tool: scales, skews, rotates
// and moves the selected regions through a frame with handles. It builds
// the frame from the selection's outlines, classifies the pointer against
// its handles, builds the transform while the user drags and draws the
// dashed preview; the document applies the matrix it hands out on release.
// Everything is in view coordinates (the document's geometry at its zoom).

#include "geometry/PointF.h"
#include "model/records.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <array>
#include <vector>

class QPainter;

class ClsTrans {
public:
    // What the pointer is over or dragging.
    enum Control : int {
        kScaleFirst = 0,      // 0..7: scale handles, clockwise from the top-left corner
        kScaleLast = 7,
        kRotateFirst = 8,     // 8..11: rotation zones outside the four corners
        kRotateLast = 11,
        kSkewX = 12,
        kSkewY = 13,
        kCentre = 14,
        kInside = 15,         // a move of the whole selection
        kNothing = 16,
    };
    static constexpr int kHandleCount = 15;

    ClsTrans();

    // Builds the frame from `outlines` and draws it: the frame path with
    // the frame pen, the scale handles outlined in black, the centre circle.
    // With `resetCentre` the centre goes back to the middle of the frame.
    void DrawCtl(QPainter& g, const std::vector<QPainterPath>& outlines, bool resetCentre);
    // The frame alone, as DrawCtl builds it, without drawing.
    void buildFrame(const std::vector<QPainterPath>& outlines, bool resetCentre);

    // A press at `p`: the drag starts from here. Until a drag was committed
    // (`Frun` false) the frame is rebuilt from `outlines` first, keeping the
    // centre. The pointer is classified at the press point too.
    void press(const std::vector<QPainterPath>& outlines, PointF p);
    // A pointer move. Without the button: the hover classification only.
    // With it: the drag preview of the current value on `g` (may be null),
    // with the Shift rules and the centre's snap to `snaps`.
    void track(QPainter* g, bool pressActive, PointF p, const std::vector<SnapPoint>& snaps,
               bool shift);
    // Ends a drag. True with `out` set when the drag changes geometry (not
    // a centre move, not outside, and a finite matrix); the frame and the
    // centre then follow the matrix.
    bool PathTrans_MouseUp(QTransform& out);

    int ControlValue() const { return m_control; }
    double ScaleWidth() const { return m_scaleWidth; }
    double ScaleHeight() const { return m_scaleHeight; }
    double SkewXvalue() const { return m_skewX; }
    double SkewYvalue() const { return m_skewY; }
    double Angle() const { return m_angle; }
    bool Frun() const { return m_frun; }
    void setFrun(bool v) { m_frun = v; }

    // The value the pointer at `p` would take: the first handle holding it
    // (index order), else inside the frame's bounds, else nothing.
    int classify(PointF p) const;
    PointF centre() const { return m_centre; }
    PointF anchor() const { return m_anchor; }
    RectF bounds() const { return m_bounds; }
    const QPainterPath& handle(int index) const { return m_handles[size_t(index)]; }
    const QPainterPath& framePath() const { return m_framePath; }
    const QTransform& matrix() const { return m_matrix; }
    // A zoom rescales the geometry in place: the centre goes with it.
    void transformCentre(const QTransform& m);

    // The turn of a Shift rotation for a pointer turn of `degrees` (0..360).
    static double snapAngle(double degrees);

    // The matrix of one transform step on `outline`: with (x, y, w, h) the
    // outline's whole-pixel bounds and (fx, fy) the anchor as fractions of
    // them, the anchor point stays fixed, the shape is scaled by (w + dw)/w
    // and (h + dh)/h, sheared so that the top-right corner moves down by
    // `skewY` and the bottom-left corner right by `skewX`, and turned by
    // `angle` × 0.0349 radians (positive turns anticlockwise on screen).
    // An axis without extent keeps its size and has no skew along it (a
    // straight stroke still turns); a new size is kept at least 1 pixel
    // (a drag may mirror a shape, never flatten it). An empty outline, or
    // values that give no finite matrix, give the identity.
    static QTransform BuildTransformMatrix(const QPainterPath& outline, double angle,
                                           double scaleWidth, double scaleHeight,
                                           double skewX, double skewY, PointF anchor);
    // The same on given bounds; false when the values give no finite matrix.
    static bool transformOnBounds(RectF bounds, double angle, double scaleWidth,
                                  double scaleHeight, double skewX, double skewY,
                                  PointF anchor, QTransform& out);

private:
    void layoutHandles();
    void setAnchorFromCentre();
    void dragScale(PointF p, bool shift);
    void dragValue(PointF p, const std::vector<SnapPoint>& snaps, bool shift);
    void drawPreview(QPainter& g);
    void drawCentre(QPainter& g) const;
    void zeroValues();

    bool m_frun = false;
    int m_control = kNothing;
    double m_scaleWidth = 0, m_scaleHeight = 0, m_skewX = 0, m_skewY = 0, m_angle = 0;
    double m_uniformScale = 1;
    PointF m_anchor{0.5f, 0.5f};
    PointF m_centre, m_savedCentre;
    PointF m_pressPoint, m_pointer;
    bool m_angleStarted = false;
    bool m_moved = false;
    RectF m_bounds;
    QPainterPath m_outline;      // every outline handed in, each its own closed figure
    QPainterPath m_framePath;    // the outline plus the bounds rectangle
    QTransform m_matrix;
    std::array<QPainterPath, kHandleCount> m_handles;
    QPen m_framePen;
};
