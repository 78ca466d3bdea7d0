/*
 * Builds a rectangle region the way the drawing tools do: it adds four edge paths, selects only
 * them, calls CreateRegion, then clears the selection and sets the region's layer.
 */
#include "support/SquareRegion.h"

#include "model/DocRoutines.h"

#include <gtest/gtest.h>

int rectRegion(frmDocument& doc, float x, float y, float width, float height, qint32 layerId)
{
    const PointF corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    // Clearing first means CreateRegion only sees the four new edges.
    doc.seledPathList.clear();
    doc.seledPathCount = 0;
    int edges[4] = {};
    for (int i = 0; i < 4; ++i) {
        PathRecord p;
        // Unlike straight() in RegionShapes, the controls lie on the end points.
        p.curve = {corners[i], corners[i], corners[(i + 1) % 4], corners[(i + 1) % 4]};
        p.color = 0xFF000000u;
        p.width = 1.0f;
        p.pen = makeSegmentPen(p.color, p.width, 0);
        p.layerId = layerId;
        const std::optional<int> slot = doc.addPath(p);
        EXPECT_TRUE(slot.has_value()) << "edge refused";
        // A refused edge falls back to slot 0 so the rest still runs after the failure.
        edges[i] = slot.value_or(0);
        doc.appendSeledPath(edges[i]);
    }
    const qint32 before = doc.regionCount;
    doc.CreateRegion();
    EXPECT_EQ(doc.regionCount, before + 1) << "region refused";
    for (int e : edges)
        doc.paths[size_t(e)].selected = false;
    doc.seledPathList.clear();
    doc.seledPathCount = 0;
    // The new region is taken to be the last slot, which the count check above expects.
    const int r = doc.regionCount - 1;
    doc.regions[size_t(r)].layerId = layerId;
    return r;
}
