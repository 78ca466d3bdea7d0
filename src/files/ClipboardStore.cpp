#include "files/ClipboardStore.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>

namespace {

// Serials count the Copies of the whole process, so that two stores (two
// workspaces in one process) never hand out the same marker.
std::atomic<quint64> g_serial{0};

QByteArray processPart()
{
    // Process ids are reused; the number drawn here tells two runs apart
    // that happened to get the same one.
    static const quint64 run = QRandomGenerator::system()->generate64();
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(run, 16);
}

int liveEdges(const DocumentModel& doc, const RegionRecord& r, std::vector<PathRecord>& paths)
{
    int added = 0;
    const int n = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int e = 0; e < n; ++e) {
        const int p = r.edges[size_t(e)];
        if (p < 0 || p >= doc.pathCount || p >= int(doc.paths.size()))
            continue;
        paths[size_t(p)] = doc.paths[size_t(p)];
        ++added;
    }
    return added;
}

} // namespace

ClipboardStore::ClipboardStore(QString folder)
    : m_folder(std::move(folder))
{
}

ClipboardStore::~ClipboardStore() = default;

int ClipboardStore::record(const DocumentModel& doc, const std::vector<qint32>& selection, bool cut,
                           const QTransform& toLevel0)
{
    std::vector<qint32> copied;
    const int regionCount = std::clamp<int>(doc.regionCount, 0, int(doc.regions.size()));
    for (qint32 index : selection)
        if (index >= 0 && index < regionCount && !doc.regions[size_t(index)].deleted)
            copied.push_back(index);
    std::sort(copied.begin(), copied.end());
    copied.erase(std::unique(copied.begin(), copied.end()), copied.end());

    // A model of the same slots holding only what is copied: every index in
    // edges and groups stays valid, the rest are tombstones. Recording this
    // one leaves the live records alone (recording points a picture's name
    // at its recorded copy).
    DocumentModel clip;
    clip.docId = doc.docId;
    clip.tempsFolder = doc.tempsFolder;
    clip.regionCount = regionCount;
    clip.pathCount = std::clamp<int>(doc.pathCount, 0, int(doc.paths.size()));
    RegionRecord tombstone;
    tombstone.deleted = true;
    clip.regions.assign(size_t(regionCount), tombstone);
    PathRecord deletedPath;
    deletedPath.deleted = true;
    clip.paths.assign(size_t(clip.pathCount), deletedPath);
    int edges = 0;
    for (qint32 index : copied) {
        RegionRecord& r = clip.regions[size_t(index)];
        r = doc.regions[size_t(index)];
        // Recording copies the picture of every image region marked saved.
        r.imageSaved = r.kind == kImageRegion;
        edges += liveEdges(doc, r, clip.paths);
    }

    auto store = std::make_unique<ClsUnRedo>();
    store->setMax(1);
    store->setSavePath(m_folder);
    store->TakeSnapshot(clip);
    // Recording clears the mark of every picture it copied.
    m_picturesNotCopied = int(std::count_if(copied.begin(), copied.end(), [&clip](qint32 index) {
        return clip.regions[size_t(index)].imageSaved;
    }));
    if (!toLevel0.isIdentity())
        store->Zoom(toLevel0);

    m_store = std::move(store);
    m_copied = std::move(copied);
    m_edgeCount = edges;
    m_cut = cut;
    m_marker = QByteArray(kClipboardMarkerText) + ' ' + processPart() + ' ' + QByteArray::number(++g_serial);
    return int(m_copied.size());
}

bool ClipboardStore::isOwnMarker(const QByteArray& marker) const
{
    return hasContent() && !marker.isEmpty() && marker == m_marker;
}
