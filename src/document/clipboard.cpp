// Copy, Cut and Paste: the program's own clipboard (ClipboardStore) for the
// regions themselves, the system clipboard for their picture.
#include "document/frmDocument.h"

#include "files/ClipboardStore.h"
#include "model/LayerTable.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/SystemClipboard.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <map>

namespace {

// Zoom levels step by 30 logarithmic percent.
constexpr float kZoomStepPercent = 30.0f;

bool isVectorKind(qint32 kind)
{
    return kind != kTextRegion && kind != kImageRegion;
}

// What a region covers in a picture of the drawing: its outline, or for
// text and pictures their bounds rectangle.
QPainterPath coverOf(const RegionRecord& r)
{
    if (isVectorKind(r.kind))
        return r.outline;
    QPainterPath box;
    box.addRect(ItemBounds(r.outline).toQRectF());
    return box;
}

// Group members inside the pasted set follow their copies; members outside
// it name regions of the source, meaningless where the copies land.
void remapGroup(RegionRecord& r, const std::map<qint32, qint32>& slotOf)
{
    std::vector<qint32> members;
    const int n = std::clamp<int>(r.groupCount, 0, int(r.groupMembers.size()));
    for (int k = 0; k < n; ++k) {
        const auto found = slotOf.find(r.groupMembers[size_t(k)]);
        if (found != slotOf.end())
            members.push_back(found->second);
    }
    r.groupMembers = std::move(members);
    r.groupCount = qint32(r.groupMembers.size());
}

} // namespace

void frmDocument::Copy(bool cut)
{
    std::vector<qint32> selection = seledRegionsInUse();
    // Nothing selected: the user's clipboard is left as it is rather than
    // replaced by an empty picture.
    if (selection.empty())
        return;
    {
        BusyCursor busy;
        QTransform toLevel0;
        if (zoomLevel != 0)
            ScaleMatrix(-kZoomStepPercent * float(zoomLevel), toLevel0);
        ClipboardStore& clip = m_host.clipboard();
        clip.record(*this, selection, cut, toLevel0);
        const QImage picture = copiedRegionsPicture(clip.copiedRegions(), toLevel0);
        PutBitmapOnClipboard(picture, 0, 0, picture.width(), picture.height(), clip.marker());
    }
    if (const int missing = m_host.clipboard().picturesNotCopied())
        m_host.dialogs().say(QStringLiteral("Copy: %1 picture(s) could not be copied to the folder %2. They can be "
                                            "pasted only while this document is open.")
                                 .arg(missing)
                                 .arg(QDir::toNativeSeparators(m_host.clipboard().folder())),
                             MsgIcon::Warning, MsgButtons::Ok, this);
    // One undo step brings the cut regions back.
    if (cut)
        DeleteIng();
}

QImage frmDocument::copiedRegionsPicture(const std::vector<qint32>& copied, const QTransform& m)
{
    // Layer by layer in the list's order, slot by slot within a layer, as
    // the drawing shows them; hidden regions are left out.
    std::vector<int> order;
    for (const LayerPass& layer : drawLayerOrder())
        for (qint32 index : copied) {
            const RegionRecord& r = regions[size_t(index)];
            if (!r.deleted && !r.hidden && (!layer.layerId || r.layerId == *layer.layerId))
                order.push_back(index);
        }
    QPainterPath collected;
    for (int index : order)
        collected.addPath(m.map(coverOf(regions[size_t(index)])));
    const RectF b = ItemBounds(collected);
    QImage picture(std::max(1, int(b.Width) + 2), std::max(1, int(b.Height) + 2), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing, screenSmooth);
    g.translate(1.0 - double(b.X), 1.0 - double(b.Y));
    for (int index : order) {
        const RegionRecord& live = regions[size_t(index)];
        // A region not drawn since its last change has no brush yet; it is
        // built on a copy, the record stays as it is.
        QBrush brush = live.brush;
        if (live.dirty || brush.style() == Qt::NoBrush) {
            RegionRecord copy = live;
            BuildRegionBrush(copy);
            brush = copy.brush;
        }
        brush.setTransform(brush.transform() * m);
        g.setBrush(brush);
        g.setPen(Qt::NoPen);
        const int first = live.edgeCount > 0 && !live.edges.empty() ? live.edges[0] : -1;
        if (isVectorKind(live.kind) && validPath(first)) {
            const PathRecord& p = paths[size_t(first)];
            g.setPen(makeSegmentPen(p.color, p.width, p.dashStyle));   // its width at zoom level 0
        }
        g.drawPath(m.map(live.outline));
    }
    g.end();
    return picture;
}

