// Drawing the items: layer by layer, slot by slot within a layer, with the
// node marks and selection frames, and the outlines the transform
// controller works on.
#include "document/frmDocument.h"
#include "files/ClsStore.h"
#include "model/LayerTable.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr int kTransferTool = 7;

// Node marks are light green; selection frames a 50 % black-on-white hatch.
const QColor kNodeColor = QColor::fromRgba(argbFromBytes(255, 100, 255, 100));

QRectF boxOf(const RectF& r)
{
    return r.toQRectF();
}

bool hasLinearGradient(const RegionRecord& r)
{
    return r.kind == kLinearRegion
           || ((r.kind == kSolidRegion || r.kind == kTextRegion) && r.fillType == kFillLinear);
}

} // namespace

// Layers are drawn in the panel's list order, index 0 first. A layer's
// hidden state reaches the items themselves (their `hidden` flags), so no
// layer is skipped here. With no list yet, every item is drawn in slot order.
// The layers panel holds the active document's list. A document drawn while
// another one is active (resized behind it as the windows switch, or tiled
// beside it) draws by its own copy, which it took when it was left.
std::vector<frmDocument::LayerPass> frmDocument::drawLayerOrder() const
{
    std::vector<LayerPass> order;
    if (!m_host.isActiveDocument(*this) && m_store && m_store->layerSetCount() > 0) {
        const std::vector<LayerRecord>& own = m_store->layerSet();
        const int count = std::min<int>(m_store->layerSetCount(), int(own.size()));
        for (int i = 0; i < count; ++i)
            order.push_back(LayerPass{own[size_t(i)].layerId, false});
        return order;
    }
    const LayerTable& panel = m_host.layerList();
    const int count = panel.LayerCount();
    if (count <= 0)
        return {LayerPass{std::nullopt, false}};
    order.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        order.push_back(LayerPass{panel.GetLayerID(i), false});
    return order;
}

void frmDocument::DrawItems(QPainter& g)
{
    QRectF frames;
    bool anyFrame = false;
    const int n = std::min<int>(regionCount, int(regions.size()));
    for (const LayerPass& layer : drawLayerOrder()) {
        if (layer.hidden)
            continue;
        for (int i = 0; i < n; ++i) {
            RegionRecord& r = regions[size_t(i)];
            if (r.deleted || r.hidden || (layer.layerId && r.layerId != *layer.layerId))
                continue;
            drawRegion(g, r, frames, anyFrame);
        }
    }
    // Segments are not drawn on their own: a segment shows as the border of
    // its region, or as a tool's preview while it is being made.
    if (toolCode != kTransferTool && seledRegionCount > 0) {
        const QRectF b = anyFrame ? frames : QRectF();
        selectionBounds = RectF{float(b.x()), float(b.y()), float(b.width()), float(b.height())};
    }
}

void frmDocument::rebuildOutline(RegionRecord& r)
{
    std::vector<int> candidates(r.edges.begin(),
                                r.edges.begin() + std::clamp<int>(r.edgeCount, 0, int(r.edges.size())));
    // A vector region without edges keeps the outline it has rather than
    // vanishing.
    if (candidates.empty())
        return;
    r.edges.clear();
    r.edgeCount = 0;
    PointF first, last;
    ChainEdges(candidates, r, first, last);
}

namespace {

// A glyph outline of a long text has tens of thousands of curves, which the
// painter fills many times faster once they are flattened polygons: filled
// as the odd-even polygons of the whole outline, stroked figure by figure
// (a stroke of the merged fill polygons would join the figures).
void drawTextOutline(QPainter& g, const QPainterPath& outline)
{
    const QPen pen = g.pen();
    g.setPen(Qt::NoPen);
    for (const QPolygonF& polygon : outline.toFillPolygons())
        g.drawPolygon(polygon, Qt::OddEvenFill);
    if (pen.style() == Qt::NoPen)
        return;
    g.setPen(pen);
    const QBrush brush = g.brush();
    g.setBrush(Qt::NoBrush);
    for (const QPolygonF& figure : outline.toSubpathPolygons())
        g.drawPolyline(figure);
    g.setBrush(brush);
}

} // namespace

