/*
 * Runs one named test part inside a fresh copy of the test executable. ChildPart constructors fill
 * a static map from names to bodies. In the child, runRequestedChildPart reads the part name and
 * its argument from two environment variables that the parent sets before starting the process.
 * runChildPart and runChildPartOnX wait for the child to exit, the second under xvfb-run in its
 * own session. RunningChildPart keeps the child alive and appends everything it prints to its
 * members, so repeated reads lose nothing.
 */
#include "support/ChildProgram.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const char* const kPartVariable = "QC_CHILD_PART";
const char* const kArgumentVariable = "QC_CHILD_ARGUMENT";

// A function-local static is built on first use, so ChildPart objects at namespace scope in any
// file can register during static initialisation, whatever the order.
std::map<std::string, std::function<int(const QString&)>>& parts()
{
    static std::map<std::string, std::function<int(const QString&)>> registry;
    return registry;
}

} // namespace

ChildPart::ChildPart(const char* name, std::function<int(const QString&)> body)
{
    // A second registration under the same name replaces the first.
    parts()[name] = std::move(body);
}

std::optional<int> runRequestedChildPart()
{
    // In a normal run of the test program this is unset, so the caller goes on as usual.
    const QByteArray name = qgetenv(kPartVariable);
    if (name.isEmpty())
        return std::nullopt;
    const auto found = parts().find(name.toStdString());
    if (found == parts().end()) {
        fprintf(stderr, "no child part named %s\n", name.constData());
        // 2 is the exit status for a part name that is not registered.
        return 2;
    }
    return found->second(qEnvironmentVariable(kArgumentVariable));
}

namespace {

QProcessEnvironment childEnvironment(const QString& name, const QString& argument)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kPartVariable), name);
    env.insert(QLatin1String(kArgumentVariable), argument);
    // Offscreen, so the child needs no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

RunningChildPart::RunningChildPart(const QString& name, const QString& argument)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessEnvironment(childEnvironment(name, argument));
    // The child gets no arguments: it learns what to run only from its environment.
    m_process->start(QCoreApplication::applicationFilePath(), {});
    m_process->waitForStarted();
}

RunningChildPart::~RunningChildPart()
{
    kill();
}

bool RunningChildPart::waitForOutput(const QByteArray& text, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Each check drains the pipes through output(), so it sees everything printed so far. Between
    // checks it waits at most 50 ms for new data before looking again at the clock and the process
    // state.
    while (!output().contains(text)) {
        if (m_process->state() == QProcess::NotRunning || clock.elapsed() > timeoutMs)
            return false;
        m_process->waitForReadyRead(50);
    }
    return true;
}

void RunningChildPart::kill()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(10000);
    }
    // Collects what the child printed before it ended, so output() and errors() still return it
    // afterwards.
    output();
}

QByteArray RunningChildPart::output()
{
    // readAll empties Qt's buffer, so appending here is what keeps the earlier text.
    m_out += m_process->readAllStandardOutput();
    m_err += m_process->readAllStandardError();
    return m_out;
}

QByteArray RunningChildPart::errors()
{
    output();
    return m_err;
}

qint64 RunningChildPart::pid() const
{
    return m_process->processId();
}

ProgramRun runChildPart(const QString& name, const QString& argument, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kPartVariable), name);
    env.insert(QLatin1String(kArgumentVariable), argument);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {});
    // On a time-out the child is killed and reaped, the exit code is -1, and "(timed out)" is
    // added to its error text.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), p.readAllStandardError() + "\n(timed out)"};
    }
    // A crash (not a normal exit) also reports -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

ProgramRun runChildPartOnX(const QString& name, const QString& argument, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kPartVariable), name);
    env.insert(QLatin1String(kArgumentVariable), argument);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Without these the child could reach the display of the desktop running the tests; xvfb-run
    // gives it a display of its own.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    // A process group of its own, so that a time-out ends the X server and
    // the programs the part started along with it.
    p.setChildProcessModifier([] { ::setsid(); });
    // Tests run side by side: each looks for a free display from its own
    // starting number.
    const QString firstDisplay = QString::number(100 + QCoreApplication::applicationPid() % 800);
    // For example, pid 12345 gives 12345 % 800 = 345, so the search starts at display 445;
    // starting numbers range from 100 to 899. With -a, xvfb-run tries upward from there until a
    // display is free.
    p.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-n"), firstDisplay,
                                         QStringLiteral("-s"), QStringLiteral("-screen 0 640x480x24"),
                                         QCoreApplication::applicationFilePath()});
    if (!p.waitForFinished(timeoutMs)) {
        if (p.processId() > 0)
            ::kill(-pid_t(p.processId()), SIGKILL);
        p.kill();
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), p.readAllStandardError() + "\n(timed out)"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

bool noXServer(const ProgramRun& run)
{
    // Matches texts printed by xvfb-run, Xvfb or an X client when no server could be started or
    // reached.
    return run.err.contains("Xvfb failed to start") || run.err.contains("could not connect to display")
           || run.err.contains("xvfb-run: error");
}
