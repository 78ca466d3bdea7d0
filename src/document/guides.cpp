// Guide lines and the rubber band. Guides are full lines in view
// coordinates, drawn on the surface only: never into the back buffer and
// never exported.
#include "document/frmDocument.h"

#include "document/Canvas.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor kGuideColor = QColor::fromRgba(argbFromBytes(255, 0, 177, 177));
// A guide is picked by a 5-pixel-wide pen centred on it.
constexpr double kGuideHalfWidth = 2.5;

} // namespace

void frmDocument::AlignLinesSet(bool vertical)
{
    const QSize s = surfaceSize();
    AlignLine a;
    if (vertical)
        a = AlignLine{pointerPoint.X, 0.0f, pointerPoint.X, float(s.height()), true};
    else
        a = AlignLine{0.0f, pointerPoint.Y, float(s.width()), pointerPoint.Y, false};
    alignLines.resize(size_t(std::max<int>(alignLineCount, 0)));
    alignLines.push_back(a);
    alignLineCount = qint16(alignLines.size());
    AlignLinesRefresh();
}

void frmDocument::AlignLinesKill()
{
    const int index = m_alignLineSelect;
    if (index < 0 || index >= alignLineCount || index >= int(alignLines.size()))
        return;
    alignLines.erase(alignLines.begin() + index);   // the later guides close the gap
    alignLineCount = qint16(alignLines.size());
    m_alignLineSelect = -1;
    AlignLinesRefresh();
}

void frmDocument::AlignLinesRefresh()
{
    paintFeedbackBase();
    showSurface();
}

void frmDocument::AlignLinesModify(int index)
{
    if (index < 0 || index >= alignLineCount || index >= int(alignLines.size()))
        return;
    AlignLine& a = alignLines[size_t(index)];
    // Moved by the drag from where it was at the press, so the guide keeps
    // its distance to the pointer.
    if (a.vertical)
        a.x1 = a.x2 = guideDrag.x1 + (pointerPoint.X - pressPoint.X);
    else
        a.y1 = a.y2 = guideDrag.y1 + (pointerPoint.Y - pressPoint.Y);
    AlignLinesRefresh();
}

void frmDocument::AlignLinesDraw()
{
    if (!m_canvas)
        return;
    QPainter s(&m_canvas->picture());
    drawGuides(s);
}

void frmDocument::drawGuides(QPainter& s) const
{
    const QSize size = surfaceSize();
    s.save();
    s.resetTransform();
    s.setRenderHint(QPainter::Antialiasing, false);
    s.setPen(QPen(kGuideColor, 1));
    const int n = std::min<int>(alignLineCount, int(alignLines.size()));
    for (int i = 0; i < n; ++i) {
        const AlignLine& a = alignLines[size_t(i)];
        // Across the whole surface, whatever the stored line's extent.
        if (a.vertical) {
            const double x = double(a.x1) + viewOffset.X;
            s.drawLine(QPointF(x, 0.0), QPointF(x, size.height()));
        } else {
            const double y = double(a.y1) + viewOffset.Y;
            s.drawLine(QPointF(0.0, y), QPointF(size.width(), y));
        }
    }
    s.restore();
}

// A guide is drawn across the whole surface, so it is picked along its whole
// length too.
int frmDocument::GuideHitTest() const
{
    const int n = std::min<int>(alignLineCount, int(alignLines.size()));
    for (int i = 0; i < n; ++i) {
        const AlignLine& a = alignLines[size_t(i)];
        const double d = a.vertical ? std::abs(double(pointerPoint.X) - a.x1)
                                    : std::abs(double(pointerPoint.Y) - a.y1);
        if (d <= kGuideHalfWidth)
            return i;
    }
    return -1;
}

void frmDocument::selectGuideUnderPointer()
{
    m_alignLineSelect = qint16(alignVisible ? GuideHitTest() : -1);
}

void frmDocument::DrawRubberBand(QPainter& s) const
{
    s.setRenderHint(QPainter::Antialiasing, false);
    s.setPen(QPen(Qt::black, 1));
    s.setBrush(Qt::NoBrush);
    s.drawRect(QRectF(pressPoint.toQPointF(), pointerPoint.toQPointF()).normalized());
}
