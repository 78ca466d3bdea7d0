// Zooming and window resizing. The drawing is stored at the current zoom, so
// a zoom step rescales every coordinate once, in place, instead of drawing
// through a view transform on every redraw.
#include "document/frmDocument.h"

#include "document/Canvas.h"

namespace {

constexpr qint16 kMaxZoomLevel = 6;
constexpr qint16 kMinZoomLevel = -4;
// One level in logarithmic percent: 10^(30/100) is about 2.
constexpr float kLevelStep = 30.0f;
constexpr int kTextTool = 3;

QRectF pageBox(const EdgesF& e)
{
    return QRectF(QPointF(e.left, e.top), QPointF(e.right, e.bottom));
}

void mapPoint(PointF& p, const QTransform& m)
{
    p = PointF::fromQPointF(m.map(p.toQPointF()));
}

} // namespace

void frmDocument::ZoomIn()
{
    FinishTextEdit();
    if (zoomLevel >= kMaxZoomLevel)
        return;
    zoomStep = kLevelStep;
    zoomFactor *= 2.0f;
    penExtra += 1.0f;
    ++zoomLevel;
    ApplyZoom(false, false);
}

void frmDocument::ZoomOut()
{
    FinishTextEdit();
    if (zoomLevel <= kMinZoomLevel) {
        zoomLevel = kMinZoomLevel;
        return;
    }
    zoomStep = -kLevelStep;
    zoomFactor /= 2.0f;
    penExtra -= 1.0f;
    --zoomLevel;
    ApplyZoom(false, false);
}

void frmDocument::ZoomFit(bool save)
{
    FinishTextEdit();
    if (zoomLevel == 0)
        return;
    zoomStep = -kLevelStep * float(zoomLevel);
    zoomLevel = 0;
    zoomFactor = 1.0f;
    penExtra = 0.0f;
    ApplyZoom(save, true);
}

void frmDocument::ApplyZoom(bool save, bool centre)
{
    if (!save) {
        m_zoomText = QString::number(double(zoomFactor) * 100.0) + QLatin1Char('%');
        emit zoomChanged(m_zoomText);
    }
    m_rebuildBrushes = true;

    QTransform m;
    if (centre) {
        centredScaleMatrix(zoomStep, m);
    } else {
        // The anchor stays where it is on the screen.
        ScaleMatrix(zoomStep, m);
        const QPointF anchor = zoomAnchor();
        const QPointF moved = m.map(anchor);
        m *= QTransform::fromTranslate(anchor.x() - moved.x(), anchor.y() - moved.y());
    }

    const QRectF page = m.mapRect(pageBox(pageRect));
    pageRect = EdgesF{float(page.left()), float(page.top()), float(page.right()), float(page.bottom())};
    const int np = std::min<int>(pathCount, int(paths.size()));
    for (int i = 0; i < np; ++i) {
        PathRecord& p = paths[size_t(i)];
        if (p.deleted)
            continue;
        for (PointF& q : p.curve)
            mapPoint(q, m);
        const float w = p.width + penExtra;
        p.pen.setWidthF(double(w > 0.0f ? w : p.width));
    }
    const int nr = std::min<int>(regionCount, int(regions.size()));
    for (int i = 0; i < nr; ++i) {
        RegionRecord& r = regions[size_t(i)];
        if (r.deleted)
            continue;
        mapRegionGeometry(r, m);
    }
    if (save)
        return;   // a file is about to be written from the level-0 geometry

    for (AlignLine& a : alignLines) {
        PointF p(a.x1, a.y1), q(a.x2, a.y2);
        TransformPointPair(p, q, m);
        a = AlignLine{p.X, p.Y, q.X, q.Y, a.vertical};
    }
    if (m_trans)
        m_trans->transformCentre(m);   // the frame's centre lives in view coordinates too
    penZoom(m);   // a figure being drawn keeps its place on the drawing
    pencilZoom(m);   // and so does a stroke
    textZoom(m);  // so does a text being edited (a resize moves the page)
    RebuildSnapPoints();
    RefreshAndDraw(true);
    ScaleUndo(m);
}

QPointF frmDocument::zoomAnchor() const
{
    if (m_pressedOnce)
        return pressPoint.toQPointF();
    // Nothing pressed yet (the wheel over a new document): the middle of
    // what the window shows, in view coordinates.
    const QSize s = surfaceSize();
    return QPointF(s.width() / 2.0 - viewOffset.X, s.height() / 2.0 - viewOffset.Y);
}

void frmDocument::surfaceResized()
{
    if (regionCount == 0) {
        // Centred at its present size, so a zoomed empty page keeps its scale.
        const QSize s = surfaceSize();
        const qint32 w = qint32(std::lround(pageRect.right - pageRect.left));
        const qint32 h = qint32(std::lround(pageRect.bottom - pageRect.top));
        const qint32 left = (s.width() - w) / 2;
        const qint32 top = (s.height() - h) / 2;
        // A figure being drawn stays where it is on the page.
        const QTransform shift = QTransform::fromTranslate(left - pageRect.left, top - pageRect.top);
        penZoom(shift);
        pencilZoom(shift);
        textZoom(shift);
        pageRect = EdgesF{float(left), float(top), float(left + w), float(top + h)};
        RefreshAndDraw(true, toolCode != kTextTool, true);
    } else {
        const float step = zoomStep;
        zoomStep = 0.0f;   // re-centres the page without scaling
        ApplyZoom(false, true);
        zoomStep = step;
    }
}
