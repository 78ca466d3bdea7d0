#pragma once
// A linear history of whole-document states. Entry n (1..Max) holds the
// document as it was after a recorded change: every path and region slot in
// use, both selection lists, the counts, the canvas's editing values and
// the layer list. `Pointer` names the entry that matches the document now;
// the valid entries above it are the redo states.
//
// The same class with a depth of 1 and its own picture folder is the
// program's internal clipboard.
//
// Memory. An entry is made when it is first recorded into, and it holds its
// slots in chunks shared with the entry recorded before it: a chunk whose
// records are all unchanged since then is taken over instead of copied. The
// chunks are never changed once recorded (only the history's own Zoom
// rescales them, once per chunk however many entries share it), so every
// entry still behaves as a copy of its own. Outlines are Qt values, shared
// with the live region until one of them changes.

#include "model/DocumentModel.h"
#include "model/records.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class LayerTable;
class ClsText;

// One recorded path: every field but its curve and pen, which are rebuilt
// from the 4 points on restore. A path deleted at recording time carries
// only `deleted`.
struct PathCopy {
    BezierPoints points{};
    Argb color = 0;
    float width = 0.0f;
    qint32 layerId = 0;
    qint32 reserved = 0;
    qint32 dashStyle = 0;
    qint16 saveFlag = 0;
    bool fromPen = false;
    bool deleted = false;
    bool hidden = false;
    bool isEdge = false;
    bool locked = false;
    bool pasted = false;
    bool selected = false;
};

// One recorded region. The brush, matrix and filter values are not kept:
// the brush is rebuilt from the fill fields on restore. A region deleted at
// recording time carries only `deleted`.
struct RegionCopy {
    bool deleted = false;
    qint32 kind = 0;
    Argb fillColor = 0;
    Argb fillColor2 = 0;
    PointF gradientEnd;
    PointF gradientStart;
    PointF fillPoint;
    bool hideBorder = false;
    bool hidden = false;
    bool locked = false;
    bool selected = false;
    bool dirty = false;
    qint32 reserved = 0;
    qint32 layerId = 0;
    qint32 edgeCount = 0;
    qint32 groupCount = 0;
    std::vector<qint32> groupMembers;
    std::vector<qint32> edges;
    std::array<qint32, 10> textBlock{};
    QPainterPath outline;
    // text regions: an own copy of the text object (an edit of the live
    // text never reaches a recorded state)
    ClonePtr<ClsText> text;
    qint32 textTransformCount = 0;
    qint16 fillType = 0;
    std::vector<TextTransform> textTransforms;
    // image regions: the versioned picture and its placement
    QString imageFile;
    qint16 imageFlag = 0;
    RectF imageRect;
    RectF imageBounds;
};

// Slots are recorded in chunks of this many records.
inline constexpr int kHistoryChunk = 64;

template <class T>
using HistoryChunk = std::shared_ptr<std::vector<T>>;

struct HistoryEntry {
    std::vector<HistoryChunk<PathCopy>> paths;       // slots 0..pathCount-1
    std::vector<HistoryChunk<RegionCopy>> regions;   // slots 0..regionCount-1
    std::shared_ptr<const std::vector<qint32>> seledRegionList;
    std::shared_ptr<const std::vector<SeledPathEntry>> seledPathList;
    qint32 pathCount = 0;
    qint32 regionCount = 0;
    qint32 SeledPaths = 0;
    qint32 SeledRegions = 0;
    EditingValues editing{};
    bool valid = false;

    const PathCopy* path(int index) const;
    const RegionCopy* region(int index) const;
};

struct LayerSetEntry {
    qint32 layerCount = 0;
    qint32 layerIndex = 0;
    std::vector<LayerRecord> layers;
};

