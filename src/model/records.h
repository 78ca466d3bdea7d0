#pragma once
// The item records of a document and the small records beside them, fields in
// their fixed order (the history and the document file copy them by name).
//
// Every record is a plain value: copying one copies its geometry, pen and
// brush. Qt's implicit sharing makes those copies cheap and a later change to
// one copy never reaches the other, so nothing is released by hand anywhere.
// Booleans are `bool` here; the binary formats write them as 16-bit 0 / -1.

#include "model/ClonePtr.h"
#include "geometry/PointF.h"
#include "platform/Colors.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QtGlobal>

#include <array>
#include <vector>

class ClsText;

// A rectangle of four 32-bit floats, as images and texture placements keep it.
struct RectF {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    QRectF toQRectF() const { return QRectF(X, Y, Width, Height); }
    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

// A cubic Bezier segment: start, first control, second control, end.
using BezierPoints = std::array<PointF, 4>;

// Region kinds.
enum RegionKind : qint32 {
    kTextRegion = 3,
    kSolidRegion = 10,
    kRadialRegion = 15,
    kLinearRegion = 16,
    kImageRegion = 19,
    kPictureRegion = 45,   // a vector outline filled with a picture
};

// Text fill types (text regions only).
enum TextFillType : qint16 { kFillSolid = 0, kFillLinear = 1, kFillRadial = 2 };

// One transform applied to a text with the transform tool; the text is
// re-rendered by replaying them in order.
struct TextTransform {
    float scaleWidth = 0.0f;
    float scaleHeight = 0.0f;
    float skewX = 0.0f;
    float skewY = 0.0f;
    float angle = 0.0f;
};

// A filled closed outline: a vector, text or image item. Its outline is the
// chain of its edge paths; `outline` is only a cache of that chain, rebuilt
// when `dirty` is set.
struct RegionRecord {
    qint32 kind = 0;
    QPainterPath outline;                       // odd-even fill
    qint32 layerId = 0;
    qint16 fillType = 0;
    ClonePtr<ClsText> text;                     // text regions only
    std::vector<TextTransform> textTransforms;
    qint32 textTransformCount = 0;
    std::vector<qint32> groupMembers;           // region indexes of the rest of the group
    std::vector<qint32> edges;                  // path indexes in chain order
    qint32 edgeCount = 0;
    qint32 groupCount = 0;
    qint32 reserved = 0;
    QBrush brush;                               // Qt::NoBrush when none is built
    qint32 borderWidth = 0;                     // whole pixels
    QTransform matrix;
    qint32 filterA = 0;
    qint32 filterB = 0;
    qint16 imageFlag = 0;
    bool imageSaved = false;
    QString imageFile;                          // full path of the picture file
    bool selected = false;
    bool hidden = false;
    bool locked = false;
    bool deleted = false;
    bool hideBorder = false;
    bool dirty = false;
    Argb fillColor = 0;                         // solid colour, first gradient colour
    Argb fillColor2 = 0;                        // second gradient colour, text colour
    PointF fillPoint;
    PointF gradientEnd;                         // where the fill drag ended
    PointF gradientStart;                       // where the fill drag began
    RectF imageRect;
    RectF imageBounds;
    std::array<qint32, 10> textBlock{};         // kept by the text tool, carried whole
};

// Dash styles of segment pens.
enum DashStyle : qint32 { kDashSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4 };

// The options bar's line style buttons are ordered solid, dash, dash-dot,
// dot; segments keep the dash style above. Anything else is solid.
inline DashStyle dashStyleOfLineStyle(qint32 lineStyle)
{
    switch (lineStyle) {
    case 1: return kDash;
    case 2: return kDashDot;
    case 3: return kDot;
    default: return kDashSolid;
    }
}

// One stroked cubic Bezier segment.
struct PathRecord {
    BezierPoints curve{};
    QPen pen;
    float width = 0.0f;
    qint32 layerId = 0;
    qint32 reserved = 0;
    bool selected = false;
    bool isEdge = false;                        // appended to some region's edges
    bool deleted = false;
    bool hidden = false;
    bool locked = false;
    qint16 saveFlag = 0;                        // node selection skips it when non-zero
    bool fromPen = false;
    bool pasted = false;
    std::array<quint8, 40> spare{};
    Argb color = 0;                             // alpha exactly 1: invisible closing segment
    qint32 dashStyle = 0;

    PointF start() const { return curve[0]; }
    PointF end() const { return curve[3]; }
};

// Alpha byte that marks an invisible closing segment.
inline constexpr quint8 kInvisibleAlpha = 1;

// One selected path, with its points as they were when it was selected and
// the state of node editing.
struct SeledPathEntry {
    qint32 pathIndex = 0;
    BezierPoints points{};
    qint16 whichEnd = 0;
    qint16 snapStart = 0;
    qint16 snapEnd = 0;
    qint32 straight = 0;
    qint32 editState = 0;
};

// An end point other tools may snap to.
struct SnapPoint {
    float X = 0.0f;
    float Y = 0.0f;
    std::array<quint8, 8> spare1{};
    qint32 layerId = 0;
    std::array<quint8, 4> spare2{};
};

// A guide line, in view coordinates.
struct AlignLine {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    bool vertical = false;
};

// One entry of a document's layer list. The history and the file restore all
// but `hitAreas`, which the layers panel rebuilds.
struct LayerRecord {
    QString name;
    bool selected = false;
    bool hidden = false;
    bool locked = false;
    bool linked = false;
    qint32 layerId = 0;
    std::array<QRectF, 4> hitAreas{};           // row, eye box, lock box, link box (list pixels)
};
