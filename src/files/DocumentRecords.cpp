/*
 * Turns decoded file records into the document's path and region records. A path keeps its first
 * four points and gets a pen built from its color, width and dash style. A region copies its
 * fields and then, by kind, gets a text object with an outline placed by its text block, a
 * rectangle outline for an image, or a dirty mark.
 */
#include "files/DocumentRecords.h"

#include "model/DocRoutines.h"
#include "tools/ClsText.h"
#include "tools/ClsTrans.h"

#include <QtEndian>

#include <cmath>

namespace docfile {

// In memory the block is ten Longs and in the file it is 40 little-endian bytes. These two
// functions convert between the forms, with Long i at bytes 4i to 4i+3.
std::array<quint8, 40> blockBytes(const std::array<qint32, 10>& block)
{
    std::array<quint8, 40> out{};
    for (size_t i = 0; i < block.size(); ++i)
        qToLittleEndian<qint32>(block[i], out.data() + 4 * i);
    return out;
}

std::array<qint32, 10> blockLongs(const std::array<quint8, 40>& bytes)
{
    std::array<qint32, 10> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint32>(bytes.data() + 4 * i);
    return out;
}

PathRecord pathFromFile(const PathFileRecord& file)
{
    PathRecord p;
    // Only the first four points form the segment; the reader guarantees at least four, and any
    // beyond are dropped.
    for (size_t i = 0; i < 4 && i < file.points.size(); ++i)
        p.curve[i] = file.points[i];
    p.layerId = file.layerId;
    p.reserved = file.reserved;
    p.hidden = file.hidden;
    p.locked = file.locked;
    p.saveFlag = file.saveFlag;
    p.deleted = file.deleted;
    p.width = file.width;
    p.color = file.color;
    p.dashStyle = file.dashStyle;
    p.pen = makeSegmentPen(p.color, p.width, p.dashStyle);
    return p;
}

namespace {

ClonePtr<ClsText> textFromFile(const RegionFileRecord& file)
{
    ClonePtr<ClsText> t = ClonePtr<ClsText>::make();
    t->setTextString(file.text);
    t->setFontSize(file.fontSize);
    t->setFontColor(file.textColor);
    t->setfontname(file.fontName);
    t->setFontAlign(file.fontAlign);
    t->setFontStyle(file.fontStyle);
    t->setFontRender(file.fontRender);
    t->setDemoLeft(float(file.demoLeft));
    t->setDemoTop(float(file.demoTop));
    return t;
}

bool finiteOutline(const QPainterPath& path)
{
    const QRectF r = path.boundingRect();
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
           && std::isfinite(r.height());
}

} // namespace

void rebuildTextOutline(RegionRecord& region)
{
    // The outline is cleared first, so an early return leaves the region with no outline.
    region.outline = QPainterPath();
    region.outline.setFillRule(Qt::OddEvenFill);
    if (!region.text)
        return;
    const std::array<quint8, 40> block = blockBytes(region.textBlock);
    const PointF anchor(blockFloat(block, 0), blockFloat(block, 4));
    QPainterPath outline = region.text->buildOutline();
    // At most textTransformCount steps run, never more than the list holds and none for a negative
    // count: a count of 3 with two transforms applies two.
    const size_t steps = std::min(size_t(std::max(region.textTransformCount, 0)), region.textTransforms.size());
    for (size_t i = 0; i < steps; ++i) {
        const TextTransform& t = region.textTransforms[i];
        outline = ClsTrans::BuildTransformMatrix(outline, t.angle, t.scaleWidth, t.scaleHeight,
                                                 t.skewX, t.skewY, anchor)
                      .map(outline);
    }
    const RectF bounds = ItemBounds(outline);
    // The outline is moved so its bounds' top-left corner sits at the block floats at 8 and 12.
    // For example, bounds at (10, 20) and floats (50, 60) move it by (40, 40).
    outline.translate(double(blockFloat(block, 8)) - bounds.X, double(blockFloat(block, 12)) - bounds.Y);
    // A non-finite outline is dropped, and the text object's region is left unchanged.
    if (!finiteOutline(outline))
        return;
    outline.setFillRule(Qt::OddEvenFill);
    region.outline = outline;
    region.text->setTextRegion(outline);
}

RegionRecord regionFromFile(const RegionFileRecord& file)
{
    RegionRecord r;
    r.kind = file.kind;
    r.layerId = file.layerId;
    r.groupMembers = file.groupMembers;
    r.edges = file.edges;
    r.groupCount = file.groupCount;
    r.edgeCount = file.edgeCount;
    r.reserved = file.reserved;
    r.hidden = file.hidden;
    r.locked = file.locked;
    r.deleted = file.deleted;
    r.hideBorder = file.hideBorder;
    r.imageFile = file.imageFile;
    r.fillColor = file.fillColor;
    r.fillColor2 = file.fillColor2;
    r.fillPoint = file.fillPoint;
    r.gradientEnd = file.gradientEnd;
    r.gradientStart = file.gradientStart;
    r.imageBounds = file.imageBounds;
    r.textBlock = blockLongs(file.textBlock);
    r.outline.setFillRule(Qt::OddEvenFill);
    if (file.kind == kTextRegion) {
        r.fillType = file.fillType;
        r.text = textFromFile(file);
        r.textTransforms = file.textTransforms;
        r.textTransformCount = file.textTransformCount;
        if (!r.deleted) {
            rebuildTextOutline(r);
            BuildRegionBrush(r);
        }
    } else if (file.kind == kImageRegion && !r.deleted) {
        r.outline.addRect(file.imageBounds.toQRectF());
        r.matrix = QTransform();
    } else if (file.kind != kImageRegion) {
        r.dirty = true;
    }
    return r;
}

} // namespace docfile
