// Moving the selected regions as a whole: alignment, mirrors and quarter
// turns.
#include "document/frmDocument.h"

#include "geometry/ModGeometry.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double bottomOf(const RectF& r) { return double(r.Y) + r.Height; }
double rightOf(const RectF& r) { return double(r.X) + r.Width; }

RectF unite(const RectF& a, const RectF& b)
{
    const double left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
    const double right = std::max(rightOf(a), rightOf(b)), bottom = std::max(bottomOf(a), bottomOf(b));
    return RectF{float(left), float(top), float(right - left), float(bottom - top)};
}

// Half a length taken to a whole number first (halves to even), the
// halving rounding toward zero: centres land on whole pixels.
double wholeHalf(float length)
{
    if (!std::isfinite(length))
        return 0.0;
    return double(std::llrint(double(length)) / 2);
}

// Is `b` a better reference than `best` for the alignment? Ties keep the
// earlier region.
bool betterReference(int code, const RectF& b, const RectF& best)
{
    switch (code) {
    case 0: return bottomOf(b) > bottomOf(best);
    case 1: return b.Y < best.Y;
    case 2: return b.X < best.X;
    default: return rightOf(b) > rightOf(best);
    }
}

PointF offsetTo(int code, const RectF& R, const RectF& B)
{
    switch (code) {
    case 0: return {0.0f, float(bottomOf(R) - bottomOf(B))};
    case 1: return {0.0f, float(double(R.Y) - B.Y)};
    case 2: return {float(double(R.X) - B.X), 0.0f};
    case 3: return {float(rightOf(R) - rightOf(B)), 0.0f};
    case 4: return {float((R.X + wholeHalf(R.Width)) - (B.X + wholeHalf(B.Width))), 0.0f};
    default: return {0.0f, float((R.Y + wholeHalf(R.Height)) - (B.Y + wholeHalf(B.Height)))};
    }
}

BezierPoints mapped(const BezierPoints& c, const QTransform& m)
{
    BezierPoints out;
    for (size_t i = 0; i < c.size(); ++i)
        out[i] = PointF::fromQPointF(m.map(c[i].toQPointF()));
    return out;
}

// A quarter turn about the centre of `box`: clockwise on screen (y grows
// downwards) or counter-clockwise. Exact in whole and half units.
QTransform quarterTurn(const QRectF& box, bool clockwise)
{
    const double cx = box.center().x(), cy = box.center().y();
    if (clockwise)   // (x, y) -> (cx - (y - cy), cy + (x - cx))
        return QTransform(0.0, 1.0, -1.0, 0.0, cx + cy, cy - cx);
    return QTransform(0.0, -1.0, 1.0, 0.0, cx - cy, cx + cy);
}

} // namespace

// Text and image regions move the way a drag of the selection moves them:
// they have no edges, so their outline, brush and placement move instead.
void frmDocument::shiftRegion(RegionRecord& r, double dx, double dy)
{
    const QTransform t = QTransform::fromTranslate(dx, dy);
    const auto shiftPoint = [dx, dy](PointF& p) { p = PointF(float(p.X + dx), float(p.Y + dy)); };
    r.outline.translate(dx, dy);
    if (r.kind == kTextRegion) {
        shiftPoint(r.gradientStart);
        shiftPoint(r.gradientEnd);
        r.brush.setTransform(r.brush.transform() * t);
        return;
    }
    if (r.kind == kImageRegion) {
        r.brush.setTransform(r.brush.transform() * t);
        r.matrix = r.matrix * t;
        r.imageRect = ItemBounds(r.outline);
        return;
    }
    const int ne = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int e = 0; e < ne; ++e)
        if (validPath(r.edges[size_t(e)]))
            for (PointF& p : paths[size_t(r.edges[size_t(e)])].curve)
                shiftPoint(p);
    if (r.kind == kRadialRegion || r.kind == kLinearRegion) {
        shiftPoint(r.gradientStart);
        shiftPoint(r.gradientEnd);
    }
    if (r.kind == kPictureRegion)
        r.brush.setTransform(r.brush.transform() * t);
    r.dirty = true;
}

