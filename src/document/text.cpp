// The text tool: a press starts an edit (a new text, or the text under the
// press edited again), every change of the settings redraws its preview,
// and leaving the tool (or any command that changes the document, its view
// or the active window) makes the edit the document's.
//
// An edited text is hidden (marked deleted) while it is edited and keeps its
// slot, object, layer and border path; a new text takes its slot only when
// it is committed, so nothing done in between can take that slot twice.
#include "document/frmDocument.h"

#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "files/DocumentFileFormat.h"
#include "files/DocumentRecords.h"
#include "geometry/ModGeometry.h"
#include "model/LayerTable.h"
#include "platform/Dialogs.h"
#include "tools/TextSteps.h"

#include <QPainter>

#include <cmath>

namespace {

// The preview's frame around a new text.
constexpr Argb kNewTextFrame = 0x3200C8C8u;   // ARGB(50, 0, 200, 200)

// The zoom as the geometry has it: 10^(0.3 × level), in the percent form
// of the scale matrices (100 is 1, each level 30 more).
double zoomPercent(qint32 level)
{
    return 100.0 + 30.0 * double(level);
}

// The text's outline filled as its flattened polygons: a glyph outline of a
// thousand characters has tens of thousands of curves, which the painter
// fills several times faster once they are polygons.
void fillOutline(QPainter& g, const QPainterPath& outline, const QColor& color)
{
    g.setPen(Qt::NoPen);
    g.setBrush(color);
    for (const QPolygonF& polygon : outline.toFillPolygons())
        g.drawPolygon(polygon, Qt::OddEvenFill);
}

} // namespace

// ---- settings

void frmDocument::Set_ImportText(const QString& text, const QString& font, Argb color, qint32 size,
                                 qint32 style, qint32 render, qint32 align)
{
    // An edited text's own size that the bar's font size cannot show stays
    // until the bar's size really changes.
    if (m_textActive && !m_textNew && size == m_textBarSize)
        size = m_textFileSize;
    m_editText.setTextString(text);
    m_editText.setfontname(font);
    m_editText.setFontColor(color);
    m_editText.setFontSize(size);
    m_editText.setFontStyle(style);
    m_editText.setFontRender(render);
    m_editText.setFontAlign(align);
    if (m_textActive) {
        paintFeedbackBase();
        showSurface();
    }
}

void frmDocument::SetFontColor(Argb color)
{
    m_editText.setFontColor(color);
    if (m_textActive) {
        paintFeedbackBase();
        showSurface();
    }
}

// ---- press and release

int frmDocument::textRegionAt(PointF q) const
{
    const qint32 layer = m_host.layerList().SelLayerID();
    // From the top of the drawing order down: the text drawn over the
    // others is the one the user sees under the pointer.
    for (int i = std::min<int>(regionCount, int(regions.size())) - 1; i >= 0; --i) {
        const RegionRecord& r = regions[size_t(i)];
        if (r.kind != kTextRegion || r.deleted || r.hidden || r.locked || r.layerId != layer || !r.text)
            continue;
        const RectF b = ItemBounds(r.outline);
        if (b.Width > 0 && b.Height > 0 && q.X >= b.X && q.X <= b.X + b.Width && q.Y >= b.Y
            && q.Y <= b.Y + b.Height)
            return i;
    }
    return -1;
}

void frmDocument::textPress()
{
    if (m_textActive)
        return;   // one edit at a time; leaving the tool ends it
    const int target = textRegionAt(pressPoint);
    if (target < 0) {
        m_host.beginNewText();
        const ToolOptions o = m_host.toolOptions();
        m_textActive = false;   // no preview for the settings taken over
        Set_ImportText(QString(), o.fontName, m_host.ColorFront(), o.fontSize, o.fontStyle, 2, o.textAlign);
        m_editText.setDemoLeft(pressPoint.X);
        m_editText.setDemoTop(pressPoint.Y);
        m_textIndex = -1;
        m_textNew = true;
        m_textLayer = m_host.layerList().SelLayerID();
        m_textActive = true;
        return;
    }
    RegionRecord& r = regions[size_t(target)];
    const ClsText& t = *r.text;
    m_textIndex = target;
    m_textNew = false;
    m_textBox = ItemBounds(r.outline);
    m_editText = t;
    m_editText.setFontColor(r.fillColor2 | 0xFF000000u);
    m_textFileSize = t.FontSize();
    ToolOptions o;
    o.text = t.TextString();
    o.fontName = t.fontname();
    o.fontSize = t.FontSize();
    o.fontStyle = t.FontStyle();
    o.textAlign = t.FontAlign();
    m_host.loadTextEdit(r.fillColor2, r.fillType != 0 ? std::optional<Argb>(r.fillColor) : std::nullopt, o);
    // What the bar shows for the text's size (the slider keeps to its range).
    m_textBarSize = m_host.toolOptions().fontSize;
    // The bar's reload may have overwritten the editing copy: the text's own
    // values stay.
    const Argb front = m_host.ColorFront();
    m_editText = t;
    m_editText.setFontColor(front);
    r.deleted = true;   // hidden while edited, its slot kept
    m_textActive = true;
    RefreshAndDraw(false, false, true);
}

