#pragma once
// The main window: a multiple-document frame holding the document windows.

#include <QMainWindow>
#include <QStringList>

class QMdiArea;
class QTimer;
class Workspace;

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(Workspace& ws, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The execute handler: a command line handed over by a later start (or the
    // program's own, after start-up). The sender wrapped it in double quotes;
    // the first and last characters are dropped to get the path.
    void LinkExecute(const QString& command);

    // The program's own command line, passed to the execute handler on the
    // 101st tick of the 5 ms start timer, as if a later start had sent it.
    void setOwnCommandLine(const QString& commandLine);

    // Paths the execute handler was asked to open, oldest first.
    const QStringList& requestedFiles() const { return m_requested; }

signals:
    void openRequested(const QString& path);

private:
    Workspace& m_ws;
    QMdiArea* m_area = nullptr;
    QStringList m_requested;
    QString m_ownCommandLine;
    QTimer* m_startTimer = nullptr;
    int m_startTicks = 0;
};
