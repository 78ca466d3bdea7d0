// Recording an entry: the whole document, chunk by chunk, taking over the
// chunks of the entry before it that did not change.
#include "history/ClsUnRedo.h"

#include "history/PictureFiles.h"

#include <algorithm>
#include <functional>

namespace {

bool samePoints(const BezierPoints& a, const BezierPoints& b)
{
    // This is exact float comparison through PointF's defaulted ==. A NaN coordinate never
    // matches, so its chunk is copied at every recording, while -0 and 0 match.
    return a == b;
}

// Qt compares two outlines that share their data at once, and others
// element by element within 1e-12 of their size: far below the precision of
// the 32-bit coordinates they come from, so in effect exactly.
bool sameOutline(const QPainterPath& a, const QPainterPath& b)
{
    return a == b;
}

bool sameTransforms(const std::vector<TextTransform>& a, const std::vector<TextTransform>& b)
{
    // The four-iterator std::equal also requires equal lengths. Every field is compared exactly.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TextTransform& x, const TextTransform& y) {
        return x.scaleWidth == y.scaleWidth && x.scaleHeight == y.scaleHeight && x.skewX == y.skewX
               && x.skewY == y.skewY && x.angle == y.angle;
    });
}

PathCopy copyOfPath(const PathRecord& p)
{
    // A deleted path is recorded as the flag alone, which is why matches compares deleted records
    // by the flag only.
    PathCopy c;
    c.deleted = p.deleted;
    if (p.deleted)
        return c;
    c.points = p.curve;
    c.color = p.color;
    c.width = p.width;
    c.layerId = p.layerId;
    c.reserved = p.reserved;
    c.dashStyle = p.dashStyle;
    c.saveFlag = p.saveFlag;
    c.fromPen = p.fromPen;
    c.hidden = p.hidden;
    c.isEdge = p.isEdge;
    c.locked = p.locked;
    c.pasted = p.pasted;
    c.selected = p.selected;
    return c;
}

bool matches(const PathCopy& c, const PathRecord& p)
{
    // Two deleted records match whatever else they hold; a deleted record never matches a live
    // one.
    if (p.deleted || c.deleted)
        return p.deleted && c.deleted;
    return samePoints(c.points, p.curve) && c.color == p.color && c.width == p.width && c.layerId == p.layerId
           && c.reserved == p.reserved && c.dashStyle == p.dashStyle && c.saveFlag == p.saveFlag
           && c.fromPen == p.fromPen && c.hidden == p.hidden && c.isEdge == p.isEdge && c.locked == p.locked
           && c.pasted == p.pasted && c.selected == p.selected;
}

RegionCopy copyOfRegion(const RegionRecord& r)
{
    // Text and image fields are copied only for their own kind and otherwise stay at their
    // defaults.
    RegionCopy c;
    c.deleted = r.deleted;
    if (r.deleted)
        return c;
    c.kind = r.kind;
    c.fillColor = r.fillColor;
    c.fillColor2 = r.fillColor2;
    c.gradientEnd = r.gradientEnd;
    c.gradientStart = r.gradientStart;
    c.fillPoint = r.fillPoint;
    c.hideBorder = r.hideBorder;
    c.hidden = r.hidden;
    c.locked = r.locked;
    c.selected = r.selected;
    c.dirty = r.dirty;
    c.reserved = r.reserved;
    c.layerId = r.layerId;
    c.edgeCount = r.edgeCount;
    c.groupCount = r.groupCount;
    c.groupMembers = r.groupMembers;
    c.edges = r.edges;
    c.textBlock = r.textBlock;
    c.outline = r.outline;
    if (r.kind == kTextRegion) {
        c.text = r.text;   // a deep copy: the live text goes on changing
        c.textTransformCount = r.textTransformCount;
        c.fillType = r.fillType;
        c.textTransforms = r.textTransforms;
    } else if (r.kind == kImageRegion) {
        c.imageFile = r.imageFile;
        c.imageFlag = r.imageFlag;
        c.imageRect = r.imageRect;
        c.imageBounds = r.imageBounds;
    }
    return c;
}

