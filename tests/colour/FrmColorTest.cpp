// The colours panel driven as a user does: presses and drags on its hue
// field, strip, swatches and sliders, its button strip and drop-down, keys;
// its settings across a close and a new start; and the colours the tool
// palette is given.
#include "app/FrmMain.h"
#include "app/MainWindowSupport.h"
#include "app/Workspace.h"
#include "colour/ColourModel.h"
#include "colour/FrmColor.h"
#include "colour/FrmColorStand.h"
#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"
#include "platform/Dialogs.h"
#include "support/DocFixture.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr Argb kBlack = 0xFF000000u;
constexpr Argb kWhite = 0xFFFFFFFFu;
// Indexes for slider(i): red, green, blue, then alpha.
constexpr int kR = 0, kG = 1, kB = 2, kAlpha = 3;

// A move with the left button held, as a drag sends it.
void moveHeld(QWidget* w, QPoint p)
{
    // button() is NoButton while buttons() holds LeftButton, the pair a widget gets for a move
    // during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Press, a move to the midpoint, a move to the end, then release, so the widget sees a drag made
// of moves and not one jump.
void dragOn(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    moveHeld(w, (from + to) / 2);
    moveHeld(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// A point of the hue field, a row of the strip (from its top), a swatch.
QPoint huePoint(int x, int y) { return FrmColor::kHueField.topLeft() + QPoint(x, y); }
// Five pixels in from the strip's left. fromTop may lie outside the strip (tests use -30 and
// height + 30) to reach its clamping.
QPoint stripPoint(int fromTop) { return QPoint(FrmColor::kStrip.left() + 5, FrmColor::kStrip.top() + fromTop); }
QPoint swatchPoint(int slot) { return FrmColor::swatchRect(slot).center(); }

// Wraps a test environment and its workspace. panel stays null until colors() first runs.
struct PanelFixture {
    TestEnv env;
    Workspace& ws = env.ws();
    FrmColor* panel = nullptr;

    // Settings written here are read by the panel made on first use.
    FrmColor& colors()
    {
        if (!panel) {
            panel = &ws.colors();
            panel->show();
        }
        return *panel;
    }
    void click(QPoint p) { QTest::mouseClick(&colors(), Qt::LeftButton, {}, p); }
    // Button 0 default colours, 1 no colour, 2 swap: hover, then press.
    void pressButton(int i)
    {
        ToolbarImg* strip = colors().buttonStrip();
        // Buttons sit 26 px apart from x 8 and are pressed 6 px in, so button 2 is at (66, 10).
        const QPoint p(8 + 26 * i + 6, 10);
        // Two moves, so a move event lands on p even if the pointer was already there.
        QTest::mouseMove(strip, p + QPoint(1, 1));
        QTest::mouseMove(strip, p);
        QTest::mousePress(strip, Qt::LeftButton, {}, p);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, p);
    }
    int sliderValue(int i) { return colors().slider(i)->ColorValue(); }
    // Both arrays run front, back, border, so palette() and panelColours() compare directly.
    std::array<Argb, 3> palette() { return {ws.tool().ColorFront(), ws.tool().ColorBack(), ws.tool().ColorBorder()}; }
    std::array<Argb, 3> panelColours() { return {colors().ColorFront(), colors().ColorBottom(), colors().ColorLine()}; }
};

} // namespace

TEST(FrmColor, FirstRunIsOpaqueBlackWithTheBackSlotActiveAndTheMarkerAtTheBottom)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Colors"));
    EXPECT_EQ(f.panelColours(), (std::array<Argb, 3>{kBlack, kBlack, kBlack}));
    EXPECT_EQ(f.palette(), f.panelColours());
    EXPECT_EQ(p.colorType(), FrmColor::kBack);
    // The marker's distance from the strip's top equals the strip's height, so it sits at the
    // bottom.
    EXPECT_EQ(p.markerFromTop(), FrmColor::kStrip.height());
    EXPECT_EQ(f.sliderValue(kAlpha), 255);
    EXPECT_EQ(p.minimumSize(), p.maximumSize());   // fixed size
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p.buttonStrip()->button(i).enabled) << i;
    EXPECT_FALSE(p.stand().isVisible());
}

