// The Pencil tool on the canvas: the press starts a stroke, every move with
// the button held keeps the pointer and shows the smooth curve so far over
// the back buffer, and the release turns the stroke into paths and a region.
#include "document/frmDocument.h"

#include "geometry/ModGeometry.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"
#include "tools/ClsPencil.h"

#include <QPainter>

namespace {

// A new stroke's segments are marked as being node-edited until the region
// is made from them.
constexpr qint32 kPencilEditState = 5;

constexpr Argb kOpaqueBlack = 0xFF000000u;

} // namespace

void frmDocument::PencilDeleter::operator()(ClsPencil* pencil) const
{
    delete pencil;
}

ClsPencil& frmDocument::pencil()
{
    if (!m_pencil)
        m_pencil.reset(new ClsPencil);
    return *m_pencil;
}

void frmDocument::pencilPress()
{
    pencil().MouseDown(pressPoint.X, pressPoint.Y);
}

// The preview is the curve the release will lay through the same positions,
// with the 1-pixel black pen; the document itself does not change.
void frmDocument::pencilDrag(QPainter& s)
{
    if (!m_pencil || !m_pencil->isDrawing())
        return;
    m_pencil->MouseMove(pointerPoint.X, pointerPoint.Y);
    if (m_pencil->keptCount() < 2)
        return;
    s.setRenderHint(QPainter::Antialiasing, screenSmooth);
    s.setPen(QPen(Qt::black, 1));
    s.setBrush(Qt::NoBrush);
    s.drawPath(ClsPencil::strokeSpline(m_pencil->keptPoints()));
}

void frmDocument::pencilRelease()
{
    if (!m_pencil || !m_pencil->isDrawing())
        return;
    // A pencil line is drawn in black.
    m_host.setColorLine(kOpaqueBlack);
    std::vector<BezierPoints> segments;
    m_pencil->FinishStroke(segments);
    if (commitPencilStroke(segments) == 0)
        drawFeedbackFrame(nullptr);   // take the preview away; nothing changed
}

void frmDocument::pencilLeaving()
{
    if (m_pencil && m_pencil->isDrawing())
        m_pencil->Abandon();
}

void frmDocument::pencilZoom(const QTransform& matrix)
{
    if (m_pencil && m_pencil->isDrawing())
        m_pencil->Zoom(matrix);
}

// Whole or nothing, as a shape's commit: the room for every path and the
// region is checked first, and a region that still cannot be made takes its
// new paths with it.
qint32 frmDocument::commitPencilStroke(const std::vector<BezierPoints>& segments)
{
    if (segments.empty())
        return 0;
    const qint32 count = qint32(segments.size());
    // The segments follow one another, so the chain is open exactly when the
    // last one does not end where the first starts; an open one needs one
    // more slot for its invisible closing segment.
    const int closing = PointsEqual(segments.back()[3], segments.front()[0]) ? 0 : 1;
    if (regionCount >= kSlotCapacity || pathCount + count + closing > kSlotCapacity) {
        m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                                 + QStringLiteral(" The document is full: it has no room for another item."),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return 0;
    }

    // Segments still selected from an earlier edit would be chained into
    // the stroke's region.
    ClearSeled(false);
    const qint32 layerId = m_host.layerList().SelLayerID();
    const int firstSlot = pathCount, regionsBefore = regionCount;
    for (const BezierPoints& s : segments) {
        PathRecord p;
        p.curve = s;
        p.layerId = layerId;
        p.fromPen = true;
        BuildSegmentPen(p, penExtra);
        appendSeledPath(*addPath(p));
        seledPathList[size_t(seledPathCount - 1)].editState = kPencilEditState;
    }
    RebuildSnapPoints();
    CreateRegion();
    const bool made = regionCount > regionsBefore;
    if (!made)
        pathCount = firstSlot;   // no region could be made: the new paths go too
    for (int i = firstSlot; i < int(paths.size()) && i < firstSlot + count; ++i)
        paths[size_t(i)].selected = false;
    seledPathList.clear();
    seledPathCount = 0;
    seledRegionList.clear();
    seledRegionCount = 0;
    if (!made) {
        RebuildSnapPoints();
        return 0;
    }
    RefreshAndDraw();
    return count;
}
