/*
 * Handles command-line-only runs first. It then builds the application and the workspace, starts
 * up, and enters the event loop unless the command line went to a running instance.
 */
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/Workspace.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const std::optional<int> code = runCommandLine(argc, argv))
        return *code;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillcraft"));
    QApplication::setApplicationVersion(QStringLiteral(QC_VERSION));

    Workspace ws;
    const StartOutcome outcome = startProgram(ws, programArguments(argc, argv));
    if (outcome == StartOutcome::HandedOff)
        return 0;
    return QApplication::exec();
}
