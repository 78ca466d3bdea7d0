// The text tool on a document: a press starts an edit (a new text, or the
// topmost usable text under the press), the settings reach it as the options
// bar sends them, and leaving the tool makes it the document's. A re-edited
// text keeps its slot, object, layer, border path and transform; an emptied
// one goes with its border in one undo step. Fonts are compared by boxes and
// by pixels at points the outline reports inside, never by glyph shapes.
#include "CanvasSupport.h"

#include "app/Workspace.h"
#include "document/Canvas.h"
#include "document/ToolCodes.h"
#include "history/ClsUnRedo.h"
#include "layers/FrmLayer.h"
#include "model/DocRoutines.h"
#include "support/ScriptedDialogs.h"
#include "tools/ClsText.h"
#include "tools/TextSteps.h"

#include <QMouseEvent>
#include <QTemporaryDir>

using namespace canvas_test;

namespace {

const QString kFont = QStringLiteral("DejaVu Sans");

// Every text in these tests is typed in this one family, so widths measured in one place, such as
// w2 in the stretch test, carry over to texts made through the tool.
struct TextCanvas {
    DocFixture f;
    TextCanvas()
    {
        setUpPage(f);
        f.ws.setActiveDocument(&f.doc);
        f.doc.RefreshAndDraw(true);
        // Commits are checked for this colour both in the region record and on the back buffer, so
        // the fixture fixes it before any press.
        f.ws.colors().setColorFront(kBlue);
    }
    // A click at view coordinates, as the canvas delivers it.
    void click(QPointF at)
    {
        // Callers pass view coordinates and the surface takes surface coordinates, so the view
        // offset is added. With an offset of (10, 20), a click at (150, 130) reaches the surface
        // at (160, 150).
        const QPointF p = at + QPointF(f.doc.viewOffset.X, f.doc.viewOffset.Y);
        QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // Press and release come at one point with no move between them, so the tool sees a click
        // and never a drag.
        f.doc.surfacePressed(&press);
        f.doc.surfaceReleased(&release);
    }
    // The settings as the options bar sends them.
    void type(const QString& text, qint32 size = 24, qint32 align = 0)
    {
        // The fifth argument is the style, where retype passes FontStyle(). The sixth is the
        // render value that FontRender() reports as 2 after a commit.
        f.doc.Set_ImportText(text, kFont, f.ws.ColorFront(), size, 0, 2, align);
    }
    // A text typed after a click at `at`, committed by leaving the tool.
    int makeText(QPointF at, const QString& text, qint32 size = 24)
    {
        // Leaving the text tool for Selection is what commits. A committed text takes the last
        // slot, so regionCount - 1 is its index. If nothing was committed, that index names an
        // earlier region or is -1.
        f.doc.setTool(tool_code::kText);
        click(at);
        type(text, size);
        f.doc.setTool(tool_code::kSelection);
        return f.doc.regionCount - 1;
    }
    // Clicks on the text, keeps its settings and sets the string.
    void retype(int region, const QString& text)
    {
        const RectF b = box(region);
        f.doc.setTool(tool_code::kText);
        // The press goes to the centre of the outline's bounding box, so the tool re-edits this
        // text instead of starting a new one.
        click({b.X + b.Width / 2, b.Y + b.Height / 2});
        const ClsText& t = f.doc.editingText();
        // Font, colour, size, style and alignment are read back from the text being edited, so
        // only the string differs from what was there.
        f.doc.Set_ImportText(text, t.fontname(), t.FontColor(), t.FontSize(), t.FontStyle(), 2, t.FontAlign());
        f.doc.setTool(tool_code::kSelection);
    }
    // Bounds of the committed outline, which the tests compare with click positions in view
    // coordinates.
    RectF box(int region) const { return ItemBounds(f.doc.regions[size_t(region)].outline); }
    // A point of the surface where the outline is filled, away from its edges.
    std::optional<QPoint> insidePoint(const QPainterPath& outline) const
    {
        const QRectF b = outline.boundingRect();
        // Scans the bounding box in whole-pixel steps, one pixel in from each side, testing pixel
        // centres. A rectangle whose left edge is at 150.3 is first tested at x 151.8.
        for (double y = b.top() + 1; y < b.bottom() - 1; y += 1)
            for (double x = b.left() + 1; x < b.right() - 1; x += 1) {
                const QPointF c(x + 0.5, y + 0.5);
                bool all = true;
                // The centre and four neighbours 1.5 away must all be inside. This keeps samples
                // off antialiased glyph edges, where a pixel colour would be a blend.
                for (QPointF d : {QPointF(-1.5, 0), QPointF(1.5, 0), QPointF(0, -1.5), QPointF(0, 1.5), QPointF()})
                    all = all && outline.contains(c + d);
                if (all)
                    return QPoint(int(x + f.doc.viewOffset.X), int(y + f.doc.viewOffset.Y));
            }
        // Reached when no pixel qualifies, for example for an empty outline or strokes thinner
        // than about three pixels; callers assert on this.
        return std::nullopt;
    }
};

void expectBoxNear(RectF got, RectF want, double tol)
{
    // Each side is checked on its own, so a failure names the coordinate that drifted.
    EXPECT_NEAR(got.X, want.X, tol);
    EXPECT_NEAR(got.Y, want.Y, tol);
    EXPECT_NEAR(got.Width, want.Width, tol);
    EXPECT_NEAR(got.Height, want.Height, tol);
}

} // namespace

