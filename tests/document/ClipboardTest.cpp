// Copy, Cut and Paste on one document and between documents. Copy leaves
// the document exactly as it was; Paste makes new, selected regions on the
// current layer at the top-left of the view; the system clipboard carries a
// picture of the copied regions and a marker no text field would paste.
// (The offscreen platform keeps the clipboard inside the process; the test
// beside the main window checks it against another program under X.)
#include "CanvasSupport.h"

#include "files/ClipboardStore.h"
#include "history/ClsUnRedo.h"
#include "layers/FrmLayer.h"
#include "platform/SystemClipboard.h"
#include "tools/ClsText.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>

using namespace canvas_test;

namespace {

// The view scrolled so that its top-left is at (30, 20) in view coordinates.
constexpr float kViewLeft = 30.0f;
// The fixture sets viewOffset to the negated pair, so pasted regions are expected at (30, 20).
constexpr float kViewTop = 20.0f;

// The selected slots in selection order: the first SeledRegions() entries of seledRegionList.
std::vector<qint32> selection(const frmDocument& doc)
{
    return {doc.seledRegionList.begin(), doc.seledRegionList.begin() + doc.SeledRegions()};
}

// Test pictures are filled with a single colour, so the pixel at (3, 3) stands for the whole file.
QColor pictureColour(const QString& path)
{
    return QImage(path).pixelColor(3, 3);
}

// An ASSERT inside a void helper returns only from the helper, so a failed save is reported but
// the calling test goes on.
void writePicture(const QString& path, QColor colour)
{
    QImage img(8, 6, QImage::Format_ARGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "PNG")) << path.toStdString();
}

// Every test starts on a white page with the view scrolled to (30, 20) and an empty system
// clipboard.
class Clipboard : public ::testing::Test {
protected:
    DocFixture f;
    frmDocument& doc = f.doc;

    void SetUp() override
    {
        setUpPage(f);
        doc.viewOffset = PointF(-kViewLeft, -kViewTop);
        doc.RefreshAndDraw(true, false, true);
        // Clearing here keeps one test's copy from being pasted by the next.
        QGuiApplication::clipboard()->clear();
    }

    QString temps() const { return f.ws.folders().temps(); }
    QString working(int picture) const
    {
        // Temps folder plus "<DocID>_<picture>.png". For document 7, picture 3, that is "7_3.png",
        // as built by hand further down.
        return temps() + QStringLiteral("%1_%2.png").arg(doc.DocID()).arg(picture);
    }
    // Picture `picture` of the document at (x, y), 16 x 12, its working file
    // of the colour; not yet recorded.
    int imageRegion(int picture, float x, float y, QColor colour)
    {
        // An 8 x 6 source picture shown stretched to 16 x 12 at (x, y), on the selected layer,
        // with no border.
        writePicture(working(picture), colour);
        RegionRecord r;
        r.kind = kImageRegion;
        r.imageFile = working(picture);
        r.imageSaved = true;
        r.imageBounds = RectF{0, 0, 8, 6};
        r.imageRect = RectF{x, y, 16, 12};
        r.outline.addRect(r.imageRect.toQRectF());
        r.hideBorder = true;
        r.layerId = f.ws.layers().SelLayerID();
        BuildRegionBrush(r);
        // Keeps the document's picture counter above every picture number used here.
        doc.imageCounter = std::max(doc.imageCounter, picture + 1);
        return *doc.addRegion(r);
    }
    // What a picture filter does: write the working file, mark it written.
    void filter(int r, QColor colour)
    {
        // Writes the region's working file and marks it saved. The next RefreshAndDraw records a
        // new version: two filters bring imageFlag to 3, and a third brings it to 4.
        writePicture(doc.pictureWorkingFile(r), colour);
        doc.regions[size_t(r)].imageSaved = true;
    }
    int selectedSquare(float x, float y, float side, Argb fill)
    {
        const int r = square(f, x, y, side, fill);
        doc.appendSeledRegion(r);
        return r;
    }
};

// Everything Copy could touch in a record, compared field by field.
struct RecordView {
    // Compared with the defaulted ==, so any changed field, flag or group entry fails the check.
    bool selected, imageSaved, deleted;
    QString imageFile;
    qint16 imageFlag;
    QRectF bounds;
    std::vector<qint32> groupMembers;
    bool operator==(const RecordView&) const = default;
    static RecordView of(const RegionRecord& r)
    {
        return {r.selected, r.imageSaved, r.deleted, r.imageFile, r.imageFlag, r.outline.boundingRect(),
                r.groupMembers};
    }
};

