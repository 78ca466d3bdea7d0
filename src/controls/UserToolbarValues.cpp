// The bar's values: line, corner, fill and zoom settings, the text settings,
// the image brushes, the value limits of the sliders, and the stored values
// read at start and written on close.
#include "controls/UserToolbar.h"

#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace {

// The stored names of the brush pairs, in ImageTool order.
const char* const kSizeNames[] = {"LightBrushSize", "BurnBrushSize", "SoftBrushSize", "SharpBrushSize",
                                  "EraseBrushSize"};
// Both name arrays are read at the same index for each brush tool in ImageTool order, so a new
// tool needs a name in each array at the same position.
const char* const kExposureNames[] = {"LightExposureValue", "BurnExposureValue", "SoftExposureValue",
                                      "SharpExposureValue", "EraseExposureValue"};

// A stored brush value: a 0 (never written, or not a number) gives the
// default; anything else is brought into the sliders' 1 to 255.
int storedBrushValue(qint32 v, int whenZero)
{
    // For example, a stored 0 gives the default (30 for a size, 1 for an exposure), 300 gives 255
    // and -5 gives 1.
    return v == 0 ? whenZero : std::clamp(v, 1, 255);
}

} // namespace

// ---- start and close

void UserToolbar::startValues()
{
    hideAll();
    const qint32 round = std::clamp(m_settings.readLong(QStringLiteral("RoundSize")), 0, 255);
    // A stored 1 shows as 0, the same rule RoundSizeValue and sliderSettled keep, so a corner size
    // of 1 never appears.
    m_roundScroll->setColorValue(round < 2 ? 0 : round);
    for (int t = 0; t < kBrushTools; ++t) {
        // Each tool keeps its own stored pair, and showBrushGroup later puts that tool's pair on
        // the sliders.
        m_brushSize[size_t(t)] = storedBrushValue(m_settings.readLong(QLatin1String(kSizeNames[t])), 30);
        m_exposure[size_t(t)] = storedBrushValue(m_settings.readLong(QLatin1String(kExposureNames[t])), 1);
    }
    m_lineWidth->setColorValue(1);
    m_fontSize->setColorValue(10);
    enableButtons(m_zoom, 0, 1, true);
    enableButtons(m_fill, 0, 1, true);
    enableButtons(m_lineStyle, 0, 3, true);
    enableButtons(m_fontStyle, 0, 4, true);
    enableButtons(m_brushTool, 0, 1, true);
    pressOnly(m_zoom, 0);
    pressOnly(m_lineStyle, 0);
    pressOnly(m_fill, 0);
    pressOnly(m_brushTool, 0);
    // Button 2 is the first of the alignment buttons 2 to 4 that PressDownFontTool treats as one
    // group, so the text starts left-aligned.
    m_fontStyle->PressDownID(2, true);
    // The strips are redrawn only after every press and enable change above has been made.
    for (ToolbarImg* s : {m_zoom, m_fill, m_lineStyle, m_fontStyle, m_brushTool})
        s->Refreshs();
    m_lineWidth->show();
    // This runs last; it fills the font list and selects Verdana or the family the system uses in
    // its place.
    LoadFontCollections();
}

void UserToolbar::writeSettings()
{
    m_settings.writeLong(QStringLiteral("LineWidth"), m_lineWidth->ColorValue());
    m_settings.writeLong(QStringLiteral("FontSize"), m_fontSize->ColorValue());
    m_settings.writeLong(QStringLiteral("RoundSize"), m_roundScroll->ColorValue());
    // The brush pairs are written from the per-tool arrays rather than from the sliders, so tools
    // not shown at close keep their own values.
    for (int t = 0; t < kBrushTools; ++t) {
        m_settings.writeLong(QLatin1String(kSizeNames[t]), m_brushSize[size_t(t)]);
        m_settings.writeLong(QLatin1String(kExposureNames[t]), m_exposure[size_t(t)]);
    }
}

// ---- slider limits

