/*
 * Layer lookup and row loading for the windowless host's list, and the host's folders, settings
 * and clipboard rooted in its temporary directory.
 */
#include "document/QuietHost.h"

std::optional<int> OwnLayerList::indexOfId(qint32 id) const
{
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].layerId == id)
            return int(i);
    }
    return std::nullopt;
}

void OwnLayerList::LoadLayers(const QString& name, bool selected, bool hidden, bool locked,
                              bool linked, qint32 layerId, int i)
{
    // Rows land only within the size setLayerCount gave; any other index is dropped.
    if (valid(i))
        layers[size_t(i)] = LayerRecord{name, selected, hidden, locked, linked, layerId, {}};
}

QuietHost::QuietHost()
    : m_folders(m_home.path() + QLatin1Char('/')),
      m_settings(m_home.path() + QStringLiteral("/settings.ini")),
      m_clipboard(m_folders.clipboard())
{
}