TEST_F(Clipboard, CopyAndPasteInTheSameDocumentMakeSelectedCopiesAtTheViewsTopLeft)
{
    const int red = selectedSquare(100, 60, 20, kRed);
    const int blue = selectedSquare(140, 80, 10, kBlue);
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();
    const std::vector<RecordView> before{RecordView::of(doc.regions[size_t(red)]),
                                         RecordView::of(doc.regions[size_t(blue)])};
    // Each pasted square adds four edge paths, so two squares should add 8.
    const int paths = doc.pathCount;

    doc.Copy();
    EXPECT_EQ(doc.history().Pointer(), pointer) << "Copy records nothing in the document";
    EXPECT_EQ((std::vector<RecordView>{RecordView::of(doc.regions[size_t(red)]),
                                       RecordView::of(doc.regions[size_t(blue)])}),
              before);
    // The store lists the copied slots in selection order.
    EXPECT_EQ(f.ws.clipboard().copiedRegions(), (std::vector<qint32>{red, blue}));

    doc.Paste();
    // The copies take the next free slots 2 and 3, after the originals.
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{red, blue, 2, 3}));
    EXPECT_EQ(selection(doc), (std::vector<qint32>{2, 3}));
    EXPECT_FALSE(doc.regions[size_t(red)].selected) << "the originals are no longer selected";
    EXPECT_EQ(doc.history().Pointer(), pointer + 1) << "one undo step";
    // The group keeps its shape; its top-left is the view's.
    EXPECT_EQ(ItemBounds(doc.regions[2].outline), (RectF{kViewLeft, kViewTop, 20, 20}));
    EXPECT_EQ(ItemBounds(doc.regions[3].outline), (RectF{kViewLeft + 40, kViewTop + 20, 10, 10}));
    EXPECT_EQ(doc.regions[3].fillColor, kBlue);
    EXPECT_EQ(doc.pathCount, paths + 8);
    for (int i : {2, 3}) {
        const RegionRecord& r = doc.regions[size_t(i)];
        EXPECT_TRUE(r.selected);
        EXPECT_EQ(r.layerId, f.ws.layers().SelLayerID());
        ASSERT_EQ(r.edgeCount, 4);
        for (qint32 e : r.edges) {
            EXPECT_GE(e, paths) << "new edges";
            EXPECT_TRUE(doc.paths[size_t(e)].pasted);
            EXPECT_TRUE(doc.paths[size_t(e)].isEdge);
        }
    }
    // The view's top-left maps to surface (0, 0), and the 20 px red copy covers (5, 5).
    EXPECT_TRUE(pixelIs(doc.backBuffer(), 5, 5, kRed)) << "the copy shows at the top-left of the surface";

    // The same copy can be pasted again: 6 live regions. Two undos remove both pastes and leave
    // only the originals.
    doc.Paste();   // the same content again, as often as wanted
    EXPECT_EQ(liveRegions(doc).size(), 6u);
    doc.SetUndo();
    doc.SetUndo();
    EXPECT_EQ(liveRegions(doc), (std::vector<int>{red, blue}));
}

TEST_F(Clipboard, ThePictureShowsTheCopiedRegionsWholeWithAMarkerAndNoText)
{
    selectedSquare(100, 60, 20, kRed);
    // This square lies past x 400, outside the 400 px window.
    selectedSquare(400, 60, 10, kBlue);   // beyond the window's right edge
    doc.RefreshAndDraw();
    doc.Copy();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText()) << "a text field would paste the marker";
    EXPECT_EQ(data->data(kClipboardMarkerType), f.ws.clipboard().marker());
    EXPECT_TRUE(f.ws.clipboard().marker().startsWith("zqx0818 "));
    const QImage picture = QGuiApplication::clipboard()->image();
    // The regions span x 100 to 410 and y 60 to 80, so the picture is 310 x 20 plus 1 px on each
    // side. Red sits at x 1 to 21, blue from x 301, with white between them at x 150.
    ASSERT_EQ(picture.size(), QSize(310 + 2, 20 + 2)) << "(w + 2) x (h + 2), not cut at the window";
    EXPECT_TRUE(pixelIs(picture, 0, 0, kWhite));
    EXPECT_TRUE(pixelIs(picture, 10, 10, kRed));
    EXPECT_TRUE(pixelIs(picture, 305, 5, kBlue));
    EXPECT_TRUE(pixelIs(picture, 150, 10, kWhite));
    EXPECT_LT(qRed(picture.pixel(1, 10)), 200) << "the border, smoothed";
}

