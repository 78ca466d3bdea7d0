// The small tools the canvas runs itself: colour pick, clone and the pan.
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "geometry/ModGeometry.h"
#include "model/LayerTable.h"
#include "platform/Outline.h"

#include <QPainter>

#include <cmath>

namespace {

// The clone finds its source edge with a 5-pixel pen.
constexpr double kClonePenWidth = 5.0;

} // namespace

// ---- colour pick

// The top region under the press point over every layer: later layers in
// the panel's order win, and later slots within a layer. Regions of a layer
// the panel does not list count as lowest.
void frmDocument::ColorPick()
{
    const LayerTable& panel = m_host.layerList();
    const QPointF q = pressPoint.toQPointF();
    int best = -1, bestRank = -2;
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = n - 1; i >= 0; --i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.hidden || r.locked)
            continue;
        const int rank = panel.LayerCount() > 0 ? panel.indexOfId(r.layerId).value_or(-1) : 0;
        if (rank <= bestRank || !pointInFill(r.outline, q))
            continue;
        best = i;
        bestRank = rank;
    }
    if (best < 0)
        return;   // nothing under the pointer: no colour changes

    Argb front = m_host.ColorFront(), back = m_host.ColorBack(), border = m_host.ColorBorder();
    const RegionRecord& r = regions[size_t(best)];
    if (r.kind == kTextRegion) {
        // Text is painted in fillColor2 (solid) or from fillColor to
        // fillColor2 (gradients): the pick takes the colours that show.
        front = r.fillColor2;
        if (r.fillType != kFillSolid)
            back = r.fillColor;
    } else if (r.kind == kSolidRegion) {
        back = r.fillColor;
    } else if (r.kind == kLinearRegion) {
        back = r.fillColor;
        front = r.fillColor2;
    } else {
        // Pictures and radial fills: the pixel on the surface, opaque, into
        // the active slot, whichever of the three it is.
        const QImage& shown = m_canvas->picture();
        const QPoint at(int(std::floor(pressPoint.X + viewOffset.X)), int(std::floor(pressPoint.Y + viewOffset.Y)));
        if (!shown.rect().contains(at))
            return;
        const Argb pixel = Argb(shown.pixel(at)) | 0xFF000000u;
        const int slot = m_host.activeColorSlot();
        (slot == 0 ? front : slot == 2 ? border : back) = pixel;
    }
    // Told as a pick: the palette does not pass the colours on to the
    // selection (dontRefresh).
    m_host.pickColors(front, back, border);
}

// ---- clone

// The region whose edge lies under the pointer becomes the target; marks
// at the press point and the pointer, joined by a line.
void frmDocument::cloneDrag(QPainter& s)
{
    if (m_clonePicked < 0)
        return;
    const QPointF q = pointerPoint.toQPointF();
    cloneTarget = -1;
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = n - 1; i >= 0 && cloneTarget < 0; --i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.deleted || r.hidden || r.locked || !r.outline.controlPointRect().adjusted(-3, -3, 3, 3).contains(q))
            continue;
        const int edges = std::min<int>(r.edgeCount, int(r.edges.size()));
        for (int e = 0; e < edges; ++e) {
            const int pi = r.edges[size_t(e)];
            if (validPath(pi) && pointOnStroke(segmentPath(paths[size_t(pi)].curve), q, kClonePenWidth)) {
                cloneTarget = i;
                break;
            }
        }
    }
    s.setPen(QPen(Qt::black, 1));
    s.setBrush(Qt::NoBrush);
    s.drawEllipse(QRectF(pressPoint.X - 3.0, pressPoint.Y - 3.0, 6.0, 6.0));
    s.drawEllipse(QRectF(pointerPoint.X - 3.0, pointerPoint.Y - 3.0, 6.0, 6.0));
    s.drawLine(pressPoint.toQPointF(), q);
}

// The clone copies a curve onto a segment that joins the same two points:
// the source edge's ends must meet the picked segment's ends, in the same
// direction or reversed, each within half a pixel (distances rounded to
// whole pixels are 0). A reversed source is copied reversed, so the picked
// segment keeps its direction and its place in its region's chain.
void frmDocument::cloneCommit()
{
    const int picked = m_clonePicked;
    m_clonePicked = -1;
    if (!validPath(picked))
        return;
    int source = -1;
    if (validRegion(cloneTarget)) {
        const RegionRecord& r = regions[size_t(cloneTarget)];
        const int edges = std::min<int>(r.edgeCount, int(r.edges.size()));
        for (int e = 0; e < edges && source < 0; ++e) {
            const int pi = r.edges[size_t(e)];
            if (validPath(pi)
                && pointOnStroke(segmentPath(paths[size_t(pi)].curve), pointerPoint.toQPointF(), kClonePenWidth))
                source = pi;
        }
    }
    if (source < 0 || source == picked) {
        paintFeedbackBase();   // the marks go, nothing changes
        showSurface();
        return;
    }
    const BezierPoints src = paths[size_t(source)].curve;
    BezierPoints& dst = paths[size_t(picked)].curve;
    const bool same = PointDistanceInt(src[0], dst[0]) == 0 && PointDistanceInt(src[3], dst[3]) == 0;
    const bool reversed = PointDistanceInt(src[3], dst[0]) == 0 && PointDistanceInt(src[0], dst[3]) == 0;
    if (!same && !reversed) {
        paintFeedbackBase();
        showSurface();
        return;
    }
    dst = same ? src : BezierPoints{src[3], src[2], src[1], src[0]};
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (int i = 0; i < n; ++i)
        if (!regions[size_t(i)].deleted && PathWithinRegion(picked, i) == i)
            regions[size_t(i)].dirty = true;
    RebuildSnapPoints();
    RefreshAndDraw();
}

// ---- pan

// The back buffer shown shifted by the drag; guides shift with it.
namespace {

// A pan moves the view by whole pixels: pointer positions may come in
// fractions, and a page at a fractional place blurs its edges.
float panPixels(float from, float to)
{
    return std::round(to - from);
}

} // namespace

void frmDocument::endPan()
{
    viewOffset.X += panPixels(pressPoint.X, pointerPoint.X);
    viewOffset.Y += panPixels(pressPoint.Y, pointerPoint.Y);
    RefreshAndDraw(true);
}

void frmDocument::panFrame()
{
    const float dx = panPixels(pressPoint.X, pointerPoint.X), dy = panPixels(pressPoint.Y, pointerPoint.Y);
    m_canvas->fitPicture(surfaceSize().expandedTo(QSize(1, 1)), toQColor(workRegionArgb()));
    QImage& picture = m_canvas->picture();
    picture.fill(toQColor(workRegionArgb()));
    {
        QPainter s(&picture);
        s.drawImage(QPointF(dx, dy), backBuffer());
        s.save();
        s.translate(viewOffset.X + dx, viewOffset.Y + dy);
        drawPenPending(s);
        s.restore();
        if (alignVisible && alignLineCount > 0) {
            const PointF kept = viewOffset;
            viewOffset = PointF{kept.X + dx, kept.Y + dy};
            drawGuides(s);
            viewOffset = kept;
        }
    }
    showSurface();
}
