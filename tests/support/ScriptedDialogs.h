#pragma once
// A Dialogs implementation for tests: every request is recorded, every answer
// comes from a script. A dialog that nobody scripted fails the test and is
// answered as if cancelled, so no test can ever block on a modal window.

#include "platform/Dialogs.h"

#include <QUrl>

#include <deque>
#include <functional>
#include <variant>
#include <vector>

class ScriptedDialogs final : public Dialogs {
public:
    struct FileDialogRecord {
        bool save = false;
        FileRequest request;
    };

    // ---- the script, consumed in order per kind of dialog
    void answerMessage(MsgAnswer a) { m_messages.push_back(a); }
    void answerFile(std::optional<FileAnswer> a) { m_files.push_back(std::move(a)); }
    void answerFile(const QString& path, int filterIndex = 1) { m_files.push_back(FileAnswer{path, filterIndex}); }
    void answerColor(std::optional<SysRgb> c) { m_colors.push_back(c); }
    void answerText(std::optional<QString> t) { m_texts.push_back(std::move(t)); }
    // The next window run through runModal is shown (not modal) and handed
    // to `act`, which fills and closes it as the user would.
    void answerWindow(std::function<void(QDialog&)> act) { m_windows.push_back(std::move(act)); }
    // Every message not otherwise scripted gets this answer (no failure).
    void answerAllMessages(MsgAnswer a) { m_defaultMessage = a; }
    // Whether a browser can be started for an address (yes unless told).
    void setBrowserAvailable(bool on) { m_browser = on; }

    // ---- what was shown
    const std::vector<MessageRequest>& messages() const { return m_shown; }
    QStringList messageTexts() const;
    const std::vector<FileDialogRecord>& fileDialogs() const { return m_fileShown; }
    // Every address handed to the browser, opened or not.
    const std::vector<QUrl>& openedUrls() const { return m_urls; }
    int colorDialogs() const { return m_colorShown; }
    int textDialogs() const { return m_textShown; }
    int windowsRun() const { return m_windowsShown; }
    bool scriptUsedUp() const
    {
        return m_messages.empty() && m_files.empty() && m_colors.empty() && m_texts.empty() && m_windows.empty();
    }

    MsgAnswer message(const MessageRequest& request, QWidget* parent) override;
    std::optional<FileAnswer> openFile(const FileRequest& request, QWidget* parent) override;
    std::optional<FileAnswer> saveFile(const FileRequest& request, QWidget* parent) override;
    std::optional<SysRgb> pickColor(SysRgb initial, QWidget* parent) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& initial, QWidget* parent) override;
    bool openUrl(const QUrl& url) override;
    int runModal(QDialog& dialog) override;
    // The page set-up is never shown: it counts and reports "cancelled".
    bool pageSetup(QPageLayout&, const QString&, QWidget*) override
    {
        ++m_pageSetups;
        return false;
    }
    int pageSetupDialogs() const { return m_pageSetups; }

private:
    std::deque<MsgAnswer> m_messages;
    std::deque<std::optional<FileAnswer>> m_files;
    std::deque<std::optional<SysRgb>> m_colors;
    std::deque<std::optional<QString>> m_texts;
    std::deque<std::function<void(QDialog&)>> m_windows;
    std::optional<MsgAnswer> m_defaultMessage;
    bool m_browser = true;

    std::vector<MessageRequest> m_shown;
    std::vector<FileDialogRecord> m_fileShown;
    std::vector<QUrl> m_urls;
    int m_colorShown = 0;
    int m_textShown = 0;
    int m_windowsShown = 0;
    int m_pageSetups = 0;
};
