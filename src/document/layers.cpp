// What the layers panel asks of a document: its own copy of the layer list,
// selecting by layer, and removing a layer's items.
#include "document/frmDocument.h"

#include "files/ClsStore.h"
#include "model/LayerTable.h"

#include <algorithm>

// The deleter m_store uses; the delete runs here, where ClsStore's full definition is included.
void frmDocument::StoreDeleter::operator()(ClsStore* store) const
{
    delete store;
}

// The store is created on first use, and every later call returns that same object.
ClsStore& frmDocument::store()
{
    if (!m_store)
        m_store.reset(new ClsStore);
    return *m_store;
}

// Saves the panel's current layer list into this document's own store, creating the store first if
// it does not exist yet.
void frmDocument::InitionalLayerSet()
{
    store().SaveLayerSet(m_host.layerList());
}

// With both counts at zero or below it returns at once: no redraw and no signal. Otherwise it
// unmarks only the items the lists name; redraw chooses between a full redraw and just the
// command-state signal.
void frmDocument::ClearSeled(bool redraw)
{
    if (seledRegionCount <= 0 && seledPathCount <= 0)
        return;
    const int nr = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int i = 0; i < nr; ++i)
        if (validRegion(seledRegionList[size_t(i)]))
            regions[size_t(seledRegionList[size_t(i)])].selected = false;
    const int np = std::min<int>(seledPathCount, int(seledPathList.size()));
    for (int i = 0; i < np; ++i)
        if (validPath(seledPathList[size_t(i)].pathIndex))
            paths[size_t(seledPathList[size_t(i)].pathIndex)].selected = false;
    seledRegionList.clear();
    seledRegionCount = 0;
    seledPathList.clear();
    seledPathCount = 0;
    if (redraw)
        RefreshAndDraw();
    else
        emit commandStateChanged();
}

namespace {

// Every item loses its mark, whether or not the lists knew it.
void unmarkAll(frmDocument& doc)
{
    // ClearSeled unmarks only listed items, so every slot is swept as well, catching marks the
    // lists never held.
    doc.ClearSeled();
    for (int i = 0; i < std::min<int>(doc.regionCount, int(doc.regions.size())); ++i)
        doc.regions[size_t(i)].selected = false;
    for (int i = 0; i < std::min<int>(doc.pathCount, int(doc.paths.size())); ++i)
        doc.paths[size_t(i)].selected = false;
}

// Closing segments (alpha exactly 1) are never picked by layer.
bool selectablePath(const PathRecord& p)
{
    // Paths whose colour alpha equals kInvisibleAlpha are left out, as are deleted, hidden or
    // locked ones.
    return !p.deleted && !p.hidden && !p.locked && alphaOf(p.color) != kInvisibleAlpha;
}

} // namespace

// Every live item on the layer takes the given hidden and locked flags; it is selected only when
// select is set and it ends up neither hidden nor locked. The old selection on all layers is
// dropped first.
void frmDocument::SeledLayer(qint32 layerId, bool hidden, bool locked, bool select)
{
    unmarkAll(*this);
    // Indexed by path slot, and read for every valid path index below.
    const std::vector<bool> textBorders = textBorderPaths();   // a text's corner mark is no segment
    // The loop stops at the first index validRegion rejects.
    for (int i = 0; validRegion(i); ++i) {
        RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.layerId != layerId)
            continue;
        r.hidden = hidden;
        r.locked = locked;
        if (select && !hidden && !locked)
            appendSeledRegion(i);
    }
    for (int i = 0; validPath(i); ++i) {
        PathRecord& p = paths[size_t(i)];
        if (p.deleted || p.layerId != layerId)
            continue;
        p.hidden = hidden;
        p.locked = locked;
        if (select && selectablePath(p) && !textBorders[size_t(i)])
            appendSeledPath(i);
    }
    RefreshAndDraw();
}

// Only the first count ids are used, clamped to the vector: count 5 with 3 ids uses all 3, and a
// negative count uses none, so nothing gets selected. Hidden and locked flags are left as they
// are; such items are skipped.
void frmDocument::LinkLayers(const std::vector<qint16>& ids, int count)
{
    unmarkAll(*this);
    const auto first = ids.begin();
    const auto last = first + std::clamp(count, 0, int(ids.size()));
    const auto linked = [&](qint32 layerId) { return std::find(first, last, layerId) != last; };
    for (int i = 0; validRegion(i); ++i) {
        const RegionRecord& r = regions[size_t(i)];
        if (!r.deleted && !r.hidden && !r.locked && linked(r.layerId))
            appendSeledRegion(i);
    }
    const std::vector<bool> textBorders = textBorderPaths();
    for (int i = 0; validPath(i); ++i)
        if (selectablePath(paths[size_t(i)]) && !textBorders[size_t(i)] && linked(paths[size_t(i)].layerId))
            appendSeledPath(i);
    RefreshAndDraw();
}

// Only the removed layer's items go: the selection may lie on other layers
// and stays. Edges of regions on other layers stay with their regions.
void frmDocument::DeleteLayer(qint32 layerId)
{
    // Each region on the layer goes together with every segment in its edge list.
    for (int i = 0; validRegion(i); ++i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.layerId != layerId)
            continue;
        const int n = std::min<int>(r.edgeCount, int(r.edges.size()));
        for (int e = 0; e < n; ++e)
            DeletePathSlot(r.edges[size_t(e)]);
        DeleteRegionSlot(i);
    }
    // Then the layer's free paths, those that are not region edges.
    for (int i = 0; validPath(i); ++i) {
        const PathRecord& p = paths[size_t(i)];
        if (!p.deleted && !p.isEdge && p.layerId == layerId)
            DeletePathSlot(i);
    }
    // Deleted items leave the selection lists.
    std::vector<qint32> keptRegions;
    // The surviving entries are copied in their order, and the counts are reset to the new list
    // sizes.
    for (int i = 0; i < std::min<int>(seledRegionCount, int(seledRegionList.size())); ++i)
        if (validRegion(seledRegionList[size_t(i)]) && !regions[size_t(seledRegionList[size_t(i)])].deleted)
            keptRegions.push_back(seledRegionList[size_t(i)]);
    std::vector<SeledPathEntry> keptPaths;
    for (int i = 0; i < std::min<int>(seledPathCount, int(seledPathList.size())); ++i)
        if (validPath(seledPathList[size_t(i)].pathIndex) && !paths[size_t(seledPathList[size_t(i)].pathIndex)].deleted)
            keptPaths.push_back(seledPathList[size_t(i)]);
    seledRegionList = std::move(keptRegions);
    seledRegionCount = qint32(seledRegionList.size());
    seledPathList = std::move(keptPaths);
    seledPathCount = qint32(seledPathList.size());
    // Snap points are rebuilt so the deleted items' points no longer attract the pointer.
    RebuildSnapPoints();
    RefreshAndDraw();
}
