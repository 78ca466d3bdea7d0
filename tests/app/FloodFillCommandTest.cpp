// The fill tool and the colours panel in the main window, driven as a user
// would: a rectangle drawn with its tool, F, a press inside it; the options
// bar's "Gradient" and a drag; then the Selection tool, a click on the
// rectangle and colour sliders let go, each a step of its own in the
// history.
#include "controls/ControlTestSupport.h"
#include "MainWindowSupport.h"

#include "app/FrmTool.h"
#include "app/Workspace.h"
#include "colour/FrmColor.h"
#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"
#include "controls/UserToolbar.h"
#include "document/Canvas.h"
#include "history/ClsUnRedo.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using controls_test::clickStrip;

namespace {

constexpr Argb kRed = 0xFFFF0000u;
constexpr Argb kBlue = 0xFF0000FFu;
constexpr Argb kBlack = 0xFF000000u;

// A colour slider dragged from its left end and let go at `x`.
void slide(CtlScroll* slider, int x)
{
    QWidget* track = slider->ScrollBG();
    QTest::mousePress(track, Qt::LeftButton, Qt::NoModifier, QPoint(1, 8));
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 8), track->mapToGlobal(QPointF(x, 8)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(track, &move);
    QTest::mouseRelease(track, Qt::LeftButton, Qt::NoModifier, QPoint(x, 8));
}

struct Window {
    TestEnv env;
    MainWithFiles main{env.ws()};
    FrmTool& palette = env.ws().tool();
    FrmColor& colours = env.ws().colors();

    Window()
    {
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    frmDocument& newDocument()
    {
        main.newDocument();
        frmDocument& doc = *main.ActiveDocFrm();
        doc.RefreshAndDraw(true);
        return doc;
    }
    static QPoint onSurface(const frmDocument& doc, QPoint p)
    {
        return p + QPoint(int(doc.viewOffset.X), int(doc.viewOffset.Y));
    }
    static void drag(frmDocument& doc, QPoint from, QPoint to)
    {
        QWidget* surface = doc.surface();
        QTest::mouseMove(surface, onSurface(doc, from));
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, onSurface(doc, from));
        QTest::mouseMove(surface, onSurface(doc, (from + to) / 2));
        QTest::mouseMove(surface, onSurface(doc, to));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, onSurface(doc, to));
    }
    static void click(frmDocument& doc, QPoint p)
    {
        QTest::mouseMove(doc.surface(), onSurface(doc, p));
        QTest::mouseClick(doc.surface(), Qt::LeftButton, Qt::NoModifier, onSurface(doc, p));
    }
    static QColor shown(const frmDocument& doc, QPoint p)
    {
        return QColor::fromRgb(doc.backBuffer().pixel(onSurface(doc, p)));
    }
};

} // namespace