TEST(FrmColor, DefaultColoursThenSwapGiveOpaqueBlackBackAndWhiteBorder)
{
    PanelFixture f;
    // A half-transparent front first, so the default button must overwrite its alpha too.
    f.colors().setColorFront(0x80123456u);
    f.pressButton(0);
    EXPECT_EQ(f.panelColours(), (std::array<Argb, 3>{kBlack, kWhite, kBlack}));
    // Swap exchanges back and border, so the white moves from back to border.
    f.pressButton(2);
    EXPECT_EQ(f.panelColours(), (std::array<Argb, 3>{kBlack, kBlack, kWhite}));
    EXPECT_EQ(f.palette(), f.panelColours());
}

TEST(FrmColor, NoColourKeepsTheBorderRgbAndTheNextHuePressRestoresItsAlpha)
{
    PanelFixture f;
    f.colors().setColorLine(0xFF123456u);
    // No colour clears only the alpha byte: 0xFF123456 becomes 0x00123456, and the alpha slider
    // follows to 0.
    f.pressButton(1);
    EXPECT_EQ(f.colors().ColorLine(), 0x00123456u);
    EXPECT_EQ(f.sliderValue(kAlpha), 0);
    EXPECT_EQ(f.ws.tool().ColorBorder(), 0x00123456u);
    f.click(huePoint(0, 0));   // marker at the bottom: black
    EXPECT_EQ(f.sliderValue(kAlpha), 255);
    EXPECT_EQ(f.colors().ColorLine(), kBlack);
}

TEST(FrmColor, AHuePickIsShadedByTheMarker)
{
    struct Case { const char* name; int markerFromTop; QPoint at; Argb want; };
    const int h = FrmColor::kStrip.height();
    // 0xFD is 253. At its top row, 509, the strip rule in ColourModelTest raises each channel c by
    // (255 - c) × 253 / 255, so red's zero channels reach 253.
    const Case cases[] = {
        {"marker at the bottom: black", h, huePoint(30, 0), kBlack},
        {"marker in the middle: the pure colour", h / 2, huePoint(30, 0), 0xFFFFFF00u},
        {"marker in the middle, a blue stop", h / 2, huePoint(120, 0), 0xFF0000FFu},
        {"marker at the top: near white", 0, huePoint(0, 0), 0xFFFFFDFDu},
    };
    for (const Case& c : cases) {
        PanelFixture f;
        // The marker already starts at the bottom (height h), so the strip is clicked only for
        // other rows.
        if (c.markerFromTop != h)
            f.click(stripPoint(c.markerFromTop));
        EXPECT_EQ(f.colors().markerFromTop(), c.markerFromTop) << c.name;
        f.click(c.at);
        EXPECT_EQ(f.colors().ColorBottom(), c.want) << c.name;
        // A hue pick leaves the sliders in Hue mode, where moving them reshades through the
        // marker.
        EXPECT_EQ(f.colors().sliderMode(), FrmColor::SliderMode::Hue) << c.name;
        EXPECT_EQ(f.ws.tool().ColorBack(), c.want) << c.name;
    }
}

TEST(FrmColor, InHueModeTheSlidersAreShadedButLoadedColoursAndAlphaAreNot)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // Marker to the middle, the strip row where a colour is shown as itself, unshaded.
    f.click(stripPoint(FrmColor::kStrip.height() / 2));
    f.click(huePoint(0, 0));   // pure red, hue mode
    // A move of G in hue mode: the strip of (255, 255, 0) under the middle marker.
    p.slider(kG)->setColorValue(255);
    EXPECT_EQ(p.ColorBottom(), 0xFFFFFF00u);
    // Alpha replaces only the alpha byte.
    p.slider(kAlpha)->setColorValue(128);
    EXPECT_EQ(p.ColorBottom(), 0x80FFFF00u);
    // A colour set by the program is stored exactly, and the sliders go direct.
    f.click(stripPoint(FrmColor::kStrip.height()));   // marker at the bottom
    f.click(huePoint(0, 0));
    p.setColorFront(0xFFFF0000u);
    EXPECT_EQ(p.ColorFront(), 0xFFFF0000u);
    EXPECT_EQ(p.sliderMode(), FrmColor::SliderMode::Direct);
    EXPECT_EQ(f.ws.tool().ColorFront(), 0xFFFF0000u);
}

