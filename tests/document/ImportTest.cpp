// Import: a picture file becomes one borderless image region of its pixel
// size at the top-left of the view, upright, first frame, alpha kept. A
// file that cannot be read is said and changes nothing: no region, no
// history step, no file left in "Temps".
#include "CanvasSupport.h"

#include "history/ClsUnRedo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace canvas_test;

namespace {

// Folder of picture fixtures, with its trailing slash so that a file name can be appended
// directly.
const QString kPictures = QStringLiteral(QC_FIXTURES "/pictures/");

// Each test starts from a set-up page scrolled to a fixed offset, and gets a fresh temporary
// folder for the files it writes.
class Import : public ::testing::Test {
protected:
    DocFixture f;
    frmDocument& doc = f.doc;
    QTemporaryDir dir;

    void SetUp() override
    {
        setUpPage(f);
        // The view offset is the negative of the document point at the view's top-left corner, so
        // with (-12, -8) a picture placed at the view corner lands at (12, 8), as the first test
        // expects.
        doc.viewOffset = PointF(-12, -8);
        doc.RefreshAndDraw(true, false, true);
    }
    QString temps() const { return f.ws.folders().temps(); }
    // Writes the bytes to a file in the temporary folder and returns its path; a failed open is
    // only recorded, so the path still reaches the import under test.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // The imported region's picture as its working file holds it.
    QImage importedPicture(int region) { return QImage(doc.pictureWorkingFile(region)); }
};

TEST_F(Import, APngWithTransparencyBecomesAnImageRegionKeepingItsAlpha)
{
    QImage png(30, 20, QImage::Format_ARGB32);
    png.fill(qRgba(255, 0, 0, 255));
    // A row at y = 15 with alpha 60 over opaque red: reading alpha 60 back from both the working
    // file and the brush texture shows that transparency survived each copy.
    for (int x = 0; x < 30; ++x)
        png.setPixel(x, 15, qRgba(0, 0, 255, 60));
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(png.save(path));
    // History pointer before the import; one successful import must advance it by exactly one.
    const int pointer = doc.history().Pointer();

    ASSERT_TRUE(doc.ImportImage(path));
    ASSERT_EQ(doc.regionCount, 1);
    const RegionRecord& r = doc.regions[0];
    EXPECT_EQ(r.kind, kImageRegion);
    EXPECT_TRUE(r.hideBorder);
    EXPECT_EQ(r.layerId, f.ws.layers().SelLayerID());
    EXPECT_EQ(r.imageRect, (RectF{12, 8, 30, 20}));
    EXPECT_EQ(r.imageBounds, (RectF{0, 0, 30, 20}));
    EXPECT_EQ(doc.history().Pointer(), pointer + 1);
    EXPECT_EQ(importedPicture(0).pixelColor(4, 15).alpha(), 60);
    EXPECT_EQ(r.brush.textureImage().pixelColor(4, 15).alpha(), 60);
    // The region sits at the view's top-left corner, so its red shows at surface pixel (2, 2).
    EXPECT_TRUE(pixelIs(doc.backBuffer(), 2, 2, kRed)) << "at the surface's top-left";

    // A second import of the same file must get a working file distinct from the first one's.
    ASSERT_TRUE(doc.ImportImage(path));
    EXPECT_NE(doc.pictureWorkingFile(1), doc.pictureWorkingFile(0)) << "each import has a picture of its own";
}

TEST_F(Import, PicturesComeInUprightAndByTheirFirstFrame)
{
    struct Case { const char* name; QSize size; QPoint red; };
    const Case cases[] = {
        {"rotated.jpg", {8, 16}, {4, 3}},   // turned by its orientation tag: red half on top
        {"animated.gif", {6, 4}, {3, 2}},   // red frame, then blue
        {"pages.tif", {6, 4}, {3, 2}},      // red page, then blue
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.ImportImage(kPictures + QLatin1String(c.name))) << c.name;
        // Regions pile up across the cases, so the newest one is always at the last index and the
        // rotated picture stays at index 0.
        const int r = doc.regionCount - 1;
        const QImage picture = importedPicture(r);
        EXPECT_EQ(picture.size(), c.size) << c.name;
        // The tolerance of 40 allows for lossy JPEG colours.
        EXPECT_TRUE(pixelIs(picture, c.red.x(), c.red.y(), kRed, 40)) << c.name;
        EXPECT_EQ(doc.regions[size_t(r)].imageRect.Width, float(c.size.width())) << c.name;
    }
    const QImage rotated = importedPicture(0);
    // Upright at 8 x 16, the red half is on top and the blue half at the bottom, so (4, 13) must
    // be blue.
    EXPECT_TRUE(pixelIs(rotated, 4, 13, kBlue, 40));
}

