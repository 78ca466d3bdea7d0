#include "files/RecoveryFolder.h"

#include "files/DocumentFileFormat.h"
#include "files/DocumentFileRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

const QString kLockSuffix = QStringLiteral(".lock");
const QString kDocumentSuffix = QStringLiteral(".qcd");
const QString kSidecarSuffix = QStringLiteral(".json");

// A sidecar is a few hundred bytes; anything much larger is not one.
constexpr qint64 kMaxSidecarBytes = 64 * 1024;

// A lock file that names no owner (its process was killed while making it)
// is given up after this long, in milliseconds: no live program leaves its
// lock unnamed for more than a moment.
constexpr qint64 kUnnamedLockAge = 60 * 1000;

// Replaces the file only once the new one is complete: the bytes go to a
// temporary file beside it, which is then renamed over it (one step for the
// file system). Unlike a save of the user's file (and unlike QSaveFile) the
// bytes are not forced to disk first: the copy only has to outlive this
// process, which the system's cache sees to, and a forced write would pause
// the interface for several milliseconds at every interval. The temporary
// file's name starts like the target's, so a session's leftovers are found.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString temporary = path + QStringLiteral(".new%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                   QLatin1Char('0'));
    QFile file(temporary);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size()
              && file.flush();
    if (ok)
        file.close();
    if (ok && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!ok && error) {
        *error = file.errorString();
    }
    if (!ok)
        QFile::remove(temporary);
    return ok;
}

// "<session>.<n>.qcd" and "<session>.<n>.json": the session and the number.
bool splitName(const QString& name, const QString& suffix, QString& session, int& docId)
{
    if (!name.endsWith(suffix))
        return false;
    const QStringList parts = name.chopped(suffix.size()).split(QLatin1Char('.'));
    if (parts.size() != 2 || parts[0].isEmpty())
        return false;
    bool ok = false;
    docId = parts[1].toInt(&ok);
    session = parts[0];
    return ok && docId >= 0;
}

// Takes a session's lock when its owner is gone; null while it lives.
std::unique_ptr<QLockFile> takeLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);   // a session lasts as long as its program: age says nothing
    if (lock->tryLock(0))
        return lock;
    if (lock->error() != QLockFile::LockFailedError)
        return nullptr;
    qint64 pid = 0;
    QString host, app;
    const QFileInfo info(path);
    if (!lock->getLockInfo(&pid, &host, &app) && info.exists()
        && info.lastModified().msecsTo(QDateTime::currentDateTime()) > kUnnamedLockAge) {
        lock->removeStaleLockFile();
        if (lock->tryLock(0))
            return lock;
    }
    return nullptr;
}

} // namespace

RecoveryFolder::RecoveryFolder(const QString& folder) : m_folder(folder)
{
    // The process number keeps names of one machine apart; the random part
    // keeps a later process with the same number (or a second program in
    // one process, as tests make) from meeting old files.
    m_session = QStringLiteral("s%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

RecoveryFolder::~RecoveryFolder() = default;

QString RecoveryFolder::documentFile(const QString& session, int docId) const
{
    return m_folder + session + QLatin1Char('.') + QString::number(docId) + kDocumentSuffix;
}

QString RecoveryFolder::sidecarFile(const QString& session, int docId) const
{
    return m_folder + session + QLatin1Char('.') + QString::number(docId) + kSidecarSuffix;
}

QString RecoveryFolder::lockFile(const QString& session) const
{
    return m_folder + session + kLockSuffix;
}

bool RecoveryFolder::claimSession(QString* error)
{
    if (m_lock && m_lock->isLocked())
        return true;
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockFile(m_session));
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (error) {
        const QFileInfo folderInfo(m_folder);
        *error = !folderInfo.isDir()        ? QStringLiteral("the Recovery folder cannot be made")
                 : !folderInfo.isWritable() ? QStringLiteral("the Recovery folder is read-only")
                                            : QStringLiteral("no lock file in the Recovery folder");
    }
    m_lock.reset();
    return false;
}

QByteArray RecoveryFolder::sidecarBytes(const RecoveryInfo& info)
{
    const QJsonObject o{{QStringLiteral("file"), info.file},
                        {QStringLiteral("caption"), info.caption},
                        {QStringLiteral("time"), info.time.toUTC().toString(Qt::ISODateWithMs)},
                        {QStringLiteral("pid"), info.pid}};
    return QJsonDocument(o).toJson();
}

std::optional<RecoveryInfo> RecoveryFolder::readSidecar(const QByteArray& bytes)
{
    QJsonParseError parsed;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !json.isObject())
        return std::nullopt;
    const QJsonObject o = json.object();
    if (!o.value(QStringLiteral("file")).isString() || !o.value(QStringLiteral("caption")).isString())
        return std::nullopt;
    RecoveryInfo info;
    info.file = o.value(QStringLiteral("file")).toString();
    info.caption = o.value(QStringLiteral("caption")).toString();
    info.time = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    info.pid = qint64(o.value(QStringLiteral("pid")).toDouble());
    return info;
}

