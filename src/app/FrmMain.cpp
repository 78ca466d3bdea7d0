// The frame: its layout, its stored position, the start timer, the execute
// handler and the end of the program.
#include "app/FrmMain.h"
#include "platform/BusyCursor.h"

#include "app/AutoSave.h"
#include "app/DocumentWindow.h"
#include "app/FrmTool.h"
#include "app/MainMenus.h"
#include "app/Workspace.h"
#include "controls/MainToolbar.h"
#include "controls/Toolbars.h"
#include "controls/UserInfoTool.h"
#include "controls/UserToolbar.h"
#include "document/frmDocument.h"
#include "files/ClsStore.h"
#include "layers/FrmLayer.h"
#include "platform/Look.h"
#include "platform/Windowing.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;
// 525 twips: the tool-options bar's height.
constexpr int kOptionsBarHeight = 35;
// 300 twips: the status bar's height.
constexpr int kStatusBarHeight = 20;
// The smallest window a stored size makes, in pixels: room for the menus, the
// toolbar and a document.
constexpr QSize kMinimumSize(400, 300);

} // namespace

FrmMain::FrmMain(Workspace& ws, QWidget* parent)
    : QMainWindow(parent), m_ws(ws), m_menus(std::make_unique<MainMenus>())
{
    setWindowTitle(QStringLiteral("Quillcraft 1.3.5"));
    const QString icon = ws.folders().root() + QStringLiteral("quillcraft.ico");
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    buildFrame();
    buildMenus();
    loadWindowSettings();
    m_autoSave = new AutoSave(*this, m_ws);
    disableAtLoad();
    loadRecentFiles();
    startTimer1();
    // Entries guarded by an enabling rule are brought up to date before a
    // shortcut is matched, so a shortcut works without opening its menu first.
    qApp->installEventFilter(this);
}

FrmMain::~FrmMain()
{
    qApp->removeEventFilter(this);
    // The children go after this body has run; their signals must not reach
    // a window that is half taken down. Every document still alive counts,
    // not only the area's list: a window closed but not yet deleted has left
    // the list and would otherwise call back into this window as it goes.
    m_area->disconnect(this);
    if (m_optionsBar) {
        m_optionsBar->disconnect(this);
        m_optionsBar->hide();
        m_optionsBar->setParent(nullptr);
    }
    const QList<frmDocument*> alive = findChildren<frmDocument*>();
    for (frmDocument* doc : alive)
        doc->disconnect(this);
    if (m_ws.activeDocument() && alive.contains(m_ws.activeDocument()))
        m_ws.setActiveDocument(nullptr);
}

void FrmMain::buildFrame()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new Toolbars(m_ws.dialogs(), central);
    m_toolbar->ReadProperties(mainToolbarProperties());
    m_toolbar->setFixedHeight(Toolbars::kDefaultHeight);
    connect(m_toolbar, &Toolbars::Release, this, &FrmMain::ToolbarVs1_Release);

    m_optionsPlace = new QWidget(central);
    m_optionsPlace->setFixedHeight(kOptionsBarHeight);
    m_optionsPlace->setAutoFillBackground(true);
    QPalette face = m_optionsPlace->palette();
    face.setColor(QPalette::Window, kPanelColor);
    m_optionsPlace->setPalette(face);

    m_area = new QMdiArea(central);
    m_area->setBackground(QColor(171, 171, 171));
    connect(m_area, &QMdiArea::subWindowActivated, this, &FrmMain::activeWindowChanged);

    m_info = new UserInfoTool(central);
    m_info->setFixedHeight(kStatusBarHeight);
    m_info->setImagesFolder(m_ws.folders().images());
    for (QLabel* label : {m_info->LabTool(), m_info->LabProject(), m_info->LabPostion(), m_info->LabZoom()}) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColor(64, 64, 64));
        label->setPalette(pal);
    }
    m_info->setInfoToolCaption(QStringLiteral("Activates the Selection tool."));
    m_info->setInfoProject(QStringLiteral("Project1"));
    m_info->setInfoPostion(QStringLiteral("0, 0"));
    m_info->setInfoZoom(QStringLiteral("100%"));

    column->addWidget(m_toolbar);
    column->addWidget(m_optionsPlace);
    column->addWidget(m_area, 1);
    column->addWidget(m_info);
    setCentralWidget(central);
    attachOptionsBar(m_ws.toolbar());
}

// Timer1: every 5 ms; on the 101st tick it stops and hands over the
// program's own command line.
void FrmMain::startTimer1()
{
    m_startTimer = new QTimer(this);
    m_startTimer->setInterval(5);
    connect(m_startTimer, &QTimer::timeout, this, [this] {
        if (++m_startTicks < 101 || m_offeringRecovery)
            return;
        m_startTimer->stop();
        if (!m_ownCommandLine.isEmpty())
            LinkExecute(m_ownCommandLine);
    });
    m_startTimer->start();
}

void FrmMain::setOwnCommandLine(const QString& commandLine)
{
    m_ownCommandLine = commandLine;
}

// Positions are kept in twips, 15 to the pixel. With none stored the window
// takes the screen's free area less 500 twips of height.
void FrmMain::loadWindowSettings()
{
    Settings& s = m_ws.settings();
    const qint32 left = s.readLong(QStringLiteral("MainLeft"));
    const qint32 top = s.readLong(QStringLiteral("MainTop"));
    const qint32 width = s.readLong(QStringLiteral("MainWidth"));
    const qint32 height = s.readLong(QStringLiteral("MainHeight"));
    if (left == 0 && top == 0 && width == 0 && height == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect full = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        placeWindow(QRect(full.topLeft(),
                          QSize(full.width(), (full.height() * kTwipsPerPixel - 500) / kTwipsPerPixel)));
        return;
    }
    placeWindow(QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                      height / kTwipsPerPixel));
    // The ticks are restored only together with a stored position.
    m_menus->dispNode->setChecked(s.readLong(QStringLiteral("DispNode")) == 1);
    m_menus->smooth->setChecked(s.readLong(QStringLiteral("DispSmooth")) == 1);
}

