// The canvas's pointer and key handlers: changing tool, press, move and
// release dispatched by tool code, pan mode, the nudge keys, the cursor,
// the status bar position and the modified marker.
//
// Tools built elsewhere (pen, pencil, text, transform, flood fill, path
// cutter, node editing) receive their calls at the marked places; until a
// tool exists its place does nothing, so a press with it changes nothing.
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "model/LayerTable.h"
#include "platform/Cursors.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using namespace tool_code;

namespace {

PointF toPointF(QPointF p)
{
    return PointF{float(p.x()), float(p.y())};
}

} // namespace

void frmDocument::setTool(int code)
{
    // 1. Pan mode lies over the current tool and leaves it as it is.
    if (code == kScreenDrag) {
        screenDrag = true;
        m_canvas->setCursor(resourceCursor(QStringLiteral("SCROLLDRAG")));
        return;
    }
    // 2. End what the tool being left had under way.
    screenDrag = false;
    const int old = toolCode;
    if ((old == kPolygon || old == kBezier) && code != kPolygon && code != kBezier)
        penLeaving();   // a figure of at least 2 segments is committed
    if (old == kPencil && code != kPencil)
        pencilLeaving();
    if (old == kText)
        FinishTextEdit();   // the input window closes, the text is made
    if (isImageTool(old) && !isImageTool(code)) {
        // The picture shows its stored pixels again; the buffer goes.
        const int target = imageBuffer().target;
        clearImageBuffer();
        if (validRegion(target) && regions[size_t(target)].kind == kImageRegion) {
            BuildRegionBrush(regions[size_t(target)]);
            RefreshAndDraw(false, false, true);
        }
    }
    if (old == kTransfer && code != kTransfer) {
        toolCode = kSelection;
        RefreshAndDraw(false, false, true);   // takes the transform frame away
    }
    // 3.
    previousTool = old;
    toolCode = code;
    m_canvas->applyToolCursor(code);
    m_blockedCursor = false;
    // 4. Only the selection, the transform controller and the zoom keep a selection.
    // The image brushes keep it too: the last selected picture is their target.
    if (SeledRegions() > 0 && code != kSelection && code != kTransfer && !isZoom(code) && !isImageTool(code))
        ClearSeled(true);
    // 5. Pen: cleared when left, made anew (mode, path count, snap points)
    // when entered.
    penToolChanged(old, code);
    // 6. Entering Transfer with a selection shows its frame, the centre in
    // its middle; the next press takes the frame from the selection.
    if (code == kTransfer && old != kTransfer && SeledRegions() > 0) {
        transController().setFrun(false);
        RefreshAndDraw(false, false, true, true);
    }
    if (isImageTool(code) && !isImageTool(old) && !selectedImageRegions().empty())
        RenderSelectionToBuffer(false);
}

void frmDocument::RefreshMouseIcon()
{
    m_blockedCursor = false;
    if (screenDrag)
        m_canvas->setCursor(resourceCursor(QStringLiteral("SCROLLDRAG")));
    else
        m_canvas->applyToolCursor(toolCode);
}

bool frmDocument::currentLayerBlocked() const
{
    const LayerTable& panel = m_host.layerList();
    const int index = panel.SelLayerIndex();
    return panel.isHideLayer(index) || panel.isLockLayer(index);
}

QString frmDocument::positionText(QPoint surfacePos)
{
    return QString::number(surfacePos.x()) + QStringLiteral(", ") + QString::number(surfacePos.y());
}

// ---- press

