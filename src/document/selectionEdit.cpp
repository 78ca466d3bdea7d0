// Editing the selection as a whole: rubber-band selection, deletion,
// grouping and the stacking order.
#include "document/frmDocument.h"

#include "geometry/ModGeometry.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"

#include <QApplication>

#include <algorithm>
#include <exception>
#include <set>

namespace {

// The band tests a coarse copy of each outline: a curve may bulge past its
// chords by at most this much (canvas units) before the test notices.
constexpr double kBandFlatness = 14.0;

bool insideBand(const QRectF& band, const QPointF& p)
{
    return p.x() >= band.left() && p.x() <= band.right() && p.y() >= band.top() && p.y() <= band.bottom();
}

// Group members in use: the first groupCount entries.
int memberCount(const RegionRecord& r)
{
    return std::clamp<int>(r.groupCount, 0, int(r.groupMembers.size()));
}

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

std::vector<int> frmDocument::seledRegionsInUse() const
{
    std::vector<int> out;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int i = 0; i < n; ++i) {
        const int index = seledRegionList[size_t(i)];
        if (validRegion(index) && !regions[size_t(index)].deleted)
            out.push_back(index);
    }
    return out;
}

bool frmDocument::isVectorRegion(const RegionRecord& r) const
{
    return r.kind != kTextRegion && r.kind != kImageRegion;
}

void frmDocument::SeledRectPath()
{
    const QRectF band = QRectF(pressPoint.toQPointF(), pointerPoint.toQPointF()).normalized();
    const qint32 layerId = m_host.layerList().SelLayerID();
    for (int i = 0; validRegion(i); ++i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.layerId != layerId || r.selected || r.deleted || r.hidden || r.locked)
            continue;
        const std::vector<QPointF> points = flattenOutline(r.outline, kBandFlatness);
        // An outline without points lies nowhere, so no band holds it.
        if (points.empty() || !std::all_of(points.begin(), points.end(),
                                           [&band](const QPointF& p) { return insideBand(band, p); }))
            continue;
        appendSeledRegion(i);
        const RegionRecord& picked = regions[size_t(i)];
        for (int k = 0; k < memberCount(picked); ++k) {
            const int m = picked.groupMembers[size_t(k)];
            if (validRegion(m) && !regions[size_t(m)].selected && !regions[size_t(m)].deleted)
                appendSeledRegion(m);
        }
    }
}

void frmDocument::DeleteIng()
{
    const int np = std::min<int>(seledPathCount, int(seledPathList.size()));
    for (int i = 0; i < np; ++i)
        DeletePathSlot(seledPathList[size_t(i)].pathIndex);
    for (int index : seledRegionsInUse()) {
        const RegionRecord& r = regions[size_t(index)];
        const int ne = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
        for (int e = 0; e < ne; ++e)
            DeletePathSlot(r.edges[size_t(e)]);
        DeleteRegionSlot(index);
    }
    seledPathList.clear();
    seledPathCount = 0;
    seledRegionList.clear();
    seledRegionCount = 0;
    RebuildSnapPoints();
    RefreshAndDraw();   // with nothing selected, the commands on a selection go grey
}

// Members are kept exactly groupCount long: nothing past the count can be
// taken for a region index.
void frmDocument::UnionRegions(bool group)
{
    if (!group) {
        for (int index : seledRegionsInUse()) {
            regions[size_t(index)].groupMembers.clear();
            regions[size_t(index)].groupCount = 0;
        }
        return;
    }
    if (seledRegionCount < 2)
        return;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    SortLongs(std::span<qint32>(seledRegionList.data(), seledRegionList.size()), n);
    const std::vector<int> members = seledRegionsInUse();
    if (members.size() < 2)
        return;
    for (int index : members) {
        RegionRecord& r = regions[size_t(index)];
        r.groupMembers.clear();
        for (int other : members)
            if (other != index)
                r.groupMembers.push_back(other);
        r.groupCount = qint32(r.groupMembers.size());
    }
}

// ---- stacking

// The next slot from `from` in direction `step` that a selected region of
// the current layer may be exchanged with: a live, unselected region of
// that layer. Regions of other layers and tombstones are passed over.
int frmDocument::nextStackSlot(int from, int step) const
{
    const qint32 layerId = m_host.layerList().SelLayerID();
    for (int j = from + step; validRegion(j); j += step) {
        const RegionRecord& r = regions[size_t(j)];
        if (!r.deleted && !r.selected && r.layerId == layerId)
            return j;
    }
    return -1;
}

// Both regions keep everything of their own; every index that named one of
// the two slots is made to name the other: in both regions' member lists,
// in the member lists of their group partners, and in the selection.
void frmDocument::exchangeRegions(int a, int b)
{
    std::swap(regions[size_t(a)], regions[size_t(b)]);
    const auto rename = [a, b](qint32 i) { return i == a ? b : i == b ? a : i; };
    std::set<int> partners;
    for (int slot : {a, b}) {
        RegionRecord& r = regions[size_t(slot)];
        for (int k = 0; k < memberCount(r); ++k) {
            r.groupMembers[size_t(k)] = rename(r.groupMembers[size_t(k)]);
            partners.insert(r.groupMembers[size_t(k)]);
        }
    }
    for (int m : partners) {
        if (m == a || m == b || !validRegion(m))
            continue;
        RegionRecord& r = regions[size_t(m)];
        for (int k = 0; k < memberCount(r); ++k)
            r.groupMembers[size_t(k)] = rename(r.groupMembers[size_t(k)]);
    }
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int i = 0; i < n; ++i)
        seledRegionList[size_t(i)] = rename(seledRegionList[size_t(i)]);
}

void frmDocument::SetPostion(int code)
{
    if (code < 0 || code > 3)
        return;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    SortLongs(std::span<qint32>(seledRegionList.data(), seledRegionList.size()), n);
    const qint32 layerId = m_host.layerList().SelLayerID();
    std::vector<int> moving;
    for (int index : seledRegionsInUse())
        if (regions[size_t(index)].layerId == layerId)
            moving.push_back(index);
    if (moving.empty())
        return;
    if ((code == 2 && moving.front() == 0) || (code == 3 && moving.back() == regionCount - 1))
        return;   // already at the bottom (top) slot

    BusyCursor busy;
    bool changed = false;
    try {
        const bool up = code == 0 || code == 3;
        const bool allTheWay = code == 0 || code == 1;
        // The region nearest the destination goes first, so the others
        // stop just short of it and keep their order.
        if (up)
            std::reverse(moving.begin(), moving.end());
        for (int pos : moving) {
            for (int j = nextStackSlot(pos, up ? 1 : -1); j >= 0; j = nextStackSlot(pos, up ? 1 : -1)) {
                exchangeRegions(pos, j);
                pos = j;
                changed = true;
                if (!allTheWay)
                    break;
            }
        }
    } catch (const std::exception& e) {
        m_host.dialogs().say(QStringLiteral("The stacking order could not be changed: ")
                                 + QString::fromLocal8Bit(e.what()),
                             MsgIcon::Critical, MsgButtons::Ok, this);
    }
    if (changed)   // what was exchanged before a failure is shown too
        RefreshAndDraw();
}