TEST_F(Clipboard, CutIsOneUndoStepAndItsRegionsPasteBack)
{
    const int a = selectedSquare(100, 60, 20, kRed);
    const int b = selectedSquare(140, 60, 20, kGreen);
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();

    // Copy(true) cuts: both regions go, the selection empties, and the history gains one step.
    doc.Copy(true);
    EXPECT_EQ(liveRegions(doc), std::vector<int>{});
    EXPECT_EQ(doc.SeledRegions(), 0);
    EXPECT_EQ(doc.history().Pointer(), pointer + 1);
    EXPECT_TRUE(f.ws.clipboard().isCut());

    doc.Paste();
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{2, 3}));
    EXPECT_EQ(ItemBounds(doc.regions[2].outline), (RectF{kViewLeft, kViewTop, 20, 20}));

    doc.SetUndo();
    doc.SetUndo();
    // Undo runs in reverse order: first the paste is undone, then the cut, bringing back the
    // original slots.
    EXPECT_EQ(liveRegions(doc), (std::vector<int>{a, b})) << "two steps: the paste, then the cut";
}

TEST_F(Clipboard, CopiedAtZoomLevel2PastedAtLevel0KeepsTheLevel0Size)
{
    selectedSquare(100, 60, 20, kRed);
    doc.RefreshAndDraw();
    doc.ZoomIn();
    doc.ZoomIn();
    ASSERT_EQ(doc.zoomLevel, 2);
    doc.Copy();
    const QSize size = QGuiApplication::clipboard()->image().size();
    // At zoom level 2 the picture keeps its level-0 size of 20 plus 2.
    EXPECT_NEAR(size.width(), 22, 1) << "the picture at level 0";
    EXPECT_NEAR(size.height(), 22, 1);
    doc.ZoomOut();
    doc.ZoomOut();
    ASSERT_EQ(doc.zoomLevel, 0);
    doc.Paste();
    const RectF b = ItemBounds(doc.regions[size_t(doc.seledRegionList[0])].outline);
    EXPECT_NEAR(b.Width, 20, 1);
    EXPECT_NEAR(b.Height, 20, 1);
    // The paste lands at the view's top-left, which is -viewOffset.
    EXPECT_NEAR(b.X, -doc.viewOffset.X, 1);
    EXPECT_NEAR(b.Y, -doc.viewOffset.Y, 1);
}

TEST_F(Clipboard, PastedAtAZoomLevelTheCopiesTakeThatLevelsSize)
{
    selectedSquare(100, 60, 20, kRed);
    doc.RefreshAndDraw();
    doc.Copy();
    doc.ZoomIn();
    doc.Paste();
    const int pasted = doc.seledRegionList[0];
    const RectF b = ItemBounds(doc.regions[size_t(pasted)].outline);
    // Pasted at zoom level 1, the outline is scaled by zoomFactor.
    EXPECT_NEAR(b.Width, 20 * doc.zoomFactor, 1);
    const PathRecord& edge = doc.paths[size_t(doc.regions[size_t(pasted)].edges[0])];
    EXPECT_FLOAT_EQ(edge.width, 1.0f);
    // The stored edge width stays 1, while the pen adds penExtra for the zoomed screen.
    EXPECT_FLOAT_EQ(float(edge.pen.widthF()), 1.0f + doc.penExtra) << "the zoom's extra width on screen";
}