TEST(FrmColor, StripDragStopsAtItsEnds)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // setColorBottom also redraws the strip for the new colour, as stripBase shows.
    p.setColorBottom(0xFF3366CCu);   // the strip is drawn for it
    EXPECT_EQ(p.stripBase(), sysRgb(0x33, 0x66, 0xCC));
    const int h = FrmColor::kStrip.height();
    QTest::mousePress(&p, Qt::LeftButton, {}, stripPoint(h / 2));
    // The press hides the pointer but leaves the colour as it was.
    EXPECT_EQ(p.cursor().shape(), Qt::BitmapCursor);   // the blank pointer
    EXPECT_EQ(p.ColorBottom(), 0xFF3366CCu);
    // Above the strip the marker clamps to 0, and the colour becomes the strip's top, white.
    moveHeld(&p, stripPoint(-30));   // above: the top, white
    EXPECT_EQ(p.markerFromTop(), 0);
    EXPECT_EQ(p.ColorBottom(), kWhite);
    moveHeld(&p, stripPoint(h + 30));   // below: the bottom, the colour stays
    EXPECT_EQ(p.markerFromTop(), h);
    EXPECT_EQ(p.ColorBottom(), kWhite);
    // bottom + 1 - 7: a 7-row marker starting here ends on the strip's last row.
    EXPECT_EQ(p.markerTop(), FrmColor::kStrip.bottom() + 1 - 7);
    QTest::mouseRelease(&p, Qt::LeftButton, {}, stripPoint(h + 30));
    // After the release, the palette's back holds the dragged white.
    EXPECT_EQ(f.ws.tool().ColorBack(), kWhite);
    EXPECT_EQ(p.sliderMode(), FrmColor::SliderMode::Direct);
}

TEST(FrmColor, PressingTheBackSwatchAndDraggingRToTheEndMakesThePaletteBackRed)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    p.setColorFront(0xFF00FF00u);   // the front slot active
    f.click(swatchPoint(FrmColor::kBack));
    EXPECT_EQ(p.colorType(), FrmColor::kBack);
    QWidget* track = p.slider(kR)->ScrollBG();
    // Dragging from x 1 to x 125 along the track takes R to its end, 255.
    dragOn(track, QPoint(1, 8), QPoint(125, 8));
    EXPECT_EQ(f.sliderValue(kR), 255);
    EXPECT_EQ(f.ws.tool().ColorBack(), 0xFFFF0000u);
    // The front set before the swatch press is untouched.
    EXPECT_EQ(f.ws.tool().ColorFront(), 0xFF00FF00u);
}

TEST(FrmColor, TheOverlappingCornerOfFrontAndBackHitsBack)
{
    PanelFixture f;
    // The hit rectangles of front and back overlap, and swatchAt gives that corner to back.
    const QRect overlap = FrmColor::swatchHitRect(FrmColor::kFront) & FrmColor::swatchHitRect(FrmColor::kBack);
    ASSERT_FALSE(overlap.isEmpty());
    EXPECT_EQ(FrmColor::swatchAt(overlap.center()), FrmColor::kBack);
    f.colors().setColorFront(kWhite);
    f.click(overlap.center());
    EXPECT_EQ(f.colors().colorType(), FrmColor::kBack);
    // Hit as 24 x 20 from the drawn corner: the front swatch's far corner.
    EXPECT_EQ(FrmColor::swatchAt(FrmColor::swatchRect(0).topLeft() + QPoint(23, 19)), FrmColor::kFront);
    // x 24 is one pixel past the 24-wide hit area of swatch 2, so no swatch is hit.
    EXPECT_EQ(FrmColor::swatchAt(FrmColor::swatchRect(2).topLeft() + QPoint(24, 0)), std::nullopt);
}

