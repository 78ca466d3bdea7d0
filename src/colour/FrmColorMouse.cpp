// The colours panel's picture and pointer: the hue field, the lightness
// strip with its marker, the swatches with their tips, and the presses,
// drags and double-clicks on them.
#include "colour/FrmColor.h"

#include "colour/ColourModel.h"
#include "colour/FrmColorStand.h"
#include "controls/CtlScroll.h"
#include "platform/Cursors.h"
#include "platform/Look.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace colour_model;

namespace {

constexpr int kR = 0, kG = 1, kB = 2, kAlpha = 3;
constexpr SysRgb kWhite = 0xFFFFFFu;

// Drawn 22 x 18, hit as 24 x 20, from the same top-left.
constexpr QPoint kSwatchCorner[3] = {{15, FrmColor::kHueTop + 20}, {25, FrmColor::kHueTop + 8},
                                     {15, FrmColor::kHueTop + 67}};

} // namespace

QRect FrmColor::swatchRect(int slot)
{
    return QRect(kSwatchCorner[std::clamp(slot, 0, 2)], QSize(22, 18));
}

QRect FrmColor::swatchHitRect(int slot)
{
    return QRect(kSwatchCorner[std::clamp(slot, 0, 2)], QSize(24, 20));
}

// The back swatch is drawn over the front one's corner, so it is hit first
// there: border, back, front.
std::optional<int> FrmColor::swatchAt(QPoint p)
{
    for (int slot : {kBorder, kBack, kFront})
        if (swatchHitRect(slot).contains(p))
            return slot;
    return std::nullopt;
}

QString FrmColor::swatchTip(int slot)
{
    switch (slot) {
    case kFront: return QStringLiteral("Set Foreround Color");
    case kBack: return QStringLiteral("Set Background Color");
    default: return QStringLiteral("Set Border Color");
    }
}

// ---- pictures

void FrmColor::drawHueField()
{
    const int w = kHueField.width(), h = kHueField.height();
    m_hueImage = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_hueImage.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = toQColor(argbFromRgb(hueFieldColour(x, y, w, h), 255)).rgb();
    }
}

void FrmColor::paintStrip(QPainter& p) const
{
    const int h = kStrip.height();
    // Pixel row y shows what a marker centred on it picks.
    for (int y = 0; y < h; ++y)
        p.fillRect(QRect(kStrip.left(), kStrip.top() + y, kStripPictureWidth, 1),
                   sysToQColor(stripColour(m_stripBase, stripRowAt(y, h))));
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(kStrip.left() - 1, kStrip.top() - 1, kStripPictureWidth + 1, h + 1));
    // The marker: a small dark arrow pointing at the strip, its centre row
    // on the chosen row.
    const int top = markerTop();
    const int x0 = kStrip.left() + kStripPictureWidth;
    QPolygon arrow;
    arrow << QPoint(x0, top + kMarkerCentre) << QPoint(x0 + 5, top) << QPoint(x0 + 5, top + kMarkerHeight - 1);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(70, 70, 70));
    p.drawPolygon(arrow);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void FrmColor::paintSwatches(QPainter& p) const
{
    p.drawImage(QPoint(7, kHueTop - 2), m_bordImage);
    p.drawImage(QPoint(7, kHueTop + 50), m_fillImage);
    for (int slot : {kFront, kBack, kBorder}) {
        const QRect r = swatchRect(slot);
        const int frame = slot == m_colorType ? 3 : 1;
        p.fillRect(r, Qt::black);
        const QRect white = r.adjusted(frame, frame, -frame, -frame);
        p.fillRect(white, Qt::white);
        const QRect inside = white.adjusted(1, 1, -1, -1);
        if (!m_checker.isNull())
            p.fillRect(inside, QBrush(m_checker));
        p.fillRect(inside, toQColor(m_slots[size_t(slot)]));
    }
}

void FrmColor::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPanelColor);
    p.drawImage(kHueField.topLeft(), m_hueImage);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(kHueField.adjusted(-1, -1, 0, 0));
    paintStrip(p);
    paintSwatches(p);
}

// ---- pointer

