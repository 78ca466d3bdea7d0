#pragma once
// A rectangle region made as the drawing tools leave one: four straight
// edges (controls on their end points, opaque black, 1 px) selected, made a
// region, then unselected again. Other items keep their selection; the path
// selection is empty afterwards.

#include "document/frmDocument.h"

// The region's slot; the test fails when the document refuses it.
int rectRegion(frmDocument& doc, float x, float y, float width, float height, qint32 layerId = 0);

inline int squareRegion(frmDocument& doc, float x, float y, float side, qint32 layerId = 0)
{
    return rectRegion(doc, x, y, side, side, layerId);
}
