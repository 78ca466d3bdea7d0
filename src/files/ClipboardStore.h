#pragma once
// The program's own clipboard, one for all documents: the regions of the
// last Copy with their edges, fills, text and pictures, recorded at zoom
// level 0 in a history of depth 1 whose pictures live in the "Clipboard"
// folder. Every Copy replaces it; pasting reads it and never changes it, so
// the same content can be pasted any number of times into any document.
//
// A Copy also gets a marker that goes on the system clipboard beside the
// picture: the marker names this process and this Copy, so content left on
// the clipboard by an earlier run, by another instance or by a clipboard
// manager is never taken for this one.

#include "history/ClsUnRedo.h"

#include <QByteArray>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

// The fixed text every marker opens with.
inline constexpr char kClipboardMarkerText[] = "zqx0818";

class ClipboardStore {
public:
    // `folder`: the "Clipboard" folder, with or without its trailing separator.
    explicit ClipboardStore(QString folder);
    ~ClipboardStore();
    ClipboardStore(const ClipboardStore&) = delete;
    ClipboardStore& operator=(const ClipboardStore&) = delete;

    // Replaces the content with the live regions among `selection` (indexes
    // of `doc`), taken in ascending order, and their edges; the pictures of
    // image regions are copied into the folder. `toLevel0` takes the
    // document's geometry to zoom level 0. The document is only read: its
    // records, their picture names and its history stay exactly as they were.
    // Returns the number of regions recorded; picturesNotCopied() then
    // tells how many pictures could not be copied into the folder (those
    // are recorded under their document's own file, which lasts only as
    // long as that document).
    int record(const DocumentModel& doc, const std::vector<qint32>& selection, bool cut,
               const QTransform& toLevel0);

    bool hasContent() const { return m_store != nullptr && !m_copied.empty(); }
    // The recorded state, Pointer 1; valid while hasContent().
    const ClsUnRedo& store() const { return *m_store; }
    // Source indexes of the recorded regions, ascending.
    const std::vector<qint32>& copiedRegions() const { return m_copied; }
    qint32 copiedRegionCount() const { return qint32(m_copied.size()); }
    // Paths are copied only as edges of the regions: always 0.
    qint32 copiedPathCount() const { return 0; }
    // The edges a paste of the content adds.
    qint32 copiedEdgeCount() const { return m_edgeCount; }
    bool isCut() const { return m_cut; }
    int picturesNotCopied() const { return m_picturesNotCopied; }
    QString folder() const { return m_folder; }

    // The marker of the last Copy: the fixed text, this process's id, a
    // number drawn once per process and the Copy's serial.
    QByteArray marker() const { return m_marker; }
    // Whether `marker` is exactly the marker of the last Copy of this store.
    bool isOwnMarker(const QByteArray& marker) const;

private:
    QString m_folder;
    std::unique_ptr<ClsUnRedo> m_store;
    std::vector<qint32> m_copied;
    qint32 m_edgeCount = 0;
    bool m_cut = false;
    int m_picturesNotCopied = 0;
    QByteArray m_marker;
};
