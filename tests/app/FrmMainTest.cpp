// The main window's frame, menus, command toolbar, enabling rules, execute
// handler and stored position.
#include "app/FrmMain.h"
#include "app/FrmTool.h"
#include "app/Workspace.h"
#include "controls/Toolbars.h"
#include "controls/UserInfoTool.h"
#include "document/Canvas.h"
#include "layers/FrmLayer.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using Command = std::pair<QString, int>;

// Turns each emission of documentCommand caught by the spy into a (name, number) pair, reading the
// first argument as text and the second as an integer, so a whole run of commands can be compared
// with one EXPECT_EQ, order included.
std::vector<Command> commands(const QSignalSpy& spy)
{
    std::vector<Command> out;
    for (const QList<QVariant>& args : spy)
        out.emplace_back(args.at(0).toString(), args.at(1).toInt());
    return out;
}

// Selects `n` (empty) region slots, with one more left unselected: the
// enabling rules only count them.
void selectRegions(frmDocument& doc, int n)
{
    // With n = 2 there are three slots, 0 and 1 selected and 2 not; regionCount is kept equal to
    // the vector's size.
    doc.regions.resize(size_t(n + 1));
    doc.regionCount = n + 1;
    doc.seledRegionList.clear();
    for (int i = 0; i < n; ++i)
        doc.seledRegionList.push_back(i);
    doc.seledRegionCount = n;
}

