#pragma once
// Runs part of a test as the program itself runs: in a child process of the
// same test program, with its own event loop, so that what ends the program
// (and whether it ends) is seen from outside, by its exit status.
//
// A part is registered by name at namespace scope and started by a test:
//     const ChildPart part("ExitByMenu", [](const QString& how) { ... return QApplication::exec(); });
//     const ProgramRun run = runChildPart("ExitByMenu", "closebox");
// The child inherits the environment, so a TestEnv of the parent gives it
// its program folder and settings file ($QUILLCRAFT_HOME, $QUILLCRAFT_CONFIG).
// A child still running at the time-out is killed: no test leaves a process.

#include "support/RunProgram.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ChildPart {
public:
    ChildPart(const char* name, std::function<int(const QString& argument)> body);
};

// In a child: runs the part the parent asked for and gives its exit status.
// Nothing in the parent.
std::optional<int> runRequestedChildPart();

ProgramRun runChildPart(const QString& name, const QString& argument = {}, int timeoutMs = 20000);

// The same on Qt's xcb platform, under a virtual X server of the child's own
// (xvfb-run), which ends with the child. The caller checks that xvfb-run
// exists. A run that outlasts the time-out is killed with everything it
// started (the X server and any program the part ran).
ProgramRun runChildPartOnX(const QString& name, const QString& argument = {}, int timeoutMs = 60000);
// Whether a run of runChildPartOnX failed because no X server could be
// started or reached (the machine cannot run it; not the part's fault).
bool noXServer(const ProgramRun& run);

class QProcess;

// A child part left running while the test watches what it prints and ends
// it, as a crash would, with kill() (SIGKILL). A child still running when
// the object goes is killed and reaped: no test leaves a process behind.
class RunningChildPart {
public:
    explicit RunningChildPart(const QString& name, const QString& argument = {});
    ~RunningChildPart();
    RunningChildPart(const RunningChildPart&) = delete;
    RunningChildPart& operator=(const RunningChildPart&) = delete;

    // Waits until the standard output holds `text`; false at the time-out
    // or when the child ended first.
    bool waitForOutput(const QByteArray& text, int timeoutMs);
    // SIGKILL, then waits for the end.
    void kill();
    // Everything printed so far (standard output, then error output).
    QByteArray output();
    QByteArray errors();
    qint64 pid() const;

private:
    std::unique_ptr<QProcess> m_process;
    QByteArray m_out, m_err;
};