TEST(TextTool, ANewTextIsMadeOnlyWhenTheToolIsLeftInTheFrontColourOnTheCurrentLayer)
{
    TextCanvas c;
    c.f.ws.colors().setColorType(1);
    c.f.ws.colors().RefreshColor(0x00FF0000u);   // an invisible back colour is active
    c.f.ws.colors().setColorFront(0x000000FFu);  // and a transparent front colour
    c.f.doc.setTool(tool_code::kText);
    c.click({150, 130});
    EXPECT_TRUE(c.f.doc.textEditIsNew());
    // This is checked right after the press and before any typing: the press alone has replaced
    // the transparent front colour.
    EXPECT_EQ(c.f.ws.ColorFront(), kBlue);   // made opaque: the text can be seen
    c.type(QStringLiteral("abc"), 60);
    // Counted after typing, so the check below counts only the paths the commit itself adds.
    const int paths = c.f.doc.pathCount;
    EXPECT_EQ(c.f.doc.regionCount, 0);   // the slot is taken at the commit
    c.f.doc.setTool(tool_code::kSelection);

    ASSERT_EQ(c.f.doc.regionCount, 1);
    const RegionRecord& r = c.f.doc.regions[0];
    EXPECT_EQ(r.kind, kTextRegion);
    EXPECT_EQ(r.fillColor2, kBlue);
    EXPECT_EQ(r.layerId, c.f.ws.layerList().SelLayerID());
    ASSERT_TRUE(r.text);
    EXPECT_EQ(r.text->TextString(), QStringLiteral("abc"));
    EXPECT_EQ(r.text->FontRender(), 2);
    // One border path at the box's corner, which gives no snap point.
    ASSERT_EQ(c.f.doc.pathCount, paths + 1);
    ASSERT_EQ(r.edges.size(), 1u);
    const RectF b = ItemBounds(r.outline);
    EXPECT_EQ(c.f.doc.paths[size_t(r.edges[0])].start(), PointF(b.X, b.Y));
    EXPECT_EQ(c.f.doc.snapCount, 0);
    // Laid out from the press point: the box starts there, within a glyph's side bearing.
    EXPECT_NEAR(b.X, 150, 4);
    EXPECT_NEAR(b.Y, 130, 30);
    const std::optional<QPoint> in = c.insidePoint(r.outline);
    ASSERT_TRUE(in);
    // Committed texts are read from the back buffer, at a point well inside a glyph.
    EXPECT_TRUE(pixelIs(c.f.doc.backBuffer(), in->x(), in->y(), kBlue));
    // Select All on its layer selects the text, never its corner mark.
    c.f.doc.SeledLayer(r.layerId, false, false, true);
    EXPECT_EQ(c.f.doc.SeledPaths(), 0);
}

