/*
 * Builds a strip of image buttons from comma-separated property strings and tracks hover and press
 * by pointer position. Each setter that affects layout calls GetIconHandle, which rebuilds
 * m_buttons, marks the separators and repaints through Refreshs. Layout is never stored:
 * layoutCells recomputes every cell from the font, size and interval whenever showState or
 * paintEvent needs it. hoveredAt then picks the first enabled cell under a point. Mouse moves feed
 * showState, which records the hover area and the pointer that paintEvent draws from, and a
 * repeating timer clears the hover once the pointer has left.
 */
#include "controls/ToolbarImg.h"

#include "controls/PanelDrawing.h"
#include "platform/Look.h"
#include "platform/Folders.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace {

// The three faces drawFace fills: white when toggled, translucent white on hover, and a reflected
// dark-to-light gradient while pushing.
enum class Face { Toggled, Hover, Pushing };

// Pictures are drawn from their top-left 27 x 27 pixels, unscaled.
constexpr int kPictureCell = 27;
// The hover area is a 24 x 24 square whose top sits 4 px below the strip's top.
constexpr int kHoverAreaSize = 24;
// The hover area's rows do not depend on the strip's height: they always run from 4 to 27.
constexpr int kHoverAreaTop = 4;
// A pointer x that lies left of every button: "nothing hovered".
const QPoint kNowhere(-100, 0);

// Rounds halves away from zero: px(2.5) is 3 and px(-2.5) is -3.
int px(double v) { return int(std::lround(v)); }

} // namespace

ToolbarImg::ToolbarImg(QWidget* parent)
    : QWidget(parent)
{
    // captionFont reads only this family, so changing the widget font changes how captions are
    // measured and where the buttons fall.
    setFont(QFont(QStringLiteral("Tahoma")));   // the strip's design family
    // Tracking delivers moves with no mouse button down, and those moves drive the hover.
    setMouseTracking(true);
    setAutoFillBackground(false);
    // The timer repeats, and mouseMoveEvent restarts it, so it first fires 50 ms after the latest
    // move.
    m_leaveTimer.setInterval(50);   // ms
    connect(&m_leaveTimer, &QTimer::timeout, this, &ToolbarImg::leaveCheck);
}

void ToolbarImg::setImagesFolder(const QString& folder)
{
    m_imagesFolder = folder;
    GetIconHandle();
}

void ToolbarImg::setImagePath(const QString& names)
{
    m_imagePath = names;
    GetIconHandle();
}

void ToolbarImg::setImageTips(const QString& tips) { m_imageTips = tips; }

void ToolbarImg::setButtonCaptions(const QString& captions)
{
    m_buttonCaptions = captions;
    GetIconHandle();
}

void ToolbarImg::setButtonSplit(const QString& indexes)
{
    m_buttonSplit = indexes;
    GetIconHandle();
}

void ToolbarImg::setButtonSize(int pixels)
{
    m_buttonSize = pixels;
    GetIconHandle();
}

void ToolbarImg::setButtonInterval(int pixels)
{
    m_buttonInterval = pixels;
    GetIconHandle();
}

QFont ToolbarImg::captionFont() const
{
    QFont f(font().family());
    f.setPointSizeF(7);
    return f;
}

