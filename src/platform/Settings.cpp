/*
 * Stores registry-style typed values in an INI QSettings. Each key path becomes a group, and each
 * value is stored as text tagged "dword:" or "sz:". Names are matched without case through
 * storedName. rawValue and writeRaw are the only places that touch the file. The typed Get/Set
 * methods parse or format the tagged text, so anything untagged or unparsable reads as 0 or as
 * empty text. Pending changes are synced on destruction.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace {

const QString kLongTag = QStringLiteral("dword:");
const QString kStringTag = QStringLiteral("sz:");

// Registry key paths use "\" between sub-keys; QSettings uses "/".
QString groupOf(const QString& key)
{
    // For example, "SOFTWARE\Quillcraft" becomes "SOFTWARE/Quillcraft", one nested group per
    // sub-key.
    QString g = key;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return g;
}

} // namespace

Settings::Settings(const QString& iniPath)
    : m_ini(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

Settings::~Settings()
{
    sync();
}

QString Settings::defaultPath()
{
    const QString env = qEnvironmentVariable("QUILLCRAFT_CONFIG");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quillcraft/Quillcraft.ini");
}

QString Settings::path() const
{
    return m_ini->fileName();
}

void Settings::sync()
{
    m_ini->sync();
}

// The spelling under which `valueName` is already stored in `group`, compared
// without case; the given spelling when it is not stored yet.
QString Settings::storedName(const QString& group, const QString& valueName) const
{
    // The beginGroup/endGroup pair leaves the QSettings group as it was, so the full paths used
    // elsewhere stay valid.
    m_ini->beginGroup(group);
    const QStringList keys = m_ini->childKeys();
    m_ini->endGroup();
    // If a file edited by hand holds two spellings, the first one listed wins.
    for (const QString& k : keys) {
        if (k.compare(valueName, Qt::CaseInsensitive) == 0)
            return k;
    }
    return valueName;
}

QString Settings::rawValue(const QString& key, const QString& valueName) const
{
    const QString group = groupOf(key);
    const QString name = storedName(group, valueName);
    const QVariant v = m_ini->value(group + QLatin1Char('/') + name);
    // A list or other non-text entry left by hand is of another type.
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

void Settings::writeRaw(const QString& key, const QString& valueName, const QString& raw)
{
    // An empty value name writes nothing.
    if (valueName.isEmpty())
        return;
    const QString group = groupOf(key);
    // Writing through storedName reuses the spelling already in the file, so "Fontsize" overwrites
    // "FontSize" instead of adding a second entry.
    m_ini->setValue(group + QLatin1Char('/') + storedName(group, valueName), raw);
}

namespace {

// The number of a stored "dword:" value; nothing for another type or garbage.
std::optional<qint32> parseLong(const QString& raw)
{
    if (!raw.startsWith(kLongTag))
        return std::nullopt;
    const QStringView digits = QStringView(raw).mid(kLongTag.size());
    // Exactly eight hex digits are required, as SetRegLong writes them.
    if (digits.size() != 8)
        return std::nullopt;
    bool ok = false;
    // The digits are read as unsigned and then cast, so "ffffffff" reads back as -1.
    const quint32 v = digits.toUInt(&ok, 16);
    return ok ? std::optional<qint32>(static_cast<qint32>(v)) : std::nullopt;
}

} // namespace

// The root is ignored because only one root exists.
qint32 Settings::GetRegLong(RegRoot, const QString& key, const QString& valueName) const
{
    return parseLong(rawValue(key, valueName)).value_or(0);
}

bool Settings::hasLong(const QString& valueName) const
{
    return parseLong(rawValue(kAppKey, valueName)).has_value();
}

void Settings::SetRegLong(RegRoot, const QString& key, const QString& valueName, qint32 value)
{
    // The cast to quint32 writes negatives in two's complement as eight zero-padded hex digits: -1
    // gives "dword:ffffffff" and 26 gives "dword:0000001a".
    writeRaw(key, valueName,
             kLongTag + QStringLiteral("%1").arg(static_cast<quint32>(value), 8, 16, QLatin1Char('0')));
}

QString Settings::GetRegString(RegRoot, const QString& key, const QString& valueName) const
{
    const QString raw = rawValue(key, valueName);
    if (!raw.startsWith(kStringTag))
        return QString();
    QString text = raw.mid(kStringTag.size());
    // Anything from the first NUL character onward is dropped.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

void Settings::SetRegString(RegRoot, const QString& key, const QString& valueName,
                            const QString& value)
{
    writeRaw(key, valueName, kStringTag + value);
}
