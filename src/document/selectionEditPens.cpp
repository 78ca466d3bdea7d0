// The border of the selected regions: width, dash style, colour and whether
// pictures of the drawing show it. Image regions have no border to change.
#include "document/frmDocument.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs fn on each edge path of the region. edgeCount is clamped to between 0 and the size of the
// edge list, and an index that is negative, at or above pathCount, or past the end of paths is
// skipped without notice.
template <class Fn>
void forEachEdge(frmDocument& doc, const RegionRecord& r, Fn fn)
{
    const int ne = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int e = 0; e < ne; ++e) {
        const int index = r.edges[size_t(e)];
        if (index >= 0 && index < doc.pathCount && index < int(doc.paths.size()))
            fn(doc.paths[size_t(index)]);
    }
}

// Edge paths whose colour alpha equals kInvisibleAlpha are skipped by the style and colour setters
// below, so they keep their alpha.
bool invisibleClosing(const PathRecord& p)
{
    return alphaOf(p.color) == kInvisibleAlpha;
}

} // namespace

void frmDocument::SetPathWidth(float width)
{
    // A NaN, infinite or negative width is rejected before any path is touched.
    if (!std::isfinite(width) || width < 0.0f)
        return;   // no slider gives such a width; a pen cannot have it
    for (int index : seledRegionsInUse()) {
        RegionRecord& r = regions[size_t(index)];
        if (r.kind == kImageRegion)
            continue;
        forEachEdge(*this, r, [&](PathRecord& p) {
            p.width = width;
            // Only the pen gets penExtra, and it is clamped at zero: width 2 with penExtra 0.5
            // gives a pen of 2.5, while p.width stays 2.
            p.pen.setWidthF(std::max(0.0, double(width) + penExtra));
        });
        // Rounded to the nearest whole number (lrint), so 2.6 becomes 3.
        r.borderWidth = qint32(std::lrint(width));
    }
    // Redraws only when something is selected.
    if (seledRegionCount > 0)
        RefreshAndDraw();
}

void frmDocument::SetPathStyle(qint32 style)
{
    for (int index : seledRegionsInUse()) {
        const RegionRecord& r = regions[size_t(index)];
        if (r.kind == kImageRegion)
            continue;
        forEachEdge(*this, r, [style](PathRecord& p) {
            if (invisibleClosing(p))
                return;
            p.dashStyle = style;
            // The stored dash style and the pen are set together so the two agree.
            ApplyPenStyle(p.pen, style);
        });
    }
    if (seledRegionCount > 0)
        RefreshAndDraw();
}

void frmDocument::SetPathColor(quint8 a, quint8 r, quint8 g, quint8 b)
{
    const Argb color = ArgbFromBytes(a, r, g, b);
    for (int index : seledRegionsInUse()) {
        const RegionRecord& region = regions[size_t(index)];
        if (region.kind == kImageRegion)
            continue;
        forEachEdge(*this, region, [color](PathRecord& p) {
            if (invisibleClosing(p))
                return;
            p.color = color;
            // The colour goes into both the record and its pen.
            p.pen.setColor(toQColor(color));
        });
    }
}

void frmDocument::SetVisibleRegionBorder(bool hide)
{
    for (int index : seledRegionsInUse())
        if (regions[size_t(index)].kind != kImageRegion)
            regions[size_t(index)].hideBorder = hide;
}
