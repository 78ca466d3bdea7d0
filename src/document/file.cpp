// The document's file operations: save and open.
#include "document/frmDocument.h"

#include "files/ClsStore.h"
#include "model/LayerTable.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "files/DocumentFileFormat.h"
#include "tools/ClsText.h"

namespace {

// The file keeps texts in Windows-1252; a character outside it comes back
// as "?".
bool holdsUnsavableText(const frmDocument& doc)
{
    for (int i = 0; i < doc.regionCount && i < int(doc.regions.size()); ++i) {
        const RegionRecord& r = doc.regions[size_t(i)];
        if (r.kind != kTextRegion || r.deleted || !r.text)
            continue;
        const QString text = r.text->TextString();
        if (docfile::fromFileString(docfile::toFileString(text)) != text)
            return true;
    }
    return false;
}

} // namespace

bool frmDocument::StoreFile(const QString& fileName)
{
    FinishTextEdit();   // the file gets the text being edited
    if (holdsUnsavableText(*this))
        m_host.dialogs().say(QStringLiteral("Some characters of the texts cannot be kept in the file: they are saved as \"?\"."),
                             MsgIcon::Warning, MsgButtons::Ok, this);
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        // The layer list written is the store's layer set. The panel shows
        // the active document's list, so that one is taken fresh from it; a
        // document saved while another is active (closing at exit) keeps the
        // copy the panel last stored for it.
        if (m_host.isActiveDocument(*this))
            store().SaveLayerSet(m_host.layerList());
        QTransform toLevel0;
        SetFitTrans(toLevel0);
        ok = store().WriteDocument(*this, toLevel0, fileName, &error);
    }
    if (!ok)
        m_host.dialogs().say(QStringLiteral("Cannot save %1: %2").arg(fileName, error),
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
        m_host.dialogs().say(QStringLiteral("Invalid File"), MsgIcon::Critical, MsgButtons::Ok, this);
        return false;
    }
    // The panel shows the loaded list; the current layer is index 0.
    store().LoadLayerSet(m_host.layerList());
    if (!NoRefresh) {
        RebuildSnapPoints();
        RefreshAndDraw();
    }
    return true;
}
