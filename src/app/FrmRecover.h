#pragma once
// The question at start when an earlier run of the program ended without
// closing documents that had unsaved changes: the list of their recovery
// copies (caption, file, time of the copy, and a note for a copy that
// cannot be read) and three answers for all of them: "Recover" opens each
// readable copy in a window of its own, "Discard" deletes every copy, and
// "Later" keeps them for the next start (as does closing the window).

#include "files/RecoveryFolder.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;

class FrmRecover : public QDialog {
    Q_OBJECT
public:
    enum class Choice { Recover, Discard, Later };

    explicit FrmRecover(const std::vector<RecoveryEntry>& entries, QWidget* parent = nullptr);

    Choice choice() const { return m_choice; }

    QTreeWidget* list() const { return m_list; }
    QPushButton* recoverButton() const { return m_recover; }
    QPushButton* discardButton() const { return m_discard; }
    QPushButton* laterButton() const { return m_later; }

private:
    void choose(Choice choice);

    QTreeWidget* m_list = nullptr;
    QPushButton* m_recover = nullptr;
    QPushButton* m_discard = nullptr;
    QPushButton* m_later = nullptr;
    Choice m_choice = Choice::Later;
};
