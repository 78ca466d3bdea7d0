/*
 * Shows a dialog listing documents an earlier run left open, each with its caption, file, copy
 * time and, for an unreadable copy, the problem, and asks one question for all of them. Each
 * button stores its Choice and then ends the dialog: Later rejects, Recover and Discard accept.
 * Closing the window ends it without a button, so choice() keeps its starting value, Later. The
 * caller reads choice() once the dialog has ended.
 */
#include "app/FrmRecover.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

FrmRecover::FrmRecover(const std::vector<RecoveryEntry>& entries, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quillcraft"));
    auto* column = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Quillcraft ended without closing these documents. "
                                           "Their last automatic copies can be recovered."),
                            this);
    text->setWordWrap(true);
    column->addWidget(text);

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setHeaderLabels({QStringLiteral("Document"), QStringLiteral("File"), QStringLiteral("Copied at"),
                             QStringLiteral("Note")});
    bool anyUnreadable = false;
    for (const RecoveryEntry& e : entries) {
        // Empty file or caption fields get placeholder text, so no cell is left blank.
        const QString file = e.info.file.isEmpty() ? QStringLiteral("(never saved)") : e.info.file;
        const QString caption = e.info.caption.isEmpty() ? QStringLiteral("(unknown)") : e.info.caption;
        // The copy time is shown in local time, to the second.
        const QString time = e.info.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The Note cell shows the problem only for unreadable entries, while its tooltip always
        // carries the problem text.
        auto* row = new QTreeWidgetItem(m_list, {caption, file, time, e.readable ? QString() : e.problem});
        row->setToolTip(1, file);
        row->setToolTip(3, e.problem);
        anyUnreadable = anyUnreadable || !e.readable;
    }
    for (int c = 0; c < 4; ++c)
        m_list->resizeColumnToContents(c);
    // The Note column appears only when at least one entry is unreadable.
    m_list->setColumnHidden(3, !anyUnreadable);
    column->addWidget(m_list, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_recover = new QPushButton(QStringLiteral("Recover"), this);
    m_discard = new QPushButton(QStringLiteral("Discard"), this);
    m_later = new QPushButton(QStringLiteral("Later"), this);
    // Nothing readable: only discarding or keeping is left.
    m_recover->setEnabled(std::any_of(entries.begin(), entries.end(),
                                      [](const RecoveryEntry& e) { return e.readable; }));
    // The default button follows the enabled state, so with nothing readable no disabled button is
    // the default.
    m_recover->setDefault(m_recover->isEnabled());
    for (QPushButton* b : {m_recover, m_discard, m_later})
        buttons->addWidget(b);
    column->addLayout(buttons);
    connect(m_recover, &QPushButton::clicked, this, [this] { choose(Choice::Recover); });
    connect(m_discard, &QPushButton::clicked, this, [this] { choose(Choice::Discard); });
    connect(m_later, &QPushButton::clicked, this, [this] { choose(Choice::Later); });
    // Wide enough for every column, within reason (long paths show in full
    // in their tooltips).
    resize(std::clamp(m_list->header()->length() + 40, 560, 960), 260);
}

void FrmRecover::choose(Choice choice)
{
    m_choice = choice;
    // Later rejects, so exec() reports it the same way as closing the window.
    if (choice == Choice::Later)
        reject();
    else
        accept();
}
