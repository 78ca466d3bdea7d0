// The document's file operations: save and open.
#include "document/frmDocument.h"

#include "app/Workspace.h"
#include "files/ClsStore.h"
#include "platform/BusyCursor.h"

bool frmDocument::StoreFile(const QString& fileName)
{
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        // The layer list written is the store's layer set, which the layers
        // panel keeps up to date for this document (SaveLayerSet).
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
    // The layers panel is refilled from the layer set here
    // (store().LoadLayerSet(panel)), which sets the current layer, index 0.
    if (!NoRefresh) {
        RebuildSnapPoints();
        RefreshAndDraw();
    }
    return true;
}