TEST(FrmColor, HoveringASwatchShowsItsTip)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    const char* tips[3] = {"Set Foreround Color", "Set Background Color", "Set Border Color"};
    // The order 0, 2, 1 leaves the label over back, the swatch that the click below must press.
    for (int slot : {0, 2, 1}) {
        // 2 px in and 16 px down from the drawn corner, inside each slot's hit rectangle.
        const QPoint at = FrmColor::swatchRect(slot).topLeft() + QPoint(2, 16);
        QTest::mouseMove(&p, at);
        EXPECT_EQ(p.hoverLabel()->toolTip(), QString::fromLatin1(tips[slot])) << slot;
        EXPECT_EQ(p.hoverLabel()->geometry(), FrmColor::swatchHitRect(slot)) << slot;
    }
    // A press on the label is a press on the swatch under it.
    QTest::mouseClick(p.hoverLabel(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(p.colorType(), FrmColor::kBack);
}

TEST(FrmColor, DoubleClickingASwatchOpensTheGridAndACellSetsTheSlot)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    p.setColorLine(0xFF102030u);
    // The double click makes front active and drops the grid just below the swatch, previewing
    // front's colour.
    QTest::mouseDClick(&p, Qt::LeftButton, {}, swatchPoint(FrmColor::kFront));
    FrmColorStand& drop = p.stand();
    ASSERT_TRUE(drop.isVisible());
    EXPECT_EQ(p.colorType(), FrmColor::kFront);
    EXPECT_EQ(drop.ColorValue(), rgbFromArgb(kBlack));
    const QRect s = FrmColor::swatchRect(FrmColor::kFront);
    EXPECT_EQ(drop.pos(), p.mapToGlobal(QPoint(s.left(), s.bottom() + 1)));
    // Row 9, column 2: DFF1FF.
    const QPoint cell = FrmColorStand::cellCentre(8, 1);
    QTest::mouseMove(&drop, cell);
    EXPECT_EQ(drop.ColorValue(), sysRgb(0xDF, 0xF1, 0xFF));
    EXPECT_EQ(drop.cursor().shape(), Qt::BitmapCursor);   // "PICK"
    // An outline between cells shows no colour.
    QTest::mouseMove(&drop, FrmColorStand::gridRect().topLeft() + QPoint(30, 5));
    EXPECT_EQ(drop.ColorValue(), sysRgb(0xDF, 0xF1, 0xFF));
    QTest::mouseMove(&drop, cell);
    // Releasing over a cell closes the grid and writes the cell, opaque, to the active front slot
    // only. The strip is redrawn for it.
    QTest::mouseRelease(&drop, Qt::LeftButton, {}, cell);
    EXPECT_FALSE(drop.isVisible());
    EXPECT_EQ(p.ColorFront(), 0xFFDFF1FFu);
    EXPECT_EQ(p.ColorLine(), 0xFF102030u);
    EXPECT_EQ(f.ws.tool().ColorFront(), 0xFFDFF1FFu);
    EXPECT_EQ(p.stripBase(), sysRgb(0xDF, 0xF1, 0xFF));
}

TEST(FrmColor, GridWhiteInHueModeWithTheMarkerAtTheBottomStaysWhite)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // Black lands in back, because the marker starts at the bottom.
    f.click(huePoint(40, 10));   // hue mode, marker at the bottom
    QTest::mouseDClick(&p, Qt::LeftButton, {}, swatchPoint(FrmColor::kBack));
    // Row 3, column 2 is white in ColourModelTest. Picked from the grid, it is not shaded by the
    // bottom marker.
    const QPoint white = FrmColorStand::cellCentre(2, 1);
    QTest::mouseMove(&p.stand(), white);
    QTest::mouseRelease(&p.stand(), Qt::LeftButton, {}, white);
    EXPECT_EQ(p.ColorBottom(), kWhite);
}

TEST(FrmColor, TheDialogButtonOpensTheSystemDialogOnThePreview)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // Each run opens the grid from the border swatch, then hovers over the grid's dialog button
    // and presses it.
    const auto pressDialogButton = [&] {
        QTest::mouseDClick(&p, Qt::LeftButton, {}, swatchPoint(FrmColor::kBorder));
        ToolbarImg* b = p.stand().dialogButton();
        const QPoint at(14, 10);
        QTest::mouseMove(b, at + QPoint(1, 1));
        QTest::mouseMove(b, at);
        QTest::mousePress(b, Qt::LeftButton, {}, at);
        QTest::mouseRelease(b, Qt::LeftButton, {}, at);
    };
    f.ws.dialogs();
    // Scripted answer for the next colour dialog: 10, 20 and 30 are 0x0A, 0x14 and 0x1E, hence
    // 0xFF0A141E below.
    f.env.dialogs().answerColor(sysRgb(10, 20, 30));
    pressDialogButton();
    EXPECT_EQ(f.env.dialogs().colorDialogs(), 1);
    EXPECT_FALSE(p.stand().isVisible());
    EXPECT_EQ(p.ColorLine(), 0xFF0A141Eu);
    EXPECT_EQ(f.ws.tool().ColorBorder(), 0xFF0A141Eu);
    // Cancelled: nothing changes.
    f.env.dialogs().answerColor(std::nullopt);
    pressDialogButton();
    EXPECT_EQ(f.env.dialogs().colorDialogs(), 2);
    EXPECT_EQ(p.ColorLine(), 0xFF0A141Eu);
    // Both scripted answers have been taken.
    EXPECT_TRUE(f.env.dialogs().scriptUsedUp());
}