void frmDocument::SnapRegions(int code)
{
    if (code < 0 || code > 5)
        return;
    const std::vector<int> selection = seledRegionsInUse();
    // One region has nothing to line up with (and for the centre codes no
    // reference at all).
    if (selection.size() < 2)
        return;
    for (int index : selection) {
        RegionRecord& r = regions[size_t(index)];
        if (r.dirty && isVectorRegion(r))
            rebuildOutline(r);   // bounds of the edges as they are now
        r.imageRect = ItemBounds(r.outline);
    }
    std::optional<int> reference;
    RectF R;
    if (code <= 3) {
        reference = selection.front();
        for (int index : selection)
            if (betterReference(code, regions[size_t(index)].imageRect, regions[size_t(*reference)].imageRect))
                reference = index;
        R = regions[size_t(*reference)].imageRect;
    } else {
        R = regions[size_t(selection[1])].imageRect;
        for (size_t k = 2; k < selection.size(); ++k)
            R = unite(R, regions[size_t(selection[k])].imageRect);
    }
    for (int index : selection) {
        if (reference && index == *reference)
            continue;
        RegionRecord& b = regions[size_t(index)];
        const PointF d = offsetTo(code, R, b.imageRect);
        if (d.X != 0.0f || d.Y != 0.0f)
            shiftRegion(b, d.X, d.Y);
    }
    RebuildSnapPoints();
    RefreshAndDraw();
}

// ---- mirrors and quarter turns

// Pictures turn in place for a mirror (their outline stays, as it is its
// own mirror image when alone) and turn with the selection for a quarter
// turn. Text regions have no picture to turn and are left as they are.
void frmDocument::transformRegion(RegionRecord& r, const QTransform& m, int code)
{
    if (r.kind == kTextRegion)
        return;
    if (r.kind == kImageRegion) {
        if (code >= 2) {
            r.outline = m.map(r.outline);
            r.imageRect = ItemBounds(r.outline);
        }
        turnPicture(r, code);
        return;
    }
    const int ne = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int e = 0; e < ne; ++e)
        if (validPath(r.edges[size_t(e)])) {
            PathRecord& p = paths[size_t(r.edges[size_t(e)])];
            p.curve = mapped(p.curve, m);
        }
    if (r.kind == kRadialRegion || r.kind == kLinearRegion) {
        r.gradientEnd = PointF::fromQPointF(m.map(r.gradientEnd.toQPointF()));
        r.gradientStart = PointF::fromQPointF(m.map(r.gradientStart.toQPointF()));
    }
    r.outline = m.map(r.outline);
    r.dirty = true;
}

// The picture is read from the version the region names and written turned
// to its working file; when it cannot be read or written the region keeps
// its picture, so the file and the screen never disagree.
void frmDocument::turnPicture(RegionRecord& r, int code)
{
    const int index = int(&r - regions.data());
    QString why;
    const QImage picture = readRegionPicture(index, &why);
    if (picture.isNull())
        return;
    QImage turned;
    switch (code) {
    case 0: turned = picture.mirrored(false, true); break;
    case 1: turned = picture.mirrored(true, false); break;
    default: turned = picture.transformed(QTransform().rotate(code == 2 ? 90.0 : -90.0)); break;
    }
    writeWorkingPicture(index, turned, &why);
}

void frmDocument::setPathFlips(int code)
{
    if (code < 0 || code > 3)
        return;
    const std::vector<int> selection = seledRegionsInUse();
    if (selection.empty())
        return;
    std::optional<RectF> bounds;
    for (int index : selection) {
        RegionRecord& r = regions[size_t(index)];
        if (r.dirty && isVectorRegion(r))
            rebuildOutline(r);
        const RectF b = ItemBounds(r.outline);
        bounds = bounds ? unite(*bounds, b) : b;
    }
    QTransform m;
    if (code <= 1) {
        LineCoef line;
        m = MirrorMatrix(bounds->toQRectF(), code == 1 ? 1 : 0, line);
    } else {
        m = quarterTurn(bounds->toQRectF(), code == 2);
    }
    for (int index : selection)
        transformRegion(regions[size_t(index)], m, code);
    RebuildSnapPoints();   // the nodes moved
    RefreshAndDraw();
}
