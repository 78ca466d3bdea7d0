// Fills: the flood fill tool's fill at a point, the colours panel's
// recolouring of the selected regions and the transparent fill.
#include "document/frmDocument.h"

#include "document/ToolCodes.h"
#include "model/LayerTable.h"
#include "platform/Outline.h"

#include <cmath>

using namespace tool_code;

// The fill asks only which filled outline holds the point. The canvas's hit
// test tries edges and end points first, so a press within a few pixels of
// a border would pick a segment there: on a small icon that is most of a
// shape. A region whose outline is still waiting for its redraw is brought
// up to date first, as that redraw would.
int frmDocument::regionUnderFill(PointF point)
{
    if (!std::isfinite(point.X) || !std::isfinite(point.Y))
        return -1;
    const qint32 layer = m_host.layerList().SelLayerID();
    const QPointF q = point.toQPointF();
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = n - 1; i >= 0; --i) {
        RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.hidden || r.locked || r.layerId != layer)
            continue;
        if (r.dirty && r.kind != kTextRegion && r.kind != kImageRegion)
            rebuildOutline(r);
        if (r.outline.controlPointRect().contains(q) && pointInFill(r.outline, q))
            return i;
    }
    return -1;
}

void frmDocument::FloodFillAt(PointF point)
{
    const int mode = toolCode;
    if (!isFloodFill(mode))
        return;
    const int index = regionUnderFill(point);
    if (index < 0 || regions[size_t(index)].kind == kImageRegion) {
        // Nothing to fill: the gradient's feedback line goes, nothing is recorded.
        paintFeedbackBase();
        showSurface();
        return;
    }
    RegionRecord& r = regions[size_t(index)];
    r.fillPoint = pressPoint;
    r.gradientStart = pressPoint;
    r.gradientEnd = point;
    r.fillColor2 = m_host.ColorFront();
    r.fillColor = m_host.ColorBack();
    if (r.kind == kTextRegion) {
        r.fillType = mode == kFloodSolid ? kFillSolid : mode == kFloodRadial ? kFillRadial : kFillLinear;
    } else {
        r.kind = mode;
        // Plain regions keep fill type 0: a stray type would turn the solid
        // fill just chosen into a gradient.
        r.fillType = kFillSolid;
    }
    r.dirty = false;   // its outline was brought up to date by the hit test
    BuildRegionBrush(r);
    RefreshAndDraw();
}

void frmDocument::SetRegionColor(quint8 a1, quint8 r1, quint8 g1, quint8 b1, quint8 a2, quint8 r2,
                                 quint8 g2, quint8 b2, qint32 slot)
{
    const Argb back = ArgbFromBytes(a1, r1, g1, b1);
    const Argb front = ArgbFromBytes(a2, r2, g2, b2);
    for (int index : seledRegionsInUse()) {
        RegionRecord& r = regions[size_t(index)];
        if (r.kind == kImageRegion)
            continue;
        if (slot == 1)
            r.fillColor = back;
        else
            r.fillColor2 = front;
        BuildRegionBrush(r);
    }
}

void frmDocument::SetToTransparent()
{
    bool changed = false;
    for (int index : seledRegionsInUse()) {
        RegionRecord& r = regions[size_t(index)];
        if (r.kind == kImageRegion)
            continue;
        r.fillColor &= 0x00FFFFFFu;
        r.fillColor2 &= 0x00FFFFFFu;
        if (r.kind != kTextRegion)
            r.kind = kSolidRegion;
        r.brush = QBrush(toQColor(r.fillColor));
        changed = true;
    }
    if (changed)
        RefreshAndDraw();
}
