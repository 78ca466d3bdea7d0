// The canvas driven by real mouse and key events on the surface: every
// completed press and release marks the document changed, the selection
// tool selects, moves and nudges, a hidden or locked layer refuses presses,
// and the small tools (colour pick, clone, pan, zoom) act as the user sees.
#include "CanvasSupport.h"

#include "app/FrmTool.h"
#include "document/Canvas.h"
#include "platform/Cursors.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace canvas_test;

namespace {

// Document fixture shown on screen and made the active document, with helpers that drive its
// surface through synthetic mouse events.
struct Canvas2 {
    DocFixture f;
    Canvas2()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&f.doc);
        f.doc.setWindowTitle(QStringLiteral("Document-1.qcd"));
        f.doc.show();   // hover moves reach visible widgets only
        f.doc.RefreshAndDraw(true);
        // The toolkit drops a move to where the pointer already is: start
        // each test from a corner no test moves to.
        QTest::mouseMove(surface(), {399, 299});
    }
    QWidget* surface() { return f.doc.surface(); }
    // Moves the pointer first so that hover handling sees it where the click lands, as a real
    // click would.
    void click(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(surface(), p);
        QTest::mouseClick(surface(), Qt::LeftButton, mods, p);
    }
    // Passes through the midpoint so the canvas gets at least one move while the button is held; a
    // press followed straight by a release would be a click.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseMove(surface(), from);
        QTest::mousePress(surface(), Qt::LeftButton, mods, from);
        QTest::mouseMove(surface(), (from + to) / 2);
        QTest::mouseMove(surface(), to);
        QTest::mouseRelease(surface(), Qt::LeftButton, mods, to);
    }
    // Only the first seledRegionCount entries of seledRegionList count as the selection.
    std::vector<int> selection() const
    {
        return std::vector<int>(f.doc.seledRegionList.begin(), f.doc.seledRegionList.begin() + f.doc.seledRegionCount);
    }
    // First control point of the region's first edge; for the helper squares this is the top-left
    // corner, so it tracks every move.
    PointF corner(int region) const
    {
        return f.doc.paths[size_t(f.doc.regions[size_t(region)].edges[0])].curve[0];
    }
    // Makes each given region list all the other given regions as its group members, with
    // groupCount kept equal to the list size.
    void group(std::initializer_list<int> members)
    {
        for (int r : members) {
            RegionRecord& rec = f.doc.regions[size_t(r)];
            rec.groupMembers.clear();
            for (int m : members)
                if (m != r)
                    rec.groupMembers.push_back(m);
            rec.groupCount = qint32(rec.groupMembers.size());
        }
    }
    // A cursor matches when its hotspot and its pixmap cache key both equal those of the named
    // resource cursor.
    bool cursorIs(const char* name)
    {
        const QCursor want = resourceCursor(QLatin1String(name));
        const QCursor got = surface()->cursor();
        return got.hotSpot() == want.hotSpot() && got.pixmap().cacheKey() == want.pixmap().cacheKey();
    }
};

} // namespace

// The first click on empty canvas clears the selection and adds the change mark "*" to the title;
// a second click must not add another mark.
TEST(Interaction, ClickOnEmptyCanvasClearsTheSelectionAndMarksTheDocumentOnce)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    c.f.doc.appendSeledRegion(a);
    c.click({250, 180});
    EXPECT_TRUE(c.selection().empty());
    EXPECT_FALSE(c.f.doc.regions[size_t(a)].selected);
    EXPECT_EQ(c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd*"));
    c.click({250, 180});
    EXPECT_EQ(c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd*"));
}

// Clicking a grouped region selects it and then its group, drops the earlier selection, and shows
// the region's red fill as the back colour.
TEST(Interaction, ClickSelectsTheRegionWithItsGroupAndShowsItsColours)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    const int b = square(c.f, 200, 120, 30, kBlue);
    const int other = square(c.f, 120, 160, 30, kGreen);
    c.group({a, b});
    c.f.doc.appendSeledRegion(other);
    c.click({135, 135});
    EXPECT_EQ(c.selection(), (std::vector<int>{a, b}));
    EXPECT_FALSE(c.f.doc.regions[size_t(other)].selected);
    EXPECT_EQ(c.f.ws.tool().ColorBack(), kRed);
}