void ToolbarImg::GetIconHandle()
{
    m_buttons.clear();
    // Splitting an empty string would yield one empty name, so an empty path is treated as no
    // buttons.
    const QStringList names = m_imagePath.isEmpty() ? QStringList() : m_imagePath.split(QLatin1Char(','));
    const QStringList captions = m_buttonCaptions.split(QLatin1Char(','));
    const QStringList tips = m_imageTips.split(QLatin1Char(','));
    for (int i = 0; i < names.size(); ++i) {
        ImageButton b;
        // value(i) gives an empty string where the caption or tip list is shorter than the names.
        b.caption = captions.value(i);
        b.tip = tips.value(i);
        // A missing or unreadable file leaves a button without a picture; it
        // keeps its place, caption and hover rectangle.
        if (!m_imagesFolder.isEmpty() && !names[i].isEmpty()) {
            const QImage image(findFileNoCase(m_imagesFolder, names[i]));
            if (!image.isNull())
                b.image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        m_buttons.push_back(std::move(b));
    }
    // Entries are 0-based button indexes; blanks, non-numbers and out-of-range values are skipped,
    // and a duplicate only sets the same flag again.
    for (const QString& entry : m_buttonSplit.split(QLatin1Char(','))) {
        bool ok = false;
        const int index = entry.trimmed().toInt(&ok);
        if (ok && index >= 0 && index < buttonCount())
            m_buttons[size_t(index)].separatorAfter = true;
    }
    // The old hover index may no longer name a button after the rebuild, so the hover is dropped.
    m_hoverArea = QRect();
    m_hoverButton = -1;
    Refreshs();
}

// Repaints as if the pointer were nowhere with no mouse button down, so no hover face is drawn;
// m_hoverArea and m_pressId stay as they are.
void ToolbarImg::Refreshs() { showState(kNowhere, false); }

void ToolbarImg::EnabledID(int index, bool enabled)
{
    if (index >= 0 && index < buttonCount())
        m_buttons[size_t(index)].enabled = enabled;
}

void ToolbarImg::PressDownID(int index, bool pressed)
{
    if (index < 0 || index >= buttonCount())
        return;
    m_buttons[size_t(index)].pressed = pressed;
    update();
}

bool ToolbarImg::RpressDown(int index) const
{
    return index >= 0 && index < buttonCount() && m_buttons[size_t(index)].pressed;
}

std::vector<ToolbarImg::Cell> ToolbarImg::layoutCells() const
{
    std::vector<Cell> cells;
    const QFontMetricsF metrics(captionFont(), this);
    // The first button starts 8 px from the left edge.
    double x0 = 8;
    for (const ImageButton& b : m_buttons) {
        Cell c;
        c.left = x0;
        // Centres the button cell vertically: a height of 30 with size 16 gives top = 7 + 1 = 8.
        c.top = (height() - m_buttonSize) / 2.0 + 1;
        c.width = m_buttonSize + (b.caption.isEmpty() ? 0.0 : metrics.horizontalAdvance(b.caption));
        // Covers only the upper size - 4 rows: with left 8, top 8 and size 16, the rectangle spans
        // x 8 to 23 and y 8 to 19.
        c.hoverRect = QRect(QPoint(px(x0), px(c.top)),
                            QPoint(px(x0 + c.width) - 1, px(c.top + m_buttonSize - 4) - 1));
        cells.push_back(c);
        // With size 16 and interval 10, the next button starts at 8 + 16 + 10 = 34, or at 59 after
        // a separator.
        x0 += c.width + m_buttonInterval + (b.separatorAfter ? 25 : 0);
    }
    return cells;
}

int ToolbarImg::hoveredAt(const std::vector<Cell>& cells, QPoint pointer) const
{
    for (size_t i = 0; i < cells.size(); ++i) {
        // Disabled buttons never count as hovered, and where cells overlap the first one wins.
        if (m_buttons[i].enabled && cells[i].hoverRect.contains(pointer))
            return int(i);
    }
    return -1;
}

// The state half of a repaint: which button is hovered, where the hover area
// goes and, with a mouse button down, which button is pressed. The picture
// itself follows in paintEvent from the same pointer.
void ToolbarImg::showState(QPoint pointer, bool buttonDown)
{
    const std::vector<Cell> cells = layoutCells();
    const int hovered = hoveredAt(cells, pointer);
    // A pointer in a gap between buttons keeps the last hover area and button; only leaveCheck
    // clears them.
    if (hovered >= 0) {
        m_hoverLeft = float(cells[size_t(hovered)].left);
        if (buttonDown)
            m_pressId = hovered;
        // The hover area starts 5 px left of the button: a button at 34 gives x 29 to 52.
        m_hoverArea = QRect(px(m_hoverLeft - 5), kHoverAreaTop, kHoverAreaSize, kHoverAreaSize);
        m_hoverButton = hovered;
    }
    m_shownPointer = pointer;
    m_shownDown = buttonDown;
    update();
}

void ToolbarImg::leaveCheck()
{
    // While the pointer is still inside, the timer keeps firing every 50 ms until it leaves.
    if (underMouse())
        return;
    m_hoverArea = QRect();
    m_hoverButton = -1;
    m_leaveTimer.stop();
    showState(kNowhere, false);
}

void ToolbarImg::mouseMoveEvent(QMouseEvent* event)
{
    m_lastPointer = event->position().toPoint();
    m_leaveTimer.start();
    showState(m_lastPointer, false);
}

void ToolbarImg::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // The hover area may still sit where an owner has since disabled or
    // rebuilt the button; such a press must not act for it.
    if (!m_hoverArea.contains(pos) || m_hoverButton < 0 || m_hoverButton >= buttonCount()
        || !m_buttons[size_t(m_hoverButton)].enabled)
        return;
    m_lastPointer = pos;
    m_pressId = m_hoverButton;
    showState(pos, true);
    // y is measured from the hover area's top, so a pointer at y 10 reports 6.
    emit pressed(event->button(), event->modifiers(), m_hoverLeft, float(pos.y() - m_hoverArea.top()));
}

