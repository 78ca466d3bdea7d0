// The document's file operations: save and open.
#include "document/frmDocument.h"

#include "app/Workspace.h"
#include "files/ClsStore.h"
#include "layers/FrmLayer.h"
#include "platform/BusyCursor.h"

bool frmDocument::StoreFile(const QString& fileName)
{
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        // The layer list written is the store's layer set. The panel shows
        // the active document's list, so that one is taken fresh from it; a
        // document saved while another is active (closing at exit) keeps the
        // copy the panel last stored for it.
        if (m_ws.activeDocument() == this)
            store().SaveLayerSet(m_ws.layers());
        ok = store().WriteDocument(*this, fileName, &error);
    }
    if (!ok)
        m_ws.dialogs().say(QStringLiteral("Cannot save %1: %2").arg(fileName, error),
                           MsgIcon::Critical, MsgButtons::Ok, this);
    return ok;
}

bool frmDocument::LoadFiles(const QString& fileName, bool NoRefresh)
{
    bool ok = false;
    {
        BusyCursor busy;
        ok = store().ReadDocument(*this, fileName);
    }
    if (!ok) {
        m_ws.dialogs().say(QStringLiteral("Invalid File"), MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    // The panel shows the loaded list; the current layer is index 0.
    store().LoadLayerSet(m_ws.layers());
    if (!NoRefresh) {
        RebuildSnapPoints();
        RefreshAndDraw();
    }
    return true;
}
