/*
 * Works out the program's root folder and the fixed working folders beneath it, and gives helpers
 * that split and join path text. The constructor first cleans the root and gives it a trailing
 * '/'. It then turns every backslash into '/' and creates the working folders, so all folder
 * getters return '/'-ended paths. findFileNoCase backs imageFile and is also free for other
 * folders.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

Folders::Folders() : Folders(chooseRoot()) {}

Folders::Folders(const QString& root) : m_root(WithBackslash(QDir::cleanPath(root)))
{
    // This also rewrites a trailing backslash kept by WithBackslash, so "C:\data\" becomes
    // "C:/data/".
    m_root.replace(QLatin1Char('\\'), QLatin1Char('/'));
    createWorkingFolders();
}

QString Folders::chooseRoot()
{
    const QString env = qEnvironmentVariable("QUILLCRAFT_HOME");
    if (!env.isEmpty())
        return env;
    const QString exeDir = QCoreApplication::applicationDirPath();
    // The executable's folder is used only when it exists as a folder the process may write to.
    if (!exeDir.isEmpty() && isWritableFolder(exeDir))
        return exeDir;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Quillcraft");
}

void Folders::createWorkingFolders() const
{
    QDir dir;
    // The mkpath results are not checked.
    for (const QString& f : {images(), temps(), sizes(), clipboard(), shapes(), recovery()})
        dir.mkpath(f);
}

QString Folders::imageFile(const QString& name) const
{
    return findFileNoCase(images(), name);
}

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QString dir = WithBackslash(folder);
    const QString exact = dir + name;
    // The exact name is tried first, so the folder is listed only when that misses.
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(dir).entryList(QDir::Files);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir + e;
    }
    // When no name matches, the path as asked is returned even though no such file exists.
    return exact;
}

QString WithBackslash(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

QString FileNameOf(const QString& path)
{
    // Each lastIndexOf gives -1 when its separator is absent, so cut is negative only when neither
    // is present.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')),
                                   path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString ExtensionOf(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.mid(dot + 1);
}
