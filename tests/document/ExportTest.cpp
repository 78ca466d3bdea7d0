// Export renders the drawing at zoom level 0 into pictures and files: the
// extent with its borders, or the page; icons of the size set, each entry
// best-fitted; only visible regions of listed layers; transparency where
// the format keeps it; a TIFF page per layer. Files are read back by
// independent readers; failures keep the old file and say why.
#include "layers/FrmLayer.h"
#include "CanvasSupport.h"
#include "model/DocRoutines.h"
#include "support/PictureReaders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace canvas_test;

namespace {

// A filled rectangle without border.
int plainRect(DocFixture& f, float x, float y, float w, float h, Argb fill, qint32 layer = 0)
{
    // rectRegion returns the slot index, so the record is patched in place. Setting dirty
    // afterwards is what every test here does before rendering or exporting a changed region.
    const int r = rectRegion(f.doc, x, y, w, h, layer);
    f.doc.regions[size_t(r)].fillColor = fill;
    // The border is hidden and its width zeroed so that the exported extent is the rectangle
    // alone. The first test relies on this: a 100 x 50 rectangle gives a 100 x 50 picture.
    f.doc.regions[size_t(r)].hideBorder = true;
    f.doc.regions[size_t(r)].borderWidth = 0;
    f.doc.regions[size_t(r)].dirty = true;
    return r;
}

// Renders with default options unless some are passed. The reason text is printed only if the
// image comes back null. Converting to ARGB32 lets the tests compare QRgb values, alpha included.
QImage render(DocFixture& f, ExportOptions o = {})
{
    QString why;
    QImage img = f.doc.RenderExport(o, &why).convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(img.isNull()) << why.toStdString();
    return img;
}

// Clears the layer list and loads one layer per id, named L<id>, at positions 0, 1, 2 in the order
// given. The first of the boolean flags is true only for the first layer. Refreshs runs once,
// after all layers are loaded.
void setLayers(DocFixture& f, std::initializer_list<qint32> ids)
{
    FrmLayer& layers = f.ws.layers();
    layers.reSet();
    layers.setLayerCount(qint32(ids.size()));
    int i = 0;
    for (qint32 id : ids) {
        layers.LoadLayers(QStringLiteral("L%1").arg(id), i == 0, false, false, false, id, i);
        ++i;
    }
    layers.Refreshs();
}

} // namespace

TEST(Export, ImageExtentIsThePictureCutNeitherRowNorColumn)
{
    DocFixture f;
    setUpPage(f);
    plainRect(f, 120, 130, 100, 50, kRed);
    const QImage img = render(f);
    ASSERT_EQ(img.size(), QSize(100, 50));
    // Four corners and the centre are all red, so no row or column is lost or added at any edge.
    for (QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 49), QPoint(99, 49), QPoint(50, 25)})
        EXPECT_TRUE(pixelIs(img, p.x(), p.y(), kRed, 0)) << p.x() << "," << p.y();
}