// Checks the window title, the status bar's caption, project, position and zoom texts, the menu
// bar's captions in order, and a sample of entries with their shortcuts.
TEST(MainWindow, FrameStatusBarAndMenuCaptions)
{
    TestEnv env;
    FrmMain main(env.ws());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quillcraft 1.3.5"));
    EXPECT_EQ(main.InfoTool()->InfoToolCaption(), QStringLiteral("Activates the Selection tool."));
    EXPECT_EQ(main.InfoTool()->LabProject()->text(), QStringLiteral("Project1"));
    EXPECT_EQ(main.InfoTool()->LabPostion()->text(), QStringLiteral("0, 0"));
    EXPECT_EQ(main.InfoTool()->LabZoom()->text(), QStringLiteral("100%"));

    QStringList bar;
    for (QAction* a : main.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&Draw", "&View", "&Window", "&Help"}));

    struct Case { QStringList path; QKeySequence shortcut; };
    // Each path must match the captions exactly, including the trailing spaces on "&New..." and
    // "&Undo"; an empty QKeySequence means the entry must have no shortcut.
    const Case cases[] = {
        {{"&File", "&New...            "}, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {{"&File", "&Open..."}, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {{"&File", "&Save"}, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {{"&File", "&Print..."}, QKeySequence(Qt::Key_F9)},
        {{"&File", "&Export...", "GIF Image"}, {}},
        {{"&File", "E&xit"}, {}},
        {{"&Edit", "&Undo              "}, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {{"&Edit", "&Redo"}, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {{"&Edit", "Cu&t"}, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {{"&Edit", "&Delete"}, QKeySequence(Qt::Key_Delete)},
        {{"&Edit", "Select &All"}, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {{"&Edit", "D&eselect"}, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {{"&Edit", "Rotate 90 CCw"}, {}},
        {{"&Draw", "&Union", "Exclude"}, {}},
        {{"&Draw", "Align", "Align Center Y"}, {}},
        {{"&Draw", "Order...", "Forward One..."}, {}},
        {{"&Draw", "Create a Symbol..."}, {}},
        {{"&View", "&Background Color"}, {}},
        {{"&Window", "Layers"}, {}},
        {{"&Help", "Contents and Index"}, QKeySequence(Qt::Key_F1)},
    };
    for (const Case& c : cases) {
        QAction* a = entry(main, c.path);
        // ASSERT, not EXPECT: the next line reads the action, so a missing entry must end the test
        // rather than dereference null.
        ASSERT_NE(a, nullptr) << c.path.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(a->shortcut(), c.shortcut) << c.path.join(QLatin1Char('/')).toStdString();
    }
    // Print is present, so the case above finds it, but it is kept out of view.
    EXPECT_FALSE(entry(main, {"&File", "&Print..."})->isVisible());
    EXPECT_TRUE(entry(main, {"&View", "Smooth..."})->isChecked());
    // The image menu exists but is never in the menu bar.
    ASSERT_NE(main.imageMenu(), nullptr);
    // The image menu is reached through its own accessor, since walking the menu bar with entry()
    // cannot find it.
    EXPECT_NE(findEntry(main.imageMenu()->actions(), {"Monochrame..."}), nullptr);
}

// Every combination button passes what the menu entry of its caption
// passes (the index table once swapped Intersect and Exclude).
TEST(CommandToolbar, CombineButtonsMatchTheirMenuEntries)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    QSignalSpy spy(&main, &FrmMain::documentCommand);
    // Each combination leaves nothing selected: two are selected anew each time.
    for (const char* caption : {"Union", "Intersect", "Exclude"}) {
        selectRegions(*main.ActiveDocFrm(), 2);
        choose(main, {"&Draw", "&Union", caption});
    }
    // The menu gives CombinRegion 0, 1 and 2 for Union, Intersect and Exclude, in that order.
    const std::vector<Command> fromMenu = commands(spy);
    EXPECT_EQ(fromMenu, (std::vector<Command>{{"CombinRegion", 0}, {"CombinRegion", 1}, {"CombinRegion", 2}}));
    spy.clear();
    // Buttons 8, 9 and 10 are the Union, Intersect and Exclude buttons; each press must repeat the
    // menu's command, index included.
    for (int button = 8; button <= 10; ++button) {
        selectRegions(*main.ActiveDocFrm(), 2);
        emit main.ToolbarVs1()->Release(button, 1, 0, 0, 0);
    }
    EXPECT_EQ(commands(spy), fromMenu);
}

TEST(CommandToolbar, IndexTableAndMenuEntriesReachTheirOperations)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    // Two regions stay selected for the whole test, so the commands that need a selection are
    // enabled.
    selectRegions(*main.ActiveDocFrm(), 2);
    QSignalSpy spy(&main, &FrmMain::documentCommand);
    // Fourteen presses give only twelve commands: buttons 4 and 7, pressed last, must add nothing.
    // Buttons 12 to 17 give SnapRegions 1, 0, 2, 3, 5, 4 and 19 to 22 give SetPostion 0 to 3.
    for (int button : {5, 6, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 4, 7})
        emit main.ToolbarVs1()->Release(button, 1, 0, 0, 0);
    EXPECT_EQ(commands(spy), (std::vector<Command>{
        {"Copy", 0}, {"Paste", 0}, {"SnapRegions", 1}, {"SnapRegions", 0}, {"SnapRegions", 2},
        {"SnapRegions", 3}, {"SnapRegions", 5}, {"SnapRegions", 4}, {"SetPostion", 0},
        {"SetPostion", 1}, {"SetPostion", 2}, {"SetPostion", 3}}));

    spy.clear();
    // The six Align entries give SnapRegions 0 to 5 in the order listed, so button 12 matches
    // Align Top (1) and button 17 matches Align Center X (4).
    for (const char* align : {"Align Bottom", "Align Top", "Align Left", "Align Right", "Align Center X", "Align Center Y"})
        choose(main, {"&Draw", "Align", align});
    // The four Order entries give only two commands between them, SetPostion 2 and 3.
    for (const char* order : {"To &Front...", "To &Back...", "Back One...", "Forward One..."})
        choose(main, {"&Draw", "Order...", order});
    for (const char* flip : {"Flip &Horizontal", "Flip &Vertical", "Rotate 90 Cw", "Rotate 90 CCw"})
        choose(main, {"&Edit", flip});
    // Cut gives Copy with 1, where the Copy button gives Copy with 0.
    choose(main, {"&Edit", "Cu&t"});
    EXPECT_EQ(commands(spy), (std::vector<Command>{
        {"SnapRegions", 0}, {"SnapRegions", 1}, {"SnapRegions", 2}, {"SnapRegions", 3},
        {"SnapRegions", 4}, {"SnapRegions", 5}, {"SetPostion", 2}, {"SetPostion", 3},
        {"setPathFlips", 1}, {"setPathFlips", 0}, {"setPathFlips", 2}, {"setPathFlips", 3},
        {"Copy", 1}}));
}

// Buttons 24 and 25 and three Help entries each open one address, five in all, each on the same
// host.
TEST(CommandToolbar, HelpButtonsAndEntriesOpenOurPages)
{
    TestEnv env;
    FrmMain main(env.ws());
    emit main.ToolbarVs1()->Release(24, 1, 0, 0, 0);
    emit main.ToolbarVs1()->Release(25, 1, 0, 0, 0);
    choose(main, {"&Help", "Contents and Index"});
    choose(main, {"&Help", "Web site..."});
    choose(main, {"&Help", "About"});
    const auto& urls = env.dialogs().openedUrls();
    ASSERT_EQ(urls.size(), 5u);
    // Button 24 opens the same page as "Contents and Index", and button 25 the same page as "Web
    // site...", and those two pages differ.
    EXPECT_EQ(urls[0], urls[2]);
    EXPECT_EQ(urls[1], urls[3]);
    EXPECT_NE(urls[0], urls[1]);
    for (const QUrl& u : urls)
        EXPECT_EQ(u.host(), QStringLiteral("quillcraft.example.org"));
}

// With no browser to start, a help entry says so and names the address to
// open, and the help page that comes with the program.
TEST(CommandToolbar, HelpWithoutABrowserNamesTheAddressAndTheOfflinePage)
{
    TestEnv env;
    FrmMain main(env.ws());
    // With no browser, each address is still recorded as opened, and each attempt adds one
    // message, answered Ok.
    env.dialogs().setBrowserAvailable(false);
    env.dialogs().answerAllMessages(MsgAnswer::Ok);
    emit main.ToolbarVs1()->Release(24, 1, 0, 0, 0);
    choose(main, {"&Help", "Web site..."});
    choose(main, {"&Help", "Quillcraft Help (offline)"});
    const auto& urls = env.dialogs().openedUrls();
    const QStringList said = env.dialogs().messageTexts();
    ASSERT_EQ(urls.size(), 3u);
    ASSERT_EQ(said.size(), 3);
    ASSERT_TRUE(urls[2].isLocalFile());
    // The third address, from the offline entry, is a local file that must already exist when the
    // message is shown.
    const QString offline = urls[2].toLocalFile();
    EXPECT_TRUE(QFile::exists(offline));
    // The messages for button 24 and for "Web site..." each hold both the web address that failed
    // and the offline page's path.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(said[i].contains(urls[size_t(i)].toString())) << said[i].toStdString();
        EXPECT_TRUE(said[i].contains(offline)) << said[i].toStdString();
    }
    EXPECT_TRUE(said[2].contains(offline)) << said[2].toStdString();
}

// "Quillcraft Help (offline)" hands the browser a page written into the
// program folder, which describes every tool, every menu entry and every
// file type.
TEST(CommandToolbar, OfflineHelpDescribesEveryToolMenuEntryAndFileType)
{
    // A default environment with a browser, so the page opens without any message.
    TestEnv env;
    FrmMain main(env.ws());
    choose(main, {"&Help", "Quillcraft Help (offline)"});
    const auto& urls = env.dialogs().openedUrls();
    ASSERT_EQ(urls.size(), 1u);
    ASSERT_TRUE(urls[0].isLocalFile());
    // The page is written under the test's home folder.
    EXPECT_TRUE(urls[0].toLocalFile().startsWith(env.home()));
    QFile file(urls[0].toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Quillcraft Help</title>")));
    QStringList wanted;
    // Each tool is looked for by its tip up to " (", so a text such as a shortcut in brackets at
    // the end of the tip is left out.
    for (int b = 0; b < FrmTool::kButtons; ++b)
        wanted << FrmTool::buttonTip(b).section(QStringLiteral(" ("), 0, 0);
    // Only the first level of each menu is gathered: a submenu contributes its own caption, not
    // its entries. Removing '&' and trimming turns "&New...            " into "New...".
    for (QAction* menu : main.menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty())
                wanted << a->text().remove(QLatin1Char('&')).trimmed();
    wanted << ".qcd" << ".ico" << ".png" << ".gif" << ".jpg" << ".bmp" << ".tif" << ".tmp";
    for (const QString& w : wanted)
        EXPECT_TRUE(page.contains(w)) << w.toStdString();
    EXPECT_TRUE(env.dialogs().messages().empty());
}

// Every export entry goes to the one export dialog (still to come: for now
// nothing is shown); with no document nothing happens at all.
TEST(MenuCommands, ExportEntriesAllOpenTheSameDialog)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    QSignalSpy spy(&main, &FrmMain::documentCommand);
    const char* kinds[] = {"ICO Windows Icon File", "PNG with Transparency", "GIF Image", "JPEG Image", "BMP Image"};
    // trigger() is used here because with no document there is no active frame for the export to
    // act on; no command may be sent.
    entry(main, {"&File", "&Export...", kinds[0]})->trigger();
    EXPECT_EQ(spy.count(), 0);
    main.newDocument();
    QStringList opened;
    for (const char* kind : kinds) {
        // A new answer is set before each choice; it records the dialog's title and rejects the
        // dialog so the next choice can run.
        env.dialogs().answerWindow([&opened](QDialog& d) {
            opened << d.windowTitle();
            d.reject();
        });
        choose(main, {"&File", "&Export...", kind});
    }
    // All five file kinds send the same command with 0, and each opens a dialog titled "Export",
    // with no message and no file dialog.
    EXPECT_EQ(commands(spy), std::vector<Command>(5, Command{"FrmExport", 0}));
    EXPECT_EQ(opened, QStringList(5, QStringLiteral("Export")));
    EXPECT_TRUE(env.dialogs().messages().empty());
    EXPECT_TRUE(env.dialogs().fileDialogs().empty());
}

TEST(MenuCommands, ViewTicksAndBackgroundColourActOnTheActiveDocument)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument* doc = main.ActiveDocFrm();
    // Profile starts off and Smooth starts ticked, so choosing each flips it: profile view on,
    // smoothing off, on the first document.
    choose(main, {"&View", "Profile..."});
    choose(main, {"&View", "Smooth..."});
    EXPECT_TRUE(doc->screenProfile);
    EXPECT_FALSE(doc->screenSmooth);
    // A new document takes the smoothing tick but starts in normal view.
    main.newDocument();
    EXPECT_FALSE(main.ActiveDocFrm()->screenSmooth);
    EXPECT_FALSE(main.ActiveDocFrm()->screenProfile);
    EXPECT_TRUE(entry(main, {"&View", "Profile..."})->isChecked());

    // Two answers are queued: a colour for the first choice and a cancel for the second.
    env.dialogs().answerColor(sysRgb(10, 20, 30));
    env.dialogs().answerColor(std::nullopt);
    choose(main, {"&View", "&Background Color"});
    choose(main, {"&View", "&Background Color"});
    // The cancelled second choice leaves the colour from the first; only the active (second)
    // document changes, the first keeps its white page.
    EXPECT_EQ(main.ActiveDocFrm()->BackgroundColor(), sysRgb(10, 20, 30));
    EXPECT_EQ(doc->BackgroundColor(), sysRgb(255, 255, 255));

    choose(main, {"&Draw", "Display &Node..."});
    EXPECT_TRUE(main.ActiveDocFrm()->dispNode);
}

// "Zoom to Fit" (Ctrl+0) takes the active document back to 100 %, the page
// centred.
TEST(MenuCommands, ZoomToFitKeyGoesBackToOneHundredPercent)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    // The window is shown and active so the key press below reaches the document surface.
    ASSERT_TRUE(showActive(main));
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    // The page rectangle at 100 % is kept to compare against after zooming out again.
    const EdgesF centred = doc.pageRect;
    choose(main, {"&View", "Zoom &In"});
    choose(main, {"&View", "Zoom &In"});
    // Two steps of Zoom In give zoom level 2; level 0 is 100 %.
    ASSERT_EQ(doc.zoomLevel, 2);
    EXPECT_EQ(entry(main, {"&View", "Zoom to Fit"})->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    // The shortcut is sent as a key press on the surface, not by triggering the action, so the key
    // binding itself is tested.
    QTest::keyClick(doc.surface(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(doc.zoomLevel, 0);
    EXPECT_EQ(main.InfoTool()->LabZoom()->text(), QStringLiteral("100%"));
    // The page's left and top must come back within 1 pixel and its width within 0.01, the width
    // being a scale of the unchanged page size.
    EXPECT_NEAR(doc.pageRect.left, centred.left, 1.0);
    EXPECT_NEAR(doc.pageRect.top, centred.top, 1.0);
    EXPECT_NEAR(doc.pageRect.right - doc.pageRect.left, centred.right - centred.left, 0.01);
}

TEST(EnablingRules, MenusFollowTheDocumentAndItsSelection)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    // prepareMenu runs first so the enabling rules a menu applies when it opens are in force
    // before isEnabled() is read.
    auto enabled = [&main](const QStringList& path) {
        prepareMenu(main, path.front());
        return entry(main, path)->isEnabled();
    };
    // The four columns: no document, a document with nothing selected, one region selected, two
    // regions selected.
    struct Case { QStringList path; bool none, noSelection, one, two; };
    const Case cases[] = {
        {{"&Edit", "Cu&t"}, false, false, true, true},
        {{"&Edit", "D&eselect"}, false, false, true, true},
        {{"&Edit", "Rotate 90 Cw"}, false, false, true, true},
        {{"&Edit", "Select &All"}, false, true, true, true},
        {{"&Edit", "&Undo              "}, false, false, false, false},
        {{"&Draw", "&Hide Border..."}, false, false, true, true},
        {{"&Draw", "Display &Node..."}, false, true, true, true},
        {{"&Draw", "Group...", "&Group"}, false, false, false, true},
        {{"&Draw", "Align", "Align Left"}, false, false, false, true},
        {{"&Draw", "Order...", "Back One..."}, false, false, true, true},
        {{"&Draw", "Create a Symbol..."}, false, false, true, true},
        {{"&Draw", "&Union"}, false, true, true, true},
        {{"&View", "Zoom &In"}, false, true, true, true},
        {{"&View", "Profile..."}, false, true, true, true},
    };
    auto check = [&](int column) {
        for (const Case& c : cases) {
            // Column 0 picks none, 1 noSelection, 2 one and 3 two.
            const bool want = column == 0 ? c.none : column == 1 ? c.noSelection : column == 2 ? c.one : c.two;
            EXPECT_EQ(enabled(c.path), want) << c.path.join(QLatin1Char('/')).toStdString() << " column " << column;
        }
    };
    // Order matters: the checks run before any document, then on a new empty one, then with one
    // and two regions selected.
    check(0);
    main.newDocument();
    check(1);
    selectRegions(*main.ActiveDocFrm(), 1);
    check(2);
    selectRegions(*main.ActiveDocFrm(), 2);
    check(3);

    // "&Paste" wants a picture on the clipboard.
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_ARGB32));
    EXPECT_TRUE(enabled({"&Edit", "&Paste"}));
    // Setting text replaces the picture on the clipboard, so Paste turns off again.
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    EXPECT_FALSE(enabled({"&Edit", "&Paste"}));
}

// A shortcut works without its menu having been opened since the selection
// changed.
TEST(EnablingRules, ShortcutsFollowTheSelectionWithoutOpeningTheMenu)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    main.newDocument();
    QSignalSpy spy(&main, &FrmMain::documentCommand);
    // Ctrl+X is sent to the document frame without the Edit menu ever being opened.
    QTest::keyClick(main.ActiveDocFrm(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 0);   // nothing selected
    selectRegions(*main.ActiveDocFrm(), 1);
    QTest::keyClick(main.ActiveDocFrm(), Qt::Key_X, Qt::ControlModifier);
    // Once one region is selected the same key gives the cut command, Copy with 1.
    EXPECT_EQ(commands(spy), std::vector<Command>{Command("Copy", 1)});
}

// Squares of side 10 along the page's top, each a region of the current
// layer; their centres on the surface, where a click picks them.
std::vector<QPoint> addSquares(frmDocument& doc, int count)
{
    std::vector<QPoint> centres;
    for (int i = 0; i < count; ++i) {
        // Each square is 10 wide with a gap of 10, 4 in from the page's left and top: square 1
        // starts at left + 24.
        const float x = doc.pageRect.left + 4.0f + 20.0f * i, y = doc.pageRect.top + 4.0f;
        // The fifth corner repeats the first, so corners[k + 1] closes the fourth side back to the
        // start.
        const PointF corners[] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}, {x, y}};
        for (int k = 0; k < 4; ++k) {
            PathRecord p;
            // Control points sit on the end points, so each side is a straight line.
            p.curve = {corners[k], corners[k], corners[k + 1], corners[k + 1]};
            p.layerId = doc.host().layerList().SelLayerID();
            // Each side goes into the selected layer and is selected as it is added, so
            // CreateRegion below joins the four selected sides.
            doc.appendSeledPath(*doc.addPath(p));
        }
        doc.CreateRegion();
        // Clearing the selection keeps one square's sides out of the next square's region.
        doc.ClearSeled();
        // Page coordinates plus viewOffset give surface coordinates; adding 5 reaches the middle
        // of the 10 by 10 square after the int conversion.
        centres.push_back(QPoint(int(x + doc.viewOffset.X) + 5, int(y + doc.viewOffset.Y) + 5));
    }
    doc.RefreshAndDraw();
    return centres;
}

void clickOn(QWidget* surface, QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The pointer is moved to the point before the click, so the surface sees a move there ahead
    // of the press.
    QTest::mouseMove(surface, p);
    QTest::mouseClick(surface, Qt::LeftButton, mods, p);
}

// Each command has one state for its menu entry and its toolbar button,
// kept up to date after every change of selection, of history and of the
// active document, without a menu being opened.
TEST(EnablingRules, MenuEntriesAndToolbarButtonsAgreeAfterEveryChange)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    ASSERT_TRUE(showActive(main));
    main.newDocument();
    frmDocument& first = *main.ActiveDocFrm();
    const std::vector<QPoint> squares = addSquares(first, 3);

    // This local Command hides the namespace's Command alias within this test.
    struct Command { QStringList entry; int button; int group; };   // groups: the columns below
    const Command commandList[] = {
        {{"&Edit", "&Copy"}, 5, 0},
        {{"&Draw", "&Union", "Union"}, 8, 1}, {{"&Draw", "&Union", "Intersect"}, 9, 1},
        {{"&Draw", "&Union", "Exclude"}, 10, 1},
        {{"&Draw", "Align", "Align Top"}, 12, 2}, {{"&Draw", "Align", "Align Center X"}, 17, 2},
        {{"&Draw", "Order...", "Back One..."}, 21, 3}, {{"&Draw", "Order...", "Forward One..."}, 22, 3},
    };
    // Each step's four flags are the expected state of the copy, combine, align and order groups,
    // indexed by each command's group.
    struct Step { const char* what; std::function<void()> act; std::array<bool, 4> copyCombineAlignOrder; };
    const Step steps[] = {
        {"two of three squares clicked", [&] {
             // Key S picks the tool used for clicking; a click picks the first square and a
             // shift-click adds the third.
             env.ws().tool().ToolForKey(Qt::Key_S);
             clickOn(first.surface(), squares[0]);
             clickOn(first.surface(), squares[2], Qt::ShiftModifier);
         }, {true, true, true, true}},
        {"united: nothing selected", [&] { choose(main, {"&Draw", "&Union", "Union"}); }, {false, false, false, false}},
        {"undone: the two again", [&] { QTest::keyClick(first.surface(), Qt::Key_Z, Qt::ControlModifier); },
         {true, true, true, true}},
        {"Select All: all three", [&] { QTest::keyClick(first.surface(), Qt::Key_A, Qt::ControlModifier); },
         {true, true, true, false}},
        {"a new, empty document", [&] { QTest::keyClick(first.surface(), Qt::Key_N, Qt::ControlModifier); },
         {false, false, false, false}},
        {"back to the first (Ctrl+Tab)", [&] {
             // The active document is now the new one, so Ctrl+Tab is sent to its surface to
             // return to the first, whose three squares are still selected.
             QTest::keyClick(main.ActiveDocFrm()->surface(), Qt::Key_Tab, Qt::ControlModifier);
         }, {true, true, true, false}},
    };
    for (const Step& step : steps) {
        step.act();
        for (const Command& c : commandList) {
            const bool want = step.copyCombineAlignOrder[size_t(c.group)];
            const std::string name = std::string(step.what) + ": " + c.entry.join(QLatin1Char('/')).toStdString();
            // No menu is opened here: both the entry and its button must already hold the expected
            // state after each step.
            EXPECT_EQ(entry(main, c.entry)->isEnabled(), want) << name;
            EXPECT_EQ(main.ToolbarVs1()->GetButtonEnable(c.button), want) << name;
        }
    }
    // Ctrl+N added one document and Ctrl+Tab made the first active again.
    EXPECT_EQ(main.DocmentCount(), 2);
    EXPECT_EQ(main.ActiveDocFrm(), &first);
}

TEST(MenuCommands, WithoutADocumentCommandsHaveNoTarget)
{
    TestEnv env;
    FrmMain main(env.ws());
    QSignalSpy spy(&main, &FrmMain::documentCommand);
    // Buttons 3 to 23 are pressed; 1, 2 and the help buttons 24 and 25 are left out.
    for (int button = 1; button <= 25; ++button)
        if (button > 2 && button != 24 && button != 25)
            emit main.ToolbarVs1()->Release(button, 1, 0, 0, 0);
    entry(main, {"&Edit", "Select &All"})->trigger();
    entry(main, {"&View", "Smooth..."})->trigger();
    EXPECT_EQ(spy.count(), 0);
    // With no document no command is sent and the dialog script is used up, no scripted answer
    // being left over.
    EXPECT_TRUE(env.dialogs().scriptUsedUp());
}

// The execute command holds the path in double quotes; without them the
// first and last characters are lost all the same.
TEST(ExecuteHandler, OpensThePathAndNamesItInTheCaption)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    const QString path = env.home() + QStringLiteral("handed.qcd");
    MainWithFiles::writeFile(path);
    // The path arrives quoted with two spaces after it; the handler must still open exactly that
    // file.
    main.LinkExecute(QLatin1Char('"') + path + QStringLiteral("\"  "));
    // A maximised document adds " - [its caption]", as frames of documents do.
    auto ownCaption = [&main] { return main.windowTitle().section(QStringLiteral(" - ["), 0, 0); };
    EXPECT_EQ(ownCaption(), QStringLiteral("Quillcraft - handed.qcd"));
    ASSERT_EQ(main.DocmentCount(), 1);
    // The document's Tag holds the full path it was opened from.
    EXPECT_EQ(main.ActiveDocFrm()->Tag(), path);

    // Without quotes the first and last characters are still dropped, so "x" and the last "d" go
    // and the shorter path is requested.
    main.LinkExecute(QLatin1Char('x') + path);   // loses "x" and the final "d"
    EXPECT_EQ(main.requestedFiles().back(), path.chopped(1));
    EXPECT_EQ(ownCaption(), QStringLiteral("Quillcraft - handed.qc"));
    // The caption changes to the requested name, but no document is added for it.
    EXPECT_EQ(main.DocmentCount(), 1);
}

