#pragma once
// Every question, message, file, colour, text-input and printer dialog of the
// program goes through this interface. The Qt implementation shows real
// windows; tests install a scripted one that records each request and
// returns a scripted answer, so no test ever blocks on a modal window.

#include "platform/Colors.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QDialog;
class QPageLayout;
class QWidget;
class QUrl;

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

inline const QString kMessageTitle = QStringLiteral("Quillcraft");

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Information;
    MsgButtons buttons = MsgButtons::Ok;
};

struct FileRequest {
    QString title;
    QString filter;        // "Quillcraft Files (*.qcd)|*.qcd|All (*.*)|*.*" or Qt's ";;" form
    QString folder;        // initial folder, may be empty
    QString fileName;      // initial file name, may be empty
    int filterIndex = 1;   // 1-based, as the dialogs of the program count them
};

struct FileAnswer {
    QString path;
    int filterIndex = 1;   // the filter the user chose, 1-based
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MsgAnswer message(const MessageRequest& request, QWidget* parent = nullptr) = 0;
    virtual std::optional<FileAnswer> openFile(const FileRequest& request, QWidget* parent = nullptr) = 0;
    virtual std::optional<FileAnswer> saveFile(const FileRequest& request, QWidget* parent = nullptr) = 0;
    // The system colour dialog; returns the chosen colour in system RGB.
    virtual std::optional<SysRgb> pickColor(SysRgb initial, QWidget* parent = nullptr) = 0;
    // A one-line text question (layer and symbol names).
    virtual std::optional<QString> inputText(const QString& title, const QString& prompt,
                                             const QString& initial, QWidget* parent = nullptr) = 0;
    // Opens a web page in the user's browser; false when that failed.
    virtual bool openUrl(const QUrl& url) = 0;
    // Runs one of the program's own dialog windows modal and returns its
    // result code (QDialog::Accepted or Rejected). Scripted implementations
    // drive the window instead of entering a modal loop.
    virtual int runModal(QDialog& dialog);
    // The page set-up of a printer (paper, orientation, margins) on `layout`;
    // true when the user accepted, `layout` then holding the choice. This
    // default shows the toolkit's page set-up dialog for `printerName` (the
    // PDF file printer when empty); scripted implementations answer it.
    virtual bool pageSetup(QPageLayout& layout, const QString& printerName, QWidget* parent = nullptr);

    // Shorthand: a message with the program's title.
    MsgAnswer say(const QString& text, MsgIcon icon = MsgIcon::Information,
                  MsgButtons buttons = MsgButtons::Ok, QWidget* parent = nullptr)
    {
        return message({text, kMessageTitle, icon, buttons}, parent);
    }
};

// The 16 custom colours of the system colour dialog, system RGB: one list
// for the whole process. On first use entries 0 and 1 are black and 2 to 15
// the button face colour; what the user sets there lasts until the program
// ends.
std::array<SysRgb, 16>& customColours();

// The program's file-filter form "Name|*.a;*.b|Name2|*.c" converted to Qt's
// "Name (*.a *.b);;Name2 (*.c)". A filter already in Qt's form is returned as is.
QString toQtFilter(const QString& filter);

class QtDialogs final : public Dialogs {
public:
    MsgAnswer message(const MessageRequest& request, QWidget* parent) override;
    std::optional<FileAnswer> openFile(const FileRequest& request, QWidget* parent) override;
    std::optional<FileAnswer> saveFile(const FileRequest& request, QWidget* parent) override;
    std::optional<SysRgb> pickColor(SysRgb initial, QWidget* parent) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& initial, QWidget* parent) override;
    bool openUrl(const QUrl& url) override;
};
