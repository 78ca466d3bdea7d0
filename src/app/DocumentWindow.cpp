#include "app/DocumentWindow.h"

#include "app/FrmMain.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>

DocumentWindow::DocumentWindow(FrmMain& main, frmDocument* doc)
    : m_main(main), m_doc(doc)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(doc);
    // The page picture of the command toolbar's "New" marks a document
    // (otherwise the toolkit's own emblem shows in the menu bar when maximised).
    setWindowIcon(QIcon(QStringLiteral(":/resources/toolbar/new.png")));
    // The frame takes its caption from the document and follows its changes.
    setWindowTitle(doc->windowTitle());
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::discard()
{
    m_discarding = true;
    close();
}

void DocumentWindow::deleteTempFiles(const QString& folder, int docId)
{
    // The underscore ends the number: a bare prefix test on "1" would also
    // take the pictures of documents 10 to 19.
    const QString prefix = QString::number(docId) + QLatin1Char('_');
    QDir dir(folder);
    const QStringList names = dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (name.startsWith(prefix))
            QFile::remove(dir.filePath(name));
}

// True when the window may close: no unsaved changes, "No", or a completed save.
bool DocumentWindow::askToSave()
{
    if (m_discarding || !m_doc->windowTitle().endsWith(QLatin1Char('*')))
        return true;
    const MsgAnswer answer = m_doc->host().dialogs().say(
        QStringLiteral("Current image has been changed.\n\nSave changes before continuing ?"),
        MsgIcon::Warning, MsgButtons::YesNo, &m_main);
    if (answer != MsgAnswer::Yes)
        return true;
    // The closing document itself is saved, not whichever window is active:
    // at the end of the program the two differ.
    return m_main.saveDocument(*m_doc);
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_closing) {   // a second close while the question or the save runs
        event->ignore();
        return;
    }
    m_closing = true;
    m_doc->FinishTextEdit();   // the question covers the text being edited
    const bool mayClose = askToSave();
    m_closing = false;
    if (!mayClose) {
        event->ignore();
        return;
    }
    const QString caption = m_doc->windowTitle();
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closed = true;
    m_main.forgetRecovery(*m_doc);
    deleteTempFiles(m_doc->host().folders().temps(), m_doc->DocID());
    m_main.UnloadDocument(caption);
}
