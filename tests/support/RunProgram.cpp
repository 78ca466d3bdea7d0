/*
 * Starts the built program with the given arguments and waits up to timeoutMs, returning its exit
 * code and captured output; a timeout or abnormal exit gives code -1.
 */
#include "support/RunProgram.h"

#include <QProcess>

ProgramRun runProgram(const QStringList& arguments, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these removed the child has no display settings, so a subcommand that needs one shows
    // up in the test.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QC_BINARY), arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        // The child is killed and reaped before its output is read, and "(timed out)" is added to
        // stderr.
        return {-1, p.readAllStandardOutput(), p.readAllStandardError() + "\n(timed out)"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardOutput(), p.readAllStandardError()};
}