TEST(TextTool, EmptyTextsMakeNothingAndAnEmptiedTextGoesWithItsBorderInOneUndoStep)
{
    // Both the null string and a whitespace-only string are treated as empty.
    for (const QString& blank : {QString(), QStringLiteral("  \n ")}) {
        SCOPED_TRACE(blank.toStdString());
        TextCanvas c;
        c.f.doc.setTool(tool_code::kText);
        c.click({150, 130});
        c.type(blank);
        c.f.doc.setTool(tool_code::kSelection);
        EXPECT_EQ(c.f.doc.regionCount, 0);

        // Index 0 here, since the blank commit above left no region.
        const int text = c.makeText({150, 130}, QStringLiteral("Hi"));
        const int border = c.f.doc.regions[size_t(text)].edges[0];
        c.retype(text, blank);
        // Emptying flags the slot and its border path as deleted instead of removing them, so the
        // indices stay valid for the undo checks.
        EXPECT_TRUE(c.f.doc.isDeleteRegion(text));
        EXPECT_TRUE(c.f.doc.isDeletePath(border));
        // One SetUndo brings back both the region and its border path, which shows they were
        // recorded as a single step.
        c.f.doc.SetUndo();
        EXPECT_FALSE(c.f.doc.isDeleteRegion(text));
        EXPECT_FALSE(c.f.doc.isDeletePath(border));
        EXPECT_EQ(c.f.doc.regions[size_t(text)].text->TextString(), QStringLiteral("Hi"));
    }
}

TEST(TextTool, ReEditingUnchangedKeepsTheBoxWithinAPixelAtAnyZoomAlsoTurned)
{
    for (int level : {0, 2})
        for (bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << "zoom " << level << (turned ? " turned" : ""));
            TextCanvas c;
            const int text = c.makeText({130, 120}, QStringLiteral("Edit"));
            if (turned) {
                RegionRecord& r = c.f.doc.regions[size_t(text)];
                // The transform is written straight into the record: one step with only its angle
                // field, 20, set. The following retype rebuilds the outline with it.
                r.textTransforms = {TextTransform{0, 0, 0, 0, 20}};
                r.textTransformCount = 1;
                c.retype(text, QStringLiteral("Edit"));   // the turn applied to the outline
            }
            for (int i = 0; i < level; ++i)
                c.f.doc.ZoomIn();
            // The box is measured after zooming, so before and after are both in the same view
            // scale.
            const RectF before = c.box(text);
            c.retype(text, QStringLiteral("Edit"));
            expectBoxNear(c.box(text), before, 1.01);
            // An unchanged edit neither drops the stored step nor adds another one.
            EXPECT_EQ(c.f.doc.regions[size_t(text)].textTransformCount, turned ? 1 : 0);
        }
}

TEST(TextTool, ARetypedTextKeepsItsSlotObjectAndBorderAndUndoRestoresStringAndBox)
{
    TextCanvas c;
    const int text = c.makeText({130, 120}, QStringLiteral("abc"));
    const int border = c.f.doc.regions[size_t(text)].edges[0];
    QPen pen = c.f.doc.paths[size_t(border)].pen;
    pen.setWidthF(3);
    // The wider pen is checked after the retype, which shows that the same path object was kept
    // and not replaced.
    c.f.doc.paths[size_t(border)].pen = pen;   // a border set on the text since
    const RectF before = c.box(text);
    const int paths = c.f.doc.pathCount;

    c.retype(text, QStringLiteral("abcd"));
    const RegionRecord& r = c.f.doc.regions[size_t(text)];
    EXPECT_EQ(c.f.doc.regionCount, 1);
    EXPECT_EQ(c.f.doc.pathCount, paths);
    EXPECT_EQ(r.edges[0], border);
    EXPECT_EQ(c.f.doc.paths[size_t(border)].pen.widthF(), 3.0);
    EXPECT_EQ(r.text->TextString(), QStringLiteral("abcd"));
    // Adding 'd' at size 24 must widen the box by more than 5 pixels.
    EXPECT_GT(c.box(text).Width, before.Width + 5);
    EXPECT_NEAR(c.box(text).X, before.X, 1.01);   // it grows from the old box's corner
    EXPECT_NEAR(c.box(text).Y, before.Y, 1.01);

    c.f.doc.SetUndo();
    EXPECT_EQ(c.f.doc.regions[size_t(text)].text->TextString(), QStringLiteral("abc"));
    // The undo tolerance is 0.01 against the edit's 1.01: the old outline comes back, not a
    // rebuilt one.
    expectBoxNear(c.box(text), before, 0.01);
}