TEST_F(Import, BadFilesAreSaidAndChangeNothing)
{
    // A valid 40 x 40 PNG kept in memory, used only so that half of its bytes can make the
    // truncated case.
    QByteArray png;
    {
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(Qt::green);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
    }
    struct Case { const char* name; QString path; };
    const Case cases[] = {
        {"empty file", file(QStringLiteral("empty.png"), {})},
        {"truncated PNG", file(QStringLiteral("cut.png"), png.left(png.size() / 2))},
        {"text named .png", file(QStringLiteral("notes.png"), "These are notes, not a picture.\n")},
        {"enhanced metafile", kPictures + QStringLiteral("drawing.emf")},
        {"Windows metafile", kPictures + QStringLiteral("drawing.wmf")},
        {"missing file", dir.filePath(QStringLiteral("nowhere.png"))},
        {"a folder", dir.path()},
        {"header of 60000 x 60000", kPictures + QStringLiteral("huge-header.png")},
    };
    doc.RefreshAndDraw();
    const int pointer = doc.history().Pointer();
    // Files in the temp folder before any attempt; each failed import must leave this list exactly
    // as it was.
    const QStringList tempsBefore = QDir(temps()).entryList(QDir::Files);
    // Every message box is answered Ok so that no failure waits on the user.
    f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
    for (const Case& c : cases) {
        const qsizetype shown = f.env.dialogs().messageTexts().size();
        EXPECT_FALSE(doc.ImportImage(c.path)) << c.name;
        // Exactly one message per failed file, no more and no fewer.
        ASSERT_EQ(f.env.dialogs().messageTexts().size(), shown + 1) << c.name;
        const QString text = f.env.dialogs().messageTexts().back();
        // The message names the path with native separators, followed by the reason after a colon.
        EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot import %1: ").arg(QDir::toNativeSeparators(c.path))))
            << c.name << ": " << text.toStdString();
        EXPECT_EQ(doc.regionCount, 0) << c.name;
        EXPECT_EQ(doc.history().Pointer(), pointer) << c.name;
        EXPECT_EQ(QDir(temps()).entryList(QDir::Files), tempsBefore) << c.name;
    }
    // The huge-header case is last, so the newest message belongs to it and must give the header's
    // dimensions.
    const QString huge = f.env.dialogs().messageTexts().back();
    EXPECT_TRUE(huge.contains(QStringLiteral("60000 x 60000"))) << huge.toStdString();
}

TEST_F(Import, AnUnreadableFileIsSaid)
{
    const QString path = file(QStringLiteral("locked.png"), "\x89PNG");
    // With all permissions cleared, a process that can still open the file, as root can, cannot
    // test this case, so it is skipped.
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with the right to read any file (root)";
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    EXPECT_FALSE(doc.ImportImage(path));
    ASSERT_EQ(f.env.dialogs().messageTexts().size(), 1);
    EXPECT_TRUE(f.env.dialogs().messageTexts()[0].contains(QStringLiteral("cannot be read")));
}

// Larger than the toolkit's default limit of 128 MB (about 5790 x 5790),
// within ours.
TEST_F(Import, APictureAboveTheToolkitsDefaultLimitIsTakenIn)
{
    // 5800 x 5800 pixels at 4 bytes each is 134,560,000 bytes, just over 128 MiB (134,217,728), so
    // the toolkit's default allocation limit alone would refuse this picture.
    QImage big(5800, 5800, QImage::Format_RGB32);
    big.fill(Qt::blue);
    const QString path = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(path, "PNG", 100));
    // Releases the large image before the import reads the file back.
    big = QImage();
    ASSERT_TRUE(doc.ImportImage(path));
    EXPECT_EQ(doc.regions[0].imageBounds, (RectF{0, 0, 5800, 5800}));
    // A set brush shows that the pixels were read, not only the size from the header.
    EXPECT_NE(doc.regions[0].brush.style(), Qt::NoBrush) << "its picture is read back too";
}

TEST_F(Import, TheDialogAsksForTheFileAndNoChoiceEndsTheCommand)
{
    // No file chosen in the dialog: the import returns false and adds no region.
    f.env.dialogs().answerFile(std::nullopt);
    EXPECT_FALSE(doc.ImportImage());
    ASSERT_EQ(f.env.dialogs().fileDialogs().size(), 1u);
    const QString filter = f.env.dialogs().fileDialogs()[0].request.filter;
    EXPECT_TRUE(filter.startsWith(QStringLiteral(
        "All Supported files|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.wmf;*.emf|BMP Windows Bitmap")));
    EXPECT_TRUE(filter.contains(QStringLiteral("|TIFF Tag Image File Format (*.TIF;*.TIFF)|*.tif;*.tiff|")));
    EXPECT_EQ(doc.regionCount, 0);

    f.env.dialogs().answerFile(kPictures + QStringLiteral("animated.gif"));
    EXPECT_TRUE(doc.ImportImage());
    EXPECT_EQ(doc.regionCount, 1);
}

TEST_F(Import, AnImportIntoAFullDocumentIsRefused)
{
    RegionRecord tombstone;
    tombstone.deleted = true;
    // Every slot holds a deleted record, yet the import is refused: deleted slots still count
    // toward the capacity.
    doc.regions.resize(size_t(DocumentModel::kSlotCapacity), tombstone);
    doc.regionCount = DocumentModel::kSlotCapacity;
    const QStringList before = QDir(temps()).entryList(QDir::Files);
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    EXPECT_FALSE(doc.ImportImage(kPictures + QStringLiteral("animated.gif")));
    EXPECT_TRUE(f.env.dialogs().messageTexts().value(0).contains(QStringLiteral("The document is full")));
    EXPECT_EQ(doc.regionCount, DocumentModel::kSlotCapacity);
    EXPECT_EQ(QDir(temps()).entryList(QDir::Files), before);
}

TEST_F(Import, AtAZoomLevelThePictureTakesThatLevelsSize)
{
    doc.ZoomIn();
    ASSERT_TRUE(doc.ImportImage(kPictures + QStringLiteral("animated.gif")));
    const RegionRecord& r = doc.regions[0];
    // One zoom step in: the region's width is the 6-pixel picture scaled by the zoom factor and
    // its left edge is the view's left edge, while imageBounds keep the picture's own pixel size.
    EXPECT_NEAR(r.imageRect.Width, 6 * doc.zoomFactor, 1);
    EXPECT_NEAR(r.imageRect.X, -doc.viewOffset.X, 1);
    EXPECT_EQ(r.imageBounds, (RectF{0, 0, 6, 4}));
}

} // namespace