// A 100 x 50 picture, every pixel different, placed as an image region:
// the export is the picture, pixel for pixel. With its picture file gone the
// region is left out and the rest still exported, to a name that is not
// ASCII.
TEST(Export, AnImageRegionIsItsPicturePixelForPixelAndIsLeftOutWhenItsFileIsGone)
{
    QTemporaryDir dir;
    DocFixture f;
    f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
    setUpPage(f);
    // Each pixel's colour comes from its own x and y: red 2x, green 5y, blue 255 - 2x. Any shift
    // or scaling therefore shows up as mismatches.
    QImage picture(100, 50, QImage::Format_ARGB32);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, qRgba(2 * x, 5 * y, 255 - 2 * x, 255));
    const QString file = f.ws.folders().temps() + QStringLiteral("0_5.png");
    ASSERT_TRUE(picture.save(file));
    RegionRecord r;
    r.kind = kImageRegion;
    r.imageFile = file;
    const RectF place{120, 130, 100, 50};
    r.outline.addRect(place.toQRectF());
    // The outline, image rectangle and bounds all equal the placement, so the picture is drawn
    // unscaled at 120, 130.
    r.imageRect = r.imageBounds = place;
    const int image = f.doc.addRegion(r).value_or(-1);
    ASSERT_GE(image, 0);
    BuildRegionBrush(f.doc.regions[size_t(image)]);
    f.doc.regions[size_t(image)].dirty = true;
    const QImage img = render(f);
    ASSERT_EQ(img.size(), picture.size());
    int wrong = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            wrong += img.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(wrong, 0);

    // With the picture file removed and a red square added at 240, the image region is marked
    // dirty again. It is redrawn without its picture, and the export still succeeds.
    ASSERT_TRUE(QFile::remove(file));
    plainRect(f, 240, 130, 20, 20, kRed);
    f.doc.regions[size_t(image)].dirty = true;
    // A name with accented and CJK characters checks that the export writes to, and Pillow reads
    // back from, a path that is not ASCII.
    const QString path = dir.filePath(QStringLiteral("ícono ñ 图标.png"));
    const ExportOutcome out = f.doc.exportTo(path, ExportOptions{});
    ASSERT_TRUE(out.ok) << out.why.toStdString();
    const ReaderAnswer a = readWithPillow(path);
    EXPECT_EQ(a.err, QString());
    ASSERT_EQ(a.entries.size(), 1u);
    const QImage& back = a.entries[0].pixels;
    // Five pixels in from the right lands inside the red square. Pixel (30, 20) lies where the
    // picture was drawn before.
    EXPECT_TRUE(pixelIs(back, back.width() - 5, 5, kRed, 0));
    EXPECT_EQ(qAlpha(back.pixel(30, 20)), 0);   // where the picture was
    // Every message would have been answered Ok, so an empty list shows that none was raised for
    // the missing picture.
    EXPECT_TRUE(f.env.dialogs().messages().empty());
}

// The export is drawn at 100 % whatever the view's zoom.
TEST(Export, ZoomedViewExportsAsAtOneHundredPercent)
{
    DocFixture f;
    setUpPage(f);
    plainRect(f, 120, 130, 60, 30, kRed);
    square(f, 200, 140, 24, kBlue);
    const QImage before = render(f);
    f.doc.ZoomIn();
    f.doc.ZoomIn();
    // Two ZoomIn calls move the view from level 0 to 2, yet the export must match the earlier one
    // in size.
    ASSERT_EQ(f.doc.zoomLevel, 2);
    const QImage zoomed = render(f);
    ASSERT_EQ(zoomed.size(), before.size());
    // worst holds the largest difference found on any channel of any pixel, alpha included.
    int worst = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = zoomed.pixel(x, y);
            worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                              std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 8);
}

TEST(Export, BordersWidenTheExtentAndPageModeCutsAtThePage)
{
    DocFixture f;
    setUpPage(f);   // the page is 100..299 x 100..199 on the surface
    const int r = square(f, 280, 150, 40, kBlue);   // crosses the page's right side
    f.doc.regions[size_t(r)].borderWidth = 4;
    // A 40-pixel square with a border of width 4 gives an extent of 40 + 4 = 44 each way.
    EXPECT_EQ(render(f).size(), QSize(44, 44));
    ExportOptions page;
    // Mode 1 cuts the export at the page instead of the drawing's extent.
    page.mode = 1;
    const QImage img = render(f, page);
    ASSERT_EQ(img.size(), QSize(200, 100));
    // Column 199 is the page's last, surface x 299. The square crossing the page's right side is
    // cut there but still drawn up to it.
    EXPECT_TRUE(pixelIs(img, 199, 70, kBlue));
    EXPECT_EQ(qAlpha(img.pixel(150, 20)), 0);   // transparent PNG: no background
}

