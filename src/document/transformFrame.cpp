// Where the transform controller draws its frame and handles on the surface
// during a full redraw with the Transfer tool. The controller is not built
// yet; it will draw here around `outlines` (view coordinates, the painter
// already translated by the scroll offset).
#include "document/frmDocument.h"

void frmDocument::drawTransformFrame(QPainter& surface, const std::vector<QPainterPath>& outlines,
                                     bool transformFlag)
{
    (void)surface;
    (void)outlines;
    (void)transformFlag;
}
