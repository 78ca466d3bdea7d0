// The full redraw: the back buffer, the surface and what is shown on it.
//
// Two drawing targets: the back buffer holds the page and the items; the
// surface (the canvas's picture) holds a copy of it with the transient
// feedback on top, so a mouse move never re-renders the drawing.
#include "document/frmDocument.h"

#include "document/Canvas.h"

#include <QApplication>
#include <QPainter>

namespace {
constexpr int kTransferTool = 7;
}

QSize frmDocument::surfaceSize() const
{
    return size();
}

void frmDocument::ensureBackBuffer(bool fresh)
{
    const QSize size = surfaceSize().expandedTo(QSize(1, 1));
    if (!fresh && !m_backBuffer.isNull())
        return;
    m_backBuffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_backBuffer.fill(Qt::black);
}

void frmDocument::RefreshAndDraw(bool newBuffer, bool noScreenUpdate, bool noHistory,
                                 bool transformFlag)
{
    seledPathCount = std::max(seledPathCount, 0);
    seledRegionCount = std::max(seledRegionCount, 0);
    // A buffer is made on the first redraw even without the flag.
    ensureBackBuffer(newBuffer);
    {
        QPainter g(&m_backBuffer);
        g.setRenderHint(QPainter::Antialiasing, screenSmooth);
        g.fillRect(m_backBuffer.rect(), toQColor(m_workRegionColor));
        g.translate(viewOffset.X, viewOffset.Y);
        g.fillRect(QRectF(QPointF(pageRect.left, pageRect.top), QPointF(pageRect.right, pageRect.bottom)),
                   sysToQColor(m_backgroundColor));
        DrawItems(g);
    }   // the buffer's translation ends with its painter
    BlitBackBuffer();
    // An edit other than the controller's own commit (a flip, an alignment,
    // ...) moved the shapes under the frame: it starts afresh, centre too.
    if (!newBuffer && !noHistory && !m_transCommitting)
        m_transStale = true;
    if (m_canvas && ((alignVisible && alignLineCount > 0) || toolCode == kTransferTool)) {
        QPainter s(&m_canvas->picture());
        if (alignVisible && alignLineCount > 0)
            drawGuides(s);
        if (toolCode == kTransferTool) {
            s.translate(viewOffset.X, viewOffset.Y);
            drawTransformFrame(s, CollectTransformOutlines(), transformFlag);
        }
    }
    paintPenPending();
    paintTextPending();
    if (!newBuffer && !noHistory)
        SaveUndo();   // every ordinary redraw after an edit is an undo point
    if (!noScreenUpdate)
        showSurface();
    m_rebuildBrushes = false;
    emit commandStateChanged();
}

void frmDocument::BlitBackBuffer()
{
    if (!m_canvas)
        return;
    if (m_canvas->picture().size() == m_backBuffer.size()) {
        m_canvas->setPicture(m_backBuffer);
        return;
    }
    m_canvas->fitPicture(surfaceSize().expandedTo(QSize(1, 1)), sysToQColor(m_backgroundColor));
    QPainter s(&m_canvas->picture());
    s.setCompositionMode(QPainter::CompositionMode_Source);
    s.drawImage(0, 0, m_backBuffer);
}

void frmDocument::showSurface()
{
    if (m_canvas)
        m_canvas->update();
}

void frmDocument::paintFeedbackBase()
{
    if (!m_canvas)
        return;
    const QSize size = surfaceSize().expandedTo(QSize(1, 1));
    if (m_backBuffer.size() == size) {
        m_canvas->setPicture(m_backBuffer);   // covers the whole surface
    } else {
        m_canvas->fitPicture(size, sysToQColor(m_backgroundColor));
        m_canvas->picture().fill(toQColor(m_workRegionColor));
        QPainter s(&m_canvas->picture());
        s.drawImage(0, 0, m_backBuffer);
    }
    if (alignVisible && alignLineCount > 0) {
        QPainter s(&m_canvas->picture());
        drawGuides(s);
    }
    paintPenPending();
    paintTextPending();
}

void frmDocument::drawFeedbackFrame(const std::function<void(QPainter&)>& feedback)
{
    paintFeedbackBase();
    if (!m_canvas)
        return;
    {
        QPainter s(&m_canvas->picture());
        s.translate(viewOffset.X, viewOffset.Y);
        if (feedback)
            feedback(s);
    }
    showSurface();
}

void frmDocument::RedrawAfterHistory()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ensureBackBuffer(false);
    {
        QPainter g(&m_backBuffer);
        g.setRenderHint(QPainter::Antialiasing, screenSmooth);
        g.fillRect(m_backBuffer.rect(), toQColor(m_workRegionColor));
        const QRectF page(QPointF(pageRect.left, pageRect.top), QPointF(pageRect.right, pageRect.bottom));
        // The frame takes the whole pixels just outside every pixel the
        // page touches, on all four sides, wherever a zoom has left the
        // page's edges (a zoom step is not exactly 2, so they often lie
        // between pixels).
        const QRect touched = page.translated(viewOffset.X, viewOffset.Y).toAlignedRect();
        const QRect outer = touched.adjusted(-1, -1, 1, 1);
        for (const QRect& side : {QRect(outer.left(), outer.top(), outer.width(), 1),
                                  QRect(outer.left(), outer.bottom(), outer.width(), 1),
                                  QRect(outer.left(), outer.top(), 1, outer.height()),
                                  QRect(outer.right(), outer.top(), 1, outer.height())})
            g.fillRect(side, Qt::black);
        // The items are drawn where a full redraw puts them, scroll offset
        // included, so an undo after scrolling does not shift the drawing.
        g.translate(viewOffset.X, viewOffset.Y);
        g.fillRect(page, sysToQColor(m_backgroundColor));
        DrawItems(g);
    }
    RebuildSnapPoints();
    viewSize = SizeF{float(m_backBuffer.width()), float(m_backBuffer.height())};
    BlitBackBuffer();
    if (m_canvas && ((alignVisible && alignLineCount > 0) || toolCode == kTransferTool)) {
        QPainter s(&m_canvas->picture());
        if (alignVisible && alignLineCount > 0)
            drawGuides(s);
        if (toolCode == kTransferTool) {   // the frame on the restored shapes
            s.translate(viewOffset.X, viewOffset.Y);
            drawTransformFrame(s, CollectTransformOutlines(), true);
        }
    }
    paintPenPending();
    paintTextPending();
    showSurface();
    QApplication::restoreOverrideCursor();
    emit commandStateChanged();
}