TEST(FloodFillCommand, FillsADrawnRectangleAndColourChangesRestyleTheSelection)
{
    Window w;
    frmDocument& doc = w.newDocument();
    w.colours.showColors(kBlue, kRed, kBlack);

    w.palette.ToolForKey(Qt::Key_R);
    Window::drag(doc, {10, 10}, {50, 40});
    ASSERT_EQ(doc.regionCount, 1);
    const RegionRecord& rect = doc.regions[0];
    const int afterDrawing = doc.history().Pointer();

    // F on the document window, then a press inside: the back colour.
    QTest::keyClick(&doc, Qt::Key_F);
    ASSERT_EQ(doc.toolCode, 10);
    Window::click(doc, {30, 25});
    EXPECT_EQ(rect.kind, kSolidRegion);
    EXPECT_EQ(rect.fillColor, kRed);
    EXPECT_EQ(Window::shown(doc, {20, 20}), QColor(Qt::red));
    EXPECT_EQ(doc.history().Pointer(), afterDrawing + 1);
    EXPECT_TRUE(doc.windowTitle().endsWith(QLatin1Char('*')));

    // "Gradient" on the options bar, and a drag across the rectangle.
    clickStrip(w.env.ws().toolbar().ToolbarFill(), 1);
    ASSERT_EQ(doc.toolCode, 16);
    Window::drag(doc, {20, 25}, {40, 25});
    EXPECT_EQ(rect.kind, kLinearRegion);
    EXPECT_EQ(rect.gradientStart, (PointF{20, 25}));
    EXPECT_EQ(rect.gradientEnd, (PointF{40, 25}));
    EXPECT_EQ(Window::shown(doc, {14, 25}), QColor(Qt::red));
    EXPECT_EQ(Window::shown(doc, {45, 25}), QColor(Qt::blue));
    EXPECT_NEAR(Window::shown(doc, {30, 25}).blueF(), 0.5, 0.05);
    EXPECT_EQ(doc.history().Pointer(), afterDrawing + 2);
    // Where a look at the filled rectangle is wanted, QC_GRAB_DIR names the folder.
    if (!qEnvironmentVariableIsEmpty("QC_GRAB_DIR"))
        w.main.grab().save(qEnvironmentVariable("QC_GRAB_DIR") + QStringLiteral("/gradient-fill.png"));

    // The Selection tool: a click selects it (one step), then each slider
    // let go restyles it (one step each).
    QTest::keyClick(&doc, Qt::Key_S);
    Window::click(doc, {30, 25});
    ASSERT_EQ(doc.SeledRegions(), 1);
    int steps = doc.history().Pointer();
    EXPECT_EQ(steps, afterDrawing + 3);

    ASSERT_EQ(w.colours.colorType(), FrmColor::kBack);
    slide(w.colours.slider(1), 60);   // green of the back colour
    ASSERT_NE(w.colours.ColorBottom(), kRed);
    EXPECT_EQ(rect.fillColor, w.colours.ColorBottom());
    EXPECT_EQ(rect.fillColor2, kBlue);
    EXPECT_EQ(doc.history().Pointer(), ++steps);

    w.colours.setColorType(FrmColor::kFront);
    slide(w.colours.slider(0), 80);   // red of the front colour
    ASSERT_NE(w.colours.ColorFront(), kBlue);
    EXPECT_EQ(rect.fillColor2, w.colours.ColorFront());
    EXPECT_EQ(doc.history().Pointer(), ++steps);

    w.colours.setColorType(FrmColor::kBorder);
    slide(w.colours.slider(2), 100);   // blue of the border colour
    EXPECT_EQ(doc.paths[size_t(rect.edges[0])].color, w.colours.ColorLine());
    EXPECT_EQ(rect.fillColor2, w.colours.ColorFront());
    EXPECT_EQ(doc.history().Pointer(), ++steps);

    // Undo takes the colour changes back one at a time.
    const Argb frontBefore = kBlue;
    doc.SetUndo();
    doc.SetUndo();
    EXPECT_EQ(doc.regions[0].fillColor2, frontBefore);

    // Nothing selected: a colour change restyles nothing and records nothing.
    Window::click(doc, {150, 5});
    ASSERT_EQ(doc.SeledRegions(), 0);
    steps = doc.history().Pointer();
    const Argb fill = doc.regions[0].fillColor;
    w.colours.setColorType(FrmColor::kBack);
    slide(w.colours.slider(2), 140);
    EXPECT_EQ(doc.regions[0].fillColor, fill);
    EXPECT_EQ(doc.history().Pointer(), steps);
}

// With no document window the fill tool and colour changes do nothing.
TEST(FloodFillCommand, WithNoDocumentNothingHappens)
{
    Window w;
    w.palette.ToolForKey(Qt::Key_F);
    EXPECT_EQ(w.palette.GetTool(), 10);
    w.palette.ToolForKey(Qt::Key_S);
    slide(w.colours.slider(0), 90);
    EXPECT_EQ(w.palette.ColorBack(), w.colours.ColorBottom());
    EXPECT_EQ(w.main.DocmentCount(), 0);
}