// Shift adds a clicked region together with its group; Shift on any member that is already
// selected removes the whole group while other regions stay selected.
TEST(Interaction, ShiftClickOnASelectedGroupedRegionRemovesTheWholeGroup)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    const int b = square(c.f, 200, 120, 30, kBlue);
    const int other = square(c.f, 120, 160, 30, kGreen);
    c.group({a, b});
    c.click({135, 175});                       // other alone
    c.click({135, 135}, Qt::ShiftModifier);    // adds a and its group
    EXPECT_EQ(c.selection(), (std::vector<int>{other, a, b}));
    c.click({215, 135}, Qt::ShiftModifier);    // b is selected: the group leaves
    EXPECT_EQ(c.selection(), (std::vector<int>{other}));
    EXPECT_FALSE(c.f.doc.regions[size_t(a)].selected);
    EXPECT_FALSE(c.f.doc.regions[size_t(b)].selected);
}

TEST(Interaction, DragMovesTheSelectionOrSelectsAnUnselectedRegionAloneFirst)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    const int b = square(c.f, 200, 120, 30, kBlue);
    c.f.doc.appendSeledRegion(a);
    c.f.doc.appendSeledRegion(b);
    // The 20 x 10 drag moves both selected squares: a from (120, 120) to (140, 130), b from (200,
    // 120) to (220, 130).
    c.drag({135, 135}, {155, 145});            // a is selected: both move
    EXPECT_EQ(c.corner(a), (PointF{140, 130}));
    EXPECT_EQ(c.corner(b), (PointF{220, 130}));
    c.click({250, 190});                       // empty: nothing selected
    c.f.doc.appendSeledRegion(a);
    // b is not selected, so the press selects b alone, and the (-10, 5) drag moves it from (220,
    // 130) to (210, 135) while a stays put.
    c.drag({225, 145}, {215, 150});            // b is not: it alone moves
    EXPECT_EQ(c.selection(), (std::vector<int>{b}));
    EXPECT_EQ(c.corner(a), (PointF{140, 130}));
    EXPECT_EQ(c.corner(b), (PointF{210, 135}));
    // The outline follows its edges at the redraw.
    EXPECT_EQ(ItemBounds(c.f.doc.regions[size_t(b)].outline), (RectF{210, 135, 30, 30}));
}

TEST(Interaction, DragWithNothingPickedDrawsTheRubberBandAndMovesNothing)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    // A press on the empty page starts a rubber band; the picture is taken while the button is
    // still held.
    QTest::mouseMove(c.surface(), {250, 170});
    QTest::mousePress(c.surface(), Qt::LeftButton, Qt::NoModifier, {250, 170});
    QTest::mouseMove(c.surface(), {280, 190});
    const QImage shown = c.f.doc.surface()->picture();
    // The band runs from (250, 170) to (280, 190), so its top side lies at y 170 and x 265 falls
    // within its span.
    EXPECT_TRUE(pixelIs(shown, 265, 170, kBlack));   // top side of the band
    EXPECT_TRUE(pixelIs(shown, 265, 180, kWhite));   // inside: the page
    QTest::mouseRelease(c.surface(), Qt::LeftButton, Qt::NoModifier, {280, 190});
    // Releasing the band leaves the square where it was.
    EXPECT_EQ(c.corner(a), (PointF{120, 120}));
}

TEST(Interaction, DragSnapsToAGuideButArrowKeysMoveExactlyOnePixel)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    // One visible vertical guide at x = 160, running from y 0 to y 300.
    c.f.doc.alignLines.push_back(AlignLine{160, 0, 160, 300, true});
    c.f.doc.alignLineCount = 1;
    c.f.doc.setAlignVisible(true);
    // The frame spans 119 .. 150; moved 6 px its right side is 4 px short
    // of the guide and lands on it.
    c.drag({135, 135}, {141, 135});
    // Snapping moved the square 10 px instead of 6, so its corner goes from 120 to 130.
    EXPECT_EQ(c.corner(a), (PointF{130, 120}));
    const PointF before = c.corner(a);
    struct Arrow { Qt::Key key; float dx, dy; };
    // Each arrow key moves the square exactly one pixel with no snapping, even near the guide; the
    // five keys add up to one pixel right.
    for (const Arrow& k : {Arrow{Qt::Key_Left, -1, 0}, Arrow{Qt::Key_Up, 0, -1}, Arrow{Qt::Key_Right, 1, 0},
                           Arrow{Qt::Key_Down, 0, 1}, Arrow{Qt::Key_Right, 1, 0}}) {
        const PointF at = c.corner(a);
        QTest::keyClick(c.surface(), k.key);
        EXPECT_EQ(c.corner(a), (PointF{at.X + k.dx, at.Y + k.dy})) << "key " << k.key;
    }
    EXPECT_EQ(c.corner(a), (PointF{before.X + 1, before.Y}));
}

