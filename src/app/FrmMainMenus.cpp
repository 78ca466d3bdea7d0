// The menu bar, the hidden "&Image" menu and the rules that enable their
// entries when a menu opens.
#include "app/FrmMain.h"
#include "app/FrmExport.h"
#include "app/FrmPrint.h"
#include "app/FrmTool.h"

#include "app/MainMenus.h"
#include "app/Workspace.h"
#include "controls/Toolbars.h"
#include "document/frmDocument.h"
#include "platform/SystemClipboard.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>

namespace {

// Appends a plain entry to the menu and returns it. The default empty key sequence leaves the
// entry with no shortcut, so callers omit the argument for entries reached only by mouse.
QAction* addEntry(QMenu* menu, const QString& caption, QKeySequence shortcut = {})
{
    QAction* a = menu->addAction(caption);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

// Appends a checkable entry, unticked unless asked. The tick is the state that the Draw and View
// commands read when triggered.
QAction* addTick(QMenu* menu, const QString& caption, bool ticked = false)
{
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setChecked(ticked);
    return a;
}

} // namespace

// buildImageMenu does not add this menu to the menu bar, so other code reaches it only through
// this accessor.
QMenu* FrmMain::imageMenu() const { return m_menus->image; }
bool FrmMain::isSmoothTicked() const { return m_menus->smooth->isChecked(); }
bool FrmMain::isHideBorderTicked() const { return m_menus->hideBorder->isChecked(); }
// setChecked does not emit triggered, so this moves the tick without running hideBorderCommand on
// the active document.
void FrmMain::setHideBorderTick(bool on) { m_menus->hideBorder->setChecked(on); }

// Ticks all three panel entries at once. The Window menu's aboutToShow handler later corrects each
// tick to its panel's real visibility.
void FrmMain::tickPanelEntries()
{
    for (QAction* a : {m_menus->tools, m_menus->colors, m_menus->layers})
        a->setChecked(true);
}

// The call order sets the left-to-right order of the menus on the bar. The Image menu is built
// last and is not added to the bar. disableAtLoad reads the actions made here, so it must run
// after this.
void FrmMain::buildMenus()
{
    buildFileMenu();
    buildEditMenu();
    buildDrawMenu();
    buildViewMenu();
    buildWindowAndHelpMenus();
    buildImageMenu();
}

void FrmMain::buildFileMenu()
{
    MainMenus& m = *m_menus;
    // Each build function stores its actions in the MainMenus struct, because the enabling rules
    // and the tick accessors find them there later.
    m.file = menuBar()->addMenu(QStringLiteral("&File"));
    // The trailing blanks widen the menu.
    m.newDoc = addEntry(m.file, QStringLiteral("&New...") + QString(12, QLatin1Char(' ')), QKeySequence(Qt::CTRL | Qt::Key_N));
    m.open = addEntry(m.file, QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    m.save = addEntry(m.file, QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m.saveAs = addEntry(m.file, QStringLiteral("Save &As..."));
    m.close = addEntry(m.file, QStringLiteral("&Close"));
    m.file->addSeparator();
    m.import = addEntry(m.file, QStringLiteral("&Import..."));
    m.exportMenu = m.file->addMenu(QStringLiteral("&Export..."));
    m.exportEntry = m.exportMenu->menuAction();
    // The five captions all connect to the same lambda. Choosing one does not preselect a format;
    // it only opens the export dialog for the active document.
    for (const char* kind : {"ICO Windows Icon File", "PNG with Transparency", "GIF Image", "JPEG Image", "BMP Image"}) {
        QAction* entry = m.exportMenu->addAction(QLatin1String(kind));
        // Every entry opens the one export dialog (FrmExport, modal), which
        // asks for the kind itself.
        connect(entry, &QAction::triggered, this, [this] {
            if (frmDocument* doc = commandTarget("FrmExport"))
                FrmExport::run(m_ws, *doc, this);
        });
    }
    // Printing exists but is not offered in the menu.
    QAction* printSeparators[2] = {m.file->addSeparator(), nullptr};
    m.print = addEntry(m.file, QStringLiteral("&Print..."), QKeySequence(Qt::Key_F9));
    printSeparators[1] = m.file->addSeparator();
    for (QAction* a : {printSeparators[0], m.print, printSeparators[1]})
        a->setVisible(false);
    m.recentSeparator = m.file->addSeparator();
    // The recent-file slots are made with empty captions and filled elsewhere from m_recent. Each
    // lambda checks its index against m_recent's size when it fires, so a slot past the end of the
    // list does nothing.
    for (size_t i = 0; i < m.recent.size(); ++i) {
        m.recent[i] = m.file->addAction(QString());
        connect(m.recent[i], &QAction::triggered, this, [this, i] {
            if (int(i) < m_recent.size())
                OpenFile(true, m_recent[qsizetype(i)]);
        });
    }
    m.file->addSeparator();
    m.exit = addEntry(m.file, QStringLiteral("E&xit"));
    connectFileMenu();
}

// connectFileMenu must run only after buildFileMenu has created every action it connects;
// buildFileMenu calls it as its last step.
void FrmMain::connectFileMenu()
{
    MainMenus& m = *m_menus;
    connect(m.newDoc, &QAction::triggered, this, &FrmMain::newDocument);
    connect(m.open, &QAction::triggered, this, [this] { OpenFile(false); });
    connect(m.save, &QAction::triggered, this, &FrmMain::saveCommand);
    connect(m.saveAs, &QAction::triggered, this, &FrmMain::SaveAsFile);
    // Close asks the current subwindow to close instead of deleting it, so the window's own close
    // handling still runs.
    connect(m.close, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* w = documentArea()->currentSubWindow())
            w->close();
    });
    connect(m.import, &QAction::triggered, this, [this] {
        if (frmDocument* doc = commandTarget("ImportImage"))
            doc->ImportImage();
    });
    connect(m.print, &QAction::triggered, this, &FrmMain::printCommand);
    // Qt disables the shortcut of a hidden entry, so F9 has its own.
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    // With WindowShortcut context, F9 fires while the main window or any child of it has the
    // focus.
    f9->setContext(Qt::WindowShortcut);
    connect(f9, &QShortcut::activated, this, &FrmMain::printCommand);
    connect(m.exit, &QAction::triggered, this, &QWidget::close);
}

// commandTarget comes first, so with no document open F9 does nothing and the printer check is
// never reached.
void FrmMain::printCommand()
{
    frmDocument* doc = commandTarget("FrmPrint");
    if (!doc)
        return;
    // An empty list of printer names stops the command before the print dialog opens, and the user
    // is told why.
    if (m_ws.printers().printerNames().isEmpty()) {
        m_ws.dialogs().say(QStringLiteral("Sorry, no printers installed."), MsgIcon::Warning, MsgButtons::Ok, this);
        return;
    }
    FrmPrint::run(m_ws, *doc, this);
}

void FrmMain::buildEditMenu()
{
    MainMenus& m = *m_menus;
    m.edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Fourteen trailing blanks widen the Edit menu, in the same way as the twelve after "&New...".
    m.undo = addEntry(m.edit, QStringLiteral("&Undo") + QString(14, QLatin1Char(' ')), QKeySequence(Qt::CTRL | Qt::Key_Z));
    m.redo = addEntry(m.edit, QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    m.edit->addSeparator();
    m.cut = addEntry(m.edit, QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    m.copy = addEntry(m.edit, QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    m.paste = addEntry(m.edit, QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    m.edit->addSeparator();
    m.del = addEntry(m.edit, QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    m.edit->addSeparator();
    m.selectAll = addEntry(m.edit, QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    m.deselect = addEntry(m.edit, QStringLiteral("D&eselect"), QKeySequence(Qt::CTRL | Qt::Key_D));
    m.edit->addSeparator();
    // The captions and flipTypes are paired by index, so "Flip &Horizontal" sends 1 and "Flip
    // &Vertical" sends 0, matching flipCommand's numbering.
    const char* flipCaptions[] = {"Flip &Horizontal", "Flip &Vertical", "Rotate 90 Cw", "Rotate 90 CCw"};
    const int flipTypes[] = {1, 0, 2, 3};
    for (size_t i = 0; i < m.flips.size(); ++i) {
        m.flips[i] = addEntry(m.edit, QLatin1String(flipCaptions[i]));
        // The lambda captures the type by value, so each entry keeps its own number after the
        // loop's arrays go out of scope.
        connect(m.flips[i], &QAction::triggered, this, [this, t = flipTypes[i]] { flipCommand(t); });
    }
    // The clipboard is read again each time the menu opens, so Paste is enabled only when the
    // clipboard holds a picture at that moment.
    connect(m.edit, &QMenu::aboutToShow, this, &FrmMain::updateCommandEnablingWithClipboard);

    connect(m.undo, &QAction::triggered, this, [this] {
        if (frmDocument* d = commandTarget("SetUndo"))
            d->SetUndo();
    });
    connect(m.redo, &QAction::triggered, this, [this] {
        if (frmDocument* d = commandTarget("setRedo"))
            d->setRedo();
    });
    // Cut is Copy with argument 1; editCommand passes a nonzero argument to Copy as true, which
    // removes the selection.
    connect(m.cut, &QAction::triggered, this, [this] { editCommand("Copy", 1); });
    connect(m.copy, &QAction::triggered, this, [this] { editCommand("Copy"); });
    connect(m.paste, &QAction::triggered, this, [this] { editCommand("Paste"); });
    connect(m.del, &QAction::triggered, this, &FrmMain::deleteCommand);
    connect(m.selectAll, &QAction::triggered, this, &FrmMain::selectAllCommand);
    connect(m.deselect, &QAction::triggered, this, &FrmMain::deselectCommand);
}

void FrmMain::buildDrawMenu()
{
    MainMenus& m = *m_menus;
    m.draw = menuBar()->addMenu(QStringLiteral("&Draw"));
    m.hideBorder = addTick(m.draw, QStringLiteral("&Hide Border..."));
    m.draw->addSeparator();
    m.dispNode = addTick(m.draw, QStringLiteral("Display &Node..."));
    m.draw->addSeparator();
    QMenu* group = m.draw->addMenu(QStringLiteral("Group..."));
    m.groupMenu = group->menuAction();
    m.group = group->addAction(QStringLiteral("&Group"));
    m.ungroup = group->addAction(QStringLiteral("&Ungroup"));
    QMenu* combine = m.draw->addMenu(QStringLiteral("&Union"));
    m.unionMenu = combine->menuAction();
    const char* combineCaptions[] = {"Union", "Intersect", "Exclude"};
    for (size_t i = 0; i < m.combine.size(); ++i) {
        // The index becomes the combine type: Union 0, Intersect 1, Exclude 2. This is the same
        // numbering the toolbar's buttons 8 to 10 send.
        m.combine[i] = combine->addAction(QLatin1String(combineCaptions[i]));
        connect(m.combine[i], &QAction::triggered, this, [this, i] { combineCommand(int(i)); });
    }
    m.draw->addSeparator();
    QMenu* align = m.draw->addMenu(QStringLiteral("Align"));
    m.alignMenu = align->menuAction();
    const char* alignCaptions[] = {"Align Bottom", "Align Top", "Align Left", "Align Right", "Align Center X", "Align Center Y"};
    for (size_t i = 0; i < m.align.size(); ++i) {
        // A separator goes before index 4, splitting the four edge alignments from "Align Center
        // X" (4) and "Align Center Y" (5).
        if (i == 4)
            align->addSeparator();
        m.align[i] = align->addAction(QLatin1String(alignCaptions[i]));
        // The index is passed straight through as the snap type, so the caption order must follow
        // snapCommand's numbering, from 0 bottom to 5 centre Y.
        connect(m.align[i], &QAction::triggered, this, [this, i] { snapCommand(int(i)); });
    }
    m.draw->addSeparator();
    QMenu* order = m.draw->addMenu(QStringLiteral("Order..."));
    m.orderMenu = order->menuAction();
    const char* orderCaptions[] = {"To &Front...", "To &Back...", "Back One...", "Forward One..."};
    for (size_t i = 0; i < m.order.size(); ++i)
        m.order[i] = order->addAction(QLatin1String(orderCaptions[i]));
    // "To &Front..." and "To &Back..." carry no command; the toolbar's
    // "To Top" and "To Bottom" do that.
    connect(m.order[2], &QAction::triggered, this, [this] { positionCommand(2); });
    // Back One sends 2 and Forward One sends 3, the same values as toolbar buttons 21 and 22.
    connect(m.order[3], &QAction::triggered, this, [this] { positionCommand(3); });
    m.draw->addSeparator();
    m.createSymbol = addEntry(m.draw, QStringLiteral("Create a Symbol..."));
    // Like the Edit menu, the Draw menu refreshes the clipboard state and all enabling rules
    // whenever it opens.
    connect(m.draw, &QMenu::aboutToShow, this, &FrmMain::updateCommandEnablingWithClipboard);

    connect(m.hideBorder, &QAction::triggered, this, &FrmMain::hideBorderCommand);
    connect(m.dispNode, &QAction::triggered, this, &FrmMain::dispNodeCommand);
    connect(m.group, &QAction::triggered, this, [this] { groupCommand(true); });
    connect(m.ungroup, &QAction::triggered, this, [this] { groupCommand(false); });
    connect(m.createSymbol, &QAction::triggered, this, &FrmMain::createSymbolCommand);
}

void FrmMain::buildViewMenu()
{
    MainMenus& m = *m_menus;
    m.view = menuBar()->addMenu(QStringLiteral("&View"));
    m.profile = addTick(m.view, QStringLiteral("Profile..."));
    // Smooth starts ticked and Profile does not. A new document copies Smooth's tick in
    // MakeDocumentWindow but ignores Profile's.
    m.smooth = addTick(m.view, QStringLiteral("Smooth..."), true);
    m.view->addSeparator();
    m.zoomIn = addEntry(m.view, QStringLiteral("Zoom &In"));
    m.zoomOut = addEntry(m.view, QStringLiteral("Zoom &Out"));
    // Zoom to Fit is the only View command with a shortcut: Ctrl+0.
    m.zoomFit = addEntry(m.view, QStringLiteral("Zoom to Fit"), QKeySequence(Qt::CTRL | Qt::Key_0));
    m.view->addSeparator();
    m.backgroundColor = addEntry(m.view, QStringLiteral("&Background Color"));
    connect(m.view, &QMenu::aboutToShow, this, &FrmMain::updateCommandEnablingWithClipboard);

    connect(m.profile, &QAction::triggered, this, &FrmMain::profileCommand);
    connect(m.smooth, &QAction::triggered, this, &FrmMain::smoothCommand);
    connect(m.zoomIn, &QAction::triggered, this, [this] {
        if (frmDocument* d = commandTarget("ZoomIn"))
            d->ZoomIn();
    });
    connect(m.zoomOut, &QAction::triggered, this, [this] {
        if (frmDocument* d = commandTarget("ZoomOut"))
            d->ZoomOut();
    });
    // Back to 100 %, the page centred.
    connect(m.zoomFit, &QAction::triggered, this, [this] {
        if (frmDocument* d = commandTarget("ZoomFit"))
            d->ZoomFit();
    });
    connect(m.backgroundColor, &QAction::triggered, this, &FrmMain::backgroundColorCommand);
}

void FrmMain::buildWindowAndHelpMenus()
{
    MainMenus& m = *m_menus;
    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    m.tools = addTick(window, QStringLiteral("Tools"));
    m.colors = addTick(window, QStringLiteral("Colors"));
    m.layers = addTick(window, QStringLiteral("Layers"));
    // Each entry's tick shows or hides its floating panel. A panel closed by
    // its own close box loses its tick when the menu opens.
    connect(window, &QMenu::aboutToShow, this, [this] {
        m_menus->tools->setChecked(m_ws.tool().isVisible());
        m_menus->colors->setChecked(m_ws.colors().isVisible());
        m_menus->layers->setChecked(m_ws.layers().isVisible());
    });
    connect(m.tools, &QAction::triggered, this, [this](bool on) { m_ws.tool().setVisible(on); });
    // Before the Colors panel is hidden, its drop-down is hidden first, so the drop-down does not
    // stay on screen without its panel.
    connect(m.colors, &QAction::triggered, this, [this](bool on) {
        if (!on)
            m_ws.hideColorDropDown();
        m_ws.colors().setVisible(on);
    });
    connect(m.layers, &QAction::triggered, this, [this](bool on) { m_ws.layers().setVisible(on); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // F1 opens the "help" page on the project site. The offline entry instead writes the built-in
    // page to disk and opens that file.
    m.contents = addEntry(help, QStringLiteral("Contents and Index"), QKeySequence(Qt::Key_F1));
    m.offlineHelp = addEntry(help, QStringLiteral("Quillcraft Help (offline)"));
    help->addSeparator();
    m.website = addEntry(help, QStringLiteral("Web site..."));
    help->addSeparator();
    m.about = addEntry(help, QStringLiteral("About"));
    connect(m.contents, &QAction::triggered, this, [this] { openHelpPage(QStringLiteral("help")); });
    connect(m.offlineHelp, &QAction::triggered, this, &FrmMain::openOfflineHelp);
    connect(m.website, &QAction::triggered, this, [this] { openHelpPage(QString()); });
    connect(m.about, &QAction::triggered, this, [this] { openHelpPage(QStringLiteral("about")); });
}

void FrmMain::buildImageMenu()
{
    MainMenus& m = *m_menus;
    // The menu is parented to the main window, which owns it and deletes it, even though it never
    // appears on the menu bar.
    m.image = new QMenu(QStringLiteral("&Image"), this);
    m.convertToImage = addEntry(m.image, QStringLiteral("&Convert to Image..."));
    m.opacity = addEntry(m.image, QStringLiteral("&Opacity..."));
    connect(m.convertToImage, &QAction::triggered, this, [this] { editCommand("VectorToImageRegion"); });
    connect(m.opacity, &QAction::triggered, this, [this] { editCommand("OpacityAdjust"); });
    // Filter holds string literals, so copying it into each lambda leaves pointers that stay valid
    // for the life of the program.
    struct Filter { const char* caption; const char* operation; int id; };
    // ColorAdjustOver takes the filter id followed by 0 and false.
    const Filter filters[] = {
        {"&HUE Adjust...", "ColorAdjust", 0},      {"&Brightness", "ColorAdjust", 1},
        {"&Contrast...", "ColorAdjust", 3},        {"&Saturation...", "ColorAdjust", 2},
        {"Ga&mma...", "ColorAdjust", 4},           {"Pencil Sketch...", "ColorAdjustOver", 7},
        {"Greys...", "ColorAdjustOver", 8},        {"Sharpen...", "ColorAdjustOver", 9},
        {"Blur...", "ColorAdjustOver", 10},        {"Noise...", "ColorAdjust", 13},
        {"Mosaic...", "ColorAdjust", 6},           {"Monochrame...", "ColorAdjustOver", 12},
        {"Invert...", "ColorAdjustOver", 11},
    };
    // The loop is bounded by m.filters.size(), and filters supplies one caption, operation and id
    // for each slot it reads.
    for (size_t i = 0; i < m.filters.size(); ++i) {
        const Filter f = filters[i];
        m.filters[i] = addEntry(m.image, QLatin1String(f.caption));
        // The image filters arrive with image regions.
        connect(m.filters[i], &QAction::triggered, this, [this, f] { editCommand(f.operation, f.id); });
    }
    connect(m.image, &QMenu::aboutToShow, this, &FrmMain::updateCommandEnablingWithClipboard);
}

void FrmMain::disableAtLoad()
{
    MainMenus& m = *m_menus;
    // These entries start disabled because no document exists yet. m.filters[5] to [7] are Pencil
    // Sketch, Greys and Sharpen.
    for (QAction* a : {m.dispNode, m.save, m.saveAs, m.import, m.exportEntry, m.print, m.close, m.undo,
                       m.redo, m.cut, m.copy, m.paste, m.del, m.deselect, m.zoomIn, m.zoomOut,
                       m.zoomFit, m.backgroundColor, m.filters[5], m.filters[6], m.filters[7]})
        a->setEnabled(false);
    for (QAction* a : m.flips)
        a->setEnabled(false);
    // Toolbar buttons 3 to 22 start disabled. New and Open (1 and 2) and the help buttons (24 and
    // 25) stay usable with no document.
    for (int i = 3; i <= 22; ++i)
        m_toolbar->SetButtonEnable(i, false);
    // The clipboard is read once here and then followed through watchClipboard, so Paste enabling
    // tracks the clipboard even while no menu is open.
    m_clipboardPicture = clipboardHoldsPicture();
    watchClipboard(this, [this] { updateCommandEnablingWithClipboard(); });
}

// ---- enabling

namespace {

// Regions in use and not deleted: the stacking commands want one left
// unselected to move past.
int liveRegions(const frmDocument& doc)
{
    // The loop stops at the smaller of regionCount and regions.size(), so neither can overrun the
    // other. For example, with regionCount 5 and three stored regions, only three are checked.
    int live = 0;
    for (int i = 0; i < std::min<int>(doc.regionCount, int(doc.regions.size())); ++i)
        live += doc.regions[size_t(i)].deleted ? 0 : 1;
    return live;
}

} // namespace

// The clipboard flag must be refreshed before updateCommandEnabling, because that function only
// reads m_clipboardPicture.
void FrmMain::updateCommandEnablingWithClipboard()
{
    m_clipboardPicture = clipboardHoldsPicture();
    updateCommandEnabling();
}

void FrmMain::updateCommandEnabling()
{
    MainMenus& m = *m_menus;
    // The line style strip is updated first and on every call, even when no document is open.
    m_ws.updateLineStyleEnabling();
    // A window whose document is closing no longer counts.
    const frmDocument* doc = m_docCount > 0 ? ActiveDocFrm() : nullptr;
    const bool any = doc != nullptr;
    // selected is 0 without a document, so every selection rule below is off and liveRegions is
    // never called with a null document.
    const int selected = any ? doc->SeledRegions() : 0;
    // Image and text regions cannot be combined.
    const bool imageOrText = any && doc->IncludeImageOrText();
    struct Rule {
        bool on;
        std::vector<QAction*> entries;
        std::vector<int> buttons;
    };
    // Each rule sets all its entries and buttons to one value. No entry or button appears in two
    // rules, so the order of the rules does not matter. For example, with 2 of 3 live regions
    // selected and no image or text, combine, group, align and order are all on; with 3 of 3
    // selected, order goes off.
    const Rule rules[] = {
        {any, {m.save, m.saveAs, m.import, m.exportEntry, m.print, m.close, m.selectAll, m.dispNode,
               m.groupMenu, m.alignMenu, m.orderMenu, m.profile, m.smooth, m.zoomIn, m.zoomOut,
               m.zoomFit, m.backgroundColor}, {3}},
        {selected > 0, {m.cut, m.copy, m.del, m.deselect, m.flips[0], m.flips[1], m.flips[2], m.flips[3],
                        m.hideBorder, m.createSymbol, m.convertToImage, m.opacity}, {5}},
        {any && m_clipboardPicture, {m.paste}, {6}},
        {any && !imageOrText, {m.unionMenu}, {}},
        {selected > 1 && !imageOrText, {m.combine[0], m.combine[1], m.combine[2]}, {8, 9, 10}},
        {selected > 1, {m.group, m.ungroup, m.align[0], m.align[1], m.align[2], m.align[3], m.align[4],
                        m.align[5]}, {12, 13, 14, 15, 16, 17}},
        {selected > 0 && selected < liveRegions(*doc), {m.order[0], m.order[1], m.order[2], m.order[3]},
         {19, 20, 21, 22}},
        {any && doc->GetUndo(), {m.undo}, {}},
        {any && doc->GetRedo(), {m.redo}, {}},
        {any && doc->isImageRegion(), {m.filters.begin(), m.filters.end()}, {}},
    };
    // Menu entries are always set. Toolbar buttons are set only when their state differs, as the
    // comment below explains.
    for (const Rule& rule : rules) {
        for (QAction* a : rule.entries)
            a->setEnabled(rule.on);
        // Only a change repaints: setting a button also clears its hover.
        for (int button : rule.buttons)
            if (m_toolbar->GetButtonEnable(button) != rule.on)
                m_toolbar->SetButtonEnable(button, rule.on);
    }
    // The layers panel's add, delete (with two layers or more) and rename
    // buttons: an undo can bring a deleted layer back.
    if (any)
        m_ws.layers().EnableButtons(true);
}
