// Layout and drawing of the command toolbar.

#include "controls/Toolbars.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

// Spacing of the horizontal layout, in pixels.
constexpr int kStartX = 7;          // first advance starts here
constexpr int kGap = 8;             // before every item
constexpr int kGapAfterMenu = 16;   // before an item that follows a button with a menu (room for its mark)
constexpr int kRectInset = 7;       // a button's rectangle starts this far left of the running x
constexpr int kIconInset = 5;       // icon offset inside the rectangle
constexpr int kMenuMarkRoom = 6;    // extra width of an icon-only button with a menu

// A small downward triangle, 5 px wide and 3 px tall: the base runs from (x, centreY-1) to (x+5,
// centreY-1), and the tip is at (x+2.5, centreY+2).
void drawMenuMark(QPainter& p, int x, int centreY, const QColor& c)
{
    QPainterPath mark;
    mark.moveTo(x, centreY - 1);
    mark.lineTo(x + 5, centreY - 1);
    mark.lineTo(x + 2.5, centreY + 2);
    mark.closeSubpath();
    p.fillPath(mark, c);
}

// A style picture stretched over a rectangle with its ends kept: the
// left and right 3 px columns are drawn at their own width.
void drawStretched(QPainter& p, const QRect& r, const QImage& img)
{
    // The cap is 3 px, or a third of the picture for pictures narrower than 9 px, so ends and
    // middle never overlap in the source. A 6 px picture gives a cap of 2 and a middle of 2.
    const int cap = qMin(3, img.width() / 3);
    const int h = img.height();
    p.drawImage(QRect(r.left(), r.top(), cap, r.height()), img, QRect(0, 0, cap, h));
    p.drawImage(QRect(r.left() + cap, r.top(), r.width() - 2 * cap, r.height()), img,
                QRect(cap, 0, img.width() - 2 * cap, h));
    // r.right() is left+width-1, so the +1 makes the right cap end on the rect's last column.
    p.drawImage(QRect(r.right() - cap + 1, r.top(), cap, r.height()), img,
                QRect(img.width() - cap, 0, cap, h));
}

} // namespace

void Toolbars::loadStyleImages()
{
    const QString base = QStringLiteral(":/resources/pictures/");
    const bool vista = m_style == 1;
    // A missing resource leaves a null image, and paintFrame then draws a plain frame instead.
    // Only m_style 1 picks the second pair.
    m_styleHover = QImage(base + (vista ? QStringLiteral("STYLEVISTA.png") : QStringLiteral("STYLENORMAL.png")));
    m_styleDown = QImage(base + (vista ? QStringLiteral("STYLEVISTADOWN.png") : QStringLiteral("STYLENORMALDOWN.png")));
}

void Toolbars::layoutButtons()
{
    if (m_direction == 1)
        layoutVertical();
    else
        layoutHorizontal();
    // The label follows the hovered button's new rect only while it is shown. The bounds test
    // covers an m_hover that is past the list.
    if (m_hover >= 0 && m_hover < int(m_buttons.size()) && m_label->isVisible())
        m_label->setGeometry(m_buttons[m_hover].rect);
}

void Toolbars::layoutHorizontal()
{
    const QFontMetrics fm(font());
    const int h = height();
    int x = kStartX;
    bool previousHadMenu = false;
    for (Button& b : m_buttons) {
        // Example with ISW 24 and no caption or menu: x = 7+8 = 15, left = 8, x = 15+24+3 = 42,
        // rect (8,2,33,h-7). The next item starts at 42+8 = 50, with left 43.
        x += previousHadMenu ? kGapAfterMenu : kGap;
        // Set before the separator test, and false for separators, so a separator never widens the
        // gap that follows it.
        previousHadMenu = !b.separator && !b.menus.empty();
        if (b.separator) {
            x += 8;
            b.rect = QRect(x - 3, 3, 1, qMax(1, h - 8));
            x += 3;
            continue;
        }
        const int left = x - kRectInset;
        x += m_iconW;
        if (!b.caption.isEmpty()) {
            const int cw = fm.horizontalAdvance(b.caption);
            x += 8 + cw + 4;   // caption, then the same 1 px gap past the rectangle as an icon-only button
            // The caption is drawn from left+iconW+15, so the rect is wide enough for it plus a
            // margin. qMax keeps the height at least 1 px on a very short widget.
            b.rect = QRect(left, 2, cw + m_iconW + 18, qMax(1, h - 7));
        } else {
            x += 3;
            // kMenuMarkRoom gives the mark room inside the rect of an icon-only button.
            b.rect = QRect(left, 2, m_iconW + 9 + (b.menus.empty() ? 0 : kMenuMarkRoom), qMax(1, h - 7));
        }
    }
}