void UserToolbar::sliderSettled(CtlScroll* slider, bool typed)
{
    // Each slider has its own lower limit: the font size is at least 8, a corner size of 0 or 1
    // becomes 0, and every other slider is at least 1. For example, a corner size of 1 settles at
    // 0 and a font size of 3 at 8.
    int v = std::clamp(slider->ColorValue(), 0, 255);
    if (slider == m_fontSize)
        v = std::max(v, 8);
    else if (slider == m_roundScroll)
        v = v < 2 ? 0 : v;
    else
        v = std::max(v, 1);
    // While typing, a number within the track's range stays as typed (the
    // next key may make "1" into "12"); the event carries the limited value.
    bool ok = false;
    // A typed "300" is out of range, so the slider is reset to 255; a typed "3" on the font size
    // stays as typed while the value read later is 8.
    const int typedNumber = slider->ValueCap()->text().trimmed().toInt(&ok);
    if (!typed || !ok || typedNumber < 0 || typedNumber > 255)
        slider->setColorValue(v);
    if (slider == m_lineWidth) {
        emit PathWidthChange();
    } else if (slider == m_roundScroll) {
        emit RoundSizeChange();
    } else if (slider == m_fontSize) {
        emit FontSizeChange();
    } else {
        // Both sliders are saved into the current tool's pair, whichever one moved. Nothing is
        // saved when the tool is not a brush tool, but the change is still signalled.
        ImageTool t;
        if (brushToolOf(m_tool, t)) {
            m_brushSize[size_t(t)] = std::max(1, std::clamp(m_brushSize_->ColorValue(), 0, 255));
            m_exposure[size_t(t)] = std::max(1, std::clamp(m_exposure_->ColorValue(), 0, 255));
        }
        if (slider == m_brushSize_)
            emit BrushSizeChange();
        else
            emit ExposureValueChange();
    }
}

// ---- line, corner, fill, zoom

float UserToolbar::LineWidthValue() const
{
    return float(std::max(1, std::clamp(m_lineWidth->ColorValue(), 0, 255)));
}

void UserToolbar::setLineWidthValue(float width)
{
    // The width is rounded before the limits are applied: 2.5 becomes 3 and 0.4 becomes 1.
    m_lineWidth->setColorValue(std::clamp(int(std::lround(width)), 1, 255));
}

qint32 UserToolbar::RoundSizeValue() const
{
    const int v = std::clamp(m_roundScroll->ColorValue(), 0, 255);
    return v < 2 ? 0 : v;
}

// A size of 1 is stored as it is, but RoundSizeValue reads it back as 0.
void UserToolbar::setRoundSizeValue(qint32 size) { m_roundScroll->setColorValue(std::clamp(size, 0, 255)); }

// When the result of pressedOf is negative, the style falls back to 0, the solid line.
qint32 UserToolbar::LineStyle() const { return std::max(0, pressedOf(m_lineStyle, 4)); }

void UserToolbar::setLineStyle(qint32 button)
{
    pressOnly(m_lineStyle, button);
    m_lineStyle->Refreshs();
}

void UserToolbar::EnabledLineStyle(bool b)
{
    enableButtons(m_lineStyle, 0, 3, b);
    m_lineStyle->Refreshs();
}

void UserToolbar::EnabledZoomTool(bool b)
{
    enableButtons(m_zoom, 0, 3, b);
    m_zoom->Refreshs();
}

void UserToolbar::EnabledFillTool(bool b)
{
    enableButtons(m_fill, 0, 3, b);
    m_fill->Refreshs();
}

void UserToolbar::EnabledSortTool(bool b)
{
    enableButtons(m_sort, 0, 3, b);
    m_sort->Refreshs();
}

void UserToolbar::EnabledAlignTool(bool b1, bool b2)
{
    // The first flag covers snap buttons 0 to 5 and the second covers buttons 6 to 8.
    enableButtons(m_snap, 0, 5, b1);
    enableButtons(m_snap, 6, 8, b2);
    m_snap->Refreshs();
}

void UserToolbar::VisibleAlignTool(bool b) { m_snap->setVisible(b); }

qint32 UserToolbar::FloodFillStyle() const
{
    // A pressed fill button at index i gives kCodes[i]; with no button pressed, the result is 10
    // (solid).
    static constexpr qint32 kCodes[] = {10, 16, 15, 45};
    const int i = pressedOf(m_fill, 4);
    return i < 0 ? 10 : kCodes[i];
}

// The style is a button index; a tool code (10, 16, 15, 45) names its button too.
void UserToolbar::FloodFillPress(int style, bool pressed)
{
    static constexpr int kCodes[] = {10, 16, 15, 45};
    // A tool code becomes its button index, for example 16 becomes 1. An index from 0 to 3 matches
    // no code and passes through unchanged.
    for (int i = 0; i < 4; ++i)
        if (kCodes[i] == style)
            style = i;
    if (pressed)
        pressOnly(m_fill, style);
    else
        m_fill->PressDownID(style, false);
}

int UserToolbar::PatternFrmLeft() const { return m_fill->x(); }

qint32 UserToolbar::ZoomStyle() const
{
    static constexpr qint32 kCodes[] = {12, 18, 17, 37};
    const int i = pressedOf(m_zoom, 4);
    return i < 0 ? 12 : kCodes[i];
}