void frmDocument::textRelease()
{
    if (!m_textActive)
        return;
    paintFeedbackBase();
    showSurface();
    m_host.activateTextInput();
}

void frmDocument::textZoom(const QTransform& matrix)
{
    if (!m_textActive)
        return;
    const QPointF anchor = matrix.map(QPointF(m_editText.DemoLeft(), m_editText.DemoTop()));
    m_editText.setDemoLeft(float(anchor.x()));
    m_editText.setDemoTop(float(anchor.y()));
    const QRectF box = matrix.mapRect(m_textBox.toQRectF());
    m_textBox = RectF{float(box.x()), float(box.y()), float(box.width()), float(box.height())};
}

// ---- the outline and the preview

QTransform frmDocument::newTextMatrix() const
{
    const double percent = zoomPercent(zoomLevel);
    return AnchorScaleMatrix(QRectF(), percent, percent, PointF(m_editText.DemoLeft(), m_editText.DemoTop()),
                             0.0, 0.0);
}

QPainterPath frmDocument::editedTextOutline(std::vector<TextTransform>* steps) const
{
    if (m_textNew || !validRegion(m_textIndex))
        return newTextMatrix().map(m_editText.buildOutline());
    const RegionRecord& r = regions[size_t(m_textIndex)];
    const std::array<quint8, 40> block = docfile::blockBytes(r.textBlock);
    const PointF anchor(docfile::blockFloat(block, 0), docfile::blockFloat(block, 4));
    const size_t count = std::min(size_t(std::max(r.textTransformCount, 0)), r.textTransforms.size());
    const std::vector<TextTransform> stored(r.textTransforms.begin(), r.textTransforms.begin() + qsizetype(count));
    const QPainterPath before = r.text ? r.text->buildOutline() : QPainterPath();
    ReplayedText replayed = replayTextSteps(before, m_editText.buildOutline(), stored, anchor);
    const double percent = zoomPercent(zoomLevel);
    QPainterPath outline = AnchorScaleMatrix(QRectF(), percent, percent, PointF(), 0.0, 0.0).map(replayed.outline);
    if (!outline.isEmpty()) {
        const RectF b = ItemBounds(outline);
        outline.translate(double(m_textBox.X) - b.X, double(m_textBox.Y) - b.Y);
    }
    outline.setFillRule(Qt::OddEvenFill);
    if (steps)
        *steps = std::move(replayed.steps);
    return outline;
}

void frmDocument::paintTextPending()
{
    if (!m_canvas || !m_textActive || toolCode != tool_code::kText)
        return;
    {
        QPainter s(&m_canvas->picture());
        paintTextPreview(s);
    }
    if (alignVisible && alignLineCount > 0) {   // the guides stay over the text
        QPainter s(&m_canvas->picture());
        drawGuides(s);
    }
}

void frmDocument::paintTextPreview(QPainter& s) const
{
    s.translate(viewOffset.X, viewOffset.Y);
    s.setRenderHint(QPainter::Antialiasing, false);
    if (m_textNew) {
        // One matrix takes the layout to the zoom and to the anchor.
        s.setTransform(newTextMatrix(), true);
        fillOutline(s, m_editText.buildOutline(), toQColor(m_editText.FontColor()));
        const QRectF box = m_editText.layoutBox();
        if (!box.isNull() || box.height() > 0) {
            s.setBrush(Qt::NoBrush);
            QPen frame(toQColor(kNewTextFrame), 1);
            frame.setCosmetic(true);
            s.setPen(frame);
            s.drawRect(box);
        }
        return;
    }
    const QPainterPath outline = editedTextOutline();
    if (outline.isEmpty())
        return;
    const RectF b = ItemBounds(outline);
    // The selection's hatch, 2 px outside the outline's box.
    const QRectF frame(b.X - 2.0, b.Y - 2.0, b.Width + 4.0, b.Height + 4.0);
    s.setBrush(Qt::NoBrush);
    s.setPen(QPen(Qt::white, 1));
    s.drawRect(frame);
    s.setPen(QPen(QBrush(Qt::black, Qt::Dense4Pattern), 1));
    s.drawRect(frame);
    fillOutline(s, outline, toQColor(m_editText.FontColor() | 0xFF000000u));
}