TEST(Export, OnlyVisibleRegionsOfListedLayersAreDrawn)
{
    DocFixture f;
    setUpPage(f);
    setLayers(f, {1, 2});
    plainRect(f, 110, 110, 20, 20, kRed, 1);
    const int hidden = plainRect(f, 140, 110, 20, 20, kGreen, 1);
    const int deleted = plainRect(f, 170, 110, 20, 20, kGreen, 2);
    plainRect(f, 200, 110, 20, 20, kGreen, 9);   // a layer not in the list
    plainRect(f, 230, 110, 20, 20, kBlue, 2);
    f.doc.regions[size_t(hidden)].hidden = true;
    f.doc.DeleteRegionSlot(deleted);
    f.line(PointF(100, 190), PointF(290, 190));     // a free path
    const QImage img = render(f);
    // Only the red square at 110 and the blue one ending at 250 count, so the width is 250 - 110 =
    // 140. The free line at y 190 from 100 to 290 would have widened it had it been drawn.
    ASSERT_EQ(img.size(), QSize(140, 20));         // 110..250
    EXPECT_TRUE(pixelIs(img, 5, 5, kRed, 0));
    // x 35, 65 and 95 are surface x 145, 175 and 205: the hidden square, the deleted one and the
    // one on the unlisted layer 9.
    for (int x : {35, 65, 95})
        EXPECT_EQ(qAlpha(img.pixel(x, 5)), 0) << x;
    EXPECT_TRUE(pixelIs(img, 125, 5, kBlue, 0));
}

TEST(Export, BackgroundIsKeptTransparentOnlyWhereTheFormatCanHoldIt)
{
    DocFixture f;
    setUpPage(f);
    f.doc.setBackgroundColor(sysRgb(10, 20, 30));
    plainRect(f, 110, 110, 30, 20, kRed);
    plainRect(f, 160, 140, 30, 20, kRed);
    struct Case {
        int type;
        bool transparent;
        bool clear;
    } cases[] = {
        {export_type::kPng, true, true},   {export_type::kPng, false, false},
        {export_type::kJpeg, true, false}, {export_type::kBmp, true, false},
        {export_type::kTiff, true, true},  {export_type::kGif, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.transparent);
        ExportOptions o;
        o.type = c.type;
        o.transparent = c.transparent;
        const QImage img = render(f, o);
        // (60, 5) is surface (170, 115), between the rectangles at 110..140 x 110..130 and
        // 160..190 x 140..160. Only background shows there: 0 when cleared, otherwise the opaque
        // background 10, 20, 30, which is 0xFF0A141E. JPEG and BMP fill it even when transparency
        // is asked for.
        EXPECT_EQ(img.pixel(60, 5), c.clear ? 0u : 0xFF0A141Eu);
    }
}

TEST(Export, IconEntriesAreBestFittedAndReadByEveryReader)
{
    struct Case {
        float w, h;
        std::vector<int> sizes;
        // Worked example for the first case: 300 x 200 scaled to 256 wide is about 170.7 high,
        // leaving (256 - 170.7) / 2 = 42.7, so 42. For 40 x 20 in 32 the margin is (32 - 16) / 2 =
        // 8. For 32 x 20 it is (32 - 20) / 2 = 6.
        int top;          // of the drawing in the first entry
    } cases[] = {
        {300, 200, {256, 128, 64, 48, 32, 24, 16}, 42},
        {40, 20, {32, 24, 16}, 8},
        {32, 20, {32, 24, 16}, 6},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        DocFixture f;
        f.doc.setBackgroundColor(sysRgb(255, 255, 255));
        f.doc.SettingPlane(400, 300);
        f.doc.resize(500, 400);
        plainRect(f, 60, 60, c.w, c.h, kGreen);
        ExportOptions o;
        o.type = export_type::kIco;
        const QString path = dir.filePath(QStringLiteral("i.ico"));
        const ExportOutcome r = f.doc.exportTo(path, o);
        ASSERT_TRUE(r.ok) << r.why.toStdString();
        // Pillow, icotool and identify must each read every entry, largest first, with the listed
        // widths. The largest entry is 256 for a 300-wide drawing and 32 for drawings 40 or 32
        // wide.
        for (const ReaderAnswer& a : {readWithPillow(path), readWithIcotool(path), readWithIdentify(path)}) {
            SCOPED_TRACE(a.reader.toStdString());
            EXPECT_EQ(a.err, QString());
            ASSERT_EQ(a.entries.size(), c.sizes.size());
            for (size_t i = 0; i < c.sizes.size(); ++i)
                EXPECT_EQ(a.entries[i].width, c.sizes[i]);
        }
        const QImage first = readWithPillow(path).entries[0].pixels;
        const int mid = first.width() / 2;
        // The row above the top margin and the same row from the bottom are clear, and the row
        // below the margin is green, so the drawing is centred vertically in the entry.
        EXPECT_EQ(qAlpha(first.pixel(mid, c.top - 1)), 0);
        EXPECT_TRUE(pixelIs(first, mid, c.top + 1, kGreen));
        EXPECT_EQ(qAlpha(first.pixel(mid, first.height() - c.top)), 0);
    }
}

