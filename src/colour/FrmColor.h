#pragma once
// The colours panel ("Colors"): a fixed-size floating tool window that edits
// the three current colours, each with its alpha: front (slot 0), back
// (slot 1) and border (slot 2). Sliders R, G, B and Alpha, a hue field, a
// lightness strip with its marker, three swatches, the button strip
// (default colours, no colour, swap) and the standard-colour drop-down.
// Every change is pushed to the tool palette, which keeps a copy.
//
// Layout in panel pixels: the sliders stacked at x = 38, 22 px apart; the
// hue field (T its top) 22 px right of the sliders' left edge and 20 px
// below the Alpha slider; the lightness strip 5 px right of the field, as
// high as it, its marker at its right edge; the button strip under the
// field, right-aligned with the strip. Swatches: front at (15, T + 20), back
// at (25, T + 8), border at (15, T + 67), drawn 22 x 18, hit as 24 x 20.
//
// The sliders work in one of two modes. Direct (after a press on a swatch
// or the strip, and after any colour is loaded): the active slot is
// ARGB(Alpha, R, G, B). Hue (after a press in the hue field): a move of R, G
// or B gives the strip's shade of (R, G, B) under the marker. A change of
// Alpha only ever replaces the alpha byte.

#include "platform/Colors.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>

class ColorsHost;
class CtlScroll;
class FrmColorStand;
class QLabel;
class ToolbarImg;

class FrmColor : public QWidget {
    Q_OBJECT
public:
    enum Slot { kFront = 0, kBack = 1, kBorder = 2 };
    enum class SliderMode { Direct, Hue };

    // Layout (panel pixels).
    static constexpr int kSliderLeft = 38;
    static constexpr int kSliderTop = 6;
    static constexpr int kSliderStep = 22;
    static constexpr int kSliderWidth = 190;
    static constexpr int kSliderHeight = 20;
    static constexpr int kHueTop = kSliderTop + 3 * kSliderStep + kSliderHeight + 20;   // T
    static constexpr QRect kHueField{kSliderLeft + 22, kHueTop, 180, 90};
    static constexpr QRect kStrip{kSliderLeft + 22 + 180 + 5, kHueTop, 20, 90};
    // The strip's own picture fills its left 15 px; the marker (15 px high,
    // its centre on row 7) sits in the 5 px at its right edge.
    static constexpr int kStripPictureWidth = 15;
    static constexpr int kMarkerHeight = 15;
    static constexpr int kMarkerCentre = 7;
    static constexpr int kWidth = kSliderLeft + 22 + 180 + 5 + 20 + 7;
    static constexpr int kHeight = kHueTop + 90 + 4 + 24 + 4;

    // Loads its settings and pictures and pushes the colours to the palette.
    explicit FrmColor(ColorsHost& host, QWidget* owner = nullptr);
    // Writes its settings, as an unload does.
    ~FrmColor() override;

    // ---- the panel's members
    Argb ColorFront() const { return m_slots[kFront]; }
    Argb ColorBottom() const { return m_slots[kBack]; }
    Argb ColorLine() const { return m_slots[kBorder]; }
    // Store the value in that slot, make it active, then RefreshColor.
    void setColorFront(Argb c);
    void setColorBottom(Argb c);
    void setColorLine(Argb c);
    // Store the value in the active slot, then RefreshColor.
    void ActiveColor(Argb c);
    // Store the value in the active slot only.
    void setColorValue(Argb c) { m_slots[size_t(m_colorType)] = c; }
    int colorType() const { return m_colorType; }
    // Makes a slot active and loads it into the sliders, as a press on its
    // swatch does (without hiding the drop-down).
    void setColorType(int slot);
    bool isColorPick() const { return m_isColorPick; }
    void setIsColorPick(bool on) { m_isColorPick = on; }
    bool FirstLoad() const { return m_firstLoad; }
    void setFirstLoad(bool on) { m_firstLoad = on; }
    // Stores the colour exactly in the active slot, loads it into the
    // sliders (direct mode), redraws the strip for it and pushes.
    void RefreshColor(Argb c);
    // Redraws the lightness strip for the sliders' R, G, B.
    void RefreshColorScroll();
    // Pushes the three colours and the active slot to the tool palette; a
    // push that changes no colour is a reload (it never restyles the
    // selection).
    void RefreshFrmTool();
    void Paint();
    // Kept for its callers; it has no lasting effect.
    void CustomColorScrollPostion(Argb) {}

    // The colours a document shows (its selection, the colour picker):
    // stored as they are, the active slot kept, the sliders reloaded, and
    // pushed as a reload.
    void showColors(Argb front, Argb back, Argb border);

    // ---- state the tests and the palette read
    SliderMode sliderMode() const { return m_mode; }
    // The lightness marker: its centre's distance from the strip's top
    // (0 .. strip height) and its top in panel pixels.
    int markerFromTop() const { return m_markerFromTop; }
    int markerTop() const { return kStrip.top() + m_markerFromTop - kMarkerCentre; }
    SysRgb stripBase() const { return m_stripBase; }
    CtlScroll* slider(int i) const { return m_sliders[size_t(i)]; }   // 0 R, 1 G, 2 B, 3 Alpha
    ToolbarImg* buttonStrip() const { return m_buttons; }
    QLabel* hoverLabel() const { return m_hover; }
    FrmColorStand& stand() const { return *m_stand; }
    void hideDropDown();
    // Swatch rectangles: drawn and hit.
    static QRect swatchRect(int slot);
    static QRect swatchHitRect(int slot);
    // The slot whose swatch is hit at a panel point (border, back, front).
    static std::optional<int> swatchAt(QPoint p);
    static QString swatchTip(int slot);

    // The drop-down's choices come back here.
    void gridChosen(SysRgb colour);
    void dialogChosen(Argb colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // window (colour/FrmColor.cpp)
    void Form_Load();
    void Form_Unload();
    void loadSettings();
    void placeWindow();
    void buildChildren();
    void loadPictures();
    // sliders and colours (colour/FrmColorSliders.cpp)
    void sliderChanged(int which);
    std::optional<int> sliderNumber(int which) const;
    void loadSliders(Argb c);
    void setSliderQuietly(int which, int value);
    void push(bool reload);
    void buttonPressed();
    // hue field, strip and swatches (colour/FrmColorMouse.cpp)
    void hueAt(QPoint p);
    void stripAt(QPoint p);
    void swatchPressed(int slot);
    void updateHover(QPoint p);
    void drawHueField();
    void paintStrip(QPainter& p) const;
    void paintSwatches(QPainter& p) const;

    ColorsHost& m_host;
    std::array<Argb, 3> m_slots{0xFF000000u, 0xFF000000u, 0xFF000000u};
    std::optional<std::array<Argb, 3>> m_pushed;   // what the palette was last given
    int m_colorType = kBack;
    SliderMode m_mode = SliderMode::Hue;
    bool m_isColorPick = false;
    bool m_firstLoad = true;
    bool m_loading = false;       // the panel itself is setting the sliders
    int m_markerFromTop = kStrip.height();
    SysRgb m_stripBase = 0;
    enum class Drag { None, Hue, Strip, Swatch };
    Drag m_drag = Drag::None;

    std::array<CtlScroll*, 4> m_sliders{};
    ToolbarImg* m_buttons = nullptr;
    QLabel* m_hover = nullptr;
    FrmColorStand* m_stand = nullptr;
    QImage m_hueImage;
    QImage m_checker;
    QImage m_bordImage, m_fillImage;
};
