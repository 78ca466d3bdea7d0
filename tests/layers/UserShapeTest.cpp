// The symbol browser: the grid rule at any width, thumbnails (good, flat
// and damaged files), scrolling, hovering from the picture, and the menu
// only over a symbol.
#include "files/SymbolFile.h"
#include "layers/UserShape.h"

#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

BezierPoints line(float x0, float y0, float x1, float y1)
{
    return {PointF{x0, y0}, PointF{x0, y0}, PointF{x1, y1}, PointF{x1, y1}};
}

SymbolShape square(float side)
{
    SymbolShape s;
    s.regions.push_back({line(0, 0, side, 0), line(side, 0, side, side), line(side, side, 0, side),
                         line(0, side, 0, 0)});
    return s;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

bool nearGrey(QRgb c, int grey, int tol = 12)
{
    return std::abs(qRed(c) - grey) <= tol && std::abs(qGreen(c) - grey) <= tol && std::abs(qBlue(c) - grey) <= tol;
}

struct Browser {
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/");
    std::unique_ptr<UserShape> shapes;

    void make(int width = 200, int height = 200)
    {
        shapes = std::make_unique<UserShape>(folder);
        shapes->resize(width, height);
        shapes->show();
        shapes->yzRefresh();
    }
    void add(const QString& name, const SymbolShape& s) { writeFile(folder + name, symbolBytes(s)); }
    QPoint cellCentre(int index) const
    {
        const QRect hit = UserShape::hitArea(index, shapes->grid().columns);
        return hit.center() + QPoint(0, shapes->scrollOffset());
    }
};

} // namespace

// One rule for every width: whole columns whose hit areas fit (at least
// one), rows rounded up, every hit area inside the content.
TEST(UserShape, GridNeverCutsAColumnOrRow)
{
    const struct {
        int width, count, columns, rows;
    } cases[] = {
        {0, 5, 1, 5}, {20, 5, 1, 5}, {37, 5, 1, 5}, {38, 5, 1, 5}, {40, 5, 1, 5},
        {78, 5, 2, 3}, {400, 5, 10, 1}, {400, 21, 10, 3}, {400, 0, 10, 0},
    };
    for (const auto& c : cases) {
        const UserShape::Grid g = UserShape::gridFor(c.width, c.count);
        EXPECT_EQ(g.columns, c.columns) << c.width << " " << c.count;
        EXPECT_EQ(g.rows, c.rows) << c.width << " " << c.count;
        for (int i = 0; i < c.count; ++i) {
            const QRect hit = UserShape::hitArea(i, g.columns);
            if (g.columns > 1) {
                EXPECT_LE(hit.x() + hit.width(), c.width) << c.width << " cell " << i;
            }
            EXPECT_LE(hit.y() + hit.height(), g.contentHeight) << c.width << " cell " << i;
        }
    }
}

// A good file shows grey 51, a flat one a line without dividing by zero, a
// damaged one an empty cell; every file has a cell.
TEST(UserShape, ThumbnailsOfGoodFlatAndDamagedFiles)
{
    Browser b;
    b.add("a.tmp", square(50));
    SymbolShape flat;
    flat.regions.push_back({line(0, 0, 40, 0), line(40, 0, 0, 0)});
    b.add("b.tmp", flat);
    writeFile(b.folder + "c.tmp", QByteArray("\xff\xff\xff\xff", 4));
    b.make();
    ASSERT_EQ(b.shapes->ShapeCount(), 3);
    const QImage& pic = b.shapes->picture();
    EXPECT_TRUE(nearGrey(pic.pixel(UserShape::hitArea(0, 4).center()), 51)) << std::hex
                                                                            << pic.pixel(UserShape::hitArea(0, 4).center());
    EXPECT_FALSE(nearGrey(pic.pixel(UserShape::hitArea(2, 4).center()), 51));
    EXPECT_TRUE(b.shapes->cellAt(b.cellCentre(2)));
}

// More files than fit: the bar is enabled and scrolling moves the grid up.
TEST(UserShape, ScrollBarAppearsAndMovesTheGrid)
{
    Browser b;
    for (int i = 0; i < 30; ++i)
        b.add(QStringLiteral("s%1.tmp").arg(i, 2, 10, QLatin1Char('0')), square(20));
    b.make(200, 120);
    QScrollBar* bar = b.shapes->scrollBar();
    ASSERT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), b.shapes->grid().contentHeight - b.shapes->drawingArea()->height());
    const QPoint firstCell = UserShape::hitArea(0, b.shapes->grid().columns).center();
    EXPECT_EQ(b.shapes->cellAt(firstCell), 0);
    bar->setValue(38);
    EXPECT_EQ(b.shapes->scrollOffset(), -38);
    EXPECT_EQ(b.shapes->cellAt(firstCell), b.shapes->grid().columns);
    const QImage shown = b.shapes->drawingArea()->grab().toImage();
    EXPECT_TRUE(nearGrey(shown.pixel(firstCell), 51));

    b.shapes->resize(200, 1000);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(b.shapes->scrollOffset(), 0);
}

// Hovering marks the cell from the picture alone: the files may be gone.
TEST(UserShape, HoverHighlightsFromThePictureAndPressesPickTheirOwnCell)
{
    Browser b;
    b.add("a.tmp", square(20));
    b.add("b.tmp", square(20));
    b.make();
    QFile::remove(b.folder + "a.tmp");
    QFile::remove(b.folder + "b.tmp");
    QWidget* area = b.shapes->drawingArea();
    QTest::mouseMove(area, b.cellCentre(1));
    EXPECT_EQ(b.shapes->currentIndex(), 1);
    EXPECT_EQ(b.shapes->ShapeValue(), b.folder + "b.tmp");
    const QImage shown = area->grab().toImage();
    const QRect hit = UserShape::hitArea(1, b.shapes->grid().columns);
    EXPECT_EQ(QColor(shown.pixel(hit.topLeft())), QColor(177, 66, 0));
    // A press beside every cell leaves none current.
    QTest::mousePress(area, Qt::RightButton, Qt::NoModifier, QPoint(190, 190));
    EXPECT_EQ(b.shapes->currentIndex(), -1);
    EXPECT_TRUE(b.shapes->ShapeValue().isEmpty());
}

// Any panel width: the browser draws, never cuts a column it could leave
// out, and every file keeps a cell that can be hit.
TEST(UserShape, AnyWidthKeepsACellForEveryFile)
{
    Browser b;
    for (int i = 0; i < 5; ++i)
        b.add(QStringLiteral("s%1.tmp").arg(i), square(20));
    b.make();
    for (int width : {0, 20, 37, 38, 400}) {
        b.shapes->resize(width + UserShape::kScrollWidth, 150);
        const int areaWidth = b.shapes->drawingArea()->width();
        EXPECT_EQ(areaWidth, width);
        EXPECT_EQ(b.shapes->grid().columns, UserShape::gridFor(width, 5).columns) << width;
        EXPECT_FALSE(b.shapes->picture().isNull()) << width;
        for (int i = 0; i < 5; ++i) {
            const QRect hit = UserShape::hitArea(i, b.shapes->grid().columns);
            b.shapes->scrollBar()->setValue(std::max(0, hit.bottom() - 140));
            EXPECT_EQ(b.shapes->cellAt(hit.center() + QPoint(0, b.shapes->scrollOffset())), i) << width;
        }
    }
}