TEST(Export, TooSmallOrEmptyDrawingsAreRefusedAndNothingIsWritten)
{
    QTemporaryDir dir;
    for (bool empty : {false, true}) {
        DocFixture f;
        f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
        setUpPage(f);
        if (!empty)
            plainRect(f, 110, 110, 15, 12, kRed);
        const QString path = dir.filePath(QStringLiteral("small.ico"));
        // A 15 x 12 drawing is smaller than 16 pixels, so the ico export refuses it with that
        // text. With no region at all, the message says empty instead.
        EXPECT_FALSE(f.doc.ExportToFile(path, export_type::kIco, 0, 4, 5, true, false, 0, 90, nullptr, true));
        ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
        const QString text = f.env.dialogs().messages()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("ico: "))) << text.toStdString();
        EXPECT_TRUE(text.contains(empty ? QStringLiteral("empty") : QStringLiteral("16 pixels"))) << text.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST(Export, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    DocFixture f;
    f.env.dialogs().answerAllMessages(MsgAnswer::Ok);
    setUpPage(f);
    plainRect(f, 110, 110, 40, 40, kRed);
    const QString folder = dir.filePath(QStringLiteral("folder.png"));
    // A folder named folder.png sits where the file should go, and gone/x.png has no parent
    // folder. Both writes fail, each with a message starting "png: ".
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(f.doc.ExportToFile(folder, export_type::kPng, 0, 4, 5, true, false, 0, 90, nullptr, true));
    EXPECT_FALSE(f.doc.ExportToFile(dir.filePath(QStringLiteral("gone/x.png")), export_type::kPng, 0, 4, 5,
                                    true, false, 0, 90, nullptr, true));
    ASSERT_EQ(f.env.dialogs().messages().size(), 2u);
    for (const MessageRequest& m : f.env.dialogs().messages())
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("png: "))) << m.text.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(Export, ThreeLayersMakeThreeTiffPagesEachShowingItsLayer)
{
    QTemporaryDir dir;
    DocFixture f;
    setUpPage(f);
    setLayers(f, {4, 7, 2});
    plainRect(f, 110, 110, 20, 20, kRed, 4);
    plainRect(f, 140, 110, 20, 20, kGreen, 7);
    plainRect(f, 170, 110, 20, 20, kBlue, 2);
    const QString path = dir.filePath(QStringLiteral("pages.tif"));
    QImage last;
    // One page is written per listed layer, in list order 4, 7, 2.
    ASSERT_TRUE(f.doc.ExportToMultiTiff(path, export_type::kTiff, 0, 4, 5, &last, true));
    const ReaderAnswer a = readWithPillow(path);
    EXPECT_EQ(a.err, QString());
    ASSERT_EQ(a.entries.size(), 3u);
    // These x values are page-relative: 20, 50 and 80 are surface x 120, 150 and 180, inside the
    // red, green and blue squares.
    const int xs[] = {20, 50, 80};
    const Argb colours[] = {kRed, kGreen, kBlue};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const ReaderEntry& e = a.entries[size_t(page)];
        EXPECT_EQ(e.mode, QStringLiteral("RGBA"));
        // Every page is the full 200 x 100 page, not the extent of its own layer, and keeps alpha
        // as RGBA.
        EXPECT_EQ(QSize(e.width, e.height), QSize(200, 100));
        for (int i = 0; i < 3; ++i) {
            if (i == page) {
                EXPECT_TRUE(pixelIs(e.pixels, xs[i], 20, colours[i], 0));
            } else {
                EXPECT_EQ(qAlpha(e.pixels.pixel(xs[i], 20)), 0);
            }
        }
    }
}