TEST(TextTool, ARetypedTextIsSavedAndReopenedWithItsStringAndBox)
{
    TextCanvas c;
    const int text = c.makeText({130, 120}, QStringLiteral("abc"));
    c.f.doc.ZoomIn();
    // The retype happens at zoom level 1 and the view returns to level 0 before saving, so the
    // stored text comes from a zoomed edit.
    c.retype(text, QStringLiteral("abcd"));
    c.f.doc.ZoomOut();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.qcd"));
    ASSERT_TRUE(c.f.doc.StoreFile(file));

    DocFixture b;
    b.doc.SettingPlane(200, 100);
    // A fresh document reads the file. Its regions are looked up by the same index as in the
    // saving one.
    ASSERT_TRUE(b.doc.LoadFiles(file));
    ASSERT_TRUE(b.doc.regions[size_t(text)].text);
    EXPECT_EQ(b.doc.regions[size_t(text)].text->TextString(), QStringLiteral("abcd"));
    const RectF want = c.box(text), got = ItemBounds(b.doc.regions[size_t(text)].outline);
    // Boxes are taken relative to each document's pageRect, because the two views may place the
    // page differently.
    expectBoxNear(RectF{got.X - b.doc.pageRect.left, got.Y - b.doc.pageRect.top, got.Width, got.Height},
                  RectF{want.X - c.f.doc.pageRect.left, want.Y - c.f.doc.pageRect.top, want.Width, want.Height},
                  1.01);
}

TEST(TextTool, TextMadeAtZoomTwoMatchesTextMadeAtZeroThenZoomed)
{
    TextCanvas a, b;
    const int ta = a.makeText({130, 120}, QStringLiteral("Zoomed"));
    a.f.doc.ZoomIn();
    a.f.doc.ZoomIn();
    b.f.doc.ZoomIn();
    b.f.doc.ZoomIn();
    // a's text is zoomed twice, so this box is in level-2 view coordinates, the scale b's text is
    // typed at.
    const RectF wantOnPage = a.box(ta);
    // The press at the same page point, (30, 20) page pixels at level 0.
    const double k = std::pow(10.0, 0.6);
    // At level 0 this fixture's page corner is at (100, 100) in the view.
    const QPointF pa(130 - 100, 120 - 100);
    const QPointF press(b.f.doc.pageRect.left + pa.x() * k, b.f.doc.pageRect.top + pa.y() * k);
    b.f.doc.setTool(tool_code::kText);
    b.click(press);
    b.type(QStringLiteral("Zoomed"));
    b.f.doc.setTool(tool_code::kSelection);
    const RectF got = b.box(0);
    expectBoxNear(RectF{got.X - b.f.doc.pageRect.left, got.Y - b.f.doc.pageRect.top, got.Width, got.Height},
                  RectF{wantOnPage.X - a.f.doc.pageRect.left, wantOnPage.Y - a.f.doc.pageRect.top,
                        wantOnPage.Width, wantOnPage.Height},
                  1.5);
}

TEST(TextTool, AStretchedTextDoubledInLengthStaysStretched)
{
    ClsText t;
    t.setfontname(kFont);
    t.setFontSize(30);
    t.setTextString(QStringLiteral("ab"));
    const QPainterPath oldOutline = t.buildOutline();
    const double w = ItemBounds(oldOutline).Width;
    t.setTextString(QStringLiteral("abab"));
    const QPainterPath newOutline = t.buildOutline();
    const double w2 = ItemBounds(newOutline).Width;
    // A step whose first field equals the outline width w. The checks expect the replay to scale
    // it by w2/w, giving w2, and the replayed outline to be 2·w2 wide.
    const std::vector<TextTransform> twice{TextTransform{float(w), 0, 0, 0, 0}};
    const ReplayedText replayed = replayTextSteps(oldOutline, newOutline, twice, PointF());
    EXPECT_NEAR(ItemBounds(replayed.outline).Width, 2 * w2, 1.01);
    EXPECT_NEAR(replayed.steps[0].scaleWidth, w2, 0.01);
    // Skews scale with the side they run along; turns carry over.
    const std::vector<TextTransform> skewed{TextTransform{0, 0, 10, 10, 5}};
    const ReplayedText s = replayTextSteps(oldOutline, newOutline, skewed, PointF());
    // skewY runs along the width and scales by w2/w. skewX keeps 10 because "ab" and "abab" are
    // equally tall.
    EXPECT_NEAR(s.steps[0].skewY, 10 * w2 / w, 0.01);
    EXPECT_NEAR(s.steps[0].skewX, 10, 0.01);   // same height
    EXPECT_EQ(s.steps[0].angle, 5);

    // The same through the tool: a text stretched x2 and doubled stays x2.
    TextCanvas c;
    // Size 30 matches the standalone ClsText above, so its w2 is the expected width at the last
    // check.
    const int text = c.makeText({110, 110}, QStringLiteral("ab"), 30);
    const double plain = c.box(text).Width;
    RegionRecord& r = c.f.doc.regions[size_t(text)];
    r.textTransforms = {TextTransform{float(plain), 0, 0, 0, 0}};
    r.textTransformCount = 1;
    // Retyping the same string applies the stored step to the outline.
    c.retype(text, QStringLiteral("ab"));
    EXPECT_NEAR(c.box(text).Width, 2 * plain, 1.01);
    c.retype(text, QStringLiteral("abab"));
    EXPECT_NEAR(c.box(text).Width, 2 * w2, 1.5);
}

