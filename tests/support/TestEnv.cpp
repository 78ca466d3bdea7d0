/*
 * Points the program's home and config variables at temporary folders for one test and restores
 * them afterwards. It also makes the test's workspace with scripted dialogs on first use.
 */
#include "support/TestEnv.h"

TestEnv::TestEnv()
    : m_oldHome(qgetenv("QUILLCRAFT_HOME")), m_oldConfig(qgetenv("QUILLCRAFT_CONFIG"))
{
    qputenv("QUILLCRAFT_HOME", m_home.path().toLocal8Bit());
    qputenv("QUILLCRAFT_CONFIG", configPath().toLocal8Bit());
}

TestEnv::~TestEnv()
{
    // The workspace is destroyed first, while the variables still name its folders.
    m_ws.reset();
    if (m_oldHome.isNull()) qunsetenv("QUILLCRAFT_HOME"); else qputenv("QUILLCRAFT_HOME", m_oldHome);
    if (m_oldConfig.isNull()) qunsetenv("QUILLCRAFT_CONFIG"); else qputenv("QUILLCRAFT_CONFIG", m_oldConfig);
}

std::unique_ptr<Workspace> TestEnv::makeWorkspace(ScriptedDialogs** dialogsOut) const
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The workspace owns the dialogs after the move; the pointer stays valid only while it lives.
    if (dialogsOut)
        *dialogsOut = dialogs.get();
    WorkspaceOptions o;
    o.home = home();
    o.configPath = configPath();
    o.dialogs = std::move(dialogs);
    return std::make_unique<Workspace>(std::move(o));
}

Workspace& TestEnv::ws()
{
    if (!m_ws)
        m_ws = makeWorkspace(&m_dialogs);
    return *m_ws;
}

ScriptedDialogs& TestEnv::dialogs()
{
    // Calling ws() makes sure the workspace and m_dialogs exist.
    ws();
    return *m_dialogs;
}
