#pragma once
// The one object that owns the program's shared pieces and hands out
// references to them: the settings store, the program folders, the dialogs,
// and the main window with its panels as they are created. There are no other
// globals: a window that needs another asks the workspace. It is the host of
// every document window and of the layers panel: what they ask of the
// program, it answers from the panels and the main window.

#include "app/FrmTool.h"
#include "colour/ColorsHost.h"
#include "colour/FrmColor.h"
#include "document/DocumentHost.h"
#include "files/ClipboardStore.h"
#include "layers/FrmLayer.h"
#include "layers/LayersHost.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Printers.h"
#include "platform/Settings.h"

#include <QPointer>
#include <QString>
#include <memory>

class FrmMain;
class UserToolbar;
class SingleInstance;
class frmDocument;

struct WorkspaceOptions {
    QString home;                       // program folder; empty: Folders::chooseRoot()
    QString configPath;                 // settings file; empty: Settings::defaultPath()
    std::unique_ptr<Dialogs> dialogs;   // null: the real Qt dialogs
};

class Workspace : public DocumentHost, public LayersHost, public ColorsHost {
public:
    explicit Workspace(WorkspaceOptions options = {});
    ~Workspace() override;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    Settings& settings() override { return *m_settings; }
    Folders& folders() override { return m_folders; }
    Dialogs& dialogs() override { return *m_dialogs; }
    // The program's own clipboard (the copied regions), one for every document.
    ClipboardStore& clipboard() override { return *m_clipboard; }
    // The printers (Qt's, made on first use, unless replaced).
    Printers& printers();
    void setPrinters(std::unique_ptr<Printers> printers) { m_printers = std::move(printers); }

    // The panels the documents read: the layers panel, the tool palette and
    // the tool-options bar. Each is made on first use, owned by the main
    // window when there is one (the bar sits in the main window's strip).
    FrmLayer& layers();
    FrmTool& tool();
    FrmColor& colors();
    // Hides the colours panel's standard-colour drop-down, if the panel exists.
    void hideColorDropDown();
    UserToolbar& toolbar();
    // The line style strip is enabled while a document is open, and with the
    // Selection tool only while it has a region selected.
    void updateLineStyleEnabling();

    // The main window; null until start-up has made it.
    FrmMain* main() { return m_main.get(); }
    FrmMain& createMain();
    // The end of the program, once its documents are closed: the panels
    // write their settings and close (none is made for this).
    void closePanels();

    // The document every command and panel acts on; null when none is
    // open. A document that is destroyed stops being active by itself.
    frmDocument* activeDocument() const override;
    void setActiveDocument(frmDocument* doc);

    // The single-instance channel of this program folder.
    SingleInstance& instance();

    // "FirstRUN" as it was before start-up wrote 1 over it.
    qint32 firstRun() const { return m_firstRun; }
    void setFirstRun(qint32 v) { m_firstRun = v; }

    // ---- the documents' host                      (app/WorkspaceHost.cpp)
    LayerTable& layerList() override;
    void prepareRightMenu(const frmDocument& doc, QPointF point) override;
    void popUpRightMenu(QPoint globalPos) override;
    Argb ColorFront() const override;
    Argb ColorBack() const override;
    Argb ColorBorder() const override;
    int activeColorSlot() const override;
    void pickColors(Argb front, Argb back, Argb border) override;
    void setColorLine(Argb color) override;
    void HotKey(int toolCode) override;
    void ToolForKey(int key) override;
    ToolOptions toolOptions() const override;
    void setLineWidthValue(float width) override;
    void beginNewText() override;
    void loadTextEdit(Argb front, std::optional<Argb> back, const ToolOptions& settings) override;
    void activateTextInput() override;
    void closeTextInput(const frmDocument& doc) override;
    void showPosition(const frmDocument& doc, const QString& text) override;
    void setHideBorderTick(const frmDocument& doc, bool hidden) override;
    bool isActiveDocument(const frmDocument& doc) const override;
    void symbolLibraryChanged() override;

    // ---- the layers and colours panels' host     (app/WorkspaceHost.cpp)
    void activateMainWindow() override;
    // Where the colours panel is (its frame included), if it exists.
    std::optional<QRect> colorsPanelFrame() const override;
    void GetColor(Argb front, Argb back, Argb border, int slot, bool dontRefresh) override;

private:
    // The main window `doc` sits in; the workspace's own when it is not
    // (yet) inside one.
    FrmMain* mainWindowOf(const frmDocument& doc) const;
    // The palette as it is, or made on first use.
    FrmTool& palette() const;

    std::unique_ptr<Settings> m_settings;
    Folders m_folders;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<ClipboardStore> m_clipboard;
    std::unique_ptr<Printers> m_printers;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<FrmMain> m_main;
    std::unique_ptr<FrmLayer> m_layers;
    std::unique_ptr<FrmTool> m_tool;
    std::unique_ptr<FrmColor> m_colors;
    std::unique_ptr<UserToolbar> m_toolbar;
    QPointer<frmDocument> m_activeDocument;
    qint32 m_firstRun = 0;
};
