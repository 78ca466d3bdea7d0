// The document's own copy of its layer list.
#include "files/ClsStore.h"

#include "model/LayerTable.h"

void ClsStore::SaveLayerSet(const LayerTable& panel)
{
    m_layerCount = std::max<qint32>(panel.LayerCount(), 0);
    m_layerIndex = panel.SelLayerIndex();
    m_layers.assign(size_t(m_layerCount), LayerRecord{});
    for (int i = 0; i < m_layerCount; ++i) {
        LayerRecord& r = m_layers[size_t(i)];
        r.hidden = panel.isHideLayer(i);
        r.layerId = panel.GetLayerID(i);
        r.locked = panel.isLockLayer(i);
        r.linked = panel.isLinkLayerCheck(i);
        r.name = panel.LayerName(i);
        r.selected = panel.LayerSelect(i);
    }
}

void ClsStore::LoadLayerSet(LayerTable& panel) const
{
    panel.reSet();
    panel.setLayerCount(m_layerCount);
    panel.setSelLayerIndex(m_layerIndex);
    const int n = std::min<int>(m_layerCount, int(m_layers.size()));
    for (int i = 0; i < n; ++i) {
        const LayerRecord& r = m_layers[size_t(i)];
        panel.LoadLayers(r.name, r.selected, r.hidden, r.locked, r.linked, r.layerId, i);
    }
    // Loading makes a marked row current; several rows may carry the mark
    // (Shift presses), so the stored current layer is set again.
    panel.setSelLayerIndex(m_layerIndex);
    panel.Refreshs();
}
