// The pictures of image regions: each recorded change of a picture is kept
// as a numbered copy, undo puts the right copy back, and picture writers
// always find the working file.
#include "history/HistoryFixture.h"

#include "app/Workspace.h"
#include "model/DocRoutines.h"
#include "history/PictureFiles.h"

#include <QFile>
#include <QImage>

namespace history_test {
namespace {

class PictureVersions : public HistoryFixture {
protected:
    QString temps() { return f.ws.folders().temps(); }
    QString working() { return temps() + QStringLiteral("1_1.png"); }

    static void writePicture(const QString& path, QColor colour)
    {
        QImage img(8, 6, QImage::Format_ARGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(path, "PNG")) << path.toStdString();
    }
    static QColor pictureColour(const QString& path) { return QImage(path).pixelColor(3, 3); }

    // Picture 1 of document 1 at (20, 20), 16 x 12, its working file red.
    int imageRegion()
    {
        writePicture(working(), Qt::red);
        RegionRecord r;
        r.kind = kImageRegion;
        r.imageFile = working();
        r.imageSaved = true;
        r.imageBounds = RectF{0, 0, 8, 6};
        r.imageRect = RectF{20, 20, 16, 12};
        r.outline.addRect(r.imageRect.toQRectF());
        r.hideBorder = true;
        r.layerId = panel.SelLayerID();
        BuildRegionBrush(r);
        return *doc.addRegion(r);
    }
    // What a filter does: write the working file and mark the picture written.
    void filter(int r, QColor colour)
    {
        writePicture(doc.pictureWorkingFile(r), colour);
        doc.regions[size_t(r)].imageSaved = true;
    }
    QColor shown(int r)
    {
        const RectF& at = doc.regions[size_t(r)].imageRect;
        return doc.backBuffer().pixelColor(int(at.X + doc.viewOffset.X) + 4, int(at.Y + doc.viewOffset.Y) + 4);
    }
};

TEST_F(PictureVersions, EachRecordedPictureIsANumberedCopyThatUndoPutsBack)
{
    const int r = imageRegion();
    record();
    const RegionRecord& live = doc.regions[size_t(r)];
    EXPECT_EQ(live.imageFile, temps() + QStringLiteral("1_1_1.png"));
    EXPECT_EQ(live.imageFlag, 1);
    EXPECT_FALSE(live.imageSaved);
    EXPECT_EQ(pictureColour(live.imageFile), QColor(Qt::red));
    EXPECT_EQ(doc.pictureWorkingFile(r), working()) << "writers keep writing the working file";

    filter(r, Qt::blue);
    record();
    EXPECT_EQ(doc.regions[size_t(r)].imageFile, temps() + QStringLiteral("1_1_2.png"));
    EXPECT_EQ(pictureColour(temps() + QStringLiteral("1_1_1.png")), QColor(Qt::red)) << "older copy untouched";

    doc.SetUndo();
    EXPECT_EQ(doc.regions[size_t(r)].imageFile, temps() + QStringLiteral("1_1_1.png"));
    EXPECT_EQ(pictureColour(working()), QColor(Qt::red)) << "the working file is the restored picture";
    EXPECT_EQ(shown(r), QColor(Qt::red));
    EXPECT_FALSE(doc.regions[size_t(r)].imageSaved);

    doc.setRedo();
    EXPECT_EQ(pictureColour(working()), QColor(Qt::blue));
    EXPECT_EQ(shown(r), QColor(Qt::blue));
}

// Version numbers run 1..Max and then start again; the copy a number comes
// round to belongs only to a dropped state.
TEST_F(PictureVersions, VersionNumbersWrapWithoutLosingAKeptState)
{
    history().setMax(3);
    const int r = imageRegion();
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    std::vector<qint16> flags;
    for (const QColor& c : colours) {
        filter(r, c);
        record();
        flags.push_back(doc.regions[size_t(r)].imageFlag);
    }
    EXPECT_EQ(flags, (std::vector<qint16>{1, 2, 3, 1}));
    doc.SetUndo();
    doc.SetUndo();
    EXPECT_FALSE(doc.GetUndo());
    EXPECT_EQ(pictureColour(working()), QColor(Qt::green)) << "the oldest kept state's picture";
    doc.setRedo();
    doc.setRedo();
    EXPECT_EQ(pictureColour(working()), QColor(Qt::yellow));
}

// The clipboard is a history of depth 1 with its own folder; it restores
// single items, a picture under a new number of the pasting document.
TEST_F(PictureVersions, ClipboardStoreRestoresSingleItems)
{
    const int img = imageRegion();
    const int box = rect(60, 20, 30, 10);
    record();
    ClsUnRedo clip;
    clip.setMax(1);
    clip.setSavePath(f.ws.folders().clipboard());
    doc.regions[size_t(img)].imageSaved = true;
    clip.TakeSnapshot(doc);
    EXPECT_EQ(pictureColour(f.ws.folders().clipboard() + QStringLiteral("1_1_1.png")), QColor(Qt::red));
    clip.TakeSnapshot(doc);   // a new copy replaces the only entry
    EXPECT_EQ(clip.Pointer(), 1);

    RegionRecord pasted;
    ASSERT_TRUE(clip.RestoreRegion(doc, img, pasted, 7));
    EXPECT_EQ(pasted.imageFile, temps() + QStringLiteral("1_7.png"));
    EXPECT_EQ(pictureColour(pasted.imageFile), QColor(Qt::red));
    EXPECT_EQ(pasted.outline.boundingRect(), QRectF(20, 20, 16, 12));

    const int edge = doc.regions[size_t(box)].edges[1];
    EXPECT_EQ(clip.GetPath(edge), segmentPath(doc.paths[size_t(edge)].curve));
    doc.penExtra = 2;   // a zoomed document: the copy still gets its own width
    PathRecord copy;
    ASSERT_TRUE(clip.CopyPathFromSnapshot(edge, copy));
    EXPECT_EQ(copy.curve, doc.paths[size_t(edge)].curve);
    EXPECT_FLOAT_EQ(copy.pen.widthF(), copy.width);
    EXPECT_FALSE(clip.CopyPathFromSnapshot(doc.pathCount, copy)) << "no such path";
}

TEST(PictureNames, WorkingFileFromEitherForm)
{
    struct Case { const char* imageFile; const char* working; };
    const Case cases[] = {
        {"/t/3_12.png", "T/3_12.png"},
        {"/h/3_12_40.png", "T/3_12.png"},
        {"C:\\x\\7_2_1.png", "T/7_2.png"},
        {"/t/plain.png", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(workingPictureFile(QStringLiteral("T/"), QLatin1String(c.imageFile)), QLatin1String(c.working))
            << c.imageFile;
}

} // namespace
} // namespace history_test
