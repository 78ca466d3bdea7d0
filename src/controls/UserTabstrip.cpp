#include "controls/UserTabstrip.h"

#include "controls/PanelDrawing.h"
#include "platform/Look.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Corner arcs of the tab tops: 90 degrees of an 8 x 8 circle.
constexpr double kArc = 8;

QPainterPath tabPath(double x, double y, double tabWidth, double tabHeight)
{
    QPainterPath path;
    path.moveTo(x, y + tabHeight);
    path.lineTo(x, y + kArc);
    path.arcTo(QRectF(x, y, kArc, kArc), 180, -90);
    path.lineTo(x + tabWidth, y);
    path.arcTo(QRectF(x + tabWidth + kArc, y, kArc, kArc), 90, -90);
    path.lineTo(x + tabWidth + 2 * kArc, y + tabHeight);
    path.closeSubpath();
    return path;
}

} // namespace

UserTabstrip::UserTabstrip(QWidget* parent)
    : QWidget(parent)
{
    setFont(QFont(QStringLiteral("Tahoma")));   // the strip's design family
}

void UserTabstrip::Refreshs()
{
    static const QString kCaptions[] = {QStringLiteral("Layers"), QStringLiteral("Symbols")};
    m_tabs.clear();
    const double y = height() - (m_tabHeight + 1);
    for (int i = 0; i < m_tabCount; ++i) {
        // Tabs after the first all start where the second does: the strip
        // was made for two.
        const double x = i == 0 ? 2 : m_tabWidth + 18;
        Tab t;
        t.caption = i < 2 ? kCaptions[i] : QString();
        t.outline = tabPath(x, y, m_tabWidth, m_tabHeight);
        t.captionRect = QRectF(x + 8, height() - (m_tabHeight - 2), m_tabWidth, m_tabHeight);
        m_tabs.push_back(std::move(t));
    }
    update();
}

void UserTabstrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    p.setRenderHint(QPainter::Antialiasing, true);
    DrawEtchedLine(p, 0, height() + 1, width(), height() + 1, 1, 1,
                   argbFromBytes(255, 115, 115, 115), 0);
    QFont captionFont(font().family());
    captionFont.setPointSizeF(7);
    captionFont.setStyleStrategy(QFont::NoAntialias);   // single-bit-per-pixel text
    p.setFont(captionFont);
    // Last to first, so that the first tab lies on top.
    for (int i = int(m_tabs.size()) - 1; i >= 0; --i) {
        const Tab& t = m_tabs[size_t(i)];
        // Half a pixel: outlines are kept with whole numbers at pixel centres.
        const double drop = i == m_selectedTab ? 1 : 0;
        p.save();
        p.translate(0.5, 0.5 + drop);
        p.setPen(QPen(QColor(115, 115, 115), 1));
        p.setBrush(QColor(233, 233, 233));
        p.drawPath(t.outline);
        p.restore();
        p.setPen(Qt::black);
        p.drawText(t.captionRect.translated(0, drop), Qt::AlignLeft | Qt::AlignTop, t.caption);
    }
}

void UserTabstrip::mousePressEvent(QMouseEvent* event)
{
    m_mouseDown = event->button() == Qt::LeftButton;
    if (m_mouseDown) {
        const QPointF pos = event->position();
        // Lowest-numbered tab containing the point wins, as the first tab is
        // drawn on top.
        for (int i = int(m_tabs.size()) - 1; i >= 0; --i) {
            if (m_tabs[size_t(i)].outline.contains(pos))
                m_selectedTab = i;
        }
        update();
    }
    emit pressed();
}

void UserTabstrip::mouseReleaseEvent(QMouseEvent*) { m_mouseDown = false; }
