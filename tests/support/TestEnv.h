#pragma once
// A private program folder and settings file for one test, and a complete
// workspace on them with scripted dialogs. Nothing a test does reaches the
// user's real files.

#include "app/Workspace.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>
#include <memory>

class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString home() const { return m_home.path() + QLatin1Char('/'); }
    QString configPath() const { return m_config.path() + QStringLiteral("/Quillcraft.ini"); }

    // A workspace on this environment's folders with scripted dialogs (made on
    // first use; `dialogs()` is its script).
    Workspace& ws();
    ScriptedDialogs& dialogs();

    // A further workspace on the same folders and settings, as a second start
    // of the program would make.
    std::unique_ptr<Workspace> makeWorkspace(ScriptedDialogs** dialogsOut = nullptr) const;

    // Settings file path and program folder of the same environment are also
    // exported as $QUILLCRAFT_CONFIG / $QUILLCRAFT_HOME while this object lives.

private:
    QTemporaryDir m_home;
    QTemporaryDir m_config;
    QByteArray m_oldHome, m_oldConfig;
    std::unique_ptr<Workspace> m_ws;
    ScriptedDialogs* m_dialogs = nullptr;
};
