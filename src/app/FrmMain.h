#pragma once
// The main window: a multiple-document frame holding the document windows.
// From top to bottom: the command toolbar, the place of the tool-options bar,
// the document area and the status bar, under the menu bar.
//
// The window owns everything about documents as files and windows (new, open,
// save, close, the recent files, the count of open documents) and the
// enabling of menu entries and toolbar buttons. It edits nothing itself:
// every editing command goes to the active document window by operation name.
// The sections below follow the files that implement them.

#include "tools/FrmTextType.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <memory>
#include <optional>

class AutoSave;
class DocumentWindow;
struct RecoveryEntry;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QUrl;
class Toolbars;
class UserInfoTool;
class UserToolbar;

class Workspace;
class frmDocument;
struct MainMenus;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(Workspace& ws, QWidget* parent = nullptr);
    ~FrmMain() override;

    // ---- frame, settings and the execute handler    (app/FrmMain.cpp)
    // The execute handler: a command line handed over by a later start (or the
    // program's own, after start-up). The sender wrapped it in double quotes;
    // trailing blanks and then the first and last characters are dropped to
    // get the path, which is opened.
    void LinkExecute(const QString& command);
    // The program's own command line, passed to the execute handler on the
    // 101st tick of the 5 ms start timer, as if a later start had sent it.
    void setOwnCommandLine(const QString& commandLine);
    // Paths the execute handler was asked to open, oldest first.
    const QStringList& requestedFiles() const { return m_requested; }

    Toolbars* ToolbarVs1() const { return m_toolbar; }
    UserInfoTool* InfoTool() const { return m_info; }
    // The strip between the command toolbar and the document area where the
    // tool-options bar goes.
    QWidget* toolOptionsPlace() const { return m_optionsPlace; }
    QMdiArea* documentArea() const { return m_area; }

    // ---- documents as windows and files             (app/FrmMainFiles.cpp)
    qint16 DocmentCount() const { return m_docCount; }
    // Page size in pixels for the next document window.
    qint32 pendingPageWidth() const { return m_pendingWidth; }
    qint32 pendingPageHeight() const { return m_pendingHeight; }
    void setPendingPageSize(qint32 width, qint32 height);
    // 1 when a window was made, 0 otherwise (the path is open already: its
    // window comes to the front; or the pending page size is refused).
    int MakeDocumentWindow(const QString& caption, const QString& path);
    // "&New...": the page-size dialog, then an empty document.
    void newDocument();
    void OpenFile(bool noDialog, const QString& path = {});
    // Saves the active document (asks for a name when it has none).
    void SaveFile();
    void SaveAsFile();
    // Saves this document; true when it has nothing left unsaved (saved now,
    // or unchanged), false when the name dialog, the replace question or the
    // write did not complete.
    bool saveDocument(frmDocument& doc);
    // Called once by each document window that closes.
    void UnloadDocument(const QString& caption);
    // The active document window, or null with no document open. While a
    // floating panel has the focus it is still the last active one.
    frmDocument* ActiveDocFrm() const;
    QList<frmDocument*> documents() const;
    DocumentWindow* windowOf(const frmDocument* doc) const;

    // ---- recovery copies                            (app/FrmMainRecovery.cpp)
    // The copies of documents with unsaved changes, written at an interval.
    AutoSave& autoSave() const { return *m_autoSave; }
    // Offers, once, the copies left by runs that ended without closing their
    // documents (start-up calls it). Command lines that arrive meanwhile
    // are opened afterwards.
    void offerRecovery();
    // A document that closes takes its copy with it.
    void forgetRecovery(const frmDocument& doc);

    // ---- the tool-options bar's events               (app/FrmMainOptions.cpp)
    // Puts the bar into its strip and connects its events (done once, as the
    // window is built).
    void attachOptionsBar(UserToolbar& bar);
    // The bar's zoom mode at the previous zoom button press; 0 at start.
    qint32 lastZoomMode() const { return m_lastZoomMode; }

    // ---- recent files                               (app/FrmMainRecent.cpp)
    // Index 0 newest; at most ten.
    const QStringList& recentFiles() const { return m_recent; }
    // The menu caption: the whole path up to 20 characters, else its first 10,
    // "\...\" and its last 10.
    static QString recentFileCaption(const QString& path);

    // ---- menus and their enabling                   (app/FrmMainMenus.cpp)
    // The "&Image" menu, never shown in the menu bar.
    QMenu* imageMenu() const;
    // Ticks other windows read or set.
    bool isSmoothTicked() const;
    bool isHideBorderTicked() const;
    void setHideBorderTick(bool on);
    // Ticks "Tools", "Colors" and "Layers" of the "&Window" menu (start-up,
    // once the panels are shown).
    void tickPanelEntries();

    // ---- the text input window                      (app/FrmMainOptions.cpp)
    // Open under the options bar's text box between two presses on that box;
    // null while closed.
    FrmTextType* textTypeWindow() const { return m_textType; }
    void closeTextType();