TEST(FrmColor, TheSystemDialogsCustomColoursStartBlackThenButtonFace)
{
    // The custom list has 16 entries: two zeros, then the system button-face colour.
    const std::array<SysRgb, 16>& custom = customColours();
    EXPECT_EQ(custom[0], 0u);
    EXPECT_EQ(custom[1], 0u);
    const SysRgb face = sysFromQColor(QGuiApplication::palette().color(QPalette::Button));
    for (size_t i = 2; i < 16; ++i)
        EXPECT_EQ(custom[i], face) << i;
}

TEST(FrmColor, ATypedValueReachesThePaletteWhenTypingEnds)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // ValueCap is the green slider's text box.
    QLineEdit* box = p.slider(kG)->ValueCap();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("200"));
    // 200 is 0xC8 in the green byte. The panel shows it at once, while the palette waits for
    // Return.
    EXPECT_EQ(p.ColorBottom(), 0xFF00C800u);
    EXPECT_EQ(f.ws.tool().ColorBack(), kBlack);   // not yet
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(f.ws.tool().ColorBack(), 0xFF00C800u);
    // Not a whole number 0..255 (pasted whole): the slot is left as it was.
    for (const char* text : {"300", "-1", "12.5", "abc", ""}) {
        box->setText(QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(p.ColorBottom(), 0xFF00C800u) << text;
        EXPECT_EQ(f.ws.tool().ColorBack(), 0xFF00C800u) << text;
    }
}

TEST(FrmColor, ThePalettesSwatchLoadsTheNewSlotIntoTheSliders)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // Loads back red and border blue straight into the panel.
    p.showColors(kBlack, 0xFFFF0000u, 0xFF0000FFu);
    FrmTool& tool = f.ws.tool();
    tool.show();
    // The palette's swatch 1 is its border swatch: clicking it makes the panel's border slot
    // active and loads blue into the sliders.
    QTest::mouseClick(tool.swatchArea(), Qt::LeftButton, {}, tool.swatchRect(1).center());
    EXPECT_EQ(p.colorType(), FrmColor::kBorder);
    EXPECT_EQ(f.sliderValue(kB), 255);
    EXPECT_EQ(f.sliderValue(kR), 0);
    p.slider(kG)->setColorValue(128);
    // G 128 (0x80) joins the border's blue to give 0xFF0080FF, and back is unchanged.
    EXPECT_EQ(p.ColorLine(), 0xFF0080FFu);
    EXPECT_EQ(p.ColorBottom(), 0xFFFF0000u);
}

TEST(FrmColor, KeysGoToTheToolsAndCtrlGivesTheMainWindowTheFocus)
{
    PanelFixture f;
    FrmMain& main = f.ws.createMain();
    // The main window must be shown and active for the focus check below.
    ASSERT_TRUE(showActive(main));
    FrmColor& p = f.colors();
    QTest::keyClick(&p, Qt::Key_E);
    EXPECT_EQ(f.ws.tool().GetTool(), 5);
    QTest::keyClick(&p, Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(f.ws.tool().GetTool(), 5);
    p.activateWindow();
    // Ctrl+S leaves the tool at 5 and moves activation to main. Activation is asynchronous, so it
    // is polled for up to 1000 ms.
    QTest::keyClick(&p, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(f.ws.tool().GetTool(), 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }, 1000));
}