class ClsUnRedo {
public:
    // ---- depth, pointer and moving through the entries (history/ClsUnRedo.cpp)
    ClsUnRedo();
    ~ClsUnRedo();
    ClsUnRedo(const ClsUnRedo&) = delete;
    ClsUnRedo& operator=(const ClsUnRedo&) = delete;

    qint32 Max() const { return m_max; }
    // Discards every entry; the history then has `max` empty entries (at
    // least 1) and Pointer 0.
    void setMax(qint32 max);
    qint32 Pointer() const { return m_pointer; }
    // No check: the clipboard sets 1 before it restores from its one entry.
    void setPointer(qint32 pointer) { m_pointer = pointer; }
    QString SavePath() const { return m_savePath; }
    // The folder of the versioned picture files, with its trailing separator.
    void setSavePath(const QString& folder);

    bool Undo();
    bool Redo();
    bool isUndoActive() const;
    bool isRedoActive() const;
    void UndoInx() { --m_pointer; }
    void RedoInx() { ++m_pointer; }
    // Drops every entry and layer set (Max stays).
    void Clear();

    // The entry numbered `n` (1..Max) when it has been made, else null.
    const HistoryEntry* entry(int n) const;
    const LayerSetEntry* layerSet(int n) const;

    // ---- layer sets                                  (history/ClsUnRedo.cpp)
    // Copy the layer list into, or refill it from, the layer set of entry
    // Pointer; false (nothing done) when Pointer names no entry.
    bool SaveLayerSet(const LayerTable& panel);
    bool LoadLayerSet(LayerTable& panel) const;

    // ---- single items for the clipboard              (history/ClsUnRedo.cpp)
    // The outline of recorded path `index` of entry Pointer; empty when
    // there is no such path.
    QPainterPath GetPath(int index) const;
    // Copies recorded path `index` of entry Pointer into `target` with a new
    // curve and a pen of its own width (no zoom extra); false when there is
    // no such path.
    bool CopyPathFromSnapshot(int index, PathRecord& target) const;

    // ---- zoom                                        (history/ClsUnRedo.cpp)
    // Applies `matrix` to the recorded geometry of every entry, valid or
    // not, as a zoom applies it to the live items. Widths are not scaled.
    void Zoom(const QTransform& matrix);

    // ---- recording                                   (history/ClsUnRedoSnapshot.cpp)
    // Records the document as the entry after Pointer, dropping the oldest
    // entry when the history is full and discarding the redo states. Image
    // regions whose picture was written since they were last recorded get
    // a new versioned copy of it in SavePath.
    void TakeSnapshot(DocumentModel& doc);

    // ---- restoring                                   (history/ClsUnRedoRestore.cpp)
    // Writes entry Pointer back into the document: counts, editing values,
    // paths, regions and both selection lists. Nothing when Pointer names no
    // valid entry.
    void RestoreSnapshot(DocumentModel& doc) const;
    // Rebuilds recorded region `index` of entry Pointer into `target`. With
    // a picture number, an image region's picture becomes a new working file
    // of the document under that number (pasting; `target` then names that
    // file even when the copy failed, never the recorded one); otherwise the
    // recorded version is copied back over the picture's working file. False
    // when there is no such region or it was recorded deleted.
    bool RestoreRegion(const DocumentModel& doc, int index, RegionRecord& target,
                       std::optional<int> pictureNumber = std::nullopt) const;

private:
    HistoryEntry* current() const;
    void dropOldest();
    // Copies the picture's working file to its next version in SavePath and
    // points the region at it.
    void versionPicture(RegionRecord& region, const QString& tempsFolder) const;
    void restorePath(const DocumentModel& doc, const PathCopy& copy, PathRecord& target) const;

    qint32 m_max = 1;
    qint32 m_pointer = 0;
    QString m_savePath;
    // Index n-1 holds entry n; null until it is first recorded into.
    std::vector<std::unique_ptr<HistoryEntry>> m_entries;
    std::vector<std::unique_ptr<LayerSetEntry>> m_layerSets;
};
