/*
 * Owns the program's shared services and windows. The settings, folders, dialogs and clipboard are
 * built in the constructor; the printers, the single-instance channel, the main window and the
 * panels are made on first request. A panel requested before the main window exists starts with no
 * owner, and createMain reparents it. The destructor drops the windows before it syncs the
 * settings.
 */
#include "app/Workspace.h"

#include "app/FrmMain.h"
#include "controls/UserToolbar.h"
#include "document/frmDocument.h"
#include "platform/SingleInstance.h"

// m_clipboard reads m_folders, which works only because m_folders is declared first and so is
// initialised before it.
Workspace::Workspace(WorkspaceOptions options)
    : m_settings(std::make_unique<Settings>(options.configPath.isEmpty() ? Settings::defaultPath()
                                                                         : options.configPath)),
      m_folders(options.home.isEmpty() ? Folders::chooseRoot() : options.home),
      m_dialogs(options.dialogs ? std::move(options.dialogs) : std::make_unique<QtDialogs>()),
      m_clipboard(std::make_unique<ClipboardStore>(m_folders.clipboard()))
{
}

Workspace::~Workspace()
{
    // Windows go first: their unload handlers still write settings. The
    // panels go before the main window that owns them.
    m_layers.reset();
    m_colors.reset();
    m_tool.reset();
    m_toolbar.reset();
    m_main.reset();
    // Synced only after every window is gone, so the settings written by their unload handlers are
    // included.
    m_settings->sync();
}

FrmMain& Workspace::createMain()
{
    if (!m_main) {
        m_main = std::make_unique<FrmMain>(*this);
        // Reparenting with the panel's own window flags keeps it a separate window, now owned by
        // the main window.
        if (m_layers)
            m_layers->setParent(m_main.get(), m_layers->windowFlags());
        if (m_tool)
            m_tool->setParent(m_main.get(), m_tool->windowFlags());
        if (m_colors)
            m_colors->setParent(m_main.get(), m_colors->windowFlags());
    }
    return *m_main;
}

// Each panel is touched only if it already exists, so closing never creates one.
void Workspace::closePanels()
{
    if (m_tool)
        m_tool->closeWithProgram();
    if (m_toolbar)
        m_toolbar->writeSettings();
    if (m_colors)
        m_colors->close();
    if (m_layers)
        m_layers->close();
}

Printers& Workspace::printers()
{
    if (!m_printers)
        m_printers = makeQtPrinters();
    return *m_printers;
}

SingleInstance& Workspace::instance()
{
    if (!m_instance)
        m_instance = std::make_unique<SingleInstance>(m_folders.root());
    return *m_instance;
}

FrmLayer& Workspace::layers()
{
    if (!m_layers)
        m_layers = std::make_unique<FrmLayer>(*this, m_main.get());
    return *m_layers;
}

FrmTool& Workspace::tool()
{
    if (!m_tool)
        m_tool = std::make_unique<FrmTool>(*this, m_main.get());
    return *m_tool;
}

FrmColor& Workspace::colors()
{
    if (!m_colors)
        m_colors = std::make_unique<FrmColor>(*this, m_main.get());
    return *m_colors;
}

void Workspace::hideColorDropDown()
{
    if (m_colors)
        m_colors->hideDropDown();
}

UserToolbar& Workspace::toolbar()
{
    // The bar's parent is the main window's tool-options place, or null if the main window does
    // not exist yet; createMain does not reparent the bar.
    if (!m_toolbar)
        m_toolbar = std::make_unique<UserToolbar>(*m_settings, m_folders.images(),
                                                  m_main ? m_main->toolOptionsPlace() : nullptr);
    return *m_toolbar;
}

void Workspace::updateLineStyleEnabling()
{
    const frmDocument* doc = activeDocument();
    const bool open = m_main ? m_main->DocmentCount() > 0 : doc != nullptr;
    // (Asked before the palette exists, the tool is the Selection tool.)
    const bool selectionTool = !m_tool || m_tool->GetTool() == 0;
    // Example: with the Selection tool (code 0) and a document that has no selected region, the
    // strip is disabled; with one region, or with any other tool, it is enabled.
    toolbar().EnabledLineStyle(open && doc && (!selectionTool || doc->SeledRegions() > 0));
}

frmDocument* Workspace::activeDocument() const
{
    return m_activeDocument.data();
}

void Workspace::setActiveDocument(frmDocument* doc)
{
    m_activeDocument = doc;
}