bool matches(const RegionCopy& c, const RegionRecord& r)
{
    if (r.deleted || c.deleted)
        return r.deleted && c.deleted;
    // A text object cannot be compared: a chunk holding one is copied again.
    if (c.text || r.text)
        return false;
    if (c.kind != r.kind || c.fillColor != r.fillColor || c.fillColor2 != r.fillColor2
        || !(c.gradientEnd == r.gradientEnd) || !(c.gradientStart == r.gradientStart)
        || !(c.fillPoint == r.fillPoint) || c.hideBorder != r.hideBorder || c.hidden != r.hidden
        || c.locked != r.locked || c.selected != r.selected || c.dirty != r.dirty || c.reserved != r.reserved
        || c.layerId != r.layerId || c.edgeCount != r.edgeCount || c.groupCount != r.groupCount
        || c.groupMembers != r.groupMembers || c.edges != r.edges || c.textBlock != r.textBlock)
        return false;
    // Kind-specific fields are compared only for their own kind, as copyOfRegion records them only
    // then.
    if (r.kind == kTextRegion
        && (c.textTransformCount != r.textTransformCount || c.fillType != r.fillType
            || !sameTransforms(c.textTransforms, r.textTransforms)))
        return false;
    if (r.kind == kImageRegion
        && (c.imageFile != r.imageFile || c.imageFlag != r.imageFlag || !(c.imageRect == r.imageRect)
            || !(c.imageBounds == r.imageBounds)))
        return false;
    // The outline is compared last, after the cheaper fields have had a chance to fail.
    return sameOutline(c.outline, r.outline);
}

// Chunk k of the live records [0, count): the previous entry's chunk when
// every record in it is unchanged, else a new copy.
template <class Copy, class Live, class MakeCopy>
std::vector<HistoryChunk<Copy>> recordChunks(const std::vector<Live>& live, int count,
                                             const std::vector<HistoryChunk<Copy>>* previous, MakeCopy make)
{
    std::vector<HistoryChunk<Copy>> out;
    // The chunk count is count / 64 rounded up. 130 records give [0, 64), [64, 128) and [128,
    // 130); a count of 0 gives no chunks.
    const int chunks = (count + kHistoryChunk - 1) / kHistoryChunk;
    out.reserve(size_t(chunks));
    for (int k = 0; k < chunks; ++k) {
        const int begin = k * kHistoryChunk;
        const int end = std::min(count, begin + kHistoryChunk);
        const HistoryChunk<Copy>* old =
            previous && size_t(k) < previous->size() ? &(*previous)[size_t(k)] : nullptr;
        // An old chunk is taken over only when it holds exactly as many records as this range. A
        // last chunk that grew from 2 to 3 records is copied anew even if its first 2 are
        // unchanged.
        if (old && *old && int((*old)->size()) == end - begin) {
            bool same = true;
            for (int i = begin; i < end && same; ++i)
                same = matches((**old)[size_t(i - begin)], live[size_t(i)]);
            if (same) {
                // The same shared_ptr is stored, so both entries use one vector. A later change to
                // it would alter both entries.
                out.push_back(*old);
                continue;
            }
        }
        auto chunk = std::make_shared<std::vector<Copy>>();
        chunk->reserve(size_t(end - begin));
        for (int i = begin; i < end; ++i)
            chunk->push_back(make(live[size_t(i)]));
        out.push_back(std::move(chunk));
    }
    return out;
}

// The first `count` entries of a list, shared with the previous entry's when equal.
template <class T, class Same>
std::shared_ptr<const std::vector<T>> recordList(const std::vector<T>& live, int count,
                                                 const std::shared_ptr<const std::vector<T>>* previous, Same same)
{
    // The count is clamped to the live list: a count of 5 with 3 entries records 3, and a negative
    // count records none. An equal previous list is handed back shared instead of copied.
    const size_t n = size_t(std::clamp<int>(count, 0, int(live.size())));
    if (previous && *previous && (*previous)->size() == n
        && std::equal(live.begin(), live.begin() + qsizetype(n), (*previous)->begin(), same))
        return *previous;
    return std::make_shared<const std::vector<T>>(live.begin(), live.begin() + qsizetype(n));
}

bool sameSeledPath(const SeledPathEntry& a, const SeledPathEntry& b)
{
    return a.pathIndex == b.pathIndex && a.points == b.points && a.whichEnd == b.whichEnd
           && a.snapStart == b.snapStart && a.snapEnd == b.snapEnd && a.straight == b.straight
           && a.editState == b.editState;
}

} // namespace

