// The document's calls into its undo history. The history object is not
// built yet: these record nothing for now, and the history will record and
// scale its entries here.
#include "document/frmDocument.h"

void frmDocument::SaveUndo()
{
}

void frmDocument::ScaleUndo(const QTransform& matrix)
{
    (void)matrix;
}