TEST(WindowSettings, FirstStartFillsTheScreenAndTicksSmooth)
{
    TestEnv env;
    FrmMain main(env.ws());
    // The offscreen screen is 800 x 800: the height less 500 twips (33 px).
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(main.pos(), QPoint(0, 0));
    EXPECT_EQ(main.size(), QSize(800, 766));
    EXPECT_TRUE(entry(main, {"&View", "Smooth..."})->isChecked());
    EXPECT_FALSE(entry(main, {"&Draw", "Display &Node..."})->isChecked());
}

TEST(WindowSettings, PositionAndTicksRoundTripInTwips)
{
    TestEnv env;
    Settings& s = env.ws().settings();
    {
        FrmMain main(env.ws());
        main.move(30, 20);
        main.resize(600, 400);
        entry(main, {"&View", "Smooth..."})->setChecked(false);
        entry(main, {"&Draw", "Display &Node..."})->setChecked(true);
        ASSERT_TRUE(main.close());
    }
    // Fifteen twips to the pixel: 30 and 20 px give 450 and 300, 600 and 400 px give 9000 and
    // 6000.
    EXPECT_EQ(s.readLong(QStringLiteral("MainLeft")), 450);
    EXPECT_EQ(s.readLong(QStringLiteral("MainTop")), 300);
    EXPECT_EQ(s.readLong(QStringLiteral("MainWidth")), 9000);
    EXPECT_EQ(s.readLong(QStringLiteral("MainHeight")), 6000);
    EXPECT_EQ(s.readLong(QStringLiteral("DispNode")), 1);
    EXPECT_EQ(s.readLong(QStringLiteral("DispSmooth")), 0);

    // A second window on the same settings reads back the size and both ticks.
    FrmMain again(env.ws());
    EXPECT_EQ(again.size(), QSize(600, 400));
    EXPECT_FALSE(entry(again, {"&View", "Smooth..."})->isChecked());
    EXPECT_TRUE(entry(again, {"&Draw", "Display &Node..."})->isChecked());
    // Minimised at the end: the stored position stays.
    again.showMinimized();
    again.resize(100, 100);
    ASSERT_TRUE(again.close());
    EXPECT_EQ(s.readLong(QStringLiteral("MainWidth")), 9000);
}

