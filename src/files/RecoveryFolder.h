#pragma once
// The "Recovery" folder: a copy of every document with unsaved changes,
// written now and then while the program runs, so that a crash or a killed
// process loses little work.
//
// Each running program is one session with a name of its own. Its files are
//     <session>.lock          the session's QLockFile, held while it runs
//     <session>.<n>.qcd       a complete document file of document number n
//     <session>.<n>.json      its sidecar: the document's own file, caption,
//                             time of writing and owning process
// Both files of a document are replaced atomically (renamed over the old). A session whose lock
// can be taken has no live owner: its files are left over from a program
// that ended without closing its documents, and are offered at the next
// start. The files of a live session are never taken or deleted by another.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// What the sidecar of a recovery file says.
struct RecoveryInfo {
    QString file;          // the document's own file; empty for one never saved
    QString caption;       // the window caption, without the "*"
    QDateTime time;        // when the copy was written (UTC)
    qint64 pid = 0;        // the process that wrote it
};

// One recovery file of a session whose owner is gone.
struct RecoveryEntry {
    QString session;
    QString documentPath;  // the recovery copy (.qcd)
    QString sidecarPath;
    RecoveryInfo info;
    // False when the copy or its sidecar is missing, cut short or not a
    // document: `problem` says why; such an entry can only be discarded.
    bool readable = false;
    QString problem;
};

class RecoveryFolder {
public:
    // `folder` ends with a separator. A fresh session name is made; nothing
    // is written until the first copy.
    explicit RecoveryFolder(const QString& folder);
    ~RecoveryFolder();
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    QString folder() const { return m_folder; }
    QString session() const { return m_session; }

    // ---- this session's copies
    // Writes the copy of document number `docId` (the sidecar first, then
    // the document, each replacing its old file only once complete). The
    // session's lock is taken at the first write. False, with `error` set
    // and any earlier copy kept, when a file could not be written.
    bool write(int docId, const QByteArray& documentBytes, const RecoveryInfo& info, QString* error = nullptr);
    // Deletes the copy of that document (nothing when there is none).
    void remove(int docId);
    bool has(int docId) const;
    // The program ends normally: every copy of this session and its lock go.
    void endSession();

    // ---- copies left by programs that are gone
    // Takes the locks of the sessions whose owner is gone and lists their
    // copies, oldest first. The sessions stay locked by this object (so no
    // other program takes them meanwhile) until releaseOrphans().
    std::vector<RecoveryEntry> takeOrphans();
    // Deletes the copy of one entry.
    static void discard(const RecoveryEntry& entry);
    // Gives the sessions taken above back; a session with no copy left
    // loses its remaining files (its lock and unfinished temporary files).
    void releaseOrphans();

    // The sidecar's text and its reading back; nothing when the text is
    // not a sidecar.
    static QByteArray sidecarBytes(const RecoveryInfo& info);
    static std::optional<RecoveryInfo> readSidecar(const QByteArray& bytes);

private:
    QString documentFile(const QString& session, int docId) const;
    QString sidecarFile(const QString& session, int docId) const;
    QString lockFile(const QString& session) const;
    bool claimSession(QString* error);
    // Deletes every file whose name starts with "<session>.".
    void removeSessionFiles(const QString& session) const;

    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_orphanLocks;
};
