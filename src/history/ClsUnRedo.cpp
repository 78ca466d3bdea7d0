// The history's depth and pointer, moving through the entries, the layer
// sets, the single-item reads of the clipboard, and zooming the records.
#include "history/ClsUnRedo.h"

#include "model/DocRoutines.h"
#include "model/LayerTable.h"

#include <unordered_set>

namespace {

// Finds a slot in chunked storage: chunk index / kHistoryChunk, position index % kHistoryChunk, so
// index 130 is item 2 of chunk 2. The result is null when the index is outside [0, count), the
// chunk is absent, or the chunk is too short.
template <class T>
const T* slotIn(const std::vector<HistoryChunk<T>>& chunks, int count, int index)
{
    if (index < 0 || index >= count)
        return nullptr;
    const size_t c = size_t(index / kHistoryChunk);
    if (c >= chunks.size() || !chunks[c])
        return nullptr;
    const std::vector<T>& items = *chunks[c];
    const size_t i = size_t(index % kHistoryChunk);
    return i < items.size() ? &items[i] : nullptr;
}

// Maps through Qt's 64-bit QPointF and narrows the result back to the 32-bit floats the records
// hold.
void mapPoint(PointF& p, const QTransform& m)
{
    p = PointF::fromQPointF(m.map(p.toQPointF()));
}

// The same arithmetic as the document's own zoom, so that a zoomed record
// equals the zoomed live item it was copied from.
void zoomRegion(RegionCopy& r, const QTransform& m)
{
    // The outline is mapped for every kind. For image regions the picture rectangle is then taken
    // from the mapped outline rather than mapped by itself.
    r.outline = m.map(r.outline);
    switch (r.kind) {
    case kTextRegion:
    case kSolidRegion:
    case kLinearRegion:
    case kRadialRegion:
        // A radial fill is centred on gradientEnd: both gradient points move
        // for every gradient-carrying kind alike.
        TransformPointPair(r.gradientStart, r.gradientEnd, m);
        break;
    case kImageRegion:
        r.imageRect = ItemBounds(r.outline);
        break;
    default:
        break;
    }
}

} // namespace

const PathCopy* HistoryEntry::path(int index) const
{
    return slotIn(paths, pathCount, index);
}

const RegionCopy* HistoryEntry::region(int index) const
{
    return slotIn(regions, regionCount, index);
}

// Gives one empty entry and Pointer 0, so Undo and Redo fail until something is recorded.
ClsUnRedo::ClsUnRedo()
{
    setMax(1);
}

ClsUnRedo::~ClsUnRedo()
{
    Clear();
}

// Entries and layer sets stay in step: both vectors get m_max null slots, so index n-1 of each
// belongs to entry n.
void ClsUnRedo::setMax(qint32 max)
{
    m_max = std::max<qint32>(max, 1);
    m_entries.clear();
    m_layerSets.clear();
    m_entries.resize(size_t(m_max));
    m_layerSets.resize(size_t(m_max));
    m_pointer = 0;
}

void ClsUnRedo::setSavePath(const QString& folder)
{
    m_savePath = folder;
    // A separator is appended only when the folder is non-empty and ends with neither '/' nor '\',
    // so picture names can be joined straight on. An empty folder stays empty.
    if (!m_savePath.isEmpty() && !m_savePath.endsWith(QLatin1Char('/')) && !m_savePath.endsWith(QLatin1Char('\\')))
        m_savePath += QLatin1Char('/');
}

// Only the pointers are reset; the sizes and Pointer stay. Afterwards entry() returns null, so
// Undo, Redo and RestoreSnapshot do nothing until a new recording.
void ClsUnRedo::Clear()
{
    for (auto& e : m_entries)
        e.reset();
    for (auto& s : m_layerSets)
        s.reset();
}

const HistoryEntry* ClsUnRedo::entry(int n) const
{
    // Numbering is 1-based, so n = 0, the Pointer before anything is recorded, gives null.
    if (n < 1 || n > int(m_entries.size()))
        return nullptr;
    return m_entries[size_t(n - 1)].get();
}

const LayerSetEntry* ClsUnRedo::layerSet(int n) const
{
    if (n < 1 || n > int(m_layerSets.size()))
        return nullptr;
    return m_layerSets[size_t(n - 1)].get();
}

HistoryEntry* ClsUnRedo::current() const
{
    return const_cast<HistoryEntry*>(entry(m_pointer));
}

// Only the pointer moves; the document changes when RestoreSnapshot writes the entry at the new
// Pointer back.
bool ClsUnRedo::Undo()
{
    const HistoryEntry* previous = entry(m_pointer - 1);
    if (m_pointer <= 1 || !previous || !previous->valid)
        return false;
    --m_pointer;
    return true;
}

