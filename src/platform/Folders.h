#pragma once
// The program folder and the working folders beneath it.
//
// The root is $QUILLCRAFT_HOME when set, else the executable's folder when it
// is writable, else $XDG_DATA_HOME/Quillcraft. Every folder path handed out
// ends with a separator, so callers append file names directly.

#include <QString>

class Folders {
public:
    // Picks the root by the rule above and creates the working folders that
    // are missing. Creation failures are ignored: a read-only root still gives
    // usable paths, and writers under it fail quietly.
    Folders();
    explicit Folders(const QString& root);

    QString root() const { return m_root; }
    QString images() const { return m_root + QStringLiteral("Images/"); }
    QString temps() const { return m_root + QStringLiteral("Temps/"); }
    QString sizes() const { return m_root + QStringLiteral("Sizes/"); }
    QString clipboard() const { return m_root + QStringLiteral("Clipboard/"); }
    QString shapes() const { return m_root + QStringLiteral("Shapes/"); }
    // The recovery copies of documents with unsaved changes.
    QString recovery() const { return m_root + QStringLiteral("Recovery/"); }

    // A file of the "Images" folder, found without regard to case: the
    // program writes "Colorbg.png" and reads "ColorBg.png". Returns the path
    // of the existing file, or the path as asked when none matches.
    QString imageFile(const QString& name) const;

    static QString chooseRoot();

private:
    void createWorkingFolders() const;
    QString m_root;
};

// Appends a separator unless the path already ends with one ("/" or "\").
QString WithBackslash(const QString& folder);
// The text after the last separator ("/" or "\"); the whole text when there is none.
QString FileNameOf(const QString& path);
// The text after the last "."; the whole text when there is none.
QString ExtensionOf(const QString& path);
// The first file in `folder` whose name equals `name` without regard to case.
QString findFileNoCase(const QString& folder, const QString& name);
