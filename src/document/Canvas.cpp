#include "document/Canvas.h"

#include "document/frmDocument.h"
#include "platform/Cursors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

Canvas::Canvas(frmDocument& doc) : QWidget(&doc), m_doc(doc)
{
    setGeometry(doc.rect());
    setMouseTracking(true);   // hover feedback needs moves without a button
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyToolCursor(doc.toolCode);
    doc.installEventFilter(this);
}

void Canvas::applyToolCursor(int toolCode)
{
    m_toolCursorName = ApplyToolCursor(this, toolCode);
}

void Canvas::fitPicture(QSize size, const QColor& fill)
{
    if (m_picture.size() == size)
        return;
    QImage next(size, QImage::Format_ARGB32_Premultiplied);
    next.fill(fill);
    if (!m_picture.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, m_picture);
    }
    m_picture = next;
}

// The surface stretches over the window's client area whenever the window
// is resized; a minimised window keeps its drawing as it is.
bool Canvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_doc && event->type() == QEvent::Resize && !m_doc.isMinimized()
        && !m_doc.window()->isMinimized()) {
        setGeometry(m_doc.rect());
        m_doc.surfaceResized();
    }
    return QWidget::eventFilter(watched, event);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // Outside the picture (a resize not yet drawn) the surface shows its
    // back colour, the page colour.
    p.fillRect(event->rect(), palette().window());
    p.drawImage(event->rect().topLeft(), m_picture, event->rect());
}

// One zoom step per notch (120 eighths of a degree); finer wheels and touch
// pads add up until a notch is reached, and a sideways turn does nothing.
void Canvas::wheelEvent(QWheelEvent* event)
{
    event->accept();
    m_wheelRest += event->angleDelta().y();
    while (m_wheelRest >= 120) {
        m_wheelRest -= 120;
        m_doc.ZoomIn();
    }
    while (m_wheelRest <= -120) {
        m_wheelRest += 120;
        m_doc.ZoomOut();
    }
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event);
}
