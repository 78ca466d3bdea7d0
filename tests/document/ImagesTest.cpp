// Image regions: every writer of a picture writes its working file, so undo,
// redo, save and reopen all show what the last step left, at any zoom;
// filters and brushes change a picture's own pixels; conversion turns the
// selected vector regions into one picture of the page; failures are said
// and change nothing.
#include "CanvasSupport.h"

#include "app/Workspace.h"
#include "document/Canvas.h"
#include "history/ClsUnRedo.h"
#include "layers/FrmLayer.h"
#include "model/ImageEffects.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <functional>

using namespace canvas_test;

namespace {

// Press, moves and release as pointer events at view coordinates.
void stroke(frmDocument& doc, QPointF from, QPointF to)
{
    // Tests image regions through frmDocument. Pictures are imported from files in a
    // QTemporaryDir, selected, and changed by flips, corner drags, filters, brush strokes or
    // opacity. The result is read back both from the file each region names and from its working
    // file. Each change must add one undo step, and undo, redo, StoreFile and LoadFiles into a
    // fresh fixture must show the expected pixels. Failure cases delete files, or put folders
    // where files must go, and then check for exactly one message and an unmoved history pointer.
    // stroke turns view points into surface positions by adding viewOffset.
    const QPointF off(doc.viewOffset.X, doc.viewOffset.Y);
    QMouseEvent press(QEvent::MouseButtonPress, from + off, from + off, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    doc.surfacePressed(&press);
    // k / 4 runs 0.25, 0.5, 0.75 and 1, so the four moves are evenly spaced and the last one lands
    // on `to` before the release.
    for (int k = 1; k <= 4; ++k) {
        const QPointF at = from + (to - from) * (k / 4.0) + off;
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        doc.surfaceMoved(&move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to + off, to + off, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    doc.surfaceReleased(&release);
}

// 40 x 20: red left half, blue right half.
QImage redBlue()
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    // The image is filled blue and columns 0 to 19 are painted red, giving the halves that are
    // sampled at x 5 and x 35.
    picture.fill(QColor(Qt::blue));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixelColor(x, y, QColor(Qt::red));
    return picture;
}

// The picture a region shows, as the file it names holds it.
QImage shown(const frmDocument& doc, int region)
{
    // Reads the named file from disk on each call, so the check covers what was written; a missing
    // file yields a null QImage.
    return QImage(doc.regions[size_t(region)].imageFile).convertToFormat(QImage::Format_ARGB32);
}

bool isOriginal(const QImage& p)
{
    // Checks the size plus one sample from each half, using the same near() tolerance as the
    // change checks.
    return p.size() == QSize(40, 20) && near(p, 5, 10, kRed) && near(p, 35, 10, kBlue);
}

class Images : public ::testing::Test {
protected:
    DocFixture f;
    // f is declared before this reference, so the fixture exists when doc is bound to it.
    frmDocument& doc = f.doc;
    QTemporaryDir dir;

    void SetUp() override
    {
        setUpPage(f);
        // Every message box is scripted to answer Ok, and the failure tests count the texts that
        // the dialogs record.
        doc.RefreshAndDraw(true, false, true);
        f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
    }
    // An imported red-blue picture, selected; its slot.
    int importPicture(const QImage& picture = redBlue())
    {
        // The file name carries regionCount, so repeated imports in one test write separate files.
        // The imported region is the last slot, and it is selected and redrawn before being
        // returned.
        const QString path = dir.filePath(QStringLiteral("in%1.png").arg(doc.regionCount));
        EXPECT_TRUE(picture.save(path));
        EXPECT_TRUE(doc.ImportImage(path));
        const int r = doc.regionCount - 1;
        doc.appendSeledRegion(r);
        doc.RefreshAndDraw(false, false, true);
        return r;
    }
    qsizetype messages() { return f.env.dialogs().messageTexts().size(); }
    // Uses back(), so call it only after at least one message has been shown.
    QString lastMessage() { return f.env.dialogs().messageTexts().back(); }
};

} // namespace

TEST_F(Images, EveryPictureWriterSurvivesUndoRedoSaveAndReopenAtAnyZoom)
{
    // act performs one change on the region at the given index, and changed decides whether a
    // picture shows that change.
    struct Case {
        const char* name;
        std::function<void(frmDocument&, int)> act;
        std::function<bool(const QImage&)> changed;
    };
    const Case cases[] = {
        {"mirror", [](frmDocument& d, int) { d.setPathFlips(1); },
         [](const QImage& p) { return near(p, 5, 10, kBlue) && near(p, 35, 10, kRed); }},
        {"quarter turn", [](frmDocument& d, int) { d.setPathFlips(2); },
         [](const QImage& p) { return p.size() == QSize(20, 40); }},
        {"transform scale",
         [](frmDocument& d, int r) {
             // The drag moves imageRect's bottom-right corner by the rect's own width and height,
             // which doubles the 40 by 20 box. changed accepts 70 by 35 or more to allow for
             // rounding.
             d.setTool(7);
             const RectF b = d.regions[size_t(r)].imageRect;
             const QPointF corner(b.X + b.Width, b.Y + b.Height);
             QPointF off(d.viewOffset.X, d.viewOffset.Y);
             QMouseEvent press(QEvent::MouseButtonPress, corner + off, corner + off, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             const QPointF to = corner + QPointF(b.Width, b.Height);
             QMouseEvent move(QEvent::MouseMove, to + off, to + off, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, to + off, to + off, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             d.surfacePressed(&press);
             d.surfaceMoved(&move);
             d.surfaceReleased(&release);
             d.setTool(0);
         },
         [](const QImage& p) { return p.width() >= 70 && p.height() >= 35; }},
        {"filter", [](frmDocument& d, int) { d.ColorAdjust(kFilterInvert); },
         [](const QImage& p) { return near(p, 5, 10, 0xFF00FFFFu) && near(p, 35, 10, 0xFFFFFF00u); }},
        {"brush stroke",
         [](frmDocument& d, int r) {
             // The stroke runs along the middle row, 2 px in from each side. changed wants the
             // centre pixel (20, 10) mostly transparent while (5, 1), away from the stroke, is
             // still red.
             d.setTool(44);
             d.setBrushSize(3);
             d.setBrushExposure(255);
             const RectF b = d.regions[size_t(r)].imageRect;
             stroke(d, {b.X + 2, b.Y + b.Height / 2}, {b.X + b.Width - 2, b.Y + b.Height / 2});
             d.setTool(0);
         },
         [](const QImage& p) {
             return p.size() == QSize(40, 20) && p.pixelColor(20, 10).alpha() < 100 && near(p, 5, 1, kRed);
         }},
        {"opacity", [](frmDocument& d, int) { d.OpacityAdjust(50); },
         [](const QImage& p) { return std::abs(p.pixelColor(5, 10).alpha() - 128) <= 2; }},
    };
    // Each case runs at zoom levels 0 and 2 in its own fixture, so it always starts from the
    // original picture. rb.png is rewritten each time. For opacity 50, an alpha of 255 becomes
    // about 128, within 2.
    for (const Case& c : cases)
        for (int level : {0, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << " at zoom level " << level);
            DocFixture a;
            setUpPage(a);
            a.env.dialogs().answerAllMessages(MsgAnswer::Ok);
            const QString in = dir.filePath(QStringLiteral("rb.png"));
            ASSERT_TRUE(redBlue().save(in));
            ASSERT_TRUE(a.doc.ImportImage(in));
            a.doc.appendSeledRegion(0);
            a.doc.RefreshAndDraw();
            for (int i = 0; i < level; ++i)
                a.doc.ZoomIn();
            // Region 0 is selected again if the selection is empty after zooming, so act always
            // works on a selected picture.
            if (a.doc.SeledRegions() == 0)
                a.doc.appendSeledRegion(0);
            const int before = a.doc.history().Pointer();
            c.act(a.doc, 0);
            ASSERT_GT(a.doc.history().Pointer(), before) << "one undo step";
            EXPECT_TRUE(c.changed(shown(a.doc, 0)));
            // Both files are checked because, once a step is recorded, imageFile can name a saved
            // version instead of the working file.
            EXPECT_TRUE(c.changed(QImage(a.doc.pictureWorkingFile(0)).convertToFormat(QImage::Format_ARGB32)))
                << "the working file holds the change";

            a.doc.SetUndo();
            EXPECT_TRUE(isOriginal(shown(a.doc, 0))) << "undo shows the picture before the step";
            a.doc.setRedo();
            EXPECT_TRUE(c.changed(shown(a.doc, 0))) << "redo";

            // Zoom is undone before saving. The document reopened in fixture b must still show the
            // changed picture, read from the file its region names.
            for (int i = 0; i < level; ++i)
                a.doc.ZoomOut();
            const QString file = dir.filePath(QStringLiteral("round.qcd"));
            ASSERT_TRUE(a.doc.StoreFile(file));
            DocFixture b;
            setUpPage(b);
            ASSERT_TRUE(b.doc.LoadFiles(file));
            ASSERT_EQ(b.doc.regions[0].kind, kImageRegion);
            EXPECT_TRUE(c.changed(shown(b.doc, 0))) << "reopened";
        }
}

TEST_F(Images, AFlipAfterARecordedStepKeepsTheStepBeforeItIntact)
{
    // The draw after the import records a step, so imageFile names a saved version. The flip must
    // write only the working file and leave that version unchanged for the step before it.
    const int r = importPicture();
    doc.RefreshAndDraw();   // recorded: imageFile now names a version
    const QString version = doc.regions[size_t(r)].imageFile;
    doc.setPathFlips(1);
    EXPECT_TRUE(isOriginal(QImage(version).convertToFormat(QImage::Format_ARGB32)))
        << "the recorded version is only read";
    const QImage working = QImage(doc.pictureWorkingFile(r)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(pixelIs(working, 5, 10, kBlue)) << "the working file holds the flip";
    EXPECT_TRUE(pixelIs(shown(doc, r), 5, 10, kBlue));
}

TEST_F(Images, FiltersWorkOnEachPicturesOwnPixels)
{
    // A 512 px picture shown at 64 px keeps its 512 px.
    QImage big(512, 512, QImage::Format_ARGB32);
    big.fill(QColor(Qt::red));
    const int large = importPicture(big);
    // The outline and imageRect are shrunk to a 64 px box at (110, 110), and BuildRegionBrush
    // rebuilds the region from them. The filtered file must still be 512 by 512.
    RegionRecord& r = doc.regions[size_t(large)];
    r.outline = QPainterPath();
    r.outline.addRect(110, 110, 64, 64);
    r.imageRect = RectF{110, 110, 64, 64};
    BuildRegionBrush(r);
    const int small = importPicture(redBlue());
    // Both pictures are selected, because importPicture selects each one, so one ColorAdjust call
    // filters them separately.
    ASSERT_TRUE(doc.ColorAdjust(kFilterInvert));
    const QImage a = shown(doc, large), b = shown(doc, small);
    EXPECT_EQ(a.size(), QSize(512, 512));
    // (500, 500) lies far outside the 64 px shown size, so it proves the full-size pixels were
    // filtered.
    EXPECT_TRUE(pixelIs(a, 500, 500, 0xFF00FFFFu));
    EXPECT_EQ(b.size(), QSize(40, 20)) << "each picture filtered on its own";
    EXPECT_TRUE(pixelIs(b, 35, 10, 0xFFFFFF00u));
}

TEST_F(Images, EveryFilterVisiblyChangesPixels)
{
    // Each channel varies with x and y under a different modulus, staying within 20 to 219, 30 to
    // 209 and 40 to 199. No channel starts at 0 or 255.
    QImage picture(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixelColor(x, y, QColor((x * 37 + y * 11) % 200 + 20, (x * 5 + y * 53) % 180 + 30, (x * y) % 160 + 40));
    // Id 5 is skipped and is checked below to be no filter. Each listed id must change more than
    // 256 of the 1024 pixels.
    for (int id : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}) {
        const QImage out = applyImageFilter(picture, id);
        EXPECT_EQ(out.size(), picture.size()) << id;
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                differing += out.pixel(x, y) != picture.pixel(x, y);
        EXPECT_GT(differing, 32 * 32 / 4) << "filter " << id;
    }
    EXPECT_FALSE(isImageFilter(5));
}

TEST_F(Images, AnUnreadablePictureIsSaidAndNothingChanges)
{
    const int r = importPicture();
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();
    // With both the named version and the working file gone there is nothing to read. The filter
    // must return false, show one message naming a .png, and add no step.
    QFile::remove(doc.regions[size_t(r)].imageFile);
    QFile::remove(doc.pictureWorkingFile(r));
    const qsizetype before = messages();
    EXPECT_FALSE(doc.ColorAdjust(kFilterBlur));
    ASSERT_EQ(messages(), before + 1);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral(".png"))) << lastMessage().toStdString();
    EXPECT_EQ(doc.history().Pointer(), pointer);

    // With tool 40 the image buffer gets no target (-1), and a stroke over the picture must add no
    // step.
    doc.setTool(40);   // the brush cannot load it either
    EXPECT_EQ(doc.imageBuffer().target, -1);
    stroke(doc, {120, 120}, {140, 120});
    EXPECT_EQ(doc.history().Pointer(), pointer);
}

TEST_F(Images, AFailedWriteNamesTheFileAndKeepsThePicture)
{
    const int r = importPicture();
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();
    const QString working = doc.pictureWorkingFile(r);
    // A folder created under the working file's name makes the write fail. The message must name
    // the path with native separators and without an "Error: " prefix, and the picture and history
    // must stay as they were.
    ASSERT_TRUE(QFile::remove(working));
    ASSERT_TRUE(QDir().mkdir(working));   // a folder where the file must go
    const qsizetype before = messages();
    EXPECT_FALSE(doc.ColorAdjust(kFilterInvert));
    ASSERT_EQ(messages(), before + 1);
    EXPECT_TRUE(lastMessage().contains(QDir::toNativeSeparators(working))) << lastMessage().toStdString();
    EXPECT_FALSE(lastMessage().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(isOriginal(shown(doc, r)));
    EXPECT_EQ(doc.history().Pointer(), pointer);
    // Removes the folder so it no longer sits where the working file goes.
    QDir().rmdir(working);
}

TEST_F(Images, ABrushReleaseWithoutTargetChangesNothing)
{
    // Only a vector square exists, so none of tools 40 to 44 has a picture to work on, and each
    // stroke must leave the history pointer where it was.
    square(f, 120, 120, 30, kRed);
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();
    for (int tool : {40, 41, 42, 43, 44}) {
        doc.setTool(tool);
        stroke(doc, {125, 125}, {140, 140});
        EXPECT_EQ(doc.history().Pointer(), pointer) << tool;
    }
}

TEST_F(Images, TheBrushCircleFollowsTheZoomFactor)
{
    doc.setBrushSize(10);
    EXPECT_DOUBLE_EQ(doc.brushCircleRadius(), 10.0);
    doc.ZoomIn();
    doc.ZoomIn();
    EXPECT_NEAR(doc.brushCircleRadius(), 10.0 * doc.zoomFactor, 1e-6);
    EXPECT_GT(doc.zoomFactor, 3.5f) << "level 2 is about 3.98 times, not 3";
}

TEST_F(Images, ABrushStrokeIsOneUndoStepOnThePicturesOwnPixels)
{
    const int r = importPicture();
    doc.RefreshAndDraw();
    // Choosing the tool loads the selected picture into imageBuffer with target r before any
    // stroke is made.
    doc.setTool(41);
    doc.setBrushSize(4);
    doc.setBrushExposure(255);
    EXPECT_EQ(doc.imageBuffer().target, r);
    const int pointer = doc.history().Pointer();
    const RectF b = doc.regions[size_t(r)].imageRect;
    // The stroke runs along picture row 10 from x 5 to 35. A brush of size 4 does not reach row 1,
    // so (5, 1) must stay red within 60 while (5, 10) gets darker.
    stroke(doc, {b.X + 5, b.Y + 10}, {b.X + 35, b.Y + 10});
    EXPECT_EQ(doc.history().Pointer(), pointer + 1);
    const QImage p = shown(doc, r);
    EXPECT_LT(p.pixelColor(5, 10).red(), 200) << "burnt darker";
    EXPECT_TRUE(pixelIs(p, 5, 1, kRed, 60));
    doc.SetUndo();
    EXPECT_TRUE(doc.imageBuffer().pixels.isNull()) << "undo empties the buffer";
    EXPECT_TRUE(isOriginal(shown(doc, r)));
    doc.setTool(0);
}

namespace {

// Adds a rectangle region on the given layer, gives it a fill, and marks it dirty. Returns its
// slot.
int filledRect(DocFixture& f, float x, float y, float w, float h, qint32 layer, Argb fill)
{
    const int r = rectRegion(f.doc, x, y, w, h, layer);
    f.doc.regions[size_t(r)].fillColor = fill;
    f.doc.regions[size_t(r)].dirty = true;
    return r;
}

} // namespace

TEST_F(Images, ConvertingTwoRegionsGivesOnePictureOfThePagePlusOnePixelInTheFirstSlot)
{
    for (int level : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "zoom level " << level);
        DocFixture a;
        setUpPage(a);
        const qint32 layer = a.ws.layers().SelLayerID();
        const int first = filledRect(a, 120, 120, 30, 30, layer, kRed);
        const int second = filledRect(a, 200, 150, 20, 20, layer, kBlue);
        // The second region is selected before the first, yet the picture goes to the first
        // region's slot, so the slot does not follow selection order.
        a.doc.appendSeledRegion(second);
        a.doc.appendSeledRegion(first);
        a.doc.RefreshAndDraw();
        for (int i = 0; i < level; ++i)
            a.doc.ZoomIn();
        const int pointer = a.doc.history().Pointer();
        ASSERT_TRUE(a.doc.VectorToImageRegion());
        EXPECT_EQ(a.doc.history().Pointer(), pointer + 1);
        const RegionRecord& r = a.doc.regions[size_t(first)];
        EXPECT_EQ(r.kind, kImageRegion);
        EXPECT_TRUE(a.doc.regions[size_t(second)].deleted);
        EXPECT_EQ(a.doc.SeledRegions(), 0);
        const QImage p = shown(a.doc, first);
        // At zoom level 0 the picture covers the page plus one pixel on each side, 202 by 102. A
        // page point maps to picture point minus 99. The red square's centre (135, 135) becomes
        // (36, 36), and the blue centre (210, 160) becomes (111, 61).
        EXPECT_EQ(p.size(), QSize(202, 102)) << "the page at zoom level 0 and one pixel each side";
        EXPECT_TRUE(pixelIs(p, 120 - 99 + 15, 120 - 99 + 15, kRed));
        EXPECT_TRUE(pixelIs(p, 200 - 99 + 10, 150 - 99 + 10, kBlue));
        EXPECT_EQ(p.pixelColor(60, 80).alpha(), 0) << "what the regions leave is transparent";
        // The placement is the page's box, not the old bounds.
        const double z = a.doc.zoomFactor;
        EXPECT_NEAR(r.imageRect.Width, 202 * z, 1.5 * z);
        EXPECT_NEAR(r.imageRect.X, a.doc.pageRect.left - z, 1.5 * z);

        // Undo restores the first region's kind and the second's deleted flag. Redo then reapplies
        // the conversion before the document is saved and reopened at zoom level 0.
        a.doc.SetUndo();
        EXPECT_EQ(a.doc.regions[size_t(first)].kind, kSolidRegion);
        EXPECT_FALSE(a.doc.regions[size_t(second)].deleted) << "undo brings the regions back";
        a.doc.setRedo();
        for (int i = 0; i < level; ++i)
            a.doc.ZoomOut();
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("c.qcd"));
        ASSERT_TRUE(a.doc.StoreFile(file));
        DocFixture b;
        setUpPage(b);
        ASSERT_TRUE(b.doc.LoadFiles(file));
        const QImage reopened = shown(b.doc, first);
        EXPECT_EQ(reopened.size(), QSize(202, 102));
        // (36, 36) is the red square's centre, as computed above.
        EXPECT_TRUE(pixelIs(reopened, 36, 36, kRed));
        EXPECT_NEAR(b.doc.regions[size_t(first)].imageRect.Width, 202, 1.5);
    }
}

TEST_F(Images, ConvertingOnLinkedLayersDrawsThemInIdOrderAndLeavesOneLayer)
{
    FrmLayer& layers = f.ws.layers();
    layers.reSet();
    layers.setLayerCount(4);
    // Layers 3, 1 and 2 are linked and layer 9 is not. The red, blue and green rects go on 3, 1
    // and 2, and the black one on 9 is left unselected.
    const struct { qint32 id; bool linked; } rows[] = {{3, true}, {1, true}, {9, false}, {2, true}};
    for (int i = 0; i < 4; ++i)
        layers.LoadLayers(QStringLiteral("L%1").arg(rows[i].id), i == 0, false, false, rows[i].linked, rows[i].id, i);
    layers.Refreshs();
    doc.InitionalLayerSet();
    const int red = filledRect(f, 120, 120, 30, 30, 3, kRed);
    const int blue = filledRect(f, 130, 120, 30, 30, 1, kBlue);
    const int green = filledRect(f, 140, 120, 30, 30, 2, kGreen);
    const int other = filledRect(f, 250, 150, 10, 10, 9, kBlack);
    for (int r : {red, blue, green})
        doc.appendSeledRegion(r);
    doc.RefreshAndDraw();
    ASSERT_TRUE(doc.VectorToImageRegion());
    // The picture goes to blue's slot on layer 1 even though red was selected first.
    EXPECT_EQ(doc.regions[size_t(blue)].kind, kImageRegion) << "the first selected region on layer 1";
    EXPECT_EQ(doc.regions[size_t(blue)].layerId, 1);
    EXPECT_TRUE(doc.regions[size_t(red)].deleted);
    EXPECT_TRUE(doc.regions[size_t(green)].deleted);
    EXPECT_FALSE(doc.regions[size_t(other)].deleted);
    const QImage p = shown(doc, blue);
    // Layers are drawn in id order 1, 2, 3. At x 145 all three rects overlap and red, from id 3,
    // is on top. At x 165 only green covers the point.
    EXPECT_TRUE(pixelIs(p, 145 - 99, 130 - 99, kRed)) << "layer 3 drawn last";
    EXPECT_TRUE(pixelIs(p, 165 - 99, 130 - 99, kGreen)) << "layer 2 over layer 1";
    // The linked layers merge into layer 1, so only 1 and the unlinked 9 remain.
    EXPECT_EQ(layers.LayerCount(), 2);
    EXPECT_FALSE(layers.indexOfId(3).has_value());
    EXPECT_TRUE(layers.indexOfId(9).has_value());

    doc.SetUndo();
    EXPECT_EQ(layers.LayerCount(), 4) << "undo brings the merged layers back";
    EXPECT_FALSE(doc.regions[size_t(red)].deleted);
}

TEST_F(Images, AConversionThatCannotWriteItsPictureChangesNothing)
{
    const qint32 layer = f.ws.layers().SelLayerID();
    const int a = filledRect(f, 120, 120, 30, 30, layer, kRed);
    doc.appendSeledRegion(a);
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();
    // This is the path the next converted picture would take: tempsFolder plus DocID and
    // imageCounter. A folder created there makes the write fail, so the region, its selection and
    // the history must stay as they were.
    const QString next = doc.tempsFolder + QStringLiteral("%1_%2.png").arg(doc.DocID()).arg(doc.imageCounter);
    ASSERT_TRUE(QDir().mkpath(next));   // a folder where the picture must go
    const qsizetype before = messages();
    EXPECT_FALSE(doc.VectorToImageRegion());
    ASSERT_EQ(messages(), before + 1);
    EXPECT_TRUE(lastMessage().contains(QDir::toNativeSeparators(next))) << lastMessage().toStdString();
    EXPECT_EQ(doc.regions[size_t(a)].kind, kSolidRegion);
    EXPECT_FALSE(doc.regions[size_t(a)].deleted);
    EXPECT_EQ(doc.SeledRegions(), 1);
    EXPECT_EQ(doc.history().Pointer(), pointer);
    QDir().rmdir(next);
}

TEST_F(Images, HoveringWithABrushDrawsItsCircleAroundThePointer)
{
    const int r = importPicture();
    doc.setTool(40);
    doc.setBrushSize(12);
    const RectF b = doc.regions[size_t(r)].imageRect;
    // The pointer hovers 20 px into the picture, where the blue half starts. Six pixels further
    // right is still blue inside the circle, and twelve pixels right is on the circle's edge.
    const QPointF at(b.X + 20 + doc.viewOffset.X, b.Y + 10 + doc.viewOffset.Y);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    doc.surfaceMoved(&move);
    const QImage& shownOnScreen = doc.surface()->picture();
    // When QC_GRAB_DIR is set, the surface is saved there for inspection. When it is not set,
    // nothing is written.
    if (const QByteArray grab = qgetenv("QC_GRAB_DIR"); !grab.isEmpty())
        shownOnScreen.save(QString::fromLocal8Bit(grab) + QStringLiteral("/brush-circle.png"));
    // Dark dots on the circle 12 px right of the pointer, none at 6 px.
    int dark = 0;
    for (int dy = -2; dy <= 2; ++dy)
        dark += qGray(shownOnScreen.pixel(int(at.x()) + 12, int(at.y()) + dy)) < 80;
    EXPECT_GT(dark, 0);
    EXPECT_TRUE(pixelIs(shownOnScreen, int(at.x()) + 6, int(at.y()), kBlue, 60));
    doc.setTool(0);
}

TEST_F(Images, OpacityAsksAPercentageAndScalesPicturesFillsAndBorders)
{
    const qint32 layer = f.ws.layers().SelLayerID();
    const int box = filledRect(f, 200, 150, 20, 20, layer, kRed);
    const int picture = importPicture();
    doc.appendSeledRegion(box);
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();

    // A value above 100, a non-number and a negative value are each rejected with one message. A
    // cancelled prompt returns false without changing the history.
    for (const char* bad : {"150", "half", "-3"}) {
        f.env.dialogs().answerText(QString::fromLatin1(bad));
        const qsizetype before = messages();
        EXPECT_FALSE(doc.askOpacity()) << bad;
        EXPECT_EQ(messages(), before + 1) << bad;
    }
    f.env.dialogs().answerText(std::nullopt);   // cancelled
    EXPECT_FALSE(doc.askOpacity());
    EXPECT_EQ(doc.history().Pointer(), pointer);

    // 25% scales the picture's alpha from 255 to about 64. It also sets the top byte of the box's
    // fill and of its first edge's colour to 64, all in one undo step.
    f.env.dialogs().answerText(QStringLiteral("25%"));
    ASSERT_TRUE(doc.askOpacity());
    EXPECT_EQ(doc.history().Pointer(), pointer + 1) << "one step for pictures and vectors";
    EXPECT_NEAR(shown(doc, picture).pixelColor(5, 10).alpha(), 64, 1);
    EXPECT_EQ(doc.regions[size_t(box)].fillColor >> 24, 64u);
    const int edge = doc.regions[size_t(box)].edges[0];
    EXPECT_EQ(doc.paths[size_t(edge)].color >> 24, 64u);
}