void ClsUnRedo::dropOldest()
{
    // Rotating by one moves entry 1 to the back, where it is freed: with Max 3, entries A, B, C
    // become B, C, empty. Pointer becomes Max - 1, so the recording that follows lands in the
    // freed last slot.
    std::rotate(m_entries.begin(), m_entries.begin() + 1, m_entries.end());
    std::rotate(m_layerSets.begin(), m_layerSets.begin() + 1, m_layerSets.end());
    m_entries.back().reset();
    m_layerSets.back().reset();
    m_pointer = m_max - 1;
}

void ClsUnRedo::TakeSnapshot(DocumentModel& doc)
{
    if (m_pointer + 1 > m_max)
        dropOldest();
    m_pointer = std::max<qint32>(m_pointer, 0);   // UndoInx checks nothing
    // Redo states are marked invalid, not freed. They stay until their slot is recorded into
    // again, and Zoom still rescales them.
    for (int n = m_pointer + 1; n <= m_max; ++n)
        if (HistoryEntry* e = m_entries[size_t(n - 1)].get())
            e->valid = false;
    // This is read before the pointer moves, so it is the entry matching the document now, whose
    // chunks may be taken over. With Pointer 0 there is none, and every chunk is copied.
    const HistoryEntry* previous = entry(m_pointer);
    ++m_pointer;

    auto fresh = std::make_unique<HistoryEntry>();
    HistoryEntry& e = *fresh;
    e.valid = true;
    // The counts are clamped to the live arrays so recordChunks never indexes past them. The
    // selection counts are stored as given and bounded only in recordList.
    e.pathCount = std::clamp<qint32>(doc.pathCount, 0, qint32(doc.paths.size()));
    e.regionCount = std::clamp<qint32>(doc.regionCount, 0, qint32(doc.regions.size()));
    e.SeledPaths = doc.seledPathCount;
    e.SeledRegions = doc.seledRegionCount;
    e.editing = doc.historyEditingValues();

    e.paths = recordChunks<PathCopy>(doc.paths, e.pathCount, previous ? &previous->paths : nullptr, copyOfPath);
    const QString& temps = doc.tempsFolder;
    // Pictures are versioned before the regions are recorded, so the recorded copies carry the new
    // file name and version. The changed name also makes that region differ from the previous
    // entry, so its chunk is copied.
    for (int i = 0; i < e.regionCount; ++i) {
        RegionRecord& r = doc.regions[size_t(i)];
        if (!r.deleted && r.kind == kImageRegion && r.imageSaved)
            versionPicture(r, temps);
    }
    e.regions = recordChunks<RegionCopy>(doc.regions, e.regionCount, previous ? &previous->regions : nullptr,
                                         copyOfRegion);
    e.seledRegionList = recordList(doc.seledRegionList, e.SeledRegions,
                                   previous ? &previous->seledRegionList : nullptr, std::equal_to<qint32>());
    e.seledPathList = recordList(doc.seledPathList, e.SeledPaths, previous ? &previous->seledPathList : nullptr,
                                 sameSeledPath);
    // The entry is stored last, replacing whatever the slot held, such as an invalid redo state.
    // Chunks that only the replaced entry held are freed with it.
    m_entries[size_t(m_pointer - 1)] = std::move(fresh);
}

void ClsUnRedo::versionPicture(RegionRecord& region, const QString& tempsFolder) const
{
    const std::optional<PictureName> name = parsePictureName(region.imageFile);
    if (!name)
        return;
    // Versions run 1..Max: by the time a number comes round again, the
    // entry that used it has been dropped or discarded.
    int version = region.imageFlag + 1;
    // The version is the flag plus 1, wrapping to 1 past Max. With Max 3, flags 0, 1 and 2 give
    // versions 1, 2 and 3, and flag 3 gives 1 again; a negative flag also gives 1.
    if (version < 1 || version > m_max)
        version = 1;
    const QString versioned = versionedPictureFile(m_savePath, *name, version);
    // The source is the working file rebuilt from the parsed parts as temps +
    // document_picture.png, not the file the region names now.
    const QString working = tempsFolder + name->document + QLatin1Char('_') + name->picture + QStringLiteral(".png");
    // A failed copy leaves the picture marked, so the next recording tries again.
    if (!copyOver(working, versioned))
        return;
    region.imageFile = versioned;
    region.imageFlag = qint16(version);
    // With the mark cleared, the next recording skips this picture unless something marks it as
    // written again.
    region.imageSaved = false;
}