// The settings file is anyone's to edit: stored places and sizes (twips, 15
// to the pixel) that do not fit the 800 x 800 screen give windows on it,
// each within its own size limits.
TEST(WindowSettings, StoredPlacesAreKeptOnTheScreen)
{
    // 65535 px in twips, 983025: large enough to lie well past the screen in either direction.
    constexpr qint32 kHuge = 65535 * 15;
    struct Case {
        const char* name;
        qint32 left, top, width, height;   // twips, as stored
        QRect main;                        // pixels: frame position, inside size
        QRect layers;
        QPoint tool;
    };
    const Case cases[] = {
        // The palette takes its first-run place (100, 1500 twips) for a stored 0, 0.
        {"65535-pixel sizes", 0, 0, kHuge, kHuge, {0, 0, 800, 800}, {0, 0, 231, 533}, {6, 100}},
        {"far off at the bottom right", kHuge, kHuge, 9000, 6000, {200, 400, 600, 400}, {569, 400, 231, 400}, {732, 477}},
        {"far off at the top left", -kHuge, -kHuge, 9000, 6000, {0, 0, 600, 400}, {0, 0, 231, 400}, {0, 0}},
        {"no size", 1500, 1500, 0, 0, {100, 100, 400, 300}, {100, 100, 216, 167}, {100, 100}},
        {"negative size", 1500, 1500, -9000, -6000, {100, 100, 400, 300}, {100, 100, 216, 167}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new environment, so no case's stored values reach the next.
        TestEnv env;
        Settings& s = env.ws().settings();
        // The same four values go under all three prefixes, so the main window, the layer window
        // and the tool palette are each tested against them.
        for (const char* prefix : {"Main", "FrmLayer", "FrmTool"}) {
            s.writeLong(QLatin1String(prefix) + QStringLiteral("Left"), c.left);
            s.writeLong(QLatin1String(prefix) + QStringLiteral("Top"), c.top);
            s.writeLong(QLatin1String(prefix) + QStringLiteral("Width"), c.width);
            s.writeLong(QLatin1String(prefix) + QStringLiteral("Height"), c.height);
        }
        FrmMain main(env.ws());
        EXPECT_EQ(QRect(main.pos(), main.size()), c.main);
        FrmLayer& layers = env.ws().layers();
        EXPECT_EQ(QRect(layers.pos(), layers.size()), c.layers);
        // Only the palette's position is checked, not its size.
        EXPECT_EQ(env.ws().tool().pos(), c.tool);
    }
}

// At first start the window with its frame fills the width of the screen,
// not more; the frame is known once the window is shown.
TEST(WindowSettings, FirstStartFrameFitsTheScreen)
{
    TestEnv env;
    FrmMain main(env.ws());
    main.show();
    // The frame is known only once the window is exposed, so frameGeometry() is read after waiting
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The offscreen frame is 2 px on every side of the 800 x 800 screen.
    EXPECT_EQ(main.frameGeometry(), QRect(0, 0, 800, 770));
    EXPECT_EQ(main.size(), QSize(796, 766));
}

TEST(WindowSettings, ClosingWithADocumentKeepsItsPageColour)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    main.ActiveDocFrm()->setBackgroundColor(sysRgb(1, 2, 3));
    // A file is put in the images folder; closing the window must remove it.
    const QString shape = env.ws().folders().images() + QStringLiteral("Shape.png");
    MainWithFiles::writeFile(shape);
    ASSERT_TRUE(main.close());
    // The page colour of the document still open at close is stored under BackgroundColor.
    EXPECT_EQ(quint32(env.ws().settings().readLong(QStringLiteral("BackgroundColor"))), sysRgb(1, 2, 3));
    EXPECT_FALSE(QFile::exists(shape));
}

