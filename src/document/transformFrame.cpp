// Where the transform controller draws its frame and handles on the surface
// during a full redraw with the Transfer tool (the painter already
// translated by the scroll offset, `outlines` in view coordinates).
#include "document/frmDocument.h"

#include <QPainter>

ClsTrans& frmDocument::transController()
{
    if (!m_trans)
        m_trans = std::make_unique<ClsTrans>();
    return *m_trans;
}

std::vector<int> frmDocument::currentSelectionOrder() const
{
    const int n = std::clamp<int>(seledRegionCount, 0, int(seledRegionList.size()));
    return std::vector<int>(seledRegionList.begin(), seledRegionList.begin() + n);
}

void frmDocument::drawTransformFrame(QPainter& surface, const std::vector<QPainterPath>& outlines,
                                     bool transformFlag)
{
    ClsTrans& t = transController();
    // The centre goes back to the middle when asked, and whenever the frame
    // no longer belongs to the shapes it was placed on: another selection,
    // or geometry that undo or redo brought back.
    std::vector<int> selection = currentSelectionOrder();
    const bool reset = transformFlag || m_transStale || selection != m_transSelection;
    m_transSelection = std::move(selection);
    m_transStale = false;
    if (outlines.empty()) {
        t.buildFrame({}, true);   // no selection: no frame to grab
        return;
    }
    surface.save();
    t.DrawCtl(surface, outlines, reset);
    surface.restore();
}