TEST(TextTool, APressEditsOnlyTheTopmostUsableTextOfTheCurrentLayer)
{
    TextCanvas c;
    const int below = c.makeText({130, 120}, QStringLiteral("one"));
    const int above = c.makeText({130, 120}, QStringLiteral("two"));
    const RectF b = c.box(above);
    // Four pixels in from the left edge at half height: both texts start at the same press point,
    // so the point lies over both.
    const QPointF middle(b.X + 4, b.Y + b.Height / 2);
    struct Case {
        const char* name;
        std::function<void(RegionRecord&)> change;
        int edited;   // -1: a new text
    };
    const Case cases[] = {
        {"topmost", [](RegionRecord&) {}, above},
        {"hidden", [](RegionRecord& r) { r.hidden = true; }, below},
        {"locked", [](RegionRecord& r) { r.locked = true; }, below},
        {"other layer", [](RegionRecord& r) { r.layerId = 5; }, below},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The record is saved and restored around each case, so every case starts with both texts
        // as made.
        RegionRecord saved = c.f.doc.regions[size_t(above)];
        k.change(c.f.doc.regions[size_t(above)]);
        c.f.doc.setTool(tool_code::kText);
        c.click(middle);
        EXPECT_EQ(c.f.doc.textEditIndex(), k.edited);
        // Leaving the tool without typing commits nothing; the final count of 2 confirms it.
        c.f.doc.setTool(tool_code::kSelection);
        c.f.doc.regions[size_t(above)] = saved;
    }
    EXPECT_EQ(c.f.doc.regionCount, 2);
}

TEST(TextTool, AFullDocumentRefusesTheTextWithItsMessage)
{
    TextCanvas c;
    // Every slot is flagged deleted, yet the test expects a refusal: flagged slots are not taken
    // back for a new text.
    c.f.doc.regionCount = frmDocument::kSlotCapacity;
    c.f.doc.regions.resize(size_t(frmDocument::kSlotCapacity));
    for (RegionRecord& r : c.f.doc.regions)
        r.deleted = true;
    c.f.doc.setTool(tool_code::kText);
    c.click({150, 130});
    c.type(QStringLiteral("abc"));
    const int paths = c.f.doc.pathCount;
    // The scripted answer is queued before the commit raises the message.
    c.f.env.dialogs().answerMessage(MsgAnswer::Ok);
    c.f.doc.setTool(tool_code::kSelection);
    EXPECT_EQ(c.f.doc.regionCount, frmDocument::kSlotCapacity);
    EXPECT_EQ(c.f.doc.pathCount, paths);
    ASSERT_FALSE(c.f.env.dialogs().messageTexts().isEmpty());
    EXPECT_TRUE(c.f.env.dialogs().messageTexts().last().contains(QStringLiteral("The document is full")));
    // The edit ends even though the commit was refused.
    EXPECT_FALSE(c.f.doc.TextActive());
}

TEST(TextTool, FontSizesNoOutlineCanHoldMakeNoTextAndKeepTheirValue)
{
    for (qint32 size : {0, -5, 2000000000}) {
        SCOPED_TRACE(size);
        TextCanvas c;
        c.f.doc.setTool(tool_code::kText);
        c.click({150, 130});
        c.type(QStringLiteral("abc"), size);
        // The size is kept as sent, with no clamping, even though no outline can be built from it.
        EXPECT_EQ(c.f.doc.editingText().FontSize(), size);
        c.f.doc.setTool(tool_code::kSelection);
        EXPECT_EQ(c.f.doc.regionCount, 0);
    }
}

