#pragma once
// The layer list of the active document, as the document, its history and
// its file read it and refill it: order (index 0 is the bottom layer), ids,
// names, the current layer and the hidden, locked and linked marks. The
// layers panel is the list the user sees; a test may give a list of its own.
//
// Readings at an index outside the list give 0, false or an empty name.

#include <QString>
#include <QtGlobal>

#include <optional>

class LayerTable {
public:
    virtual ~LayerTable() = default;

    virtual qint32 LayerCount() const = 0;
    virtual qint32 SelLayerIndex() const = 0;
    // 0 while the current index names no layer.
    virtual qint32 SelLayerID() const = 0;
    virtual qint32 GetLayerID(int index) const = 0;
    // Index of the first layer with that id.
    virtual std::optional<int> indexOfId(qint32 id) const = 0;
    virtual QString LayerName(int index) const = 0;
    virtual bool LayerSelect(int index) const = 0;
    virtual bool isHideLayer(int index) const = 0;
    virtual bool isLockLayer(int index) const = 0;
    virtual bool isLinkLayerCheck(int index) const = 0;

    // Refilling, in this order: reSet, setLayerCount, setSelLayerIndex,
    // LoadLayers for index 0, 1, 2, ..., then Refreshs.
    virtual void reSet() = 0;
    // Only stores the number (callers set it before LoadLayers).
    virtual void setLayerCount(qint32 count) = 0;
    // Only stores the index.
    virtual void setSelLayerIndex(qint32 index) = 0;
    // Writes one loaded record; a selected record becomes current.
    virtual void LoadLayers(const QString& name, bool selected, bool hidden, bool locked, bool linked,
                            qint32 layerId, int index) = 0;
    // Settles the list after loading: count, current index and id counter
    // made consistent.
    virtual void Refreshs() = 0;

protected:
    LayerTable() = default;
    LayerTable(const LayerTable&) = default;
    LayerTable& operator=(const LayerTable&) = default;
};
