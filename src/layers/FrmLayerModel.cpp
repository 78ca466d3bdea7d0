// The layer list itself: readings, loading, adding and removing layers, the
// link group.
#include "layers/FrmLayer.h"

#include "controls/ToolbarImg.h"
#include "document/frmDocument.h"
#include "layers/LayersHost.h"
#include "layers/UserShape.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <QDir>
#include <algorithm>

namespace {

// Boxes of a row: 16 x 16 px, 3 px below the row's top.
constexpr double kBoxSize = 16;
constexpr double kBoxTop = 3;
constexpr double kEyeX = 25, kLockX = 48, kLinkX = 73;

QString newLayerName(qint32 number)
{
    return QStringLiteral("Layer ") + QString::number(number);
}

} // namespace

bool FrmLayer::validIndex(int index) const
{
    return index >= 0 && index < m_layerCount && index < int(m_layers.size());
}

const LayerRecord* FrmLayer::at(int index) const
{
    return validIndex(index) ? &m_layers[size_t(index)] : nullptr;
}

qint32 FrmLayer::GetLayerID(int index) const
{
    const LayerRecord* r = at(index);
    return r ? r->layerId : 0;
}

QString FrmLayer::LayerName(int index) const
{
    const LayerRecord* r = at(index);
    return r ? r->name : QString();
}

QString FrmLayer::LayerNames(qint32 id) const
{
    const std::optional<int> i = indexOfId(id);
    return i ? m_layers[size_t(*i)].name : QString();
}

bool FrmLayer::isHideLayer(int index) const
{
    const LayerRecord* r = at(index);
    return r && r->hidden;
}

bool FrmLayer::isLockLayer(int index) const
{
    const LayerRecord* r = at(index);
    return r && r->locked;
}

bool FrmLayer::isLinkLayerCheck(int index) const
{
    const LayerRecord* r = at(index);
    return r && r->linked;
}

bool FrmLayer::LayerSelect(int index) const
{
    const LayerRecord* r = at(index);
    return r && r->selected;
}

std::optional<int> FrmLayer::indexOfId(qint32 id) const
{
    for (int i = 0; validIndex(i); ++i)
        if (m_layers[size_t(i)].layerId == id)
            return i;
    return std::nullopt;
}

int FrmLayer::ShapeCount() const
{
    return m_shapes->ShapeCount();
}

void FrmLayer::reSet()
{
    m_layerCount = 0;
    m_layerNoCount = 0;
}

// Row i at y = (count - 1 - i) * 20, as wide as the list.
void FrmLayer::layoutRows()
{
    const double width = m_list ? m_list->width() : 0;
    for (int i = 0; validIndex(i); ++i) {
        const double y = double(m_layerCount - 1 - i) * kRowHeight;
        LayerRecord& r = m_layers[size_t(i)];
        r.hitAreas[0] = QRectF(0, y, width, kRowHeight);
        r.hitAreas[1] = QRectF(kEyeX, y + kBoxTop, kBoxSize, kBoxSize);
        r.hitAreas[2] = QRectF(kLockX, y + kBoxTop, kBoxSize, kBoxSize);
        r.hitAreas[3] = QRectF(kLinkX, y + kBoxTop, kBoxSize, kBoxSize);
    }
}

void FrmLayer::LoadLayers(const QString& name, bool selected, bool hidden, bool locked, bool linked,
                          qint32 layerId, int index)
{
    if (index < 0)
        return;
    if (int(m_layers.size()) < index + 1)
        m_layers.resize(size_t(index) + 1);
    LayerRecord& r = m_layers[size_t(index)];
    r.name = name;
    r.selected = selected;
    r.hidden = hidden;
    r.locked = locked;
    r.linked = linked;
    r.layerId = layerId;
    if (selected)
        m_selLayerIndex = index;
    layoutRows();
}

// The id counter becomes the highest id in the list + 1, so that a layer
// added after a removal can never take the id of a layer still in the list
// (setting it to the count would, and the two layers' items would merge).
void FrmLayer::Refreshs()
{
    m_layerCount = std::clamp<qint32>(m_layerCount, 0, qint32(m_layers.size()));
    if (m_layerCount > 0)
        m_selLayerIndex = std::clamp<qint32>(m_selLayerIndex, 0, m_layerCount - 1);
    else
        m_selLayerIndex = 0;
    qint32 highest = -1;
    for (int i = 0; i < m_layerCount; ++i)
        highest = std::max(highest, m_layers[size_t(i)].layerId);
    m_layerNoCount = highest + 1;
    layoutRows();
    setListHeight(m_layerCount * (kRowHeight + 1));
    if (m_list)
        m_list->update();
    updateScroll();
}

// The counter's id, unless it is out of the 16-bit range or taken (a loaded
// list may hold anything): then the lowest free id.
qint32 FrmLayer::nextLayerId() const
{
    if (m_layerNoCount >= 0 && m_layerNoCount < kIdLimit && !indexOfId(m_layerNoCount))
        return m_layerNoCount;
    for (qint32 id = 0; id < kIdLimit; ++id)
        if (!indexOfId(id))
            return id;
    return -1;
}