void frmDocument::surfacePressed(QMouseEvent* event)
{
    // The middle button drags the view with any tool; a press of another
    // button while it does (or a middle one during a left drag) is ignored.
    if (m_middlePan || (event->button() == Qt::MiddleButton && (pressActive || m_guideDragging)))
        return;
    const PointF p = toPointF(event->position());
    pressPoint = PointF{p.X - viewOffset.X, p.Y - viewOffset.Y};
    m_pressedOnce = true;
    // A press is also where a drag starts from: a release without a move
    // in between must see no movement.
    pointerPoint = pressPoint;
    if (event->button() == Qt::MiddleButton) {
        m_middlePan = true;
        m_canvas->setCursor(resourceCursor(QStringLiteral("SCROLLDRAG")));
        return;
    }
    if (event->button() == Qt::RightButton) {
        // The menu's "Convert to straight line" acts on the segment under
        // this press, whatever the tool's hover last found.
        pickAt(pressPoint);
        m_host.prepareRightMenu(*this, pressPoint.toQPointF());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    pressActive = !currentLayerBlocked() || isZoom(toolCode) || screenDrag;
    pressShift = (event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    m_guideDragging = false;
    if (screenDrag)
        return;   // the pan acts on the move and the release
    if (isImageTool(toolCode)) {
        if (pressActive)
            imageToolPress();
        return;
    }
    const int guide = AlignLineSelect();
    if (alignVisible && guide >= 0 && guide < int(alignLines.size()) && !isZoom(toolCode)) {
        guideDrag = alignLines[size_t(guide)];
        m_guideDragging = pressActive;
        return;
    }
    if (pressActive)
        pressByTool(event->modifiers());
}

void frmDocument::pressByTool(Qt::KeyboardModifiers mods)
{
    switch (toolCode) {
    case kSelection:
        selectionPress(mods);
        break;
    case kPolygon:
    case kBezier:
        penPress();   // straight mode also releases at once
        break;
    case kText:
        textPress();
        break;
    case kRectangle:
    case kEllipse:
        shapeTrackPress();
        break;
    case kPencil:
        pencilPress();
        break;
    case kTransfer:
        transformPress();   // off the frame: back to Selection
        break;
    case kColorPick:
        ColorPick();
        // The pick hands the palette back to the previous tool: this press
        // is over, so its release does not run that tool's action.
        pressActive = false;
        m_host.HotKey(previousTool);
        break;
    case kRiper:
        HitTest(pressPoint);   // as a pointer move
        break;
    case kFloodSolid:
        FloodFillAt(pressPoint);
        break;
    case kZoomIn:
        ZoomIn();
        break;
    case kZoomOut:
        ZoomOut();
        break;
    case kClone:
        // The hover found the segment; the press point is tested again in
        // case no move came between (a press right after a tool change).
        HitTest(pressPoint);
        m_clonePicked = pickedPath;
        cloneTarget = -1;
        break;
    default:
        break;
    }
}

// ---- move

void frmDocument::surfaceMoved(QMouseEvent* event)
{
    const QPoint surfacePos = event->position().toPoint();
    m_host.showPosition(*this, positionText(surfacePos));
    const PointF p = toPointF(event->position());
    pointerPoint = PointF{p.X - viewOffset.X, p.Y - viewOffset.Y};
    pressShift = (event->modifiers() & Qt::ShiftModifier) ? 1 : 0;
    if (m_middlePan) {
        panFrame();
        return;
    }

    if (currentLayerBlocked() && !screenDrag && !isZoom(toolCode)) {
        m_canvas->setCursor(resourceCursor(QStringLiteral("VISIBLE")));
        m_blockedCursor = true;
        return;
    }
    if (m_blockedCursor)
        RefreshMouseIcon();   // the layer became usable again
    if (pressActive)
        dragFrame();
    else
        hover();
    if (toolCode == kTransfer && !m_guideDragging)
        transformMove();
}

void frmDocument::dragFrame()
{
    if (toolCode == kText)
        return;
    if (isImageTool(toolCode) && !screenDrag) {
        imageToolDrag();
        return;
    }
    if (screenDrag) {
        panFrame();
        return;
    }
    if (m_guideDragging) {
        // The guide follows the pointer; the tool has no press to drag from.
        AlignLinesModify(AlignLineSelect());
        return;
    }
    if (toolCode == kRectangle || toolCode == kEllipse) {
        TrackDrag();   // the shape's preview, its own feedback frame
        return;
    }
    penDrag();   // the pen's figure is part of every frame's base
    drawFeedbackFrame([this](QPainter& s) { dragByTool(s); });
}

void frmDocument::dragByTool(QPainter& s)
{
    switch (toolCode) {
    case kSelection:
        selectionDrag(s);
        break;
    case kPencil:
        pencilDrag(s);   // keeps the pointer and draws the stroke so far
        break;
    case kTransfer:
        transController().track(&s, true, pointerPoint, snapPoints, pressShift != 0);
        break;
    case kRiper:
        HitTest(pointerPoint);
        if (pickedPath >= 0)
            s.fillRect(QRectF(pointerPoint.X - 2.5, pointerPoint.Y - 2.5, 5.0, 5.0), Qt::red);
        break;
    case kFloodRadial:
    case kFloodGradient:
        s.setPen(QPen(Qt::black, 1));
        s.drawLine(pressPoint.toQPointF(), pointerPoint.toQPointF());
        break;
    case kClone:
        cloneDrag(s);
        break;
    default:
        break;
    }
}

void frmDocument::hover()
{
    if (toolCode == kColorPick)
        return;
    if (isImageTool(toolCode) && !screenDrag) {
        drawBrushCircle();
        return;
    }
    if (screenDrag) {
        m_canvas->setCursor(resourceCursor(QStringLiteral("SCROLLDRAG")));
        return;
    }
    if (alignVisible && !isZoom(toolCode)) {
        selectGuideUnderPointer();
        const int guide = AlignLineSelect();
        if (guide >= 0 && guide < int(alignLines.size())) {
            const bool vertical = alignLines[size_t(guide)].vertical;
            m_canvas->setCursor(resourceCursor(vertical ? QStringLiteral("ALIGNV") : QStringLiteral("ALIGNH")));
            return;
        }
        m_canvas->setCursor(resourceCursor(m_canvas->toolCursorName()));
    }
    switch (toolCode) {
    case kSelection:
        HitTest(pointerPoint);
        if (pickedRegion >= 0)
            m_canvas->setCursor(resourceCursor(QStringLiteral("REGIONMOVE")));
        else if (pickedPath < 0)
            m_canvas->setCursor(resourceCursor(QStringLiteral("NORMAL")));
        break;
    case kBezier:
        penHover();
        break;
    case kRiper:
        HitTest(pointerPoint);
        break;
    case kClone:
        HitTest(pointerPoint);
        m_canvas->setCursor(resourceCursor(pickedPath >= 0 ? QStringLiteral("CLONEROK")
                                                           : QStringLiteral("CLONER")));
        break;
    default:
        break;
    }
}

// ---- release

void frmDocument::surfaceReleased(QMouseEvent* event)
{
    if (m_middlePan) {
        if (event->button() == Qt::MiddleButton) {
            m_middlePan = false;
            endPan();
            RefreshMouseIcon();
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        m_host.popUpRightMenu(m_canvas->mapToGlobal(event->position().toPoint()));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_guideDragging) {
        m_guideDragging = false;
        pressActive = false;
        return;
    }
    if (!pressActive)
        return;
    pressActive = false;
    if (screenDrag) {
        endPan();   // the full redraw draws the pen's pending figure again
        return;   // a pan changes nothing in the drawing
    }
    // The fill acts where the button is let go, should the toolkit not
    // have sent a move there first.
    if (isFloodDrag(toolCode)) {
        const PointF p = toPointF(event->position());
        pointerPoint = PointF{p.X - viewOffset.X, p.Y - viewOffset.Y};
    }
    releaseByTool();
    markModified();
}

void frmDocument::releaseByTool()
{
    switch (toolCode) {
    case kSelection:
        selectionRelease();
        break;
    case kImageLight:
    case kImageBurn:
    case kImageSharp:
    case kImageSoft:
    case kImageErase:
        imageToolRelease();
        break;
    case kPolygon:
    case kBezier:
        penRelease();   // straight mode released at its press
        break;
    case kText:
        textRelease();   // the preview, and the keyboard to the bar's text box
        break;
    case kRectangle:
    case kEllipse:
        TrackDrag();   // the button is up: the shape is made
        break;
    case kPencil:
        pencilRelease();   // the stroke becomes segments and a region
        break;
    case kTransfer:
        transformRelease();
        break;
    case kRiper:
        HitTest(pointerPoint);   // what is under the release itself
        PathRipper(pointerPoint.X, pointerPoint.Y);
        break;
    case kFloodRadial:
    case kFloodGradient:
        FloodFillAt(pointerPoint);   // the gradient runs from the press to here
        break;
    case kClone:
        cloneCommit();
        break;
    default:
        break;
    }
}

// ---- keys

void frmDocument::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // The hot keys first: an arrow key makes the Selection tool current, so
    // the nudge below acts with it.
    if (mods == Qt::NoModifier)
        m_host.ToolForKey(event->key());
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        nudge(event->key());
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void frmDocument::keyReleaseEvent(QKeyEvent* event)
{
    pressActive = false;
    QWidget::keyReleaseEvent(event);
}

// One pixel against the arrow's direction for the press point, so the
// move from press to pointer is the arrow itself. Only the Selection tool
// moves items: with a modifier held the hot key did not switch to it, and
// another tool's release must not run on a key.
void frmDocument::nudge(int key)
{
    if (toolCode != kSelection || screenDrag)
        return;
    pressActive = true;
    nudging = true;
    pickedPath = 0;
    pointerPoint = pressPoint;
    switch (key) {
    case Qt::Key_Left: pressPoint.X += 1.0f; break;
    case Qt::Key_Up: pressPoint.Y += 1.0f; break;
    case Qt::Key_Right: pressPoint.X -= 1.0f; break;
    default: pressPoint.Y -= 1.0f; break;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    surfaceReleased(&release);
    nudging = false;
}