bool RecoveryFolder::write(int docId, const QByteArray& documentBytes, const RecoveryInfo& info, QString* error)
{
    if (!claimSession(error))
        return false;
    // The sidecar goes first: a copy on disk always has one. A process
    // ended between the two leaves the new sidecar beside the previous
    // copy, which still names the same document.
    return replaceFile(sidecarFile(m_session, docId), sidecarBytes(info), error)
           && replaceFile(documentFile(m_session, docId), documentBytes, error);
}

void RecoveryFolder::remove(int docId)
{
    // The copy goes first: a sidecar alone is never offered.
    QFile::remove(documentFile(m_session, docId));
    QFile::remove(sidecarFile(m_session, docId));
}

bool RecoveryFolder::has(int docId) const
{
    return QFileInfo::exists(documentFile(m_session, docId));
}

void RecoveryFolder::endSession()
{
    removeSessionFiles(m_session);
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

void RecoveryFolder::removeSessionFiles(const QString& session) const
{
    QDir dir(m_folder);
    const QString prefix = session + QLatin1Char('.');
    for (const QString& name : dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        if (name.startsWith(prefix) && name != session + kLockSuffix)
            QFile::remove(dir.filePath(name));
}

std::vector<RecoveryEntry> RecoveryFolder::takeOrphans()
{
    const QStringList names = QDir(m_folder).entryList(QDir::Files, QDir::Name);
    // Every session with a copy or a sidecar; a sidecar without its copy
    // (a first write cut short) only marks the session for tidying.
    std::map<QString, std::set<int>> copies;
    std::set<QString> sessions;
    for (const QString& name : names) {
        QString session;
        int docId = 0;
        if (splitName(name, kDocumentSuffix, session, docId)) {
            copies[session].insert(docId);
            sessions.insert(session);
        } else if (splitName(name, kSidecarSuffix, session, docId)) {
            sessions.insert(session);
        }
    }
    std::vector<RecoveryEntry> out;
    for (const QString& session : sessions) {
        if (session == m_session || m_orphanLocks.count(session))
            continue;
        std::unique_ptr<QLockFile> lock = takeLock(lockFile(session));
        if (!lock)
            continue;   // its program is running
        m_orphanLocks[session] = std::move(lock);
        for (int docId : copies[session]) {
            RecoveryEntry e;
            e.session = session;
            e.documentPath = documentFile(session, docId);
            e.sidecarPath = sidecarFile(session, docId);
            QFile side(e.sidecarPath);
            std::optional<RecoveryInfo> info;
            if (side.open(QIODevice::ReadOnly) && side.size() <= kMaxSidecarBytes)
                info = readSidecar(side.readAll());
            QString why;
            const std::optional<QByteArray> bytes = docfile::readDocumentBytes(e.documentPath, &why);
            const bool document = bytes && docfile::decodeDocument(*bytes, &why).has_value();
            if (info)
                e.info = *info;
            if (!e.info.time.isValid())
                e.info.time = QFileInfo(e.documentPath).lastModified().toUTC();
            e.readable = document && info.has_value();
            if (!document)
                e.problem = QStringLiteral("the copy cannot be read (%1)").arg(why);
            else if (!info)
                e.problem = QStringLiteral("its description is missing or damaged");
            out.push_back(std::move(e));
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.info.time < b.info.time; });
    return out;
}

void RecoveryFolder::discard(const RecoveryEntry& entry)
{
    QFile::remove(entry.documentPath);
    QFile::remove(entry.sidecarPath);
}

void RecoveryFolder::releaseOrphans()
{
    for (auto& [session, lock] : m_orphanLocks) {
        bool anyCopy = false;
        for (const QString& name : QDir(m_folder).entryList({session + QStringLiteral(".*")}, QDir::Files)) {
            QString s;
            int docId = 0;
            anyCopy = anyCopy || (splitName(name, kDocumentSuffix, s, docId) && s == session);
        }
        if (!anyCopy)
            removeSessionFiles(session);
        lock->unlock();
    }
    m_orphanLocks.clear();
}
