// The Polygon and Bezier tools on the canvas: the pen receives the press,
// the drag and the release, its pending figure is drawn on every frame the
// surface shows, Undo and Redo act on that figure first, and a figure
// closed on its first node becomes paths and a region of the document.
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "model/LayerTable.h"
#include "platform/Cursors.h"
#include "platform/Dialogs.h"
#include "tools/ClsFountainPen.h"

#include <QPainter>

using namespace tool_code;

namespace {

bool isPenTool(int code)
{
    return code == kPolygon || code == kBezier;
}

} // namespace

void frmDocument::PenDeleter::operator()(ClsFountainPen* pen) const
{
    delete pen;
}

bool frmDocument::penActive() const
{
    return m_pen && isPenTool(toolCode);
}

void frmDocument::reloadPen()
{
    m_pen->FountainPen_Clear();
    m_pen->setMode(toolCode);
    m_pen->LoadDocumentPaths(pathCount);
    m_pen->LoadSnapPoints(snapPoints, snapCount);
}

void frmDocument::penFollowDocument()
{
    if (!m_pen)
        return;
    m_pen->CountPath(pathCount);
    m_pen->LoadSnapPoints(snapPoints, snapCount);
}

qint32 frmDocument::CommitPenPath()
{
    if (!m_pen || m_pen->PathSum() <= 0)
        return 0;
    const qint32 sum = m_pen->PathSum();
    // A figure that is not closed gets an invisible closing segment.
    const int closing = m_pen->isOver() ? 0 : 1;
    if (regionCount >= kSlotCapacity || pathCount + sum + closing > kSlotCapacity) {
        m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                                 + QStringLiteral(" The document is full: it has no room for another item."),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return 0;
    }
    ClearSeled(false);
    const qint32 layerId = m_host.layerList().SelLayerID();
    const int firstSlot = pathCount, regionsBefore = regionCount;
    for (qint32 i = 0; i < sum; ++i) {
        PathRecord p;
        m_pen->PathExport(p.curve, m_pen->baseCount() + i);
        p.layerId = layerId;
        p.fromPen = true;
        BuildSegmentPen(p, penExtra);
        appendSeledPath(*addPath(p));
    }
    CreateRegion();
    if (regionCount == regionsBefore) {
        // No region could be made: the new paths go too.
        pathCount = firstSlot;
        seledPathList.clear();
        seledPathCount = 0;
        return 0;
    }
    return sum;
}

// The closed figure becomes the document's; a refused one stays pending.
void frmDocument::commitPenFigure()
{
    const int firstSlot = pathCount;
    if (CommitPenPath() <= 0) {
        paintFeedbackBase();
        showSurface();
        return;
    }
    m_pen->FountainPen_Clear();
    for (int i = firstSlot; i < pathCount; ++i)
        paths[size_t(i)].selected = false;
    seledPathList.clear();
    seledPathCount = 0;
    seledRegionList.clear();
    seledRegionCount = 0;
    RebuildSnapPoints();
    RefreshAndDraw();
    reloadPen();
}

void frmDocument::penPress()
{
    if (!penActive())
        return;
    const ClsFountainPen::Refusal refusal = m_pen->FountainPen_Down(pressPoint.X, pressPoint.Y, pressShift != 0);
    if (refusal != ClsFountainPen::Refusal::None) {
        pressActive = false;   // the release has nothing to end
        const QString text = refusal == ClsFountainPen::Refusal::TooManyNodes
                                 ? QStringLiteral("A figure can have at most %1 nodes: close it or undo a segment.")
                                       .arg(ClsFountainPen::kCapacity)
                                 : QString::number(kSlotCapacity - 1)
                                       + QStringLiteral(" The document is full: it has no room for another item.");
        m_host.dialogs().say(text, MsgIcon::Warning, MsgButtons::Ok, this);
        return;
    }
    if (toolCode == kPolygon) {
        // Every click is a whole segment: the release comes at once.
        m_pen->FountainPen_Up(pressPoint.X, pressPoint.Y);
        penAfterUp();
    } else {
        paintFeedbackBase();
        showSurface();
    }
    emit commandStateChanged();
}

void frmDocument::penDrag()
{
    if (toolCode == kBezier && penActive() && !(pointerPoint == pressPoint))
        m_pen->FountainPen_Move(pointerPoint.X, pointerPoint.Y);
}

void frmDocument::penRelease()
{
    if (toolCode != kBezier || !penActive())
        return;
    const Argb border = m_host.ColorBorder();
    if (alphaOf(border) == 0)   // an invisible line could not be seen while drawn
        m_host.setColorLine(border | 0xFF000000u);
    m_pen->FountainPen_Up(pointerPoint.X, pointerPoint.Y);
    penAfterUp();
    emit commandStateChanged();
}

void frmDocument::penAfterUp()
{
    if (m_pen->isOver() && m_pen->PathSum() >= 2) {
        commitPenFigure();
        return;
    }
    paintFeedbackBase();
    showSurface();
}

void frmDocument::penHover()
{
    if (!penActive())
        return;
    const bool over = m_pen->OnLine(pointerPoint.X, pointerPoint.Y);
    m_canvas->setCursor(resourceCursor(over ? QStringLiteral("BEZIEROVER") : QStringLiteral("BEZIER")));
}

void frmDocument::penLeaving()
{
    if (m_pen && m_pen->PathSum() >= 2)
        commitPenFigure();
}

void frmDocument::penToolChanged(int old, int code)
{
    if (isPenTool(code) && !isPenTool(old)) {
        m_pen.reset(new ClsFountainPen);
        reloadPen();
    } else if (isPenTool(code)) {
        if (m_pen)
            m_pen->setMode(code);   // the figure goes on in the other mode
    } else if (isPenTool(old) && m_pen) {
        const bool shown = m_pen->nodeCount() > 0;
        m_pen->FountainPen_Clear();
        if (shown) {
            paintFeedbackBase();   // the dropped figure leaves the surface
            showSurface();
        }
    }
}

bool frmDocument::penHasUndo() const
{
    return penActive() && m_pen->nodeCount() > 0 && !m_pen->dragging();
}

bool frmDocument::penUndo()
{
    if (!penActive() || m_pen->nodeCount() == 0)
        return false;
    if (m_pen->dragging())
        return true;   // not in the middle of a press
    // The last segment goes with its node; a lone node is not left behind.
    if (m_pen->PathSum() <= 1)
        reloadPen();
    else
        m_pen->Undo();
    paintFeedbackBase();
    showSurface();
    emit commandStateChanged();
    return true;
}

bool frmDocument::penRedo()
{
    if (!penActive() || !m_pen->GetRedo())
        return false;
    m_pen->Redo();
    paintFeedbackBase();
    showSurface();
    emit commandStateChanged();
    return true;
}

bool frmDocument::penHasRedo() const
{
    return penActive() && m_pen->GetRedo();
}

void frmDocument::penZoom(const QTransform& matrix)
{
    if (m_pen)
        m_pen->Zoom(matrix);
}

void frmDocument::drawPenPending(QPainter& viewPainter) const
{
    if (penActive() && m_pen->nodeCount() > 0)
        m_pen->Refresh(viewPainter);
}

void frmDocument::paintPenPending()
{
    if (!m_canvas || !penActive() || m_pen->nodeCount() == 0)
        return;
    QPainter s(&m_canvas->picture());
    s.translate(viewOffset.X, viewOffset.Y);
    m_pen->Refresh(s);
}