signals:
    void openRequested(const QString& path);
    // Raised for every command the menus and the command toolbar send to the
    // active document: the operation's name and its number argument (0 for
    // operations without one). Nothing is raised without a target.
    void documentCommand(const QString& operation, int argument);
    // The offer of recovery copies has ended (also when there was nothing
    // to offer); the documents recovered are open.
    void recoveryOffered();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- frame (app/FrmMain.cpp)
    void buildFrame();
    void startTimer1();
    void loadWindowSettings();
    void placeWindow(const QRect& stored);
    void writeWindowSettings();
    void activeWindowChanged();
    // Makes `doc` (null: none) the workspace's active document and the
    // layers panel show its layer list; nothing when it is already active.
    void followActiveDocument(frmDocument* doc);

    // ---- files (app/FrmMainFiles.cpp)
    QString ShowFileDialog(bool save, const QString& filter);
    QString askSavePath();
    qint16 nextDocId();
    // The document file: page size, reading and writing. They report
    // problems themselves and return nothing / false.
    virtual std::optional<QSize> readPageSize(const QString& path);
    virtual bool loadDocument(frmDocument& doc, const QString& path);
    virtual bool storeDocument(frmDocument& doc, const QString& path);
    virtual std::optional<QSize> askNewPageSize();

    // ---- recovery copies (app/FrmMainRecovery.cpp)
    // Opens the copy in a window of its own, modified, under the document's
    // own file name; the old copy goes once this run holds a copy of it.
    bool recoverDocument(const RecoveryEntry& entry);

    // ---- the bar's events (app/FrmMainOptions.cpp)
    void ZoomMouseDown();
    void FillMouseUP();
    void BrushMouseDown();
    void brushValuesChanged();
    void textSettingsChanged();
    void TextControlMouseDown();
    void textTyped(const QString& text);

    // ---- recent files (app/FrmMainRecent.cpp)
    void loadRecentFiles();
    void addRecentFile(const QString& path);
    void showRecentFiles();

    // ---- menus (app/FrmMainMenus.cpp)
    void buildMenus();
    void buildFileMenu();
    void connectFileMenu();
    // "&Print...": the print dialog, or a warning when there is no printer.
    void printCommand();
    void buildEditMenu();
    void buildDrawMenu();
    void buildViewMenu();
    void buildWindowAndHelpMenus();
    void buildImageMenu();
    void disableAtLoad();
    // The one rule for every command: decides whether each is enabled, for
    // its menu entries and its command toolbar buttons alike. Runs after
    // every change of selection, history or layers in the active document,
    // of the active document itself, of the clipboard, and when a menu opens.
    void updateCommandEnabling();
    // The enabling above, with the clipboard read afresh first.
    void updateCommandEnablingWithClipboard();

    // ---- commands (app/FrmMainCommands.cpp)
    // The active document when there is one; raises documentCommand for it.
    frmDocument* commandTarget(const char* operation, int argument = 0);
    void ToolbarVs1_Release(int button, int mouseButton, int shift, int x, int y);
    void saveCommand();
    void combineCommand(int nType);
    void snapCommand(int nType);
    void positionCommand(int nType);
    void flipCommand(int nType);
    void editCommand(const char* operation, int argument = 0);
    void hideBorderCommand();
    void deleteCommand();
    // "Create a Symbol...": the name dialog, then the document's SaveAsFigure.
    void createSymbolCommand();
    void deselectCommand();
    void selectAllCommand();
    void groupCommand(bool group);
    void dispNodeCommand();
    void profileCommand();
    void smoothCommand();
    void backgroundColorCommand();
    // A page of the project's site, by its name there.
    void openHelpPage(const QString& page);
    // Hands an address to the browser; when none can be started, says so
    // and names the address (and the help that comes with the program).
    void openInBrowser(const QUrl& url);
    // "Quillcraft Help (offline)": the page that comes with the program.
    void openOfflineHelp();
    // That page written out into the program folder (a browser opens files,
    // not compiled-in resources); empty when it cannot be written.
    QString offlineHelpFile();

    Workspace& m_ws;
    std::unique_ptr<MainMenus> m_menus;
    QMdiArea* m_area = nullptr;
    Toolbars* m_toolbar = nullptr;
    QWidget* m_optionsPlace = nullptr;
    UserInfoTool* m_info = nullptr;
    QStringList m_requested;
    QString m_ownCommandLine;
    QTimer* m_startTimer = nullptr;
    int m_startTicks = 0;

    qint16 m_docCount = 0;
    qint32 m_lastZoomMode = 0;
    qint32 m_pendingWidth = 500;
    qint32 m_pendingHeight = 500;
    // Document numbers name the documents' temporary files, so a number is
    // never reused while the program runs: the next one always grows.
    int m_nextDocId = 0;
    QPointer<DocumentWindow> m_lastMade;
    // The workspace owns the bar; it leaves this window before the window goes.
    QPointer<UserToolbar> m_optionsBar;
    QPointer<FrmTextType> m_textType;
    QStringList m_recent;
    // The clipboard holds a picture ("&Paste"); kept so that the enabling
    // does not ask the clipboard on every change.
    bool m_clipboardPicture = false;
    AutoSave* m_autoSave = nullptr;             // a child of this window
    bool m_offeringRecovery = false;
    QStringList m_heldCommands;                 // command lines that came during the offer
};