// Groups travel with their members: within the pasted set they name the
// copies; members left behind (here a region of the source) are dropped.
TEST_F(Clipboard, GroupsAreCarriedToTheCopiesAndMembersLeftBehindDropped)
{
    const int a = selectedSquare(100, 60, 10, kRed);
    const int b = selectedSquare(120, 60, 10, kRed);
    // Slots are a = 0, b = 1 and c = 2. Only a and b are selected and copied, so their copies go
    // to slots 3 and 4.
    const int c = square(f, 140, 60, 10, kRed);
    doc.regions[size_t(a)].groupMembers = {b, c};
    doc.regions[size_t(a)].groupCount = 2;
    doc.regions[size_t(b)].groupMembers = {a, c};
    doc.regions[size_t(b)].groupCount = 2;
    doc.RefreshAndDraw();
    doc.Copy();
    doc.Paste();
    // The copy of a names only the copy of b. c, left behind, is dropped and the count falls from
    // 2 to 1.
    EXPECT_EQ(doc.regions[3].groupMembers, std::vector<qint32>{4});
    EXPECT_EQ(doc.regions[3].groupCount, 1);
    EXPECT_EQ(doc.regions[4].groupMembers, std::vector<qint32>{3});
    EXPECT_EQ(doc.regions[size_t(a)].groupMembers, (std::vector<qint32>{b, c})) << "the source keeps its group";
}

TEST_F(Clipboard, PasteOntoAHiddenOrLockedLayerDoesNothing)
{
    selectedSquare(100, 60, 10, kRed);
    doc.RefreshAndDraw();
    doc.Copy();
    FrmLayer& layers = f.ws.layers();
    if (layers.LayerCount() == 0)
        layers.NewLayer();
    const int index = layers.SelLayerIndex();
    for (bool hide : {true, false}) {
        // The first pass makes the selected layer hidden, the second makes it locked, as the
        // failure message labels them.
        layers.LoadLayers(layers.LayerName(index), true, hide, !hide, false, layers.GetLayerID(index), index);
        doc.Paste();
        EXPECT_EQ(doc.regionCount, 1) << (hide ? "hidden" : "locked");
    }
}

TEST_F(Clipboard, CopyWithNothingSelectedLeavesTheClipboardAlone)
{
    square(f, 100, 60, 10, kRed);
    QImage theirs(5, 4, QImage::Format_ARGB32);
    theirs.fill(Qt::green);
    // Another program's picture, which must survive a Copy or Cut made with nothing selected.
    QGuiApplication::clipboard()->setImage(theirs);
    doc.Copy();
    doc.Copy(true);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(5, 4));
    EXPECT_FALSE(f.ws.clipboard().hasContent());
    EXPECT_EQ(liveRegions(doc), std::vector<int>{0});
}

