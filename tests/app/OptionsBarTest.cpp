// The tool-options bar in the main window: the palette tells it the tool,
// its buttons and sliders reach the active document, and its values follow
// the user from one document window to another. Driven with real mouse
// events on the bar and on the canvas.
#include "controls/ControlTestSupport.h"
#include "MainWindowSupport.h"

#include "app/DocumentWindow.h"
#include "app/FrmTool.h"
#include "app/Pictures.h"
#include "app/Workspace.h"
#include "controls/CtlScroll.h"
#include "controls/ToolbarImg.h"
#include "controls/UserToolbar.h"
#include "document/Canvas.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using controls_test::clickStrip;

namespace {

void releaseAt(CtlScroll* slider, int value)
{
    slider->setColorValue(value);
    QTest::mouseRelease(slider->ScrollBG(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
}

void drag(frmDocument& doc, QPoint from, QPoint to)
{
    const QPoint o(int(doc.viewOffset.X), int(doc.viewOffset.Y));
    QWidget* surface = doc.surface();
    QTest::mouseMove(surface, o + from);
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, o + from);
    QTest::mouseMove(surface, o + (from + to) / 2);
    QTest::mouseMove(surface, o + to);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, o + to);
}

int lastLiveRegion(const frmDocument& doc)
{
    for (int i = doc.regionCount - 1; i >= 0; --i)
        if (!doc.regions[size_t(i)].deleted)
            return i;
    return -1;
}

struct Window {
    TestEnv env;
    MainWithFiles main{env.ws()};
    UserToolbar& bar = env.ws().toolbar();
    FrmTool& palette = env.ws().tool();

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
    void activate(frmDocument& doc) { main.documentArea()->setActiveSubWindow(main.windowOf(&doc)); }
};

} // namespace

TEST(OptionsBar, SitsInTheMainWindowAndFollowsThePalette)
{
    Window w;
    EXPECT_EQ(w.bar.parentWidget(), w.main.toolOptionsPlace());
    EXPECT_TRUE(w.bar.isVisible());
    w.palette.ToolForKey(Qt::Key_R);
    EXPECT_EQ(w.bar.currentTool(), 4);
    EXPECT_TRUE(w.bar.RoundScroll()->isVisible());
    w.palette.ToolForKey(Qt::Key_T);
    EXPECT_TRUE(w.bar.TextControl()->isVisible());
    EXPECT_FALSE(w.bar.LineWidth()->isVisible());
}

// The line style buttons are solid, dash, dash-dot, dot; the drawn segments
// keep their own dash codes (dash-dot 3, dot 2).
TEST(OptionsBar, DashButtonsGiveTheDrawnRectangleTheirDashes)
{
    const std::pair<int, qint32> cases[] = {{2, kDashDot}, {3, kDot}, {1, kDash}, {0, kDashSolid}};
    for (const auto& [button, dash] : cases) {
        Window w;
        frmDocument& doc = w.newDocument();
        w.palette.ToolForKey(Qt::Key_R);
        clickStrip(w.bar.ToolBarLineStyle(), button);
        drag(doc, {30, 30}, {90, 70});
        const int r = lastLiveRegion(doc);
        ASSERT_GE(r, 0) << button;
        const RegionRecord& region = doc.regions[size_t(r)];
        ASSERT_EQ(region.edgeCount, 4) << button;
        for (qint32 e : region.edges)
            EXPECT_EQ(doc.paths[size_t(e)].dashStyle, dash) << "button " << button << " edge " << e;
    }
}

TEST(OptionsBar, WidthAndStyleReachTheSelectedRegion)
{
    Window w;
    frmDocument& doc = w.newDocument();
    w.palette.ToolForKey(Qt::Key_R);
    drag(doc, {30, 30}, {90, 70});
    w.palette.ToolForKey(Qt::Key_S);
    drag(doc, {10, 10}, {120, 100});
    ASSERT_EQ(doc.SeledRegions(), 1);
    releaseAt(w.bar.LineWidth(), 7);
    clickStrip(w.bar.ToolBarLineStyle(), 2);   // "Dash Dot"
    const RegionRecord& region = doc.regions[size_t(lastLiveRegion(doc))];
    for (qint32 e : region.edges) {
        const PathRecord& p = doc.paths[size_t(e)];
        EXPECT_FLOAT_EQ(p.width, 7.0f) << e;
        if ((p.color >> 24) != 1) {   // the invisible closing segment keeps its style
            EXPECT_EQ(p.dashStyle, kDashDot) << e;
        }
    }
}

// The palette re-applies its tool to every document that becomes active, so
// the style chosen on the bar must be the palette's tool as well.
TEST(OptionsBar, FillAndZoomStylesSurviveSwitchingDocuments)
{
    Window w;
    frmDocument& first = w.newDocument();
    frmDocument& second = w.newDocument();
    w.activate(first);
    w.palette.ToolForKey(Qt::Key_F);
    clickStrip(w.bar.ToolbarFill(), 1);   // "Gradient"
    EXPECT_EQ(first.toolCode, 16);
    w.activate(second);
    EXPECT_EQ(second.toolCode, 16);
    w.activate(first);
    EXPECT_EQ(first.toolCode, 16);
    EXPECT_EQ(w.palette.GetTool(), 16);

    w.palette.ToolForKey(Qt::Key_Z);
    clickStrip(w.bar.ToolbarZoom(), 1);   // "Zoom out"
    EXPECT_EQ(first.toolCode, 18);
    EXPECT_EQ(w.main.lastZoomMode(), 18);
    first.setTool(5);
    clickStrip(w.bar.ToolbarZoom(), 1);   // the style in force: nothing changes
    EXPECT_EQ(first.toolCode, 5);
    w.activate(second);
    EXPECT_EQ(second.toolCode, 18);
}