void FrmLayer::NewLayer()
{
    m_layerCount = std::clamp<qint32>(m_layerCount, 0, qint32(m_layers.size()));
    const qint32 id = nextLayerId();
    if (id < 0)
        return;   // every 16-bit id is taken
    for (int i = 0; i < m_layerCount; ++i)
        m_layers[size_t(i)].selected = false;
    if (frmDocument* doc = document())
        doc->ClearSeled();

    LayerRecord fresh;
    fresh.layerId = id;
    fresh.name = newLayerName(id + 1);
    if (m_layerCount == 0) {
        fresh.selected = true;
        fresh.name = newLayerName(1);
        m_layers.resize(std::max<size_t>(m_layers.size(), 1));
        m_layers[0] = fresh;
        m_selLayerIndex = 0;
    } else {
        const int at = std::clamp<qint32>(m_selLayerIndex, 0, m_layerCount - 1) + 1;
        m_layers.resize(size_t(m_layerCount));   // drop stale records above the count
        m_layers.insert(m_layers.begin() + at, fresh);
        m_selLayerIndex = at;
    }
    ++m_layerCount;
    m_layerNoCount = id + 1;
    layoutRows();
    setListHeight(m_layerCount * kRowHeight);
    if (m_list)
        m_list->update();
}

void FrmLayer::AddLayer()
{
    NewLayer();
    updateScroll();
    storeInDocument();
    m_strip->EnabledID(1, m_layerCount > 1);
    m_strip->Refreshs();
}

void FrmLayer::RemoveLayer()
{
    // With one layer there is nothing to remove, and the document must not
    // lose the only layer's items.
    if (m_layerCount >= 2 && validIndex(m_selLayerIndex)) {
        const LayerRecord& current = m_layers[size_t(m_selLayerIndex)];
        const qint32 removedId = current.layerId;
        const MsgAnswer answer = m_host.dialogs().say(QStringLiteral("Delete the ") + current.name
                                                          + QStringLiteral(" layer?"),
                                                      MsgIcon::Question, MsgButtons::YesNo, this);
        if (answer == MsgAnswer::Yes) {
            DeleteLayer(false);
            if (frmDocument* doc = document())
                doc->DeleteLayer(removedId);
            storeInDocument();
            m_strip->EnabledID(1, m_layerCount > 1);
        }
    }
    m_strip->Refreshs();
}

void FrmLayer::DeleteLayer(bool noRefresh)
{
    m_layerCount = std::clamp<qint32>(m_layerCount, 0, qint32(m_layers.size()));
    if (m_layerCount < 2 || !validIndex(m_selLayerIndex))
        return;
    m_layers.erase(m_layers.begin() + m_selLayerIndex);
    --m_layerCount;
    m_selLayerIndex = std::max(m_selLayerIndex - 1, 0);
    layoutRows();
    setListHeight(m_layerCount * kRowHeight);
    updateScroll();
    if (!noRefresh && m_list)
        m_list->update();
}

void FrmLayer::SelLayerIDs(qint32 id)
{
    if (validIndex(m_selLayerIndex))
        m_layers[size_t(m_selLayerIndex)].selected = false;
    if (const std::optional<int> i = indexOfId(id)) {
        m_selLayerIndex = *i;
        m_layers[size_t(*i)].selected = true;
    }
    if (m_list)
        m_list->update();
}

int FrmLayer::SetLayerLinks(std::vector<qint16>& ids) const
{
    ids.assign(kMaxLinks, 0);
    int n = 0;
    for (int i = 0; validIndex(i) && n < kMaxLinks; ++i)
        if (m_layers[size_t(i)].linked)
            ids[size_t(n++)] = qint16(m_layers[size_t(i)].layerId);
    return n;
}

void FrmLayer::DeleteLayerLinks(qint32 keptId)
{
    for (int i = m_layerCount - 1; i >= 0; --i) {
        if (!validIndex(i) || !m_layers[size_t(i)].linked)
            continue;
        if (m_layers[size_t(i)].layerId == keptId) {
            m_layers[size_t(i)].linked = false;
        } else {
            m_selLayerIndex = i;
            DeleteLayer(false);
        }
    }
    if (m_list)
        m_list->update();
}

// Exchanges what a layer is (name, id and states); the row marks and the
// rows' areas stay where they are.
void FrmLayer::swapLayers(int a, int b)
{
    LayerRecord& x = m_layers[size_t(a)];
    LayerRecord& y = m_layers[size_t(b)];
    std::swap(x.name, y.name);
    std::swap(x.layerId, y.layerId);
    std::swap(x.hidden, y.hidden);
    std::swap(x.locked, y.locked);
    std::swap(x.linked, y.linked);
}

void FrmLayer::enableStrip()
{
    EnableButtons(true);
}

void FrmLayer::EnableButtons(bool documentOpen)
{
    m_strip->EnabledID(0, documentOpen);
    m_strip->EnabledID(1, documentOpen && m_layerCount > 1);
    m_strip->EnabledID(2, documentOpen);
    m_strip->Refreshs();
}