TEST_F(Clipboard, APasteThatWouldOverfillTheDocumentIsRefusedWhole)
{
    selectedSquare(100, 60, 10, kRed);
    selectedSquare(120, 60, 10, kRed);
    doc.RefreshAndDraw();
    doc.Copy();
    RegionRecord tombstone;
    tombstone.deleted = true;
    // Fills the slots up to one below capacity with deleted records, then sets the count so
    // exactly one more region fits while the paste needs two.
    doc.regions.resize(size_t(DocumentModel::kSlotCapacity) - 1, tombstone);
    doc.regionCount = DocumentModel::kSlotCapacity - 1;   // room for one, not two
    const int paths = doc.pathCount;
    // Answers the expected message box with Ok.
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    doc.Paste();
    ASSERT_EQ(f.env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(f.env.dialogs().messageTexts()[0].contains(QStringLiteral("The document is full")));
    EXPECT_EQ(doc.regionCount, DocumentModel::kSlotCapacity - 1);
    EXPECT_EQ(doc.pathCount, paths);
    // Refused whole: no new region or path, and the two originals are still selected.
    EXPECT_EQ(doc.SeledRegions(), 2) << "not even the selection changed";
}

// The document's history names its own picture versions: a Copy between
// them neither renames the live picture nor restarts the version numbers.
TEST_F(Clipboard, AnImageRegionsHistoryStaysRightAcrossACopy)
{
    // Versions red, blue and green are recorded, so the image's version number reaches 3 before
    // the Copy.
    const int r = imageRegion(1, 100, 60, Qt::red);
    doc.RefreshAndDraw();
    filter(r, Qt::blue);
    doc.RefreshAndDraw();
    filter(r, Qt::green);
    doc.RefreshAndDraw();
    doc.appendSeledRegion(r);
    const RecordView before = RecordView::of(doc.regions[size_t(r)]);
    ASSERT_EQ(before.imageFlag, 3);

    doc.Copy();
    EXPECT_EQ(RecordView::of(doc.regions[size_t(r)]), before);

    filter(r, Qt::yellow);
    doc.RefreshAndDraw();
    EXPECT_EQ(doc.regions[size_t(r)].imageFlag, 4);
    // A fourth version, yellow, is added after the Copy. Three undos bring back green, blue and
    // red, both in working file 1 and in the record's file.
    for (QColor expected : {QColor(Qt::green), QColor(Qt::blue), QColor(Qt::red)}) {
        doc.SetUndo();
        EXPECT_EQ(pictureColour(working(1)), expected) << expected.name().toStdString();
        EXPECT_EQ(pictureColour(doc.regions[size_t(r)].imageFile), expected);
    }
    // Three redos return to yellow.
    doc.setRedo();
    doc.setRedo();
    doc.setRedo();
    EXPECT_EQ(pictureColour(working(1)), QColor(Qt::yellow));

    doc.Paste();   // the picture as it was copied, in a working file of its own
    const RegionRecord& pasted = doc.regions[size_t(doc.seledRegionList[0])];
    // The paste shows green, the picture at the time of the Copy, in a working file other than
    // working(1).
    EXPECT_EQ(pictureColour(doc.pictureWorkingFile(doc.seledRegionList[0])), QColor(Qt::green));
    EXPECT_NE(doc.pictureWorkingFile(doc.seledRegionList[0]), working(1));
    EXPECT_EQ(pasted.imageRect, (RectF{kViewLeft, kViewTop, 16, 12}));
    EXPECT_TRUE(pixelIs(doc.backBuffer(), 4, 4, 0xFF00FF00u, 2)) << "green, shown";
}

// A picture that cannot be copied into the "Clipboard" folder is said; the
// copy still pastes while its document is open.
TEST_F(Clipboard, APictureThatCannotBeCopiedIsSaid)
{
    const QString folder = f.ws.folders().clipboard();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // chopped(1) drops the trailing separator, so a plain file now sits where the Clipboard folder
    // was and the picture cannot be copied into it.
    QFile blocker(folder.chopped(1));   // a file where the folder was
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    doc.appendSeledRegion(imageRegion(1, 100, 60, Qt::red));
    doc.RefreshAndDraw();
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    doc.Copy();
    ASSERT_EQ(f.env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(f.env.dialogs().messageTexts()[0].startsWith(QStringLiteral("Copy: 1 picture(s) could not be copied")));
    doc.Paste();
    // The source document is still open, so the paste still finds the red picture.
    EXPECT_EQ(pictureColour(doc.pictureWorkingFile(doc.seledRegionList[0])), QColor(Qt::red));
}

TEST_F(Clipboard, APastedTextRegionHasATextObjectOfItsOwn)
{
    RegionRecord t;
    t.kind = kTextRegion;
    t.fillColor2 = 0xFF112233u;
    t.text = ClonePtr<ClsText>::make();
    t.text->setTextString(QStringLiteral("Word"));
    t.text->setfontname(QStringLiteral("DejaVu Sans"));
    t.text->setFontSize(14);
    t.outline = t.text->buildOutline(QPointF(100, 80));
    // A single 1 px edge from (100, 80) to (101, 80).
    t.edges = {f.line({100, 80}, {101, 80})};
    t.edgeCount = 1;
    const int source = *doc.addRegion(t);
    doc.appendSeledRegion(source);
    doc.RefreshAndDraw();
    doc.Copy();
    doc.Paste();
    RegionRecord& pasted = doc.regions[size_t(doc.seledRegionList[0])];
    ASSERT_EQ(pasted.kind, kTextRegion);
    ASSERT_TRUE(pasted.text);
    EXPECT_EQ(pasted.text->TextString(), QStringLiteral("Word"));
    pasted.text->setTextString(QStringLiteral("Edited"));
    // Editing the pasted text leaves the source at "Word", so each region has its own text object.
    EXPECT_EQ(doc.regions[size_t(source)].text->TextString(), QStringLiteral("Word"));
    EXPECT_EQ(ItemBounds(pasted.outline).X, kViewLeft);
}

TEST_F(Clipboard, PastesIntoASecondDocumentAfterTheSourceIsClosed)
{
    {
        // A second document, ID 7, alive only inside this block. It holds a 20 px square at (120,
        // 100) and an 8 x 6 picture at (150, 100), both cut to the clipboard.
        frmDocument source(f.ws);
        source.resize(400, 300);
        source.setDocID(7);
        source.SettingPlane(200, 100);
        squareRegion(source, 120, 100, 20);
        source.appendSeledRegion(0);
        writePicture(temps() + QStringLiteral("7_3.png"), Qt::magenta);
        RegionRecord img;
        img.kind = kImageRegion;
        img.imageFile = temps() + QStringLiteral("7_3.png");
        img.imageRect = RectF{150, 100, 8, 6};
        img.outline.addRect(img.imageRect.toQRectF());
        BuildRegionBrush(img);
        source.appendSeledRegion(*source.addRegion(img));
        source.RefreshAndDraw();
        source.Copy(true);
    }
    // With the source closed and its picture file gone, the paste must come from what Copy stored.
    QFile::remove(temps() + QStringLiteral("7_3.png"));   // the source's files go with it

    doc.Paste();
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{0, 1}));
    EXPECT_EQ(ItemBounds(doc.regions[0].outline), (RectF{kViewLeft, kViewTop, 20, 20}));
    EXPECT_EQ(doc.regions[1].kind, kImageRegion);
    // The picture keeps its 30 px offset from the square: x 150 - 120 gives 30 + 30 = 60.
    EXPECT_EQ(doc.regions[1].imageRect, (RectF{kViewLeft + 30, kViewTop, 8, 6}));
    EXPECT_EQ(pictureColour(doc.pictureWorkingFile(1)), QColor(Qt::magenta));
    // The pasted picture's working file is named after this document's ID.
    EXPECT_TRUE(doc.pictureWorkingFile(1).startsWith(temps() + QString::number(doc.DocID()) + QLatin1Char('_')));
}

