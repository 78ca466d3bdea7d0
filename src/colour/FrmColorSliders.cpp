// The colours panel's colour state: the slider-change rule, loading a colour
// into the sliders, the button strip and the pushes to the tool palette.
#include "colour/FrmColor.h"

#include "colour/ColorsHost.h"
#include "colour/ColourModel.h"
#include "colour/FrmColorStand.h"
#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"

#include <QLineEdit>

using namespace colour_model;

namespace {

constexpr int kR = 0, kG = 1, kB = 2, kAlpha = 3;

} // namespace

void FrmColor::setColorFront(Argb c)
{
    m_slots[kFront] = c;
    m_colorType = kFront;
    RefreshColor(c);
}

void FrmColor::setColorBottom(Argb c)
{
    m_slots[kBack] = c;
    m_colorType = kBack;
    RefreshColor(c);
}

void FrmColor::setColorLine(Argb c)
{
    m_slots[kBorder] = c;
    m_colorType = kBorder;
    RefreshColor(c);
}

void FrmColor::ActiveColor(Argb c)
{
    RefreshColor(c);
}

// The sliders must show the new slot: left on the old one, the next slider
// move would copy the old colour into it.
void FrmColor::setColorType(int slot)
{
    m_colorType = std::clamp(slot, 0, 2);
    m_mode = SliderMode::Direct;
    loadSliders(m_slots[size_t(m_colorType)]);
    Paint();
}

// Stored exactly: shading a loaded colour by the marker would turn white
// from the grid into black with the marker at the bottom.
void FrmColor::RefreshColor(Argb c)
{
    m_slots[size_t(m_colorType)] = c;
    m_mode = SliderMode::Direct;
    loadSliders(c);
    RefreshColorScroll();
    Paint();
    push(false);
}

void FrmColor::RefreshColorScroll()
{
    const auto value = [this](int i) { return quint8(std::clamp(m_sliders[size_t(i)]->ColorValue(), 0, 255)); };
    m_stripBase = sysRgb(value(kR), value(kG), value(kB));
    update(kStrip);
}

void FrmColor::RefreshFrmTool()
{
    push(false);
}

void FrmColor::Paint()
{
    update();
}

void FrmColor::showColors(Argb front, Argb back, Argb border)
{
    m_slots = {front, back, border};
    m_mode = SliderMode::Direct;
    loadSliders(m_slots[size_t(m_colorType)]);
    Paint();
    push(true);
}

void FrmColor::push(bool reload)
{
    const bool unchanged = m_pushed && *m_pushed == m_slots;
    m_pushed = m_slots;
    m_host.GetColor(m_slots[kFront], m_slots[kBack], m_slots[kBorder], m_colorType, reload || unchanged);
}

// ---- sliders

// The value box's text as a whole number 0..255; anything else is no value.
std::optional<int> FrmColor::sliderNumber(int which) const
{
    bool ok = false;
    const int v = m_sliders[size_t(which)]->ValueCap()->text().trimmed().toInt(&ok, 10);
    if (!ok || v < 0 || v > 255)
        return std::nullopt;
    return v;
}

void FrmColor::setSliderQuietly(int which, int value)
{
    const bool was = m_loading;
    m_loading = true;
    m_sliders[size_t(which)]->setColorValue(value);
    m_loading = was;
}

void FrmColor::loadSliders(Argb c)
{
    setSliderQuietly(kAlpha, alphaOf(c));
    setSliderQuietly(kR, redOf(c));
    setSliderQuietly(kG, greenOf(c));
    setSliderQuietly(kB, blueOf(c));
}

void FrmColor::sliderChanged(int which)
{
    if (m_loading || !m_sliders[kAlpha])
        return;
    std::array<int, 4> v{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> n = sliderNumber(i);
        if (!n)
            return;   // the slot keeps its colour
        v[size_t(i)] = *n;
    }
    Argb& slot = m_slots[size_t(m_colorType)];
    const quint8 alpha = quint8(v[kAlpha]);
    if (which == kAlpha) {
        slot = (slot & 0x00FFFFFFu) | (Argb(alpha) << 24);
    } else if (m_mode == SliderMode::Direct || m_isColorPick) {
        slot = argbFromBytes(alpha, quint8(v[kR]), quint8(v[kG]), quint8(v[kB]));
    } else {
        RefreshColorScroll();
        const SysRgb shade = stripColour(m_stripBase, stripRowAt(m_markerFromTop, kStrip.height()));
        slot = argbFromRgb(shade, alpha);
    }
    Paint();
}

// ---- button strip

void FrmColor::buttonPressed()
{
    switch (m_buttons->PressID()) {
    case 0:
        m_slots = {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u};
        break;
    case 1:
        // Only the alpha byte: the colour stays for the next opaque use.
        m_slots[size_t(m_colorType)] &= 0x00FFFFFFu;
        break;
    case 2:
        std::swap(m_slots[kBack], m_slots[kBorder]);
        break;
    default:
        return;
    }
    loadSliders(m_slots[size_t(m_colorType)]);
    hideDropDown();
    Paint();
    push(false);
}

// ---- the drop-down's choices

void FrmColor::gridChosen(SysRgb colour)
{
    RefreshColor(argbFromRgb(colour, 255));
}

void FrmColor::dialogChosen(Argb colour)
{
    RefreshColor(colour);
}
