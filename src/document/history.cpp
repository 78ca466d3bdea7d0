// The document's side of its undo history: recording after every ordinary
// redraw, stepping back and forth, and rebuilding the document from an entry.
#include "document/frmDocument.h"

#include "history/ClsUnRedo.h"
#include "history/PictureFiles.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <QApplication>

namespace {
// The depth a document window starts with, before its page is set up.
constexpr qint32 kInitialDepth = 10;
}

void frmDocument::HistoryDeleter::operator()(ClsUnRedo* history) const
{
    delete history;
}

ClsUnRedo& frmDocument::history()
{
    if (!m_history) {
        m_history.reset(new ClsUnRedo);
        m_history->setMax(kInitialDepth);
        m_history->setSavePath(m_host.folders().temps());
    }
    return *m_history;
}

void frmDocument::SaveUndo()
{
    ClsUnRedo& h = history();
    h.TakeSnapshot(*this);
    if (!h.SaveLayerSet(m_host.layerList()))
        m_host.dialogs().say(QStringLiteral("The layer list could not be recorded for undo."), MsgIcon::Critical,
                             MsgButtons::Ok, this);
    penFollowDocument();
    markModified();
}

void frmDocument::ScaleUndo(const QTransform& matrix)
{
    if (m_history)
        m_history->Zoom(matrix);
}

// The Bezier pen's unfinished drawing takes Undo first (its last segment is
// removed on the preview); then the document history.
void frmDocument::SetUndo()
{
    if (penUndo())
        return;
    if (history().Undo())
        RestoreFromHistory();
}

// Likewise the segments the pen's Undo took come back first.
void frmDocument::setRedo()
{
    if (penRedo())
        return;
    if (history().Redo())
        RestoreFromHistory();
}

bool frmDocument::GetUndo() const
{
    return penHasUndo() || (m_history && m_history->isUndoActive());
}

bool frmDocument::GetRedo() const
{
    return penHasRedo() || (m_history && m_history->isRedoActive());
}

void frmDocument::UndoInx()
{
    history().UndoInx();
}

void frmDocument::RedoInx()
{
    history().RedoInx();
}

void frmDocument::RestoreFromHistory()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An image tool's buffer held pixels of the state being left.
    clearImageBuffer();
    ClsUnRedo& h = history();
    LayerTable& panel = m_host.layerList();
    if (h.LoadLayerSet(panel))
        InitionalLayerSet();   // the document's own copy follows the panel
    h.RestoreSnapshot(*this);
    m_transStale = true;   // the transform frame starts afresh on the restored shapes
    // The image-editing tools (40, 41, 44) release their buffer and prepare
    // the last selected region here once those tools exist.
    RedrawAfterHistory();
    penFollowDocument();
    markModified();
    QApplication::restoreOverrideCursor();
}

void frmDocument::markModified()
{
    ++m_changeCount;
    if (!isModified())
        setWindowTitle(windowTitle() + QLatin1Char('*'));
}

bool frmDocument::isModified() const
{
    return windowTitle().endsWith(QLatin1Char('*'));
}

QString frmDocument::pictureWorkingFile(int regionIndex) const
{
    if (!validRegion(regionIndex))
        return {};
    return workingPictureFile(m_host.folders().temps(), regions[size_t(regionIndex)].imageFile);
}