// ---- commit

void frmDocument::FinishTextEdit()
{
    if (!m_textActive)
        return;
    m_host.closeTextInput(*this);
    commitText();
}

void frmDocument::dropEmptiedText()
{
    RegionRecord& r = regions[size_t(m_textIndex)];
    const int n = std::clamp<int>(r.edgeCount, 0, int(r.edges.size()));
    for (int e = 0; e < n; ++e)
        DeletePathSlot(r.edges[size_t(e)]);
    DeleteRegionSlot(m_textIndex);
    RebuildSnapPoints();
    RefreshAndDraw();   // one undo step takes the text and its border
}

bool frmDocument::placeTextBorder(RegionRecord& r, RectF box)
{
    const int first = r.edgeCount > 0 && !r.edges.empty() ? r.edges[0] : -1;
    const BezierPoints corner{PointF(box.X, box.Y), PointF(box.X, box.Y), PointF(box.X, box.Y),
                              PointF(box.X, box.Y)};
    if (validPath(first) && !paths[size_t(first)].deleted) {
        PathRecord& p = paths[size_t(first)];   // keeps its pen
        p.curve = corner;
        p.layerId = r.layerId;
        return true;
    }
    PathRecord p;
    p.curve = corner;
    p.layerId = r.layerId;
    p.isEdge = true;
    BuildSegmentPen(p, penExtra);
    const std::optional<int> slot = addPath(p);
    if (!slot)
        return false;
    r.edges = {*slot};
    r.edgeCount = 1;
    return true;
}

void frmDocument::commitText()
{
    const bool isNew = m_textNew || !validRegion(m_textIndex);
    m_textActive = false;
    std::vector<TextTransform> steps;
    const QPainterPath outline = editedTextOutline(&steps);
    // A text of spaces and line breaks has no outline: it is as empty.
    if (m_editText.TextString().isEmpty() || outline.isEmpty()) {
        if (!isNew)
            dropEmptiedText();
        else
            RefreshAndDraw(false, false, true);   // the preview goes
        m_textIndex = -1;
        return;
    }
    bool needsPath = true;
    if (!isNew) {
        const RegionRecord& target = regions[size_t(m_textIndex)];
        const int border = target.edgeCount > 0 && !target.edges.empty() ? target.edges[0] : -1;
        needsPath = !validPath(border) || paths[size_t(border)].deleted;
    }
    if ((isNew && regionCount >= kSlotCapacity) || (needsPath && pathCount >= kSlotCapacity)) {
        if (!isNew)
            regions[size_t(m_textIndex)].deleted = false;   // the text stays as it was
        RefreshAndDraw(false, false, true);
        m_textIndex = -1;
        m_host.dialogs().say(QString::number(kSlotCapacity - 1)
                                 + QStringLiteral(" The document is full: it has no room for another item."),
                             MsgIcon::Critical, MsgButtons::Ok, this);
        return;
    }

    RegionRecord fresh;
    RegionRecord& r = isNew ? fresh : regions[size_t(m_textIndex)];
    if (isNew) {
        r.text = ClonePtr<ClsText>::make(m_editText);
        r.layerId = m_textLayer;
    } else {
        // The region keeps its object; the edited string and settings go into it.
        ClsText& t = *r.text;
        t.setTextString(m_editText.TextString());
        t.setfontname(m_editText.fontname());
        t.setFontSize(m_editText.FontSize());
        t.setFontStyle(m_editText.FontStyle());
        t.setFontAlign(m_editText.FontAlign());
        t.setFontColor(m_editText.FontColor());
        r.textTransforms = steps;
        r.textTransformCount = qint32(steps.size());
    }
    r.text->setFontRender(2);
    r.outline = outline;
    r.deleted = false;
    r.kind = kTextRegion;
    r.fillColor2 = m_host.ColorFront();
    r.fillColor = m_host.ColorBack();
    const RectF box = ItemBounds(outline);
    placeTextBorder(r, box);
    r.text->setTextRegion(outline);
    std::array<quint8, 40> block = docfile::blockBytes(r.textBlock);
    docfile::setBlockFloat(block, 8, box.X);
    docfile::setBlockFloat(block, 12, box.Y);
    docfile::setBlockFloat(block, 16, box.Width);
    docfile::setBlockFloat(block, 20, box.Height);
    r.textBlock = docfile::blockLongs(block);
    BuildRegionBrush(r);
    r.dirty = false;
    if (isNew)
        addRegion(r);
    m_textIndex = -1;
    RebuildSnapPoints();
    RefreshAndDraw();
}