// The whole window with two documents, for a look by eye.
TEST(MainWindow, GrabWithTwoDocuments)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.resize(1000, 640);
    main.show();
    main.newDocument();
    // The second document gets a 128 x 128 page.
    main.nextNewPage = QSize(128, 128);
    main.newDocument();
    for (int i = 0; i < 5; ++i)   // 3200 %: the widest zoom text but one
        main.ActiveDocFrm()->ZoomIn();
    QCoreApplication::processEvents();
    const QImage shot = main.grab().toImage();
    // The grab is in device pixels, so its size is the window's size times the pixel ratio.
    EXPECT_EQ(shot.size(), main.size() * main.devicePixelRatio());
    const QString out = qEnvironmentVariable("QC_GRAB_DIR");
    // Without QC_GRAB_DIR the test stops after the size check and writes no files.
    if (out.isEmpty())
        return;
    shot.save(out + QStringLiteral("/main-two-documents.png"));
    // prepareMenu applies the menu's rules before it is sized and grabbed.
    QMenu* file = prepareMenu(main, QStringLiteral("&File"));
    file->adjustSize();
    file->grab().save(out + QStringLiteral("/file-menu.png"));
    // Restoring the current document window from maximised, then tiling both, gives two more
    // pictures.
    main.documentArea()->currentSubWindow()->showNormal();
    QCoreApplication::processEvents();
    main.grab().save(out + QStringLiteral("/main-restored.png"));
    main.documentArea()->tileSubWindows();
    QCoreApplication::processEvents();
    main.grab().save(out + QStringLiteral("/main-tiled.png"));
}

} // namespace
