// The rectangle and ellipse tools: the shape of a drag, its preview on the
// surface and the commit that turns it into paths and a region.
#include "document/frmDocument.h"

#include "document/shapesGeometry.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"

#include <QPainter>

namespace {

constexpr int kRectangleTool = 4;
constexpr int kEllipseTool = 5;

} // namespace

void frmDocument::SetRoundValue(qint32 value)
{
    roundSize = value;
}

std::vector<BezierPoints> frmDocument::shapeSegments(bool shift) const
{
    const ShapeBox box = shapeBox(pressPoint, pointerPoint, shift);
    if (toolCode == kRectangleTool)
        return rectangleSegments(box, roundSize);
    if (toolCode == kEllipseTool)
        return ellipseSegments(box);
    return {};
}

void frmDocument::shapeTrackPress()
{
    if (toolCode == kRectangleTool || toolCode == kEllipseTool)
        pointerPoint = pressPoint;
}

// The preview shows exactly what the release will make, Shift included: a
// Shift square keeps its corner on the press point here too.
void frmDocument::shapeTrackMove(bool shift)
{
    const std::vector<BezierPoints> segments = shapeSegments(shift);
    if (segments.empty())
        return;
    const QPainterPath outline = shapeOutline(segments);
    drawFeedbackFrame([&](QPainter& s) {
        s.setRenderHint(QPainter::Antialiasing, screenSmooth);
        s.setPen(QPen(Qt::black, 1));
        s.setBrush(Qt::NoBrush);
        s.drawPath(outline);
    });
}

void frmDocument::shapeTrackRelease(bool shift)
{
    if (toolCode == kRectangleTool || toolCode == kEllipseTool)
        commitShape(shapeSegments(shift));
}

// Segments that shrank to a point are dropped; the rest become paths in the
// next slots and, chained, one region. The shape is made whole or not at all.
void frmDocument::commitShape(const std::vector<BezierPoints>& segments)
{
    if (alphaOf(m_host.ColorBorder()) == 0)   // an invisible border could never be picked
        m_host.setColorLine(m_host.ColorBorder() | 0xFF000000u);

    std::vector<BezierPoints> kept;
    for (const BezierPoints& s : segments)
        if (!PointsEqual(s[0], s[3]))
            kept.push_back(s);
    if (kept.empty()) {
        drawFeedbackFrame(nullptr);   // take the preview away; nothing changed
        return;
    }
    if (regionCount >= kSlotCapacity || pathCount + int(kept.size()) > kSlotCapacity) {
        drawFeedbackFrame(nullptr);
        m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                                 + QStringLiteral(" The document is full: it has no room for another item."),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }

    // Segments still selected from an earlier node edit would be chained
    // into the new region; the shape's region is made of its own segments.
    ClearSeled(false);
    const qint32 layerId = m_host.layerList().SelLayerID();
    const int firstSlot = pathCount;
    for (const BezierPoints& s : kept) {
        PathRecord p;
        p.curve = s;
        p.layerId = layerId;
        p.fromPen = true;
        BuildSegmentPen(p, penExtra);
        appendSeledPath(*addPath(p));
    }
    RebuildSnapPoints();
    CreateRegion();
    for (int i = firstSlot; i < pathCount; ++i)
        paths[size_t(i)].selected = false;
    seledPathList.clear();
    seledPathCount = 0;
    seledRegionCount = 0;
    seledRegionList.clear();
    RefreshAndDraw();
}