// Stacked from the top, centred across the width, with the same spacing.
void Toolbars::layoutVertical()
{
    const int w = width();
    int y = kStartX;
    bool previousHadMenu = false;
    for (Button& b : m_buttons) {
        y += previousHadMenu ? kGapAfterMenu : kGap;
        previousHadMenu = !b.separator && !b.menus.empty();
        if (b.separator) {
            y += 8;
            b.rect = QRect(3, y - 3, qMax(1, w - 8), 1);
            y += 3;
            continue;
        }
        const int top = y - kRectInset;
        // Captions are not measured here, and every cell is iconW+9 wide with no menu room. With
        // width 44 and ISW 24 the cell is 33 and starts at x (44-33)/2 = 5.
        y += m_iconH + 3;
        const int cell = m_iconW + 9;
        b.rect = QRect((w - cell) / 2, top, cell, m_iconH + 9);
    }
}

QSize Toolbars::sizeHint() const
{
    int extent = 0;
    for (const Button& b : m_buttons)
        extent = qMax(extent, m_direction == 1 ? b.rect.bottom() : b.rect.right());
    return m_direction == 1 ? QSize(kDefaultHeight, extent + 8) : QSize(extent + 8, kDefaultHeight);
}

QSize Toolbars::minimumSizeHint() const { return QSize(20, 20); }

void Toolbars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills every pixel, as WA_OpaquePaintEvent requires.
    p.fillRect(rect(), sysToQColor(m_backColor));
    paintGrip(p);
    for (int i = 0; i < int(m_buttons.size()); ++i)
        paintButton(p, i);
}

void Toolbars::paintGrip(QPainter& p) const
{
    const QColor dark(0, 0, 0, 70);
    if (m_direction == 1) {
        // Dark 2x2 dots every 4 px, each with a 1 px white point offset by one. Vertical mode runs
        // them along the top edge, horizontal mode down the left edge.
        for (int x = 4; x + 2 < width() - 2; x += 4) {
            p.fillRect(QRect(x, 2, 2, 2), dark);
            p.fillRect(QRect(x + 1, 3, 1, 1), Qt::white);
        }
        return;
    }
    for (int y = 4; y + 2 < height() - 2; y += 4) {
        p.fillRect(QRect(2, y, 2, 2), dark);
        p.fillRect(QRect(3, y + 1, 1, 1), Qt::white);
    }
}

void Toolbars::paintFrame(QPainter& p, const QRect& r, bool down) const
{
    const QImage& img = down ? m_styleDown : m_styleHover;
    // drawStretched needs at least 3 px of picture for a cap of 1. Narrower or null pictures fall
    // back to the drawn frame.
    if (!img.isNull() && img.width() >= 3) {
        drawStretched(p, r, img);
        return;
    }
    // Plain frame when the style pictures are absent.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(down ? QColor(92, 134, 184) : QColor(125, 162, 206));
    p.setBrush(down ? QColor(183, 210, 234) : QColor(221, 236, 250));
    // The half-pixel inset puts the 1 px antialiased pen on pixel centres inside r.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.restore();
}

void Toolbars::paintButton(QPainter& p, int index) const
{
    const Button& b = m_buttons[index];
    if (b.separator) {
        p.fillRect(b.rect, QColor(0, 0, 0, 90));
        return;
    }
    // A hover frame appears only while the whole widget is enabled. A toggled-on button draws the
    // down frame first, and the hover frame then goes over it.
    const bool hovered = index == m_hover && isEnabled();
    if (b.pressed)
        paintFrame(p, b.rect, true);
    if (hovered)
        paintFrame(p, b.rect, b.mouseDown);

    // While the mouse is held on the hovered button, the icon, caption and mark move 1 px right
    // and down.
    const int shift = (hovered && b.mouseDown) ? 1 : 0;
    const QPoint iconAt = m_direction == 1
        ? QPoint((width() - m_iconW) / 2, b.rect.top() + kIconInset)
        : QPoint(b.rect.left() + kIconInset, (height() - m_iconH) / 2);
    const bool live = b.enabled && isEnabled();
    // Guards against an icon list shorter than the button index.
    const QImage icon = index < int(m_icons.size()) ? m_icons[index] : QImage();
    if (!icon.isNull()) {
        p.setOpacity(live ? 1.0 : 0.3);
        p.drawImage(QRect(iconAt + QPoint(shift, shift), QSize(m_iconW, m_iconH)), icon);
        p.setOpacity(1.0);
    }

    QColor text = sysToQColor(m_fontColor);
    // Disabled buttons draw their icon at 0.3 opacity and their text at alpha 77 of 255.
    if (!live)
        text.setAlpha(77);
    // Captions are drawn only in the horizontal layout, vertically centred over the full height.
    if (!b.caption.isEmpty() && m_direction == 0) {
        p.setPen(text);
        const QRect captionBox(b.rect.left() + m_iconW + 15 + shift, shift, b.rect.width(), height());
        p.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, b.caption);
    }
    if (!b.menus.empty()) {
        // Icon-only buttons and the vertical layout get the mark 7 px inside the rect's right
        // edge. Captioned buttons get it 2 px past the rect, in the room kGapAfterMenu leaves
        // before the next item.
        const int markX = b.caption.isEmpty() || m_direction == 1 ? b.rect.right() - 7 : b.rect.right() + 2;
        drawMenuMark(p, markX + shift, b.rect.center().y() + shift, text);
    }
}
