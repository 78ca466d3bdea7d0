#pragma once
// The per-user settings store: one key ("SOFTWARE\Quillcraft") holding 32-bit
// numbers and strings, kept as a group of an INI file.
//
// Value names are compared without regard to case ("FontSize" and "Fontsize"
// are one value); the INI format itself is case-sensitive, so every lookup
// folds names here. A value keeps its type in the file ("dword:" or "sz:"
// prefix) because a missing value and a value of the other type both read as
// the reader's default: 0 for numbers, the empty text for strings.

#include <QString>
#include <memory>

class QSettings;

// The only root this store knows; kept so calls read like the routines they are.
enum class RegRoot { CurrentUser };

inline constexpr RegRoot HKEY_CURRENT_USER = RegRoot::CurrentUser;
inline const QString kAppKey = QStringLiteral("SOFTWARE\\Quillcraft");

class Settings {
public:
    // Opens the store at `iniPath`. An unreadable or garbled file gives an
    // empty store; nothing is reported.
    explicit Settings(const QString& iniPath);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // $QUILLCRAFT_CONFIG when set, else <XDG config>/Quillcraft/Quillcraft.ini.
    static QString defaultPath();

    qint32 GetRegLong(RegRoot root, const QString& key, const QString& valueName) const;
    void SetRegLong(RegRoot root, const QString& key, const QString& valueName, qint32 value);
    QString GetRegString(RegRoot root, const QString& key, const QString& valueName) const;
    void SetRegString(RegRoot root, const QString& key, const QString& valueName,
                      const QString& value);

    // Shorthands for the program's own key.
    qint32 readLong(const QString& valueName) const { return GetRegLong(HKEY_CURRENT_USER, kAppKey, valueName); }
    void writeLong(const QString& valueName, qint32 v) { SetRegLong(HKEY_CURRENT_USER, kAppKey, valueName, v); }
    QString readString(const QString& valueName) const { return GetRegString(HKEY_CURRENT_USER, kAppKey, valueName); }
    void writeString(const QString& valueName, const QString& v) { SetRegString(HKEY_CURRENT_USER, kAppKey, valueName, v); }
    // Whether the program's key holds a number under the name: for values
    // whose default is not 0, which readLong cannot tell from a stored 0.
    bool hasLong(const QString& valueName) const;

    // Writes pending changes to disk (also done on destruction). Failures are ignored.
    void sync();

    QString path() const;

private:
    QString storedName(const QString& group, const QString& valueName) const;
    QString rawValue(const QString& key, const QString& valueName) const;
    void writeRaw(const QString& key, const QString& valueName, const QString& raw);

    std::unique_ptr<QSettings> m_ini;
};
