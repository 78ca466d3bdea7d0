/*
 * Captures a document's paths, regions, selection lists and layer panel as a DocState, names the
 * first field where two such states differ, and sets up a fresh document for the history tests.
 * DocState::of copies only the live prefix of each array, up to its count, so difference can pair
 * paths and regions by index once the counts agree. Regions gain a filled rectangle through rect,
 * which leaves the outline and brush to the next redraw.
 */
#include "history/HistoryFixture.h"

#include "support/SquareRegion.h"

#include <sstream>

namespace history_test {

// Each list is cut at its count, so slots beyond the count never make two states differ; the
// layers come from the panel in its own order, together with the panel's selected index.
DocState DocState::of(const frmDocument& doc, const FrmLayer& panel)
{
    DocState s;
    s.pathCount = doc.pathCount;
    s.regionCount = doc.regionCount;
    s.seledPaths = doc.seledPathCount;
    s.seledRegions = doc.seledRegionCount;
    s.paths.assign(doc.paths.begin(), doc.paths.begin() + doc.pathCount);
    s.regions.assign(doc.regions.begin(), doc.regions.begin() + doc.regionCount);
    s.seledRegionList.assign(doc.seledRegionList.begin(), doc.seledRegionList.begin() + doc.seledRegionCount);
    s.seledPathList.assign(doc.seledPathList.begin(), doc.seledPathList.begin() + doc.seledPathCount);
    for (int i = 0; i < panel.LayerCount(); ++i) {
        LayerRecord r;
        r.name = panel.LayerName(i);
        r.layerId = panel.GetLayerID(i);
        r.hidden = panel.isHideLayer(i);
        r.locked = panel.isLockLayer(i);
        r.linked = panel.isLinkLayerCheck(i);
        s.layers.push_back(r);
    }
    s.layerIndex = panel.SelLayerIndex();
    return s;
}

namespace {

// Writes each element's type and coordinates in order, so two outlines match only when their
// element lists are the same, element by element.
std::string outlineText(const QPainterPath& p)
{
    std::ostringstream o;
    for (int i = 0; i < p.elementCount(); ++i)
        o << p.elementAt(i).type << ':' << p.elementAt(i).x << ',' << p.elementAt(i).y << ' ';
    return o.str();
}

// Groups are checked in a fixed order and the first differing one is named; when both slots are
// deleted nothing else is compared, because their other fields are stale.
std::string pathDiff(const PathRecord& a, const PathRecord& b)
{
    if (a.deleted != b.deleted)
        return "deleted";
    if (a.deleted)
        return {};
    if (a.curve != b.curve)
        return "curve";
    if (a.color != b.color || a.width != b.width || a.dashStyle != b.dashStyle)
        return "colour, width or dash";
    if (a.pen.color() != b.pen.color() || a.pen.widthF() != b.pen.widthF() || a.pen.style() != b.pen.style())
        return "pen";
    if (a.layerId != b.layerId || a.selected != b.selected || a.isEdge != b.isEdge || a.hidden != b.hidden
        || a.locked != b.locked || a.saveFlag != b.saveFlag || a.fromPen != b.fromPen || a.pasted != b.pasted
        || a.reserved != b.reserved)
        return "flags or layer";
    return {};
}

// Cheap flag and colour checks come before the outline text and brush, and the outline is compared
// only when everything before it matches.
std::string regionDiff(const RegionRecord& a, const RegionRecord& b)
{
    if (a.deleted != b.deleted)
        return "deleted";
    if (a.deleted)
        return {};
    if (a.kind != b.kind || a.fillColor != b.fillColor || a.fillColor2 != b.fillColor2)
        return "kind or fill colours";
    if (!(a.gradientStart == b.gradientStart) || !(a.gradientEnd == b.gradientEnd) || !(a.fillPoint == b.fillPoint))
        return "fill points";
    if (a.layerId != b.layerId || a.selected != b.selected || a.hidden != b.hidden || a.locked != b.locked
        || a.hideBorder != b.hideBorder || a.dirty != b.dirty)
        return "flags or layer";
    if (a.edgeCount != b.edgeCount || a.edges != b.edges)
        return "edges";
    if (a.groupCount != b.groupCount || a.groupMembers != b.groupMembers)
        return "group";
    if (outlineText(a.outline) != outlineText(b.outline))
        return "outline";
    if (a.brush.style() != b.brush.style() || a.brush.color() != b.brush.color())
        return "brush";
    return {};
}

} // namespace

// Header fields are checked first, so the loops below may index got by want's indices. For
// example, want holding 3 paths and 1 region against got holding 2 and 1 gives "counts 3/1 vs
// 2/1".
std::string difference(const DocState& want, const DocState& got)
{
    std::ostringstream o;
    if (want.pathCount != got.pathCount || want.regionCount != got.regionCount)
        o << "counts " << want.pathCount << '/' << want.regionCount << " vs " << got.pathCount << '/'
          << got.regionCount;
    else if (want.seledPaths != got.seledPaths || want.seledRegions != got.seledRegions)
        o << "selection counts";
    else if (want.seledRegionList != got.seledRegionList)
        o << "selected-region list";
    else if (!std::equal(want.seledPathList.begin(), want.seledPathList.end(), got.seledPathList.begin(),
                         got.seledPathList.end(), [](const SeledPathEntry& x, const SeledPathEntry& y) {
                             return x.pathIndex == y.pathIndex && x.points == y.points;
                         }))
        o << "selected-path list";
    else if (want.layerIndex != got.layerIndex || want.layers.size() != got.layers.size())
        o << "layer list size or current layer";
    // Any header difference is reported alone, before the per-layer, per-path and per-region
    // comparisons.
    if (!o.str().empty())
        return o.str();
    for (size_t i = 0; i < want.layers.size(); ++i) {
        const LayerRecord &a = want.layers[i], &b = got.layers[i];
        if (a.name != b.name || a.layerId != b.layerId || a.hidden != b.hidden || a.locked != b.locked
            || a.linked != b.linked)
            return "layer " + std::to_string(i);
    }
    // Both path vectors have pathCount entries here, since the counts matched above.
    for (size_t i = 0; i < want.paths.size(); ++i)
        if (const std::string d = pathDiff(want.paths[i], got.paths[i]); !d.empty())
            return "path " + std::to_string(i) + ": " + d;
    for (size_t i = 0; i < want.regions.size(); ++i)
        if (const std::string d = regionDiff(want.regions[i], got.regions[i]); !d.empty())
            return "region " + std::to_string(i) + ": " + d;
    return {};
}

// The document becomes the workspace's active one before it gets ID 1, which the picture names
// such as 1_1.png in the picture tests rely on, and a 200 by 100 page. The panel is then reset to
// a single new layer before the document's layer set is initialised.
void HistoryFixture::SetUp()
{
    f.ws.setActiveDocument(&doc);
    doc.setWindowTitle(QStringLiteral("Document-1.qcd"));
    doc.setDocID(1);
    doc.SettingPlane(200, 100);
    panel.reSet();
    panel.NewLayer();
    doc.InitionalLayerSet();
}

int HistoryFixture::rect(float x, float y, float w, float h, Argb fill)
{
    // The returned index is used directly as the slot in doc.regions.
    const int r = rectRegion(doc, x, y, w, h);
    RegionRecord& region = doc.regions[size_t(r)];
    region.fillColor = fill;
    region.dirty = true;   // outline and brush are built by the next redraw
    return r;
}

} // namespace history_test
