#pragma once
// A document's file and layer-set object: it reads and writes the ".qcd"
// document file, and keeps the document's own copy of its layer list (the
// layer set) that refills the layers panel when the document is activated.
// It holds no open file between calls.

#include "document/records.h"

#include <QString>
#include <vector>

class FrmLayer;
class frmDocument;

class ClsStore {
public:
    // ---- layer set                                   (files/ClsStoreLayers.cpp)
    // Copies the panel's list into the layer set.
    void SaveLayerSet(const FrmLayer& panel);
    // Refills the panel from the layer set.
    void LoadLayerSet(FrmLayer& panel) const;

    qint32 layerSetCount() const { return m_layerCount; }
    qint32 layerSetIndex() const { return m_layerIndex; }
    const std::vector<LayerRecord>& layerSet() const { return m_layers; }

    // ---- document file                               (files/ClsStoreFile*.cpp)
    // (added with the document file)

private:
    QString m_magic = QStringLiteral("QLW  ");
    qint16 m_version = 1;
    QString m_tag = QStringLiteral("Internet");

    qint32 m_layerCount = 0;
    qint32 m_layerIndex = 0;
    std::vector<LayerRecord> m_layers;
};