TEST(OptionsBar, CornerSizeReachesEveryDocumentThatBecomesActive)
{
    Window w;
    frmDocument& first = w.newDocument();
    frmDocument& second = w.newDocument();
    w.palette.ToolForKey(Qt::Key_R);
    releaseAt(w.bar.RoundScroll(), 9);
    EXPECT_EQ(second.roundSize, 9);
    EXPECT_NE(first.roundSize, 9);
    w.activate(first);
    EXPECT_EQ(first.roundSize, 9);
}

// Enabled while a document is open; with the Selection tool only while a
// region is selected.
TEST(OptionsBar, LineStyleEnablingFollowsOneRule)
{
    Window w;
    const auto enabled = [&w] { return w.bar.ToolBarLineStyle()->button(0).enabled; };
    w.palette.ToolForKey(Qt::Key_R);
    EXPECT_FALSE(enabled()) << "no document";
    frmDocument& doc = w.newDocument();
    EXPECT_TRUE(enabled()) << "rectangle tool";
    drag(doc, {30, 30}, {90, 70});
    w.palette.ToolForKey(Qt::Key_S);
    EXPECT_FALSE(enabled()) << "selection tool, nothing selected";
    drag(doc, {10, 10}, {120, 100});
    EXPECT_TRUE(enabled()) << "selection tool, a region selected";
    QTest::mouseClick(doc.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_FALSE(enabled()) << "selection tool, selection dropped";
    w.palette.ToolForKey(Qt::Key_E);
    EXPECT_TRUE(enabled()) << "ellipse tool";
    w.env.dialogs().answerMessage(MsgAnswer::No);   // do not save
    choose(w.main, {"&File", "&Close"});
    EXPECT_FALSE(enabled()) << "closed";
}

TEST(OptionsBar, EventsWithNoDocumentDoNothing)
{
    Window w;
    for (int tool : {0, 3, 4, 10, 12, 13, 40, 42}) {
        w.bar.ToolVisible(tool);
        emit w.bar.PathWidthChange();
        emit w.bar.StyleMouseUP();
        emit w.bar.RoundSizeChange();
        emit w.bar.FillMouseUP();
        emit w.bar.ZoomMouseDown();
        emit w.bar.BrushMouseDown();
        emit w.bar.BrushSizeChange();
        emit w.bar.ExposureValueChange();
        emit w.bar.FontStyleUp();
        emit w.bar.TextControlMouseDown();
    }
    EXPECT_EQ(w.main.lastZoomMode(), 0);
    EXPECT_EQ(w.palette.GetTool(), 0);
    EXPECT_EQ(w.main.DocmentCount(), 0);
}

// Each tool's face: its icon and name at the left, its group beside them.
// With QC_GRAB_DIR set the faces are written there as PNG files to look at.
TEST(OptionsBar, EachToolPaintsItsIconAndName)
{
    TestEnv env;
    writeStartupPictures(env.ws().folders().images());
    MainWithFiles main(env.ws());
    main.resize(1100, 500);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    UserToolbar& bar = env.ws().toolbar();
    env.ws().tool();   // writes the tool pictures
    const QString grabs = qEnvironmentVariable("QC_GRAB_DIR");
    for (int tool : {0, 3, 4, 10, 12, 13, 40, 7, 41}) {
        bar.ToolVisible(tool);
        const int button = FrmTool::buttonOfTool(tool).value_or(0);
        bar.Painting(QImage(env.ws().folders().images() + QStringLiteral("T%1.png").arg(button)), tool);
        const QImage face = bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (!grabs.isEmpty())
            face.save(QDir(grabs).filePath(QStringLiteral("bar-tool-%1.png").arg(tool)));
        // Dark text pixels where the name goes, right of the 16 px icon.
        int dark = 0;
        for (int x = 32; x < 100; ++x)
            for (int y = 5; y < bar.height() - 5; ++y)
                dark += qGray(face.pixel(x, y)) < 128;
        EXPECT_EQ(dark > 0, !UserToolbar::toolName(tool).isEmpty()) << "tool " << tool;
    }
}

// The end of the program writes the bar's values; the next start reads
// back the corner size and the brush pairs, not the width.
TEST(OptionsBar, ClosingTheProgramStoresTheBarForTheNextStart)
{
    TestEnv env;
    UserToolbar& bar = env.ws().toolbar();
    bar.setRoundSizeValue(9);
    bar.setLineWidthValue(5);
    bar.setSoftExposureSizeValue(77);
    env.ws().closePanels();
    env.ws().settings().sync();
    const std::unique_ptr<Workspace> next = env.makeWorkspace();
    EXPECT_EQ(next->toolbar().RoundSizeValue(), 9);
    EXPECT_FLOAT_EQ(next->toolbar().LineWidthValue(), 1.0f);
    EXPECT_EQ(next->toolbar().storedExposure(UserToolbar::kSoft), 77);
    EXPECT_EQ(next->settings().readLong(QStringLiteral("LineWidth")), 5);
}
