#pragma once
// The program's start: shared look, "FirstRUN", the interface pictures, the
// single-instance rule, then the windows.

#include "platform/Look.h"

#include <QString>
#include <QStringList>

class Workspace;

enum class StartOutcome {
    Running,    // this process is the running instance and shows its windows
    HandedOff,  // another instance runs; the command line (if any) went to it
};

// Runs the start-up steps with the program's arguments (without the program
// name). On Running the main window is shown and listens for hand-offs.
StartOutcome startProgram(Workspace& ws, const QStringList& arguments);