TEST(TextTool, AFontSizeTheBarCannotShowSurvivesAnEditThatKeepsIt)
{
    TextCanvas c;
    const int text = c.makeText({110, 110}, QStringLiteral("big"), 300);
    ASSERT_EQ(c.f.doc.regionCount, 1);
    c.f.doc.setTool(tool_code::kText);
    const RectF b = c.box(text);
    c.click({b.X + b.Width / 2, b.Y + b.Height / 2});
    // The bar shows what its slider can, and sends that back with the text.
    const ToolOptions o = c.f.ws.toolOptions();
    // 300 is beyond what the bar shows, so the value sent back is smaller than the text's size.
    EXPECT_LT(o.fontSize, 300);
    c.f.doc.Set_ImportText(QStringLiteral("bigger"), kFont, c.f.ws.ColorFront(), o.fontSize, 0, 2, 0);
    c.f.doc.setTool(tool_code::kSelection);
    // An edit that sends back the bar's shown value keeps the stored 300.
    EXPECT_EQ(c.f.doc.regions[size_t(text)].text->FontSize(), 300);
}

TEST(TextTool, ThePreviewShowsTheNewTextInItsColourAndFrameAndFollowsAResize)
{
    TextCanvas c;
    c.f.doc.setTool(tool_code::kText);
    c.click({150, 130});
    c.type(QStringLiteral("Hi"), 40);
    const QImage& shown = c.f.doc.surface()->picture();
    ClsText t = c.f.doc.editingText();
    const QPainterPath outline = t.buildOutline(QPointF(150, 130));
    const std::optional<QPoint> in = c.insidePoint(outline);
    ASSERT_TRUE(in);
    EXPECT_TRUE(pixelIs(shown, in->x(), in->y(), kBlue));
    // The preview is only on the shown picture; the back buffer is still white, since nothing is
    // committed until the tool is left.
    EXPECT_TRUE(pixelIs(c.f.doc.backBuffer(), in->x(), in->y(), kWhite));   // nothing drawn yet
    // The frame's top edge, cyan at alpha 50 over white.
    const int fx = int(150 + c.f.doc.viewOffset.X + 5), fy = int(130 + c.f.doc.viewOffset.Y);
    const QRgb frame = shown.pixel(fx, fy);
    EXPECT_LT(qRed(frame), 240);
    EXPECT_GT(qGreen(frame), qRed(frame));

    // A larger window moves the page; the preview stays on it.
    const PointF pageBefore(c.f.doc.pageRect.left, c.f.doc.pageRect.top);
    resizeWindow(c.f.doc, QSize(500, 400));
    const QPointF moved(c.f.doc.pageRect.left - pageBefore.X, c.f.doc.pageRect.top - pageBefore.Y);
    // The preview outline moves by the same amount as the page.
    const std::optional<QPoint> after = c.insidePoint(outline.translated(moved));
    ASSERT_TRUE(after);
    EXPECT_TRUE(pixelIs(c.f.doc.surface()->picture(), after->x(), after->y(), kBlue));
    c.f.doc.setTool(tool_code::kSelection);
    // The commit lands where the moved preview was, within the side-bearing tolerance.
    EXPECT_NEAR(c.box(0).X, 150 + moved.x(), 4);
}

TEST(TextTool, SavingATextWithCharactersTheFileCannotHoldWarnsOnce)
{
    TextCanvas c;
    c.makeText({110, 110}, QStringLiteral("A\u0416B\u4e2d"));   // Cyrillic and CJK letters
    c.makeText({110, 150}, QStringLiteral("\u0416"));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.qcd"));
    // A single queued answer: the save must raise exactly one message, even though both texts hold
    // such characters.
    c.f.env.dialogs().answerMessage(MsgAnswer::Ok);
    const qsizetype before = c.f.env.dialogs().messageTexts().size();
    ASSERT_TRUE(c.f.doc.StoreFile(file));
    EXPECT_EQ(c.f.env.dialogs().messageTexts().size(), before + 1);
    DocFixture b;
    b.doc.SettingPlane(200, 100);
    ASSERT_TRUE(b.doc.LoadFiles(file));
    // Each character the file cannot hold is read back as '?', one per character.
    EXPECT_EQ(b.doc.regions[0].text->TextString(), QStringLiteral("A?B?"));
}
