#pragma once
// The main window's recovery copies: at a set interval every document with
// unsaved changes that changed since its last copy is written to the
// "Recovery" folder (see files/RecoveryFolder.h). A copy is not a save: the
// document keeps its "*", its history and its file name.
//
// The interval is the settings value "AutoSaveMinutes" (1 when missing, 0
// turns the copies off), read when the main window loads. "AutoSaveSeconds",
// when above 0, replaces it; it is meant for tests, which cannot wait a
// minute.

#include "files/RecoveryFolder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>

class FrmMain;
class QTimer;
class Workspace;
class frmDocument;

class AutoSave : public QObject {
    Q_OBJECT
public:
    AutoSave(FrmMain& main, Workspace& ws);
    ~AutoSave() override;

    // The interval in milliseconds; 0 when the copies are off.
    int intervalMs() const { return m_intervalMs; }
    // The minutes value as the settings store is to keep it.
    qint32 minutes() const { return m_minutes; }

    RecoveryFolder& folder() { return m_folder; }

    // One round of the timer: a copy of every changed document. Returns the
    // number of copies written.
    int writeChanged();
    // A copy of this document now, changed or not; false when it could not
    // be written (the status bar says so).
    bool writeNow(frmDocument& doc);
    // The document was saved to its own file, or closed: its copy goes.
    void forget(const frmDocument& doc);
    // The program ends normally: every copy and the session's lock go.
    void endSession();

    // The status bar text of the last failure; empty after a good write.
    QString failure() const { return m_failure; }

private:
    struct Written {
        quint64 changeCount = 0;
        QByteArray layers;   // the layer set the copy holds
    };
    void readSettings();
    bool write(frmDocument& doc);
    void reportFailure(const QString& why);

    FrmMain& m_main;
    Workspace& m_ws;
    RecoveryFolder m_folder;
    QTimer* m_timer = nullptr;
    int m_intervalMs = 0;
    qint32 m_minutes = 1;
    std::map<int, Written> m_written;   // by document number
    QString m_failure;
};
