// Saving the selection as a symbol and inserting symbols: where a symbol
// starts, where it lands, what it looks like, one undo step, and files and
// names that must not change anything.
#include "CanvasSupport.h"
#include "app/FrmTool.h"
#include "controls/UserToolbar.h"
#include "files/SymbolFile.h"
#include "history/ClsUnRedo.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cmath>

using namespace canvas_test;

namespace {

QString shapesFile(DocFixture& f, const QString& name)
{
    return f.ws.folders().shapes() + name + QStringLiteral(".tmp");
}

std::optional<SymbolShape> readBack(const QString& file)
{
    QString why;
    std::optional<SymbolShape> s = loadSymbol(file, &why);
    EXPECT_TRUE(s) << why.toStdString();
    return s;
}

QRectF curveBox(const std::vector<std::vector<BezierPoints>>& regions)
{
    QPainterPath all;
    for (const auto& r : regions)
        for (const BezierPoints& c : r)
            all.addPath(segmentPath(c));
    return all.boundingRect();
}

// A triangle of three straight edges made into a region; returns its slot.
int triangle(DocFixture& f, PointF a, PointF b, PointF c)
{
    f.selectedPolyline({a, b, c, a});
    f.doc.CreateRegion();
    f.doc.ClearSeled();
    return f.doc.regionCount - 1;
}

std::vector<int> selection(const frmDocument& doc)
{
    return std::vector<int>(doc.seledRegionList.begin(), doc.seledRegionList.begin() + doc.SeledRegions());
}

} // namespace

// Saved from a square at (40, 40) and a triangle: 236 bytes, starting at
// (0, 0) whatever frame the last redraw kept.
TEST(SymbolLibrary, SavedSymbolStartsAtTheSelectionsOwnCorner)
{
    DocFixture f;
    setUpPage(f);
    const int sq = squareRegion(f.doc, 40, 40, 20);
    const int tri = triangle(f, {70, 40}, {90, 40}, {80, 55});
    f.doc.selectionBounds = RectF{0, 0, 300, 300};   // a stale frame
    f.doc.appendSeledRegion(sq);
    f.doc.appendSeledRegion(tri);
    ASSERT_TRUE(f.doc.SaveAsFigure("pair"));
    EXPECT_EQ(QFileInfo(shapesFile(f, "pair")).size(), 236);
    const std::optional<SymbolShape> s = readBack(shapesFile(f, "pair"));
    ASSERT_TRUE(s);
    EXPECT_EQ(curveBox(s->regions), QRectF(0, 0, 50, 20));
    EXPECT_TRUE(f.env.dialogs().messages().empty());
}

// At zoom level 2 the file still holds zoom-level-0 pixels.
TEST(SymbolLibrary, SavingWhileZoomedKeepsZoomLevelZeroSizes)
{
    DocFixture f;
    setUpPage(f);
    const int sq = squareRegion(f.doc, 150, 120, 20);
    f.doc.ZoomIn();
    f.doc.ZoomIn();
    f.doc.appendSeledRegion(sq);
    ASSERT_TRUE(f.doc.SaveAsFigure("zoomed"));
    const std::optional<SymbolShape> s = readBack(shapesFile(f, "zoomed"));
    ASSERT_TRUE(s);
    const QRectF box = curveBox(s->regions);
    EXPECT_NEAR(box.x(), 0, 0.01);
    EXPECT_NEAR(box.y(), 0, 0.01);
    EXPECT_NEAR(box.width(), 20, 0.05);
    EXPECT_NEAR(box.height(), 20, 0.05);
}