TEST(Interaction, AnArrowKeyMakesSelectionCurrentBeforeItNudges)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    // HotKey(4) switches to the rectangle tool, code 4.
    c.f.ws.tool().HotKey(4);
    ASSERT_EQ(c.f.doc.toolCode, 4);
    c.f.doc.appendSeledRegion(a);   // as the rectangle tool leaves a new shape
    // An unshifted arrow first switches back to Selection (code 0) with no button left pressed,
    // then nudges the square one pixel.
    QTest::keyClick(c.surface(), Qt::Key_Right);
    EXPECT_EQ(c.f.doc.toolCode, 0);
    EXPECT_EQ(c.f.ws.tool().pressedButton(), 0);
    EXPECT_EQ(c.corner(a), (PointF{121, 120}));
    // With Shift the hot key is not offered and another tool's release never runs.
    c.f.ws.tool().HotKey(5);
    QTest::keyClick(c.surface(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(c.f.doc.toolCode, 5);
    EXPECT_EQ(c.corner(a), (PointF{121, 120}));
    // "A" and "1" are hot keys for Selection too.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_1}) {
        c.f.ws.tool().HotKey(6);
        QTest::keyClick(c.surface(), key);
        EXPECT_EQ(c.f.doc.toolCode, 0);
    }
}

