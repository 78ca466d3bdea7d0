#include "app/FrmMain.h"

#include "app/Workspace.h"

#include <QMdiArea>
#include <QTimer>

FrmMain::FrmMain(Workspace& ws, QWidget* parent) : QMainWindow(parent), m_ws(ws)
{
    setWindowTitle(QStringLiteral("Quillcraft 1.3.5"));
    m_area = new QMdiArea(this);
    m_area->setBackground(QColor(171, 171, 171));
    setCentralWidget(m_area);
    resize(1000, 700);

    // Timer1: every 5 ms; on the 101st tick it stops and hands over the
    // program's own command line.
    m_startTimer = new QTimer(this);
    m_startTimer->setInterval(5);
    connect(m_startTimer, &QTimer::timeout, this, [this] {
        if (++m_startTicks < 101)
            return;
        m_startTimer->stop();
        if (!m_ownCommandLine.isEmpty())
            LinkExecute(m_ownCommandLine);
    });
    m_startTimer->start();
}

void FrmMain::setOwnCommandLine(const QString& commandLine)
{
    m_ownCommandLine = commandLine;
}

FrmMain::~FrmMain() = default;

void FrmMain::LinkExecute(const QString& command)
{
    if (command.size() < 2)
        return;
    const QString path = command.mid(1, command.size() - 2);
    m_requested << path;
    emit openRequested(path);
}