TEST(FrmColor, TheWindowMenuTogglesThePanel)
{
    PanelFixture f;
    FrmMain& main = f.ws.createMain();
    main.show();
    FrmColor& p = f.colors();
    // The panel is parented to the main window.
    EXPECT_EQ(p.parentWidget(), &main);
    // Each choice of Window > Colors toggles the panel: the first hides it, the second shows it.
    choose(main, {QStringLiteral("&Window"), QStringLiteral("Colors")});
    EXPECT_FALSE(p.isVisible());
    choose(main, {QStringLiteral("&Window"), QStringLiteral("Colors")});
    EXPECT_TRUE(p.isVisible());
    p.close();   // its close box
    // prepareMenu refreshes the menu, so the entry's check mark follows a close made outside the
    // menu.
    prepareMenu(main, QStringLiteral("&Window"));
    EXPECT_FALSE(entry(main, {QStringLiteral("&Window"), QStringLiteral("Colors")})->isChecked());
}

TEST(FrmColor, CloseAndANewStartKeepColoursAndMarker)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    // Alphas 0x80, 0xFF and 0x00 must each survive. The strip click then reshades back, so back is
    // saved for comparison.
    p.showColors(0x80102030u, 0xFF405060u, 0x00708090u);
    f.click(stripPoint(30));
    const Argb back = p.ColorBottom();
    p.move(40, 60);
    // Closing the panels stores their state, and sync flushes it before a second workspace reads
    // the same settings.
    f.ws.closePanels();
    f.ws.settings().sync();
    auto again = f.env.makeWorkspace();
    FrmColor& q = again->colors();
    EXPECT_EQ(q.ColorFront(), 0x80102030u);
    EXPECT_EQ(q.ColorBottom(), back);
    EXPECT_EQ(q.ColorLine(), 0x00708090u);
    EXPECT_EQ(q.markerFromTop(), 30);
    EXPECT_EQ(q.pos(), QPoint(40, 60));
    EXPECT_EQ(again->tool().ColorBack(), back);
}

TEST(FrmColor, BadSettingsAreClampedOrFallBackToTheDefaults)
{
    PanelFixture f;
    Settings& s = f.ws.settings();
    // Out-of-range channels clamp: R 300 to 0xFF, G -5 to 0, A 999 to 0xFF. B 128 is 0x80, so back
    // is 0xFFFF0080.
    s.writeLong(QStringLiteral("ColorR2"), 300);
    s.writeLong(QStringLiteral("ColorG2"), -5);
    s.writeLong(QStringLiteral("ColorB2"), 128);
    s.writeLong(QStringLiteral("ColorA2"), 999);
    // An out-of-range marker row, which ends at the bottom, the strip's height.
    s.writeLong(QStringLiteral("FrmColorScrollTop"), 5000);
    // Both coordinates are far off screen, so the panel is put 3 px from the primary screen's
    // right edge, at y 100.
    s.writeLong(QStringLiteral("FrmColorLeft"), -900000);
    s.writeLong(QStringLiteral("FrmColorTop"), 900000);
    FrmColor& p = f.colors();
    EXPECT_EQ(p.ColorBottom(), 0xFFFF0080u);
    EXPECT_EQ(p.ColorFront(), 0x00000000u);   // not a first run: alphas as stored
    EXPECT_EQ(p.markerFromTop(), FrmColor::kStrip.height());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(p.pos(), QPoint(screen.width() - p.width() - 3, 100));
}

TEST(FrmColor, TheLayersPanelFirstSitsBelowIt)
{
    PanelFixture f;
    FrmColor& p = f.colors();
    FrmLayer& layers = f.ws.layers();
    // The layers panel is aligned with the colours panel's frame and placed 4 px below it.
    EXPECT_EQ(layers.x(), p.frameGeometry().left());
    EXPECT_EQ(layers.y(), p.frameGeometry().bottom() + 1 + 4);
}

TEST(FrmColor, TheDropDownGivesTheKeyboardBackToTheDocument)
{
    DocFixture f;
    f.ws.setActiveDocument(&f.doc);
    f.doc.show();
    FrmColor& p = f.ws.colors();
    p.show();
    // Drops the grid at the panel's corner. Activating the grid must hand activation back to the
    // document window, which is polled because activation is asynchronous.
    p.stand().dropAt(p.mapToGlobal(QPoint(0, 0)), 0);
    p.stand().activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == f.doc.window(); }, 1000));
}
