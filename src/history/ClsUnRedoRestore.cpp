// Writing a recorded entry back into the document.
#include "history/ClsUnRedo.h"

#include "history/PictureFiles.h"
#include "model/DocRoutines.h"

#include <algorithm>

namespace {

// Slot `index` of a live array, grown when a restored count reaches past it.
template <class T>
T& liveSlot(std::vector<T>& v, int index)
{
    if (index >= int(v.size()))
        v.resize(size_t(index) + 1);
    return v[size_t(index)];
}

template <class T>
void restoreList(std::vector<T>& live, const std::shared_ptr<const std::vector<T>>& recorded)
{
    if (recorded)
        live.assign(recorded->begin(), recorded->end());
    else
        live.clear();
}

} // namespace

void ClsUnRedo::restorePath(const DocumentModel& doc, const PathCopy& c, PathRecord& p) const
{
    p.curve = c.points;
    p.color = c.color;
    p.width = c.width;
    p.layerId = c.layerId;
    p.reserved = c.reserved;
    p.dashStyle = c.dashStyle;
    p.saveFlag = c.saveFlag;
    p.fromPen = c.fromPen;
    p.deleted = false;
    p.hidden = c.hidden;
    p.isEdge = c.isEdge;
    p.locked = c.locked;
    p.pasted = c.pasted;
    p.selected = c.selected;
    p.pen = makeSegmentPen(c.color, c.width + doc.penExtra, c.dashStyle);
}

void ClsUnRedo::RestoreSnapshot(DocumentModel& doc) const
{
    const HistoryEntry* e = entry(m_pointer);
    if (!e || !e->valid)
        return;
    doc.pathCount = e->pathCount;
    doc.regionCount = e->regionCount;
    doc.seledPathCount = e->SeledPaths;
    doc.seledRegionCount = e->SeledRegions;
    doc.setHistoryEditingValues(e->editing);
    for (int i = 0; i < e->pathCount; ++i) {
        const PathCopy* c = e->path(i);
        PathRecord& p = liveSlot(doc.paths, i);
        if (!c || c->deleted)
            p.deleted = true;   // the tombstone keeps its other fields
        else
            restorePath(doc, *c, p);
    }
    for (int i = 0; i < e->regionCount; ++i) {
        const RegionCopy* c = e->region(i);
        RegionRecord& r = liveSlot(doc.regions, i);
        if (!c || c->deleted)
            r.deleted = true;
        else
            RestoreRegion(doc, i, r);
    }
    // Both selection lists come back: commands act on their indexes.
    restoreList(doc.seledRegionList, e->seledRegionList);
    restoreList(doc.seledPathList, e->seledPathList);
}

bool ClsUnRedo::RestoreRegion(const DocumentModel& doc, int index, RegionRecord& r,
                              std::optional<int> pictureNumber) const
{
    const HistoryEntry* e = current();
    const RegionCopy* c = e ? e->region(index) : nullptr;
    if (!c || c->deleted)
        return false;
    r.kind = c->kind;
    r.fillColor = c->fillColor;
    r.fillColor2 = c->fillColor2;
    r.gradientEnd = c->gradientEnd;
    r.gradientStart = c->gradientStart;
    r.fillPoint = c->fillPoint;
    r.hideBorder = c->hideBorder;
    r.hidden = c->hidden;
    r.locked = c->locked;
    r.selected = c->selected;
    r.reserved = c->reserved;
    r.layerId = c->layerId;
    r.edgeCount = c->edgeCount;
    r.groupCount = c->groupCount;
    r.groupMembers = c->groupMembers;
    r.edges = c->edges;
    r.textBlock = c->textBlock;
    r.deleted = false;
    r.imageFlag = c->imageFlag;
    r.imageFile = c->imageFile;
    r.imageSaved = false;
    r.outline = QPainterPath();
    r.outline.setFillRule(Qt::OddEvenFill);

    if (c->kind == kTextRegion) {
        r.text = c->text;   // a copy of its own: the entry stays as recorded
        r.fillType = c->fillType;
        r.textTransformCount = c->textTransformCount;
        r.textTransforms = c->textTransforms;
    } else if (c->kind == kImageRegion) {
        r.imageRect = c->imageRect;
        r.imageBounds = c->imageBounds;
    }
    if (c->kind == kImageRegion && !c->imageFile.isEmpty()) {
        r.outline.addRect(c->imageRect.toQRectF());
        const QString& temps = doc.tempsFolder;
        if (pictureNumber) {
            // A pasted picture becomes a working file of this document. Should
            // the copy fail, the region still names its own file (and shows no
            // picture) rather than share the recorded one.
            const QString target = temps + QString::number(doc.docId) + QLatin1Char('_')
                                   + QString::number(*pictureNumber) + QStringLiteral(".png");
            copyOver(c->imageFile, target);
            r.imageFile = target;
            r.imageFlag = 0;
        } else {
            // Picture writers go on from the restored picture.
            const QString working = workingPictureFile(temps, c->imageFile);
            if (!working.isEmpty())
                copyOver(c->imageFile, working);
        }
        BuildRegionBrush(r);   // the picture stretched onto imageRect
        r.dirty = false;
        return true;
    }
    r.outline = c->outline;
    BuildRegionBrush(r);
    r.dirty = false;
    return true;
}