void UserToolbar::ZoomPress(int style, bool pressed)
{
    static constexpr int kCodes[] = {12, 18, 17, 37};
    // Only the four tool codes are accepted here; a button index or an unknown code returns
    // without any change.
    const int* found = std::find(std::begin(kCodes), std::end(kCodes), style);
    if (found == std::end(kCodes))
        return;
    const int index = int(found - std::begin(kCodes));
    if (pressed)
        pressOnly(m_zoom, index);
    else
        m_zoom->PressDownID(index, false);
}

bool UserToolbar::isZoomPath() const { return m_zoom->RpressDown(m_zoom->PressID()); }

int UserToolbar::ZoomListValue() const { return m_zoomList->currentIndex(); }

void UserToolbar::setZoomListValue(int value)
{
    // The list is made editable so that any percentage can be shown, for example "150%", even when
    // it is not one of the items.
    m_zoomList->setEditable(true);
    m_zoomList->setEditText(QString::number(value) + QStringLiteral("%"));
}

int UserToolbar::AlignNo() const { return m_alignNo; }
int UserToolbar::Postion() const { return m_sort->PressID(); }
bool UserToolbar::SortButtonPress() const { return m_sort->RpressDown(m_sort->PressID()); }

// ---- text settings

QString UserToolbar::TextString() const { return m_text->toPlainText(); }

void UserToolbar::setTextString(const QString& text)
{
    if (text == m_text->toPlainText())
        emit TextControlChange();   // setting the same text changes nothing
    else
        m_text->setPlainText(text);
}

QString UserToolbar::FontNameString() const { return m_fontList->currentText(); }

// A family that is not installed is added to the list and shown, so that a
// text made elsewhere keeps its font when edited here.
void UserToolbar::setFontNameString(const QString& family)
{
    if (family.isEmpty())
        return;
    // MatchFixedString compares without regard to case, so "verdana" finds "Verdana".
    int i = m_fontList->findText(family, Qt::MatchFixedString);
    if (i < 0) {
        m_fontList->addItem(family);
        m_fontList->model()->sort(0);
        // The search is repeated because sorting moves the added family away from the end of the
        // list.
        i = m_fontList->findText(family, Qt::MatchFixedString);
    }
    m_fontList->setCurrentIndex(i);
}

qint32 UserToolbar::FontSizeValue() const { return std::max(8, std::clamp(m_fontSize->ColorValue(), 0, 255)); }

void UserToolbar::setFontSizeValue(qint32 size) { m_fontSize->setColorValue(std::clamp(size, 0, 255)); }

qint32 UserToolbar::FontToolID() const
{
    // The bold and italic buttons add up, so with both pressed the style is 3.
    return (m_fontStyle->RpressDown(0) ? 1 : 0) + (m_fontStyle->RpressDown(1) ? 2 : 0);
}

void UserToolbar::EnabledFontTool(bool b)
{
    enableButtons(m_fontStyle, 0, 4, b);
    m_fontStyle->Refreshs();
}

void UserToolbar::PressDownFontTool(int index, bool pressed)
{
    // Buttons 0 and 1 toggle on their own. Buttons 2 to 4 act as one group: the old alignment
    // button is released before the new one is pressed, so index 4 gives m_textAlignStyle 2.
    if (index == 0 || index == 1) {
        m_fontStyle->PressDownID(index, pressed);
    } else if (index >= 2 && index <= 4) {
        m_fontStyle->PressDownID(m_textAlignStyle + 2, false);
        m_fontStyle->PressDownID(index, true);
        m_textAlignStyle = index - 2;
    }
}

bool UserToolbar::FontPressDownIs(int index) const { return m_fontStyle->RpressDown(index); }

void UserToolbar::TextControlActive() { m_text->setFocus(Qt::OtherFocusReason); }

int UserToolbar::TextImportControlLeft() const { return m_text->x(); }

// Every family of the system, sorted; "Verdana" selected, or where it is not
// installed the family the system draws in its place.
void UserToolbar::LoadFontCollections()
{
    const bool quiet = m_fontChangeNoRefresh;
    // The caller's flag is saved and restored, so a call made while the flag is already set leaves
    // it set.
    m_fontChangeNoRefresh = true;
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_fontList->clear();
    m_fontList->addItems(families);
    QString wanted = QStringLiteral("Verdana");
    if (m_fontList->findText(wanted, Qt::MatchFixedString) < 0)
        wanted = QFontInfo(QFont(wanted)).family();
    setFontNameString(wanted);
    m_fontChangeNoRefresh = quiet;
}