void frmDocument::prepareRegion(RegionRecord& r)
{
    if (r.dirty) {
        if (r.kind != kTextRegion && r.kind != kImageRegion)
            rebuildOutline(r);
        BuildRegionBrush(r);
    } else if (m_rebuildBrushes
               && (r.kind == kSolidRegion || r.kind == kRadialRegion || r.kind == kLinearRegion)) {
        // Gradients were built for the old scale; pictures and text brushes
        // had their transforms scaled by the zoom itself.
        BuildRegionBrush(r);
    }
    r.dirty = false;
}

void frmDocument::drawRegion(QPainter& g, RegionRecord& r, QRectF& frames, bool& anyFrame)
{
    prepareRegion(r);
    if (screenProfile) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::NoBrush);
    } else {
        g.setBrush(r.brush);
        const int first = r.edgeCount > 0 && !r.edges.empty() ? r.edges[0] : -1;
        if (r.kind != kImageRegion && validPath(first))
            g.setPen(paths[size_t(first)].pen);
        else
            g.setPen(Qt::NoPen);
    }
    if (r.kind == kTextRegion)
        drawTextOutline(g, r.outline);
    else
        g.drawPath(r.outline);

    if (dispNode)
        drawNodeMarks(g, r);
    if (r.selected) {
        const RectF b = ItemBounds(r.outline);
        const QRectF frame(b.X - 1.0, b.Y - 1.0, b.Width + 1.0, b.Height + 1.0);
        g.save();
        g.setRenderHint(QPainter::Antialiasing, false);
        g.setBrush(Qt::NoBrush);
        // The hatch is black on white: white first, since Qt leaves a
        // pattern pen's gaps transparent.
        g.setPen(QPen(Qt::white, 1));
        g.drawRect(frame);
        g.setPen(QPen(QBrush(Qt::black, Qt::Dense4Pattern), 1));
        g.drawRect(frame);
        g.restore();
        frames = anyFrame ? frames.united(frame) : frame;
        anyFrame = true;
    }
    r.dirty = false;
}

void frmDocument::drawNodeMarks(QPainter& g, const RegionRecord& r)
{
    // The side grows with the zoom: 3 px at 100 %, one more per level in.
    // Far out it would reach nothing at all; one pixel still shows the node.
    const long side = std::max(1L, std::lrint(double(penExtra) + 3.0));
    const double half = double(side / 2);
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(kNodeColor, 1));
    g.setBrush(Qt::NoBrush);
    const int n = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int i = 0; i < n; ++i) {
        const int index = r.edges[size_t(i)];
        if (!validPath(index))
            continue;
        for (const PointF& p : {paths[size_t(index)].start(), paths[size_t(index)].end()})
            g.drawRect(QRectF(p.X - half, p.Y - half, double(side), double(side)));
    }
    g.restore();
}

std::vector<QPainterPath> frmDocument::CollectTransformOutlines() const
{
    std::vector<QPainterPath> out;
    const int n = std::min<int>(seledRegionCount, int(seledRegionList.size()));
    for (int i = 0; i < n; ++i) {
        const int index = seledRegionList[size_t(i)];
        if (!validRegion(index) || regions[size_t(index)].deleted)
            continue;
        const RegionRecord& r = regions[size_t(index)];
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        if (r.kind == kTextRegion)
            path.addRect(r.outline.boundingRect());
        else if (r.kind == kImageRegion)
            path.addRect(boxOf(r.imageRect));
        else
            path = r.outline;
        out.push_back(path);
        if (hasLinearGradient(r)) {
            QPainterPath line;
            line.moveTo(r.gradientEnd.toQPointF());
            line.lineTo(r.gradientStart.toQPointF());
            out.push_back(line);
        }
    }
    return out;
}