void ToolbarImg::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Only the area and the hover index are checked here, not whether the button is still enabled.
    if (!m_hoverArea.contains(pos) || m_hoverButton < 0)
        return;
    // No repaint: the pressed look stays until the next one.
    emit released(event->button(), event->modifiers(), m_hoverLeft, float(pos.y() - m_hoverArea.top()));
}

void ToolbarImg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

bool ToolbarImg::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Passing m_hoverArea as the tip's rectangle makes Qt hide the tip once the pointer leaves
        // that area.
        if (m_hoverButton >= 0 && m_hoverButton < buttonCount() && m_hoverArea.contains(help->pos())
            && !m_buttons[size_t(m_hoverButton)].tip.isEmpty())
            QToolTip::showText(help->globalPos(), m_buttons[size_t(m_hoverButton)].tip, this, m_hoverArea);
        else
            QToolTip::hideText();
        // The tooltip event is consumed whether a tip is shown or hidden.
        return true;
    }
    return QWidget::event(event);
}

void ToolbarImg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    const std::vector<Cell> cells = layoutCells();
    // Hover is worked out again from the pointer recorded by showState, so a paint after Refreshs
    // shows no hover face.
    const int hovered = hoveredAt(cells, m_shownPointer);
    p.setFont(captionFont());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        drawButton(p, m_buttons[i], c, int(i) == hovered);
        if (m_buttons[i].separatorAfter)
            drawSeparator(p, c.left + c.width + 15, 5, height() - 5);
    }
}

void ToolbarImg::drawButton(QPainter& p, const ImageButton& b, const Cell& c, bool hovered) const
{
    // Disabled pictures are drawn faint at 0.2 opacity; enabled ones are drawn at 0.8, never fully
    // opaque.
    const double opacity = b.enabled ? 0.8 : 0.2;
    bool shifted = false;   // toggled and pushed looks sink the picture by 1 px
    if (hovered) {
        if (m_shownDown) {
            // Holding the mouse over a toggled button shows the toggled face; over an untoggled
            // one it shows the pushing gradient.
            drawFace(p, c, int(b.pressed ? Face::Toggled : Face::Pushing));
            shifted = true;
        } else if (b.pressed) {
            drawFace(p, c, int(Face::Toggled));
            shifted = true;
        } else {
            drawFace(p, c, int(Face::Hover));
        }
    } else if (b.enabled && b.pressed) {
        drawFace(p, c, int(Face::Toggled));
        shifted = true;
    }
    const double offset = shifted ? 1 : 0;
    DrawImageAlpha(p, b.image, opacity, c.left + offset, c.top + offset, kPictureCell, kPictureCell);
    if (!b.caption.isEmpty()) {
        p.setPen(Qt::black);
        const QFontMetricsF metrics(p.font(), p.device());
        // The caption starts 3 px right of the button cell, with its top 3 px below the cell's
        // top.
        p.drawText(QPointF(c.left + m_buttonSize + 3, c.top + 3 + metrics.ascent()), b.caption);
    }
}

void ToolbarImg::drawFace(QPainter& p, const Cell& c, int kind) const
{
    // The face's vertical extent ignores c.top: with size 16 it spans y 4 to 25, sharing its top
    // with the hover area.
    QPainterPath outline = roundedOutline(c.left - 5, 4, c.left + c.width + 3, m_buttonSize + 9, 5, 5);
    outline.translate(0.5, 0.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(toQColor(argbFromBytes(70, 0, 0, 0)), 1));
    switch (Face(kind)) {
    case Face::Toggled:
        p.setBrush(Qt::white);
        break;
    case Face::Hover:
        p.setBrush(toQColor(argbFromBytes(70, 255, 255, 255)));
        break;
    case Face::Pushing: {
        // The pushing gradient runs over y 0.5 to 30.5 and mirrors beyond that.
        QLinearGradient g(QPointF(0, 0.5), QPointF(0, 30.5));
        g.setColorAt(0, toQColor(argbFromBytes(30, 0, 0, 0)));
        g.setColorAt(1, toQColor(argbFromBytes(100, 255, 255, 255)));
        g.setSpread(QGradient::ReflectSpread);
        p.setBrush(g);
        break;
    }
    }
    p.drawPath(outline);
    p.restore();
}
