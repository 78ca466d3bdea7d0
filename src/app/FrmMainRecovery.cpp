// Recovery copies: the offer at start of the copies an earlier run left, and
// the end of a document's copy when it closes.
#include "app/FrmMain.h"

#include "app/AutoSave.h"
#include "app/DocumentWindow.h"
#include "app/FrmRecover.h"
#include "app/Workspace.h"
#include "document/frmDocument.h"
#include "files/ClsStore.h"
#include "files/RecoveryFolder.h"
#include "layers/FrmLayer.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

void FrmMain::forgetRecovery(const frmDocument& doc)
{
    m_autoSave->forget(doc);
}

void FrmMain::offerRecovery()
{
    if (m_offeringRecovery)
        return;
    m_offeringRecovery = true;
    RecoveryFolder& folder = m_autoSave->folder();
    const std::vector<RecoveryEntry> entries = folder.takeOrphans();
    if (!entries.empty()) {
        FrmRecover dialog(entries, this);
        m_ws.dialogs().runModal(dialog);
        switch (dialog.choice()) {
        case FrmRecover::Choice::Recover:
            // A copy that cannot be read stays for a later start, where
            // it can be discarded; nothing of it is lost by recovering others.
            for (const RecoveryEntry& e : entries)
                if (e.readable)
                    recoverDocument(e);
            break;
        case FrmRecover::Choice::Discard:
            for (const RecoveryEntry& e : entries)
                RecoveryFolder::discard(e);
            break;
        case FrmRecover::Choice::Later:
            break;
        }
    }
    folder.releaseOrphans();
    m_offeringRecovery = false;
    emit recoveryOffered();
    const QStringList held = std::exchange(m_heldCommands, {});
    for (const QString& command : held)
        LinkExecute(command);
}

bool FrmMain::recoverDocument(const RecoveryEntry& entry)
{
    qint32 width = m_pendingWidth, height = m_pendingHeight;
    if (!ClsStore::ReadPageSize(entry.documentPath, width, height))
        return false;
    setPendingPageSize(width, height);

    // The document keeps its own file, so that "&Save" writes it, also when
    // the file has gone since (saving makes it again). Only when its folder
    // has gone too, or the file is open already in another window, is the
    // name left for "&Save" to ask.
    QString path = entry.info.file;
    const QList<frmDocument*> open = documents();
    if (!path.isEmpty()
        && (!QFileInfo(path).absoluteDir().exists()
            || std::any_of(open.begin(), open.end(), [&path](const frmDocument* d) { return d->Tag() == path; })))
        path.clear();
    QString caption = entry.info.caption;
    if (caption.isEmpty())
        caption = entry.info.file.isEmpty() ? QStringLiteral("Document-%1.qcd").arg(m_docCount + 1)
                                            : FileNameOf(entry.info.file);

    if (MakeDocumentWindow(caption, path) != 1)
        return false;
    DocumentWindow* window = m_lastMade;
    frmDocument* doc = window->document();
    if (!doc->LoadFiles(entry.documentPath, false)) {
        window->discard();
        return false;
    }
    doc->setTag(path);
    doc->setWindowTitle(caption);
    doc->markModified();
    doc->InitionalLayerSet();
    FrmLayer& panel = m_ws.layers();
    panel.Refreshs();
    panel.EnableButtons(true);
    // The old copy is the only one until this run has written its own.
    if (!m_autoSave->writeNow(*doc))
        return true;
    RecoveryFolder::discard(entry);
    return true;
}
