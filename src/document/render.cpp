// Drawing the document. Until the canvas and its back buffer exist, a redraw
// only schedules a repaint of the window; the history entry a redraw records
// comes with the history.
#include "document/frmDocument.h"

void frmDocument::RefreshAndDraw(bool newBuffer, bool noScreenUpdate, bool noHistory,
                                 bool transformFlag)
{
    (void)newBuffer;
    (void)noHistory;
    (void)transformFlag;
    if (!noScreenUpdate)
        update();
}

QSize frmDocument::surfaceSize() const
{
    return size();
}