void frmDocument::Paste()
{
    if (currentLayerBlocked())
        return;
    const ClipboardStore& clip = m_host.clipboard();
    if (clip.isOwnMarker(clipboardMarker()))
        pasteOwn();
    else if (clipboardHoldsPicture())
        pasteOutside();
}

void frmDocument::pasteOutside()
{
    PictureRead read;
    {
        BusyCursor busy;
        read = readClipboardPicture();
    }
    if (!read) {
        m_host.dialogs().say(QStringLiteral("Cannot paste the picture on the clipboard: %1").arg(read.why),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }
    if (regionCount >= kSlotCapacity) {
        sayDocumentFull();
        return;
    }
    ClearSeled(false);
    addPictureRegion(read.picture, QStringLiteral("Cannot paste the picture on the clipboard"));
}

void frmDocument::pasteOwn()
{
    const ClipboardStore& clip = m_host.clipboard();
    const ClsUnRedo& store = clip.store();
    const HistoryEntry* entry = store.entry(1);
    if (!entry)
        return;
    const std::vector<qint32>& copied = clip.copiedRegions();
    if (regionCount + clip.copiedRegionCount() > kSlotCapacity
        || pathCount + clip.copiedEdgeCount() > kSlotCapacity) {
        sayDocumentFull();
        return;
    }
    BusyCursor busy;
    ClearSeled(false);
    const qint32 layerId = m_host.layerList().SelLayerID();
    QTransform zoom;
    if (zoomLevel != 0)
        ScaleMatrix(kZoomStepPercent * float(zoomLevel), zoom);

    // The copies at the current zoom, still where their sources were.
    std::vector<RegionRecord> pasted;
    std::map<qint32, qint32> slotOf;   // source index -> new slot
    QPainterPath collected;
    for (qint32 source : copied) {
        const RegionCopy* recorded = entry->region(source);
        if (!recorded || recorded->deleted)
            continue;
        RegionRecord r;
        std::optional<int> picture;
        if (recorded->kind == kImageRegion)
            picture = imageCounter++;
        if (!store.RestoreRegion(*this, source, r, picture))
            continue;
        if (!zoom.isIdentity())
            mapRegionGeometry(r, zoom);
        collected.addPath(coverOf(r));
        slotOf[source] = regionCount + qint32(pasted.size());
        pasted.push_back(std::move(r));
    }
    // The group's top-left goes to the top-left of the visible area.
    const RectF b = ItemBounds(collected);
    const QTransform move = QTransform::fromTranslate(-double(b.X) - viewOffset.X, -double(b.Y) - viewOffset.Y);
    const QTransform edgeMap = zoom * move;

    for (RegionRecord& r : pasted) {
        mapRegionGeometry(r, move);
        pasteEdges(r, store, edgeMap, layerId);
        remapGroup(r, slotOf);
        BuildRegionBrush(r);
        r.imageSaved = r.kind == kImageRegion;
        r.dirty = false;
        r.deleted = false;
        r.hidden = false;
        r.locked = false;
        r.selected = false;   // appendSeledRegion marks it
        r.layerId = layerId;
        const int slot = *addRegion(r);
        appendSeledRegion(slot);
    }
    RebuildSnapPoints();
    RefreshAndDraw();
    m_host.setHideBorderTick(*this, GetHideBorder());
}

void frmDocument::pasteEdges(RegionRecord& r, const ClsUnRedo& store, const QTransform& map, qint32 layerId)
{
    std::vector<qint32> edges;
    const int n = isVectorKind(r.kind) ? std::clamp<int>(r.edgeCount, 0, int(r.edges.size())) : 0;
    for (int j = 0; j < n; ++j) {
        PathRecord p;
        if (!store.CopyPathFromSnapshot(r.edges[size_t(j)], p) || p.deleted)
            continue;
        for (PointF& q : p.curve)
            q = PointF::fromQPointF(map.map(q.toQPointF()));
        p.pen.setWidthF(double(p.width) + double(penExtra));
        p.pasted = true;
        p.isEdge = true;
        p.selected = false;
        p.hidden = false;
        p.locked = false;
        p.layerId = layerId;
        edges.push_back(*addPath(p));   // the caller checked the room
    }
    r.edges = std::move(edges);
    r.edgeCount = qint32(r.edges.size());
}

