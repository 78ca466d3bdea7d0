#pragma once
// A document's file and layer-set object: it reads and writes the ".qcd"
// document file, and keeps the document's own copy of its layer list (the
// layer set) that refills the layer list when the document is activated.
// It holds no open file between calls.

#include "files/DocumentFileFormat.h"
#include "model/DocumentModel.h"
#include "model/records.h"

#include <QString>
#include <QTransform>
#include <vector>

class LayerTable;

class ClsStore {
public:
    // ---- layer set                                   (files/ClsStoreLayers.cpp)
    // Copies the layer list into the layer set.
    void SaveLayerSet(const LayerTable& panel);
    // Refills the layer list from the layer set.
    void LoadLayerSet(LayerTable& panel) const;

    qint32 layerSetCount() const { return m_layerCount; }
    qint32 layerSetIndex() const { return m_layerIndex; }
    const std::vector<LayerRecord>& layerSet() const { return m_layers; }

    // ---- document file             (files/ClsStoreWrite.cpp, files/ClsStoreRead.cpp)
    // Writes the document, at zoom level 0 whatever its zoom (`toLevel0`
    // takes a zoomed document's geometry there), with the layer set as its
    // layer list. The file is replaced only once the new one is
    // complete and on disk; false, with the old file untouched and `error`
    // set to the cause, when it could not be written.
    bool WriteDocument(const DocumentModel& doc, const QTransform& toLevel0, const QString& fileName,
                       QString* error = nullptr) const;
    // The bytes WriteDocument would write, for writers that keep them
    // elsewhere (the recovery files).
    QByteArray EncodeDocument(const DocumentModel& doc, const QTransform& toLevel0) const;
    // Reads the file into the document: items, view, page, guides, pictures
    // of image regions (written again as working files of the document's
    // docId in its tempsFolder), the layer
    // set (current index 0) and imageCounter. A file that is not a complete,
    // consistent document is refused: false, the document and the layer set
    // exactly as they were, `why` set to a short reason.
    bool ReadDocument(DocumentModel& doc, const QString& fileName, QString* why = nullptr);

    // The file form of a segment; `penWidth` is its pen's width at zoom level 0.
    static docfile::PathFileRecord ToPathFileRecord(const PathRecord& path, float penWidth);
    // The file form of a region; image regions carry their picture file's
    // bytes, text regions their properties and the pixel bounds of their
    // outline (deleted regions, which hold no outline, keep the stored ones).
    static docfile::RegionFileRecord ToRegionFileRecord(const RegionRecord& region);
    // The whole content of a file; as much as could be read when reading fails.
    static QByteArray ReadFileBytes(const QString& fileName);
    // Writes an image region's picture to `picturePath` (replacing any file of
    // that name), makes it the region's imageFile and its brush a texture of
    // the picture placed at the image bounds; imageRect := imageBounds, and a
    // region without edges gets the picture's own rectangle as outline.
    // Steps that fail are skipped: a picture that cannot be written or
    // decoded leaves the region without a brush.
    static void RestoreImageRegion(RegionRecord& region, const QByteArray& imageData,
                                   const QString& picturePath);
    // The page size from the head of the file; false, with both left as they
    // were and nothing shown, when the file is not a document.
    static bool ReadPageSize(const QString& fileName, qint32& pageWidth, qint32& pageHeight);

    // The tag of the last file read ("Internet" before any).
    QString tag() const { return m_tag; }
    // Replaces the layer set (the reader's result).
    void setLayerSet(std::vector<LayerRecord> layers, qint32 index);

private:
    QString m_magic = QStringLiteral("QLW  ");
    qint16 m_version = 1;
    QString m_tag = QStringLiteral("Internet");

    qint32 m_layerCount = 0;
    qint32 m_layerIndex = 0;
    std::vector<LayerRecord> m_layers;
};