// TakeSnapshot clears `valid` above the new entry. With Max 5 and Pointer 3, a recording moves
// Pointer to 4 and marks entry 5 invalid, so this fails although entry 5 still exists.
bool ClsUnRedo::Redo()
{
    const HistoryEntry* next = entry(m_pointer + 1);
    if (m_pointer == m_max || !next || !next->valid)
        return false;
    ++m_pointer;
    return true;
}

bool ClsUnRedo::isUndoActive() const
{
    return m_pointer > 1;
}

bool ClsUnRedo::isRedoActive() const
{
    if (m_pointer == m_max)
        return false;
    const HistoryEntry* next = entry(m_pointer + 1);
    return next && next->valid;
}

// ---- layer sets

bool ClsUnRedo::SaveLayerSet(const LayerTable& panel)
{
    if (m_pointer < 1 || m_pointer > m_max)
        return false;
    auto& slot = m_layerSets[size_t(m_pointer - 1)];
    if (!slot)
        slot = std::make_unique<LayerSetEntry>();
    LayerSetEntry& set = *slot;
    // A negative layer count is stored as 0.
    set.layerCount = std::max<qint32>(panel.LayerCount(), 0);
    set.layerIndex = panel.SelLayerIndex();
    set.layers.assign(size_t(set.layerCount), LayerRecord{});
    for (int i = 0; i < set.layerCount; ++i) {
        LayerRecord& r = set.layers[size_t(i)];
        r.name = panel.LayerName(i);
        r.selected = panel.LayerSelect(i);
        r.hidden = panel.isHideLayer(i);
        r.locked = panel.isLockLayer(i);
        r.linked = panel.isLinkLayerCheck(i);
        r.layerId = panel.GetLayerID(i);
    }
    return true;
}

bool ClsUnRedo::LoadLayerSet(LayerTable& panel) const
{
    const LayerSetEntry* set = layerSet(m_pointer);
    if (!set)
        return false;
    panel.reSet();
    panel.setLayerCount(set->layerCount);
    panel.setSelLayerIndex(set->layerIndex);
    // The loop reads no further than the rows actually held, even if the stored count says more.
    const int n = std::min<int>(set->layerCount, int(set->layers.size()));
    for (int i = 0; i < n; ++i) {
        const LayerRecord& r = set->layers[size_t(i)];
        panel.LoadLayers(r.name, r.selected, r.hidden, r.locked, r.linked, r.layerId, i);
    }
    // Several rows may carry the selected mark; the recorded current layer wins.
    panel.setSelLayerIndex(set->layerIndex);
    panel.Refreshs();
    return true;
}

// ---- single items for the clipboard

QPainterPath ClsUnRedo::GetPath(int index) const
{
    const HistoryEntry* e = current();
    const PathCopy* p = e ? e->path(index) : nullptr;
    // A path recorded deleted gives an empty outline, the same as a missing one.
    if (!p || p->deleted)
        return {};
    return segmentPath(p->points);
}

bool ClsUnRedo::CopyPathFromSnapshot(int index, PathRecord& target) const
{
    const HistoryEntry* e = current();
    const PathCopy* p = e ? e->path(index) : nullptr;
    if (!p)
        return false;
    target.curve = p->points;
    target.color = p->color;
    target.width = p->width;
    target.layerId = p->layerId;
    target.reserved = p->reserved;
    target.dashStyle = p->dashStyle;
    target.saveFlag = p->saveFlag;
    target.fromPen = p->fromPen;
    // Unlike GetPath, this copies a path recorded deleted too. That copy carries the flag and
    // defaults for everything else, since copyOfPath records only `deleted`.
    target.deleted = p->deleted;
    target.hidden = p->hidden;
    target.isEdge = p->isEdge;
    target.locked = p->locked;
    target.pasted = p->pasted;
    target.selected = p->selected;
    target.pen = makeSegmentPen(p->color, p->width, p->dashStyle);
    return true;
}

// ---- zoom

void ClsUnRedo::Zoom(const QTransform& matrix)
{
    // Entries share chunks: each chunk is rescaled once.
    std::unordered_set<const void*> done;
    // Invalid entries are walked too. Deleted records are skipped because their copies hold
    // nothing but the flag.
    for (const auto& e : m_entries) {
        if (!e)
            continue;
        for (const HistoryChunk<PathCopy>& chunk : e->paths) {
            if (!chunk || !done.insert(chunk.get()).second)
                continue;
            for (PathCopy& p : *chunk)
                if (!p.deleted)
                    for (PointF& q : p.points)
                        mapPoint(q, matrix);
        }
        for (const HistoryChunk<RegionCopy>& chunk : e->regions) {
            if (!chunk || !done.insert(chunk.get()).second)
                continue;
            for (RegionCopy& r : *chunk)
                if (!r.deleted)
                    zoomRegion(r, matrix);
        }
    }
}