// Only this process's last Copy is pasted as regions; any other picture on
// the clipboard, our marker of another process included, is a picture.
TEST_F(Clipboard, AnOutsidePictureBecomesOneBorderlessImageRegionWithItsAlpha)
{
    selectedSquare(100, 60, 10, kRed);
    doc.RefreshAndDraw();
    doc.Copy();
    QImage theirs(12, 7, QImage::Format_ARGB32);
    // Half-transparent blue, to show the alpha survives the paste.
    theirs.fill(qRgba(0, 0, 255, 128));
    auto* data = new QMimeData;
    data->setImageData(theirs);
    // Carries our marker type, yet this mime data did not come from this process's last Copy, so
    // it must be pasted as a picture.
    data->setData(kClipboardMarkerType, "zqx0818 1 1 1");
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(clipboardHoldsPicture());

    const int pointer = doc.history().Pointer();
    doc.Paste();
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{0, 1}));
    const RegionRecord& r = doc.regions[1];
    EXPECT_EQ(r.kind, kImageRegion);
    EXPECT_TRUE(r.hideBorder);
    EXPECT_EQ(r.edgeCount, 0);
    // 12 x 7, unscaled, at the view's top-left. No edges, hidden border, one history step, and the
    // selection emptied.
    EXPECT_EQ(r.imageRect, (RectF{kViewLeft, kViewTop, 12, 7}));
    EXPECT_EQ(r.imageBounds, (RectF{0, 0, 12, 7}));
    EXPECT_EQ(doc.SeledRegions(), 0) << "the selection is cleared";
    EXPECT_EQ(doc.history().Pointer(), pointer + 1);
    const QImage kept(doc.pictureWorkingFile(1));
    EXPECT_EQ(kept.pixelColor(5, 5).alpha(), 128);
    EXPECT_EQ(r.brush.textureImage().pixelColor(5, 5).alpha(), 128);
}

TEST_F(Clipboard, PictureBytesThatDoNotDecodeAreSaidAndNothingIsPasted)
{
    auto* data = new QMimeData;
    // Bytes under image/png that do not decode to an image.
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n garbage", 17));
    QGuiApplication::clipboard()->setMimeData(data);
    ASSERT_TRUE(clipboardHoldsPicture());
    const QStringList before = QDir(temps()).entryList(QDir::Files);
    const int pointer = doc.history().Pointer();
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    doc.Paste();
    ASSERT_EQ(f.env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(f.env.dialogs().messageTexts()[0].startsWith(QStringLiteral("Cannot paste the picture on the clipboard: ")));
    EXPECT_EQ(doc.regionCount, 0);
    EXPECT_EQ(doc.history().Pointer(), pointer);
    // Nothing is left behind: no region, no history step and no new file in the temps folder.
    EXPECT_EQ(QDir(temps()).entryList(QDir::Files), before);
}

} // namespace