// The window with its frame stays on the screen's free area, whatever the
// settings file says (a stored 65535-pixel window would be drawn at that size).
void FrmMain::placeWindow(const QRect& stored)
{
    const QRect place = FitOnScreen(stored, kMinimumSize, WindowFrame(this));
    move(place.topLeft());
    resize(place.size());
}

// The frame is known only once the window system has the window: the first
// showing checks the place again with it.
void FrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !isMaximized() && !isFullScreen())
        KeepOnScreen(this);
}

void FrmMain::writeWindowSettings()
{
    Settings& s = m_ws.settings();
    // A minimised window keeps the previous position.
    if (!isMinimized()) {
        s.writeLong(QStringLiteral("MainLeft"), x() * kTwipsPerPixel);
        s.writeLong(QStringLiteral("MainTop"), y() * kTwipsPerPixel);
        s.writeLong(QStringLiteral("MainWidth"), width() * kTwipsPerPixel);
        s.writeLong(QStringLiteral("MainHeight"), height() * kTwipsPerPixel);
    }
    s.writeLong(QStringLiteral("DispNode"), m_menus->dispNode->isChecked() ? 1 : 0);
    s.writeLong(QStringLiteral("DispSmooth"), m_menus->smooth->isChecked() ? 1 : 0);
    s.writeLong(QStringLiteral("AutoSaveMinutes"), m_autoSave->minutes());
    // "AlignVisible" is the layers panel's "Visible..." tick; the panel
    // writes it itself when it unloads.
}

void FrmMain::LinkExecute(const QString& command)
{
    if (m_offeringRecovery) {
        m_heldCommands << command;
        return;
    }
    activateWindow();
    raise();
    QString trimmed = command;
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    if (trimmed.size() < 2)
        return;
    const QString path = trimmed.mid(1, trimmed.size() - 2);
    m_requested << path;
    emit openRequested(path);
    setWindowTitle(QStringLiteral("Quillcraft - ") + FileNameOf(path));
    BusyCursor busy;
    OpenFile(true, path);
}

// The document that becomes active takes the palette's tool and the options
// bar's corner size (changed while another window was active, it reached
// only that one); Transfer is not carried over (its frame belongs to the
// selection of the window left): the palette goes back to Selection instead.
void FrmMain::activeWindowChanged()
{
    frmDocument* doc = ActiveDocFrm();
    followActiveDocument(doc);
    updateCommandEnabling();
    if (!doc)
        return;
    m_info->setInfoZoom(doc->zoomText());
    doc->SetRoundValue(m_ws.toolbar().RoundSizeValue());
    FrmTool& palette = m_ws.tool();
    if (palette.GetTool() == 7)
        palette.HotKey(0);
    else
        doc->setTool(palette.GetTool());
}

// The panel holds one list, the active document's; each document keeps its
// own copy. The list leaving the panel goes back to its document first: a
// rename in the panel does not store it, and would otherwise be lost. A
// document whose window is already closing keeps what it has.
void FrmMain::followActiveDocument(frmDocument* doc)
{
    frmDocument* previous = m_ws.activeDocument();
    if (doc == previous)
        return;
    if (previous)
        previous->FinishTextEdit();   // its edit ends before another document takes the panels
    if (previous)
        if (const DocumentWindow* w = windowOf(previous); w && !w->isHidden())
            previous->InitionalLayerSet();
    m_ws.setActiveDocument(doc);
    FrmLayer& panel = m_ws.layers();
    if (doc) {
        doc->store().LoadLayerSet(panel);
    } else {
        panel.reSet();
        panel.Refreshs();
    }
    panel.EnableButtons(doc != nullptr);
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_toolbar->RefreshWidth(centralWidget()->width());
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Only keys of a guarded entry refresh: the rules read the clipboard,
    // which is not free to ask on every key press.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        const MainMenus& m = *m_menus;
        const QAction* guarded[] = {m.undo, m.redo, m.cut, m.copy, m.paste, m.del, m.selectAll, m.deselect};
        if (widget && widget->window() == this
            && std::any_of(std::begin(guarded), std::end(guarded),
                           [&pressed](const QAction* a) { return a->shortcut() == pressed; }))
            updateCommandEnablingWithClipboard();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The end of the program. Each document asks about its unsaved changes; one
// whose save does not complete stays open, and so does the program.
void FrmMain::closeEvent(QCloseEvent* event)
{
    if (frmDocument* doc = ActiveDocFrm())
        m_ws.settings().writeLong(QStringLiteral("BackgroundColor"), qint32(doc->BackgroundColor()));

    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    for (QMdiSubWindow* w : windows) {
        if (!w->close()) {
            event->ignore();
            return;
        }
    }
    BusyCursor busy;
    // Every document is closed: no copy is needed any more.
    m_autoSave->endSession();
    closeTextType();
    writeWindowSettings();
    // With the documents gone the panels follow; then no window is left
    // and the program ends.
    m_ws.closePanels();
    for (const char* name : {"Shape.png", "Export.png", "New.png"})
        QFile::remove(m_ws.folders().images() + QLatin1String(name));
    event->accept();
}