TEST(SymbolLibrary, BadNamesAreRefusedAndNothingIsWrittenOutsideShapes)
{
    DocFixture f;
    f.doc.appendSeledRegion(squareRegion(f.doc, 10, 10, 10));
    for (const QString name : {"../x", "a/b", "/etc/x", "", " ", "..", "a\\b"}) {
        f.env.dialogs().answerMessage(MsgAnswer::Ok);
        EXPECT_FALSE(f.doc.SaveAsFigure(name)) << name.toStdString();
        ASSERT_FALSE(f.env.dialogs().messages().empty());
        EXPECT_TRUE(f.env.dialogs().messages().back().text.startsWith("Cannot save symbol " + name + ": "))
            << f.env.dialogs().messages().back().text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(f.env.home() + "x.tmp"));
    EXPECT_TRUE(QDir(f.ws.folders().shapes()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(f.doc.SaveAsFigure(QStringLiteral("Étoile ✓")));
    EXPECT_TRUE(QFile::exists(shapesFile(f, QStringLiteral("Étoile ✓"))));
}

// A symbol of the same name is replaced only on Yes.
TEST(SymbolLibrary, ExistingNameAsksBeforeReplacing)
{
    DocFixture f;
    const int small = squareRegion(f.doc, 10, 10, 10), large = squareRegion(f.doc, 10, 10, 30);
    f.doc.appendSeledRegion(small);
    ASSERT_TRUE(f.doc.SaveAsFigure("s"));
    f.doc.ClearSeled();
    f.doc.appendSeledRegion(large);
    f.doc.appendSeledRegion(small);
    f.env.dialogs().answerMessage(MsgAnswer::No);
    EXPECT_FALSE(f.doc.SaveAsFigure("s"));
    EXPECT_EQ(f.env.dialogs().messages().back().text, "File was Exist! Is Replace and Save ?");
    EXPECT_EQ(readBack(shapesFile(f, "s"))->regions.size(), 1u);
    f.env.dialogs().answerMessage(MsgAnswer::Yes);
    EXPECT_TRUE(f.doc.SaveAsFigure("s"));
    EXPECT_EQ(readBack(shapesFile(f, "s"))->regions.size(), 2u);
}

// At zoom level 0 the symbol's corner lands on the page's; at level 2 it
// is scaled as the page was and its pens carry penExtra. Unfilled, border
// colour and line width from the palette and the options bar, selected.
TEST(SymbolLibrary, InsertedSymbolSitsOnThePageCornerAtTheZoomScale)
{
    for (int level : {0, 2}) {
        DocFixture f;
        setUpPage(f);
        f.ws.tool().GetColor(kBlack, kBlack, 0x00123456u, 1, true);   // alpha 0: made opaque
        f.ws.toolbar().setLineWidthValue(2.6f);
        f.doc.appendSeledRegion(squareRegion(f.doc, 40, 40, 20));
        ASSERT_TRUE(f.doc.SaveAsFigure("sq"));
        const int before = f.doc.regionCount;
        for (int i = 0; i < level; ++i)
            f.doc.ZoomIn();
        ASSERT_TRUE(f.doc.ReadFigure(shapesFile(f, "sq")));
        ASSERT_EQ(f.doc.regionCount, before + 1) << level;
        EXPECT_EQ(selection(f.doc), std::vector<int>{before});
        const RegionRecord& r = f.doc.regions[size_t(before)];
        const double scale = std::pow(10.0, 0.3 * level);
        const QRectF box = r.outline.boundingRect();
        EXPECT_NEAR(box.x(), f.doc.pageRect.left, 0.01) << level;
        EXPECT_NEAR(box.y(), f.doc.pageRect.top, 0.01) << level;
        EXPECT_NEAR(box.width(), 20 * scale, 0.05) << level;
        EXPECT_EQ(r.kind, kSolidRegion);
        EXPECT_EQ(r.fillColor, 0u);
        EXPECT_EQ(r.brush.color().alpha(), 0);   // as a newly drawn shape: nothing shows
        EXPECT_EQ(r.borderWidth, 3);
        EXPECT_TRUE(r.selected);
        EXPECT_EQ(f.ws.tool().ColorBorder(), 0xFF123456u);
        const PathRecord& edge = f.doc.paths[size_t(r.edges[0])];
        EXPECT_EQ(edge.color, 0xFF123456u);
        EXPECT_EQ(edge.width, 3.0f);
        EXPECT_DOUBLE_EQ(edge.pen.widthF(), 3.0 + f.doc.penExtra) << level;
    }
}

// One undo step takes the inserted regions away; the symbol goes into
// another document as well.
TEST(SymbolLibrary, InsertingIsOneUndoStep)
{
    DocFixture f;
    setUpPage(f);
    f.doc.appendSeledRegion(squareRegion(f.doc, 40, 40, 20));
    f.doc.RefreshAndDraw();
    ASSERT_TRUE(f.doc.SaveAsFigure("u"));
    ASSERT_TRUE(f.doc.ReadFigure(shapesFile(f, "u")));
    EXPECT_EQ(f.doc.regionCount, 2);
    ASSERT_TRUE(f.doc.GetUndo());
    f.doc.SetUndo();
    EXPECT_EQ(f.doc.regionCount, 1);

    frmDocument other(f.ws);
    other.SettingPlane(64, 64);
    ASSERT_TRUE(other.ReadFigure(shapesFile(f, "u")));
    EXPECT_EQ(other.regionCount, 1);
}

// A file of no regions adds nothing and clears the selection; a damaged
// file is named in a message and leaves the document and its selection.
TEST(SymbolLibrary, EmptyAndDamagedFiles)
{
    DocFixture f;
    setUpPage(f);
    const int sq = squareRegion(f.doc, 40, 40, 20);
    ASSERT_TRUE(f.doc.SaveAsFigure("none"));   // nothing selected
    EXPECT_EQ(QFileInfo(shapesFile(f, "none")).size(), 4);
    f.doc.appendSeledRegion(sq);
    ASSERT_TRUE(f.doc.ReadFigure(shapesFile(f, "none")));
    EXPECT_EQ(f.doc.regionCount, 1);
    EXPECT_EQ(f.doc.SeledRegions(), 0);

    const QString bad = shapesFile(f, "bad");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x01\x00\x00\x00\x05\x00\x00\x00", 8));
    file.close();
    f.doc.appendSeledRegion(sq);
    const int paths = f.doc.pathCount;
    f.env.dialogs().answerMessage(MsgAnswer::Ok);
    EXPECT_FALSE(f.doc.ReadFigure(bad));
    EXPECT_EQ(f.doc.regionCount, 1);
    EXPECT_EQ(f.doc.pathCount, paths);
    EXPECT_EQ(selection(f.doc), std::vector<int>{sq});
    ASSERT_EQ(f.env.dialogs().messages().size(), 1u);
    EXPECT_TRUE(f.env.dialogs().messages()[0].text.contains(bad));
}
