#include "app/Startup.h"

#include "app/FrmMain.h"
#include "app/Pictures.h"
#include "app/Workspace.h"
#include "platform/BusyCursor.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

StartOutcome startProgram(Workspace& ws, const QStringList& arguments)
{
    // 1. Busy while the pictures are written and the windows built.
    const BusyCursor busy;

    // 2. The first-run marker is kept for the windows that ask for it later.
    ws.setFirstRun(ws.settings().readLong(QStringLiteral("FirstRUN")));
    ws.settings().writeLong(QStringLiteral("FirstRUN"), 1);

    // 3.
    writeStartupPictures(ws.folders().images());

    // 4. A running instance gets our command line; we end without a window.
    SingleInstance& instance = ws.instance();
    const QString commandLine = SingleInstance::quotedCommandLine(arguments);
    if (instance.otherInstanceRunning()) {
        if (!commandLine.isEmpty())
            instance.handOff(commandLine);
        return StartOutcome::HandedOff;
    }
    instance.listen();

    // 5. The main window, then the tool palette, the colours panel (its
    // drop-down made and hidden) and the layers panel, owned by it; their "&Window" entries ticked; the focus back on the main window.
    FrmMain& main = ws.createMain();
    QObject::connect(&instance, &SingleInstance::commandReceived, &main, &FrmMain::LinkExecute);
    main.setOwnCommandLine(commandLine);
    main.show();
    ws.tool().show();
    ws.colors().show();
    ws.layers().show();
    main.tickPanelEntries();
    main.activateWindow();

    // 6. Copies of documents an earlier run did not close, once the windows
    // are up to own the question.
    QTimer::singleShot(0, &main, &FrmMain::offerRecovery);
    return StartOutcome::Running;
}
