/*
 * Answers each dialog request from a per-kind queue filled by the test and records what was asked.
 * An empty queue adds a test failure and gives a cancel-like answer, so the code under test
 * carries on.
 */
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QUrl>
#include <gtest/gtest.h>

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList out;
    for (const MessageRequest& m : m_shown)
        out << m.text;
    return out;
}

MsgAnswer ScriptedDialogs::message(const MessageRequest& request, QWidget*)
{
    // Recorded before answering, so unscripted messages also appear in messages().
    m_shown.push_back(request);
    // Queued answers come before the answerAllMessages default.
    if (!m_messages.empty()) {
        const MsgAnswer a = m_messages.front();
        m_messages.pop_front();
        return a;
    }
    if (m_defaultMessage)
        return *m_defaultMessage;
    // The test fails, but Cancel lets the code under test finish its path.
    ADD_FAILURE() << "unscripted message box: \"" << request.text.toStdString() << "\"";
    return MsgAnswer::Cancel;
}

namespace {

// On an empty queue this returns a value-initialised T, which for the optional answers is "no
// answer", read as cancelled.
template <typename T>
T takeFront(std::deque<T>& queue, const char* what)
{
    T answer{};
    if (queue.empty()) {
        ADD_FAILURE() << "unscripted " << what << " dialog";
        return answer;
    }
    answer.swap(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

std::optional<FileAnswer> ScriptedDialogs::openFile(const FileRequest& request, QWidget*)
{
    // Open and save dialogs share m_files, so their answers must be queued in the order the
    // dialogs come.
    m_fileShown.push_back({false, request});
    return takeFront(m_files, "open-file");
}

std::optional<FileAnswer> ScriptedDialogs::saveFile(const FileRequest& request, QWidget*)
{
    m_fileShown.push_back({true, request});
    return takeFront(m_files, "save-file");
}

std::optional<SysRgb> ScriptedDialogs::pickColor(SysRgb, QWidget*)
{
    ++m_colorShown;
    return takeFront(m_colors, "colour");
}

std::optional<QString> ScriptedDialogs::inputText(const QString&, const QString&, const QString&, QWidget*)
{
    ++m_textShown;
    return takeFront(m_texts, "text-input");
}

bool ScriptedDialogs::openUrl(const QUrl& url)
{
    m_urls.push_back(url);
    // The address is recorded even when the browser is reported unavailable.
    return m_browser;
}

int ScriptedDialogs::runModal(QDialog& dialog)
{
    ++m_windowsShown;
    if (m_windows.empty()) {
        ADD_FAILURE() << "unscripted window \"" << dialog.windowTitle().toStdString() << "\"";
        // Rejecting gives the dialog a result of Rejected, which is returned.
        dialog.reject();
        return dialog.result();
    }
    // The action is taken off the queue before it runs, so a window it opens gets the next entry.
    const std::function<void(QDialog&)> act = std::move(m_windows.front());
    m_windows.pop_front();
    // The window is shown, not run modally, so nothing blocks; the action must accept or reject it
    // to set the result.
    dialog.show();
    act(dialog);
    if (dialog.isVisible())
        dialog.hide();
    return dialog.result();
}