// A hue field pick: the pure field colour in the sliders, the slot its shade
// under the marker (the colour itself with the marker in the middle).
void FrmColor::hueAt(QPoint p)
{
    m_mode = SliderMode::Hue;
    Argb& slot = m_slots[size_t(m_colorType)];
    if (sliderNumber(kAlpha).value_or(alphaOf(slot)) == 0)
        setSliderQuietly(kAlpha, 255);
    const QPoint at = p - kHueField.topLeft();
    const SysRgb picked = hueFieldColour(at.x(), at.y(), kHueField.width(), kHueField.height());
    setSliderQuietly(kR, sysRed(picked));
    setSliderQuietly(kG, sysGreen(picked));
    setSliderQuietly(kB, sysBlue(picked));
    m_stripBase = picked;
    const quint8 alpha = quint8(sliderNumber(kAlpha).value_or(alphaOf(slot)));
    slot = argbFromRgb(stripColour(picked, stripRowAt(m_markerFromTop, kStrip.height())), alpha);
    Paint();
}

// The marker follows the pointer. Above the strip it stops at the top and
// the colour is white; below it stops at the bottom and the colour stays.
void FrmColor::stripAt(QPoint p)
{
    m_mode = SliderMode::Direct;
    const int h = kStrip.height();
    const int fromTop = p.y() - kStrip.top();
    SysRgb colour = 0;
    if (fromTop < 0) {
        m_markerFromTop = 0;
        colour = kWhite;
    } else if (fromTop > h) {
        m_markerFromTop = h;
        Paint();
        return;
    } else {
        m_markerFromTop = fromTop;
        colour = stripColour(m_stripBase, stripRowAt(fromTop, h));
    }
    Argb& slot = m_slots[size_t(m_colorType)];
    const quint8 alpha = quint8(sliderNumber(kAlpha).value_or(alphaOf(slot)));
    slot = argbFromRgb(colour, alpha);
    setSliderQuietly(kR, sysRed(colour));
    setSliderQuietly(kG, sysGreen(colour));
    setSliderQuietly(kB, sysBlue(colour));
    Paint();
}

void FrmColor::swatchPressed(int slot)
{
    m_colorType = slot;
    m_mode = SliderMode::Direct;
    loadSliders(m_slots[size_t(slot)]);
    hideDropDown();
    Paint();
}

void FrmColor::updateHover(QPoint p)
{
    if (const std::optional<int> slot = swatchAt(p)) {
        m_hover->setGeometry(swatchHitRect(*slot));
        m_hover->setToolTip(swatchTip(*slot));
        m_hover->raise();
    } else {
        m_hover->setGeometry(0, 0, 1, 1);
        m_hover->setToolTip(QString());
    }
    if (kHueField.contains(p))
        setCursor(resourceCursor(QStringLiteral("CROSS")));
    else
        unsetCursor();
}

void FrmColor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        if (const std::optional<int> slot = swatchAt(event->position().toPoint()))
            swatchPressed(*slot);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (const std::optional<int> slot = swatchAt(p)) {
        m_drag = Drag::Swatch;
        swatchPressed(*slot);
    } else if (kHueField.contains(p)) {
        m_drag = Drag::Hue;
        hueAt(p);
    } else if (kStrip.contains(p)) {
        m_drag = Drag::Strip;
        hideDropDown();
        setCursor(resourceCursor(QStringLiteral("BLANK")));
        stripAt(p);
    }
}

void FrmColor::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_drag == Drag::Hue)
        hueAt(p);
    else if (m_drag == Drag::Strip)
        stripAt(p);
    else if (m_drag == Drag::None)
        updateHover(p);
}

void FrmColor::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None)
        return;
    if (m_drag == Drag::Strip)
        unsetCursor();
    m_drag = Drag::None;
    updateHover(event->position().toPoint());
    Paint();
    push(false);
}

void FrmColor::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<int> slot = swatchAt(event->position().toPoint());
    if (!slot || event->button() != Qt::LeftButton)
        return;
    m_drag = Drag::Swatch;   // its release pushes, as a press's does
    swatchPressed(*slot);
    const QRect r = swatchRect(*slot);
    m_stand->dropAt(mapToGlobal(QPoint(r.left(), r.bottom() + 1)), rgbFromArgb(m_slots[size_t(*slot)]));
}

// The hover label lies over a swatch; what happens on it happens on the panel.
bool FrmColor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_hover)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        QMouseEvent mapped(e->type(), m_hover->mapToParent(e->position()), e->globalPosition(), e->button(),
                           e->buttons(), e->modifiers());
        if (e->type() == QEvent::MouseButtonPress)
            mousePressEvent(&mapped);
        else if (e->type() == QEvent::MouseButtonRelease)
            mouseReleaseEvent(&mapped);
        else if (e->type() == QEvent::MouseButtonDblClick)
            mouseDoubleClickEvent(&mapped);
        else
            mouseMoveEvent(&mapped);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
