#pragma once
// The program's start: shared look, "FirstRUN", the interface pictures, the
// single-instance rule, then the windows.

#include <QColor>
#include <QString>
#include <QStringList>

class Workspace;

// The look shared by panels and controls.
inline const QColor kPanelColor(230, 230, 230);
inline const QString kPanelFont = QStringLiteral("Verdana");

enum class StartOutcome {
    Running,    // this process is the running instance and shows its windows
    HandedOff,  // another instance runs; the command line (if any) went to it
};

// Runs the start-up steps with the program's arguments (without the program
// name). On Running the main window is shown and listens for hand-offs.
StartOutcome startProgram(Workspace& ws, const QStringList& arguments);
