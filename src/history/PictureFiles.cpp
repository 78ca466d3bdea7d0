#include "history/PictureFiles.h"

#include "platform/Folders.h"

#include <QFile>

std::optional<PictureName> parsePictureName(const QString& imageFile)
{
    // The name without its folder and without its 4-character extension.
    const QString base = FileNameOf(imageFile).chopped(std::min<qsizetype>(4, FileNameOf(imageFile).size()));
    const QStringList parts = base.split(QLatin1Char('_'));
    if (parts.size() < 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return std::nullopt;
    return PictureName{parts[0], parts[1]};
}

QString workingPictureFile(const QString& tempsFolder, const QString& imageFile)
{
    const std::optional<PictureName> name = parsePictureName(imageFile);
    if (!name)
        return {};
    return tempsFolder + name->document + QLatin1Char('_') + name->picture + QStringLiteral(".png");
}

QString versionedPictureFile(const QString& folder, const PictureName& name, int version)
{
    return folder + name.document + QLatin1Char('_') + name.picture + QLatin1Char('_')
           + QString::number(version) + QStringLiteral(".png");
}

bool copyOver(const QString& from, const QString& to)
{
    if (from == to)
        return QFile::exists(from);
    if (!QFile::exists(from))
        return false;
    // Copied beside the target first, so a failed copy leaves the old file.
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(from, part))
        return false;
    QFile::remove(to);
    return QFile::rename(part, to);
}
