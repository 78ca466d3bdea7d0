// The print dialog's preview: the paper, the picture on it, the printable
// area's edges, the grey around the paper, the transform frame's handles,
// and the mouse and arrow keys that move and scale the picture.
#include "app/FrmPrint.h"
#include "app/FrmPrintPreviewArea.h"

#include "platform/Cursors.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

PrintPreviewArea::PrintPreviewArea(FrmPrint& owner, QWidget* parent) : QWidget(parent), m_owner(owner)
{
    // Tracking delivers moves without a button, which previewMove uses to set the hover cursor;
    // strong focus lets the arrow keys reach previewKey.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PrintPreviewArea::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    m_owner.paintPreview(g);
}

void PrintPreviewArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_owner.previewPress(event->position());
}

void PrintPreviewArea::mouseMoveEvent(QMouseEvent* event)
{
    // Every move is passed on, with whether the left button is held.
    m_owner.previewMove(event->position(), event->buttons() & Qt::LeftButton);
}

void PrintPreviewArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_owner.previewRelease();
}

void PrintPreviewArea::keyPressEvent(QKeyEvent* event)
{
    // Keys that previewKey does not use go to QWidget's own handling.
    if (!m_owner.previewKey(event->key()))
        QWidget::keyPressEvent(event);
}

void PrintPreviewArea::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are skipped, so a held arrow moves the picture pixel by pixel and the
    // boxes are written once, when the key is really let go.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right
                                   || event->key() == Qt::Key_Up || event->key() == Qt::Key_Down))
        m_owner.previewKeyReleased();
    else
        QWidget::keyReleaseEvent(event);
}

QPainterPath FrmPrint::frameOutline() const
{
    QPainterPath path;
    path.addRect(m_picRect);
    return path;
}

void FrmPrint::paintPreview(QPainter& g)
{
    const QRectF area(0, 0, m_pre->width(), m_pre->height());
    // Without usable metrics the whole area turns grey with a message, and nothing else is drawn.
    g.fillRect(area, Qt::white);
    if (!m_metrics.isUsable()) {
        g.fillRect(area, QColor(218, 218, 218));
        g.setPen(Qt::black);
        g.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("The printer reports no paper size; choose another printer."));
        return;
    }
    if (!m_previewCopy.isNull() && !m_picRect.isEmpty()) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        // The smoothed copy is stretched to the rectangle, so the preview shows whatever size the
        // boxes or handles give.
        g.drawImage(m_picRect, m_previewCopy);
    }
    g.setPen(QPen(QColor(233, 0, 0, 100), 1));
    for (const QLineF& line : printableLines(m_metrics, m_paper))
        g.drawLine(line);
    // Grey around the paper, over anything that reaches outside it.
    QPainterPath outside;
    outside.addRect(area);
    QPainterPath sheet;
    sheet.addRect(m_paper.paper);
    // Drawn after the picture and the printable edges, so anything beyond the sheet is covered.
    g.fillPath(outside.subtracted(sheet), QColor(218, 218, 218));
    if (m_chkBounding->isChecked() && !m_picRect.isEmpty()) {
        // While dragging, the frame is drawn where the pointer is now; otherwise the handles sit
        // on the rectangle.
        if (m_dragging)
            m_trans.track(&g, true, PointF{float(m_lastPointer.x()), float(m_lastPointer.y())}, {},
                          m_chkCenter->isChecked());
        else
            m_trans.DrawCtl(g, {frameOutline()}, true);
    }
}

namespace {

// The cursor of a handle: corners diagonal, edges straight, inside a move.
QString cursorForControl(int control)
{
    switch (control) {
    case 0: case 4: return QStringLiteral("SCALEBOTTOMRIGHT");
    case 2: case 6: return QStringLiteral("SCALEBOTTOMLEFT");
    case 1: case 5: return QStringLiteral("SCALETOPBOTTOM");
    case 3: case 7: return QStringLiteral("SCALELEFTRIGHT");
    case ClsTrans::kInside: return QStringLiteral("REGIONMOVE");
    default: return QStringLiteral("NORMAL");
    }
}

bool isPlacingControl(int control)
{
    return (control >= ClsTrans::kScaleFirst && control <= ClsTrans::kScaleLast) || control == ClsTrans::kInside;
}

} // namespace

void FrmPrint::previewPress(QPointF p)
{
    // Handles exist only while the bounding box is shown.
    if (!m_chkBounding->isChecked() || m_picRect.isEmpty())
        return;
    // Taking focus here lets the arrow keys move the picture right after a click.
    m_pre->setFocus();
    const PointF at{float(p.x()), float(p.y())};
    m_trans.press({frameOutline()}, at);
    // The picture is moved and scaled here, never turned or skewed.
    m_dragging = isPlacingControl(m_trans.ControlValue());
    m_lastPointer = p;
}

void FrmPrint::previewMove(QPointF p, bool buttonDown)
{
    if (!m_chkBounding->isChecked() || m_picRect.isEmpty()) {
        m_pre->setCursor(Qt::ArrowCursor);
        return;
    }
    // Hovering: the frame is rebuilt from the current rectangle and tracked without a painter,
    // only to find the control under the pointer and choose its cursor.
    if (!m_dragging || !buttonDown) {
        m_trans.buildFrame({frameOutline()}, true);
        m_trans.track(nullptr, false, PointF{float(p.x()), float(p.y())}, {}, false);
        m_pre->setCursor(resourceCursor(cursorForControl(m_trans.ControlValue())));
        return;
    }
    // Dragging only stores the pointer; the repaint draws the frame there, and m_picRect changes
    // on release.
    m_lastPointer = p;
    m_pre->update();
}

void FrmPrint::previewRelease()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_trans.track(nullptr, true, PointF{float(m_lastPointer.x()), float(m_lastPointer.y())}, {},
                  m_chkCenter->isChecked());
    QTransform t;
    if (m_trans.PathTrans_MouseUp(t)) {
        // The transform from ClsTrans is applied to the rectangle; a result under 1 pixel or not
        // finite is dropped and the old rectangle kept.
        const QRectF r = t.mapRect(m_picRect).normalized();
        if (r.width() >= 1 && r.height() >= 1 && std::isfinite(r.left()) && std::isfinite(r.top()))
            m_picRect = r;
    }
    m_trans.setFrun(false);
    // Writing then reading the boxes rounds the rectangle to their precision: a left of 10.3 shows
    // "0.41" and reads back as 10.25.
    writeBoxes();
    DrawPreview(false, false);
}

bool FrmPrint::previewKey(int key)
{
    // With no rectangle, keys fall through to the widget.
    if (m_picRect.isEmpty())
        return false;
    QPointF step;
    switch (key) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    default: return false;
    }
    // One preview pixel per press; the boxes catch up on release.
    m_picRect.translate(step);
    m_pre->update();
    return true;
}

void FrmPrint::previewKeyReleased()
{
    // Same round trip through the boxes as after a drag, so the rectangle is snapped to 0.25
    // preview pixels.
    writeBoxes();
    DrawPreview(false, false);
}