TEST(Interaction, ALockedOrHiddenLayerShowsVisibleAndRefusesPressesExceptZoomAndPan)
{
    // Two passes close the layer in each of the two ways the test name gives, by swapping the two
    // flags passed to LoadLayers.
    for (const bool hidden : {false, true}) {
        Canvas2 c;
        FrmLayer& panel = c.f.ws.layers();
        panel.setLayerCount(1);
        panel.LoadLayers(QStringLiteral("Layer 1"), true, hidden, !hidden, false, 1, 0);
        panel.Refreshs();
        const int a = square(c.f, 120, 120, 30, kRed);
        QTest::mouseMove(c.surface(), {135, 135});
        // Over a closed layer the VISIBLE cursor shows, and a click neither selects the square nor
        // marks the title.
        EXPECT_TRUE(c.cursorIs("VISIBLE"));
        c.click({135, 135});
        EXPECT_FALSE(c.f.doc.regions[size_t(a)].selected);
        EXPECT_EQ(c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd"));
        // Zoom tool (12): a click still zooms in one level.
        c.f.doc.setTool(12);
        c.click({200, 150});
        EXPECT_EQ(c.f.doc.zoomLevel, 1);
        // Pan tool (11): a drag of (30, 20) moves the view offset by exactly that amount.
        c.f.doc.setTool(11);
        const PointF offset = c.f.doc.viewOffset;
        c.drag({200, 150}, {230, 170});
        EXPECT_EQ(c.f.doc.viewOffset, (PointF{offset.X + 30, offset.Y + 20}));
    }
}

TEST(Interaction, PanMovesTheViewWithoutMarkingTheDocumentAndEndsWithTheNextTool)
{
    Canvas2 c;
    square(c.f, 120, 120, 30, kRed);
    c.f.doc.RefreshAndDraw();
    c.f.doc.setWindowTitle(QStringLiteral("Document-1.qcd"));   // as if just saved
    // Choosing pan (11) after rectangle (4) sets screenDrag but keeps toolCode at 4.
    c.f.doc.setTool(4);
    c.f.doc.setTool(11);
    EXPECT_TRUE(c.f.doc.screenDrag);
    EXPECT_EQ(c.f.doc.toolCode, 4);
    QTest::mouseMove(c.surface(), {135, 135});
    QTest::mousePress(c.surface(), Qt::LeftButton, Qt::NoModifier, {135, 135});
    QTest::mouseMove(c.surface(), {175, 145});
    // The drawing shows shifted before the release: the square's inside at
    // its new place, the work colour where the page's corner was.
    EXPECT_TRUE(pixelIs(c.f.doc.surface()->picture(), 176, 150, kRed));
    EXPECT_TRUE(pixelIs(c.f.doc.surface()->picture(), 105, 105, kWorkGrey));
    QTest::mouseRelease(c.surface(), Qt::LeftButton, Qt::NoModifier, {175, 145});
    // The 40 x 10 drag from (135, 135) to (175, 145) yields the view offset (40, 10), and the
    // title gets no change mark.
    EXPECT_EQ(c.f.doc.viewOffset, (PointF{40, 10}));
    EXPECT_EQ(c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd"));
    // Choosing another tool ends the pan mode.
    c.f.doc.setTool(0);
    EXPECT_FALSE(c.f.doc.screenDrag);
}

// Pointer positions may come in fractions of a pixel; a pan still moves the
// view by whole pixels, so the page keeps sharp edges. The middle button
// pans as Screen Drag does, with any tool, which stays as it was.
TEST(Interaction, PansMoveTheViewByWholePixelsAndTheMiddleButtonPansWithAnyTool)
{
    struct Case { const char* name; int tool; Qt::MouseButton button; };
    const Case cases[] = {
        {"Screen Drag", 11, Qt::LeftButton},
        {"middle button, Rectangle", 4, Qt::MiddleButton},
        {"middle button, Selection", 0, Qt::MiddleButton},
        {"middle button, Zoom", 12, Qt::MiddleButton},
    };
    for (const Case& k : cases) {
        Canvas2 c;
        square(c.f, 120, 120, 30, kRed);
        c.f.doc.RefreshAndDraw();
        c.f.doc.setWindowTitle(QStringLiteral("Document-1.qcd"));
        c.f.doc.setTool(k.tool);
        const int regions = c.f.doc.regionCount;
        // Builds the mouse events by hand so that positions can carry fractions; moves report no
        // changed button, while press and release report the case's button.
        auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
            QMouseEvent e(type, at, c.surface()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : k.button,
                          held, Qt::NoModifier);
            QCoreApplication::sendEvent(c.surface(), &e);
        };
        send(QEvent::MouseMove, {135.3, 135.6}, Qt::NoButton);
        send(QEvent::MouseButtonPress, {135.3, 135.6}, k.button);
        send(QEvent::MouseMove, {155.5, 140.1}, k.button);
        send(QEvent::MouseMove, {175.9, 145.2}, k.button);
        EXPECT_TRUE(pixelIs(c.f.doc.surface()->picture(), 177, 152, kRed)) << k.name;
        send(QEvent::MouseButtonRelease, {175.9, 145.2}, Qt::NoButton);
        // The drag spans 40.6 x 9.6 pixels and the offset ends at (41, 10), each component rounded
        // to a whole pixel.
        EXPECT_EQ(c.f.doc.viewOffset, (PointF{41, 10})) << k.name;
        // Only the Screen Drag tool gives way to Selection after the pan; with the middle button
        // the chosen tool stays.
        EXPECT_EQ(c.f.doc.toolCode, k.tool == 11 ? 0 : k.tool) << k.name;
        EXPECT_EQ(c.f.doc.regionCount, regions) << k.name;
        // Zoom level 0 shows that the middle-button press with the zoom tool did not zoom.
        EXPECT_EQ(c.f.doc.zoomLevel, 0) << k.name;
        EXPECT_EQ(c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd")) << k.name;
        // The page on whole pixels: its left edge pixel fully white, the one before it grey.
        const int left = int(c.f.doc.pageRect.left + c.f.doc.viewOffset.X);
        EXPECT_EQ(c.f.doc.pageRect.left + c.f.doc.viewOffset.X, float(left)) << k.name;
        EXPECT_TRUE(pixelIs(c.f.doc.backBuffer(), left, 180, kWhite, 2)) << k.name;
        EXPECT_TRUE(pixelIs(c.f.doc.backBuffer(), left - 1, 180, kWorkGrey, 2)) << k.name;
    }
}

TEST(Interaction, ZoomToolsZoomAboutThePressPoint)
{
    Canvas2 c;
    c.f.doc.setTool(18);
    // Code 18 zooms out one level per click and code 12 zooms in one: -1 + 2 = 1, shown as 200%.
    c.click({200, 150});
    EXPECT_EQ(c.f.doc.zoomLevel, -1);
    c.f.doc.setTool(12);
    c.click({200, 150});
    c.click({200, 150});
    EXPECT_EQ(c.f.doc.zoomLevel, 1);
    EXPECT_EQ(c.f.doc.zoomText(), QStringLiteral("200%"));
}

struct PickCase {
    const char* name;
    qint32 kind;
    qint16 fillType;
    Argb wantFront, wantBack;
};

TEST(Interaction, ColourPickTakesThePaintedColoursAndReturnsToThePreviousTool)
{
    // Distinct start colours let each case tell which colour the pick replaced.
    constexpr Argb kStartFront = 0xFF111111u, kStartBack = 0xFF222222u;
    const PickCase cases[] = {
        {"solid region: fill as back colour", kSolidRegion, 0, kStartFront, kRed},
        {"linear gradient: both colours", kLinearRegion, 0, kBlue, kRed},
        {"solid text: its painted colour as front", kTextRegion, kFillSolid, kBlue, kStartBack},
        {"gradient text: both colours", kTextRegion, kFillLinear, kBlue, kRed},
    };
    for (const PickCase& k : cases) {
        Canvas2 c;
        const int a = square(c.f, 120, 120, 30, kRed);
        RegionRecord& r = c.f.doc.regions[size_t(a)];
        r.kind = k.kind;
        r.fillType = k.fillType;
        // The square is filled red, and fillColor2 is set to blue so that the two-colour cases
        // show which colour goes where.
        r.fillColor2 = kBlue;
        c.f.ws.tool().GetColor(kStartFront, kStartBack, kBlack, 1, true);
        // Rectangle (4) and then pick (8): after the click the tool is back at 4.
        c.f.ws.tool().HotKey(4);
        c.f.ws.tool().HotKey(8);
        c.click({135, 135});
        EXPECT_EQ(c.f.ws.tool().ColorFront(), k.wantFront) << k.name;
        EXPECT_EQ(c.f.ws.tool().ColorBack(), k.wantBack) << k.name;
        EXPECT_EQ(c.f.doc.toolCode, 4) << k.name;
        EXPECT_EQ(c.f.ws.tool().GetTool(), 4) << k.name;
        // The press ended with the pick: the rectangle's release did not run.
        EXPECT_FALSE(c.f.doc.pressActive) << k.name;
        // The pick does not mark the document changed.
        EXPECT_EQ(c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd")) << k.name;
    }
}

TEST(Interaction, ColourPickOverEmptyCanvasChangesNoColour)
{
    Canvas2 c;
    square(c.f, 120, 120, 30, kRed);
    c.f.ws.tool().GetColor(0xFF111111u, 0xFF222222u, 0xFF333333u, 1, true);
    c.f.ws.tool().HotKey(3);
    c.f.ws.tool().HotKey(8);
    // A click on empty page leaves all three colours as they were and returns to the previous
    // tool, 3.
    c.click({250, 180});
    EXPECT_EQ(c.f.ws.tool().ColorFront(), 0xFF111111u);
    EXPECT_EQ(c.f.ws.tool().ColorBack(), 0xFF222222u);
    EXPECT_EQ(c.f.ws.tool().ColorBorder(), 0xFF333333u);
    EXPECT_EQ(c.f.doc.toolCode, 3);
}

namespace {

// A square whose top edge runs (150,150) -> (200,150), and above it a
// region whose first edge is a curve over the same two end points.
struct CloneScene {
    Canvas2 c;
    // Indexes of the square's top edge, of the curved edge, and of the curved region's second
    // edge.
    int squareTop = -1, curve = -1, side = -1;
    CloneScene()
    {
        const int a = square(c.f, 150, 150, 50, kRed);
        squareTop = c.f.doc.regions[size_t(a)].edges[0];
        // No path stays selected from the square before the polyline is built, nor from the
        // polyline after its region is made.
        c.f.doc.seledPathCount = 0;
        const std::vector<int> p = c.f.selectedPolyline({{200, 150}, {150, 150}, {175, 100}, {200, 150}});
        c.f.doc.CreateRegion();
        c.f.doc.seledPathCount = 0;
        for (int i : p)
            c.f.doc.paths[size_t(i)].selected = false;
        curve = p[0];   // reversed against the square's top edge
        // The first edge becomes a cubic from (200, 150) to (150, 150), the same end points as the
        // square's top edge but taken the other way.
        c.f.doc.paths[size_t(curve)].curve = {PointF{200, 150}, PointF{190, 130}, PointF{160, 130}, PointF{150, 150}};
        side = p[1];
        c.f.doc.regions[size_t(c.f.doc.regionCount - 1)].dirty = true;
        c.f.doc.RefreshAndDraw();
        // Code 47 is the clone tool these tests drive.
        c.f.doc.setTool(47);
    }
};

} // namespace

TEST(Interaction, CloneCopiesACurveOntoASegmentWithTheSameEndPoints)
{
    CloneScene s;
    QTest::mouseMove(s.c.surface(), {175, 151});
    // Over a segment whose end points match a curve's, the cursor is CLONEROK.
    EXPECT_TRUE(s.c.cursorIs("CLONEROK"));
    s.c.drag({175, 151}, {175, 135});   // onto the curve's middle
    // The curve's control points in reverse order, so the copy runs from (150, 150) to (200, 150)
    // like the target segment.
    const BezierPoints want{PointF{150, 150}, PointF{160, 130}, PointF{190, 130}, PointF{200, 150}};
    EXPECT_EQ(s.c.f.doc.paths[size_t(s.squareTop)].curve, want) << "copied in the segment's own direction";
    EXPECT_EQ(s.c.f.doc.windowTitle(), QStringLiteral("Document-1.qcd*"));
}

TEST(Interaction, CloneLeavesASegmentAloneWhenTheEndPointsDiffer)
{
    CloneScene s;
    const BezierPoints before = s.c.f.doc.paths[size_t(s.squareTop)].curve;
    // The slanted side's end points (150, 150) and (175, 100) differ from the top edge's, so
    // nothing is copied.
    s.c.drag({175, 151}, {162, 125});   // onto the slanted side (150,150)-(175,100)
    EXPECT_EQ(s.c.f.doc.paths[size_t(s.squareTop)].curve, before);
    QTest::mouseMove(s.c.surface(), {250, 250});
    // Over the empty page the cursor is plain CLONER.
    EXPECT_TRUE(s.c.cursorIs("CLONER"));
}

TEST(Interaction, HitTestPicksEdgesAndEndPointsOfUnselectedRegionsOnly)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    const int top = c.f.doc.regions[size_t(a)].edges[0];
    // Expected HitTest result, pickedPath and nodeHit for one point; an edge hit returns -1 as the
    // region but names the path.
    struct Probe { PointF at; int path, region, node; };
    const Probe probes[] = {
        {{135, 121}, top, -1, 0},     // on the top edge
        {{122, 122}, top, -1, 2},     // by its start point
        {{135, 135}, -1, a, 0},       // inside
        {{300, 250}, -1, -1, 0},      // nowhere
    };
    for (const Probe& p : probes) {
        // Every call must set all three outputs anew, since the loop checks them after each probe.
        EXPECT_EQ(c.f.doc.HitTest(p.at), p.region);
        EXPECT_EQ(c.f.doc.pickedPath, p.path);
        EXPECT_EQ(c.f.doc.nodeHit, p.node);
    }
    // Once the region is selected it wins over its edge: the same point on the top edge now
    // returns the region and no path.
    c.f.doc.appendSeledRegion(a);   // a selected region is picked as a whole
    EXPECT_EQ(c.f.doc.HitTest({135, 121}), a);
    EXPECT_EQ(c.f.doc.pickedPath, -1);
}

// A region that is deleted, hidden, locked or on another layer than the
// current one is never hit, neither inside nor on its edges.
TEST(Interaction, HitTestPassesOverRegionsClosedToEditing)
{
    // Each case closes the region one way, through a plain function pointer so that the table can
    // hold captureless lambdas.
    struct Case { const char* name; void (*close)(RegionRecord&); };
    const Case cases[] = {
        {"open", [](RegionRecord&) {}},
        {"deleted", [](RegionRecord& r) { r.deleted = true; }},
        {"hidden", [](RegionRecord& r) { r.hidden = true; }},
        {"locked", [](RegionRecord& r) { r.locked = true; }},
        {"on another layer", [](RegionRecord& r) { r.layerId += 1; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas2 c;
        const int a = square(c.f, 120, 120, 30, kRed);
        k.close(c.f.doc.regions[size_t(a)]);
        const bool open = std::string(k.name) == "open";
        EXPECT_EQ(c.f.doc.HitTest({135, 135}), open ? a : -1);
        // (135, 121) lies on the top edge, so no region comes back even when the region is open;
        // pickedPath then tells whether the edge was found.
        EXPECT_EQ(c.f.doc.HitTest({135, 121}), -1);
        EXPECT_EQ(c.f.doc.pickedPath, open ? c.f.doc.regions[size_t(a)].edges[0] : -1);
    }
}

// A deleted member of a group is not selected with the rest of the group.
TEST(Interaction, ClickOnAGroupLeavesItsDeletedMemberUnselected)
{
    Canvas2 c;
    const int a = square(c.f, 120, 120, 30, kRed);
    const int b = square(c.f, 200, 120, 30, kBlue);
    const int gone = square(c.f, 120, 200, 30, kGreen);
    c.group({a, b, gone});
    // Deleted after grouping, so it is still listed as a member by a and b.
    c.f.doc.regions[size_t(gone)].deleted = true;
    c.click({135, 135});
    EXPECT_EQ(c.selection(), (std::vector<int>{a, b}));
    EXPECT_FALSE(c.f.doc.regions[size_t(gone)].selected);
}

TEST(Interaction, SetToolClearsTheSelectionForToolsThatDoNotUseIt)
{
    // Tool code, paired with whether one selected region survives choosing that tool: 0, 7, 12 and
    // 18 keep it, while 4 and 8 clear it.
    const std::pair<int, bool> cases[] = {{0, true}, {7, true}, {12, true}, {18, true}, {4, false}, {8, false}};
    for (const auto& [code, keeps] : cases) {
        Canvas2 c;
        const int a = square(c.f, 120, 120, 30, kRed);
        c.f.doc.appendSeledRegion(a);
        c.f.doc.setTool(code);
        EXPECT_EQ(c.f.doc.SeledRegions() == 1, keeps) << "tool " << code;
        EXPECT_EQ(c.f.doc.previousTool, 0);
    }
}

TEST(Interaction, GuideEntriesOfTheCanvasMenuActOnTheDocument)
{
    Canvas2 c;
    FrmLayer& panel = c.f.ws.layers();
    // The guides are defined at the last pointer position, so the vertical one lands at x 180 and
    // the horizontal one at y 140.
    QTest::mouseMove(c.surface(), {180, 140});
    // Unchecked first, the visibility action is then triggered, which must leave the guides
    // showing.
    panel.visibleAction()->setChecked(false);
    panel.visibleAction()->trigger();
    EXPECT_TRUE(c.f.doc.AlignVisible());
    // The guide entries are looked up by text among the actions of the menu that owns the
    // visibility action.
    const QList<QAction*> align = qobject_cast<QMenu*>(panel.visibleAction()->parent())->actions();
    // Returns null when no entry has the given text.
    auto byText = [&](const char* text) {
        for (QAction* a : align)
            if (a->text() == QLatin1String(text))
                return a;
        return static_cast<QAction*>(nullptr);
    };
    byText("Define vertical line")->trigger();
    byText("Define horizontal line")->trigger();
    ASSERT_EQ(c.f.doc.alignLineCount, 2);
    EXPECT_TRUE(c.f.doc.alignLines[0].vertical);
    EXPECT_EQ(c.f.doc.alignLines[0].x1, 180.0f);
    EXPECT_EQ(c.f.doc.alignLines[1].y1, 140.0f);
    QTest::mouseMove(c.surface(), {180, 200});   // over the vertical guide
    EXPECT_TRUE(c.cursorIs("ALIGNV"));
    // With the pointer over the vertical guide, Remove... deletes that guide and leaves only the
    // horizontal one.
    byText("Remove...")->trigger();
    EXPECT_EQ(c.f.doc.alignLineCount, 1);
    EXPECT_FALSE(c.f.doc.alignLines[0].vertical);
}
