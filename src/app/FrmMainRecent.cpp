// The recent-files list: ten paths, newest first, kept in the settings as the
// string values " 0MRU" to " 9MRU" and shown at the foot of the File menu.
#include "app/FrmMain.h"

#include "app/MainMenus.h"
#include "app/Workspace.h"
#include "platform/FileNames.h"

#include <QAction>

namespace {

constexpr int kRecentCount = 10;

QString recentValueName(int index)
{
    return QLatin1Char(' ') + QString::number(index) + QStringLiteral("MRU");
}

} // namespace

QString FrmMain::recentFileCaption(const QString& path)
{
    if (path.size() <= 20)
        return path;
    return path.left(10) + QStringLiteral("\\...\\") + path.right(10);
}

// Entries whose file is gone, or cannot be checked at all, are skipped; the
// others close up from the top.
void FrmMain::loadRecentFiles()
{
    m_recent.clear();
    for (int i = 0; i < kRecentCount; ++i) {
        const QString path = m_ws.settings().readString(recentValueName(i));
        if (IsRegularFile(path))
            m_recent << path;
    }
    showRecentFiles();
}

// After a successful open. A path already in the list leaves it unchanged.
void FrmMain::addRecentFile(const QString& path)
{
    if (m_recent.contains(path))   // exact comparison
        return;
    m_recent.prepend(path);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
    Settings& s = m_ws.settings();
    for (int i = 0; i < kRecentCount; ++i) {
        // Values past the list are emptied: an entry skipped at load would
        // otherwise come back later beside its own copy.
        s.writeString(recentValueName(i), i < m_recent.size() ? m_recent[i] : QString());
    }
    showRecentFiles();
}

void FrmMain::showRecentFiles()
{
    m_menus->recentSeparator->setVisible(!m_recent.isEmpty());
    for (int i = 0; i < kRecentCount; ++i) {
        QAction* entry = m_menus->recent[size_t(i)];
        const bool used = i < m_recent.size();
        entry->setVisible(used);
        if (used) {
            QString caption = recentFileCaption(m_recent[i]);
            entry->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));   // no access keys in paths
        }
    }
}
