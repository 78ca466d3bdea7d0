/*
 * The layer list keeps its rows in a plain vector that setLayerCount sizes and LoadLayers fills by
 * index, so the count must be set before rows are loaded. Every getter answers an out-of-range
 * index with a neutral value (0, an empty name, false) rather than failing. The host hands out
 * these members and its own folders, settings and clipboard through the DocumentHost overrides,
 * and answers the window-only calls with nothing or with fixed values.
 */
#pragma once
// A host for a document with no window around it (the command line's
// export): a layer list of its own, fixed colours and tool options, a
// program folder of its own that goes away with the host, and messages
// collected instead of shown.

#include "document/DocumentHost.h"
#include "files/ClipboardStore.h"
#include "model/LayerTable.h"
#include "model/records.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Settings.h"

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

class OwnLayerList final : public LayerTable {
public:
    std::vector<LayerRecord> layers;
    // setSelLayerIndex stores this without a range check; SelLayerID then yields 0 when it falls
    // outside the list.
    qint32 current = 0;

    qint32 LayerCount() const override { return qint32(layers.size()); }
    qint32 SelLayerIndex() const override { return current; }
    qint32 SelLayerID() const override { return GetLayerID(current); }
    qint32 GetLayerID(int i) const override { return valid(i) ? layers[size_t(i)].layerId : 0; }
    // Scans in row order, so when ids repeat the first matching row wins; no match gives nullopt.
    std::optional<int> indexOfId(qint32 id) const override;
    QString LayerName(int i) const override { return valid(i) ? layers[size_t(i)].name : QString(); }
    bool LayerSelect(int i) const override { return valid(i) && layers[size_t(i)].selected; }
    bool isHideLayer(int i) const override { return valid(i) && layers[size_t(i)].hidden; }
    bool isLockLayer(int i) const override { return valid(i) && layers[size_t(i)].locked; }
    bool isLinkLayerCheck(int i) const override { return valid(i) && layers[size_t(i)].linked; }
    void reSet() override { layers.clear(); }
    // A negative count empties the list; growing appends default rows and shrinking drops rows
    // from the end.
    void setLayerCount(qint32 count) override { layers.resize(size_t(std::max(count, 0))); }
    void setSelLayerIndex(qint32 index) override { current = index; }
    void LoadLayers(const QString& name, bool selected, bool hidden, bool locked, bool linked,
                    qint32 layerId, int i) override;
    void Refreshs() override {}

private:
    bool valid(int i) const { return i >= 0 && i < int(layers.size()); }
};

// Dialogs that show nothing: messages are kept (answered Cancel), every
// other request is refused.
class CollectingDialogs final : public Dialogs {
public:
    QStringList messages;
    MsgAnswer message(const MessageRequest& request, QWidget*) override
    {
        messages << request.text;
        // Each text is appended in arrival order, and the answer is Cancel whatever buttons the
        // request offers.
        return MsgAnswer::Cancel;
    }
    std::optional<FileAnswer> openFile(const FileRequest&, QWidget*) override { return {}; }
    std::optional<FileAnswer> saveFile(const FileRequest&, QWidget*) override { return {}; }
    std::optional<SysRgb> pickColor(SysRgb, QWidget*) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&, QWidget*) override
    {
        return {};
    }
    bool openUrl(const QUrl&) override { return false; }
    int runModal(QDialog&) override { return 0; }
    bool pageSetup(QPageLayout&, const QString&, QWidget*) override { return false; }
};

class QuietHost final : public DocumentHost {
public:
    QuietHost();

    OwnLayerList layers;
    CollectingDialogs quietDialogs;

    LayerTable& layerList() override { return layers; }
    void prepareRightMenu(const frmDocument&, QPointF) override {}
    void popUpRightMenu(QPoint) override {}
    // Fixed black foreground and border over a white background, all fully opaque (alpha 0xFF).
    Argb ColorFront() const override { return 0xFF000000u; }
    Argb ColorBack() const override { return 0xFFFFFFFFu; }
    Argb ColorBorder() const override { return 0xFF000000u; }
    int activeColorSlot() const override { return 1; }
    void pickColors(Argb, Argb, Argb) override {}
    void HotKey(int) override {}
    void ToolForKey(int) override {}
    ToolOptions toolOptions() const override { return {}; }
    void setLineWidthValue(float) override {}
    void showPosition(const frmDocument&, const QString&) override {}
    void setHideBorderTick(const frmDocument&, bool) override {}
    bool isActiveDocument(const frmDocument&) const override { return true; }
    Dialogs& dialogs() override { return quietDialogs; }
    Folders& folders() override { return m_folders; }
    Settings& settings() override { return m_settings; }
    ClipboardStore& clipboard() override { return m_clipboard; }

private:
    // Declared before the members built from its path: members are constructed in declaration
    // order, so the directory exists before m_folders and m_settings take its path, and
    // m_clipboard, declared after m_folders, can take m_folders.clipboard(). Reordering these
    // declarations would use a member before it is built. The directory is removed when the host
    // is destroyed.
    QTemporaryDir m_home;
    Folders m_folders;
    Settings m_settings;
    ClipboardStore m_clipboard;
};
