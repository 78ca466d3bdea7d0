// The status bar: the progress box fills ForeColor over BackColor by an
// integer share of its 73 px width and repaints only when that share changes.
#include "controls/UserInfoTool.h"
#include "controls/ControlTestSupport.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Paint;
        return false;
    }
};

// The main window's status bar: 700 x 24, its stored colours.
class InfoToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.setForeColor(sysRgb(64, 64, 64));
        bar.resize(700, 24);
        showAndWait(bar);
    }
    QImage progress() { return grabbed(*bar.Progress()); }
    UserInfoTool bar;
    const QColor fore{64, 64, 64}, back{236, 233, 216};
};

TEST_F(InfoToolTest, MaxOfZeroOrLessBecomesOne)
{
    for (int max : {0, -5}) {
        bar.setMax(max);
        EXPECT_EQ(bar.Max(), 1) << max;
    }
    bar.setValue(1);
    EXPECT_EQ(bar.filledWidth(), 73);
}

TEST_F(InfoToolTest, ProgressFillsItsShareOfTheBox)
{
    struct Case { int max, value, filled; };
    const Case cases[] = {
        {100, 0, 0},       // 0 hides the filled part
        {100, 50, 36},     // 3650 / 100, integer quotient
        {100, 100, 73},
        {100, 150, 109},   // above Max: the whole box
        {3, 1, 24},
        {100, -20, -14},   // below zero: nothing filled
    };
    for (const Case& c : cases) {
        bar.setMax(c.max);
        bar.setValue(c.value);
        EXPECT_EQ(bar.filledWidth(), c.filled) << c.max << " " << c.value;
        const QImage image = progress();
        const int inBox = std::clamp(c.filled, 0, 73);
        if (inBox > 0) {
            EXPECT_TRUE(colorNear(image, inBox - 1, 8, fore, 0)) << c.value;
        }
        if (inBox < 73) {
            EXPECT_TRUE(colorNear(image, inBox, 8, back, 0)) << c.value;
        }
    }
}

TEST_F(InfoToolTest, ProgressRepaintsOnlyWhenTheFilledWidthChanges)
{
    PaintCounter counter;
    bar.Progress()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.count = 0;
    bar.setValue(1);   // 73 / 100 = 0: unchanged
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 0);
    bar.setValue(2);   // 146 / 100 = 1
    EXPECT_TRUE(waitUntil([&] { return counter.count == 1; }));
    bar.setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 1);
}

// Every zoom text the canvas can show fits its label whole, inside the bar
// ("3200%" was cut off).
TEST_F(InfoToolTest, ZoomLabelHoldsEveryZoomTextWhole)
{
    for (const char* text : {"100%", "3200%", "6400%", "6.25%"}) {
        bar.setInfoZoom(QLatin1String(text));
        const QLabel* label = bar.LabZoom();
        const int needed = label->fontMetrics().horizontalAdvance(QLatin1String(text)) + 2 * label->margin();
        EXPECT_GE(label->contentsRect().width(), needed) << text;
        EXPECT_LE(label->geometry().right(), bar.width() - 1) << text;
    }
}

TEST_F(InfoToolTest, BarDrawsTopLineSeparatorsAndPictures)
{
    QTemporaryDir dir;
    writePicture(dir.path() + QLatin1Char('/'), QStringLiteral("INFOPOS.png"), QColor(255, 0, 0), {12, 12});
    writePicture(dir.path() + QLatin1Char('/'), QStringLiteral("Infozoom.png"), QColor(0, 0, 255), {12, 12});
    bar.setImagesFolder(dir.path() + QLatin1Char('/'));
    bar.setInfoZoom(QStringLiteral("100%"));
    // Zoom label at the right end (35 px, or as wide as its longest text),
    // position label 100 px left of it, project 250 further.
    const int zoomLeft = 700 - bar.LabZoom()->width(), posLeft = zoomLeft - 100, projectLeft = posLeft - 250;
    EXPECT_GE(bar.LabZoom()->width(), 35);
    EXPECT_EQ(bar.LabZoom()->x(), zoomLeft);
    EXPECT_EQ(bar.LabPostion()->x(), posLeft);
    EXPECT_EQ(bar.LabProject()->x(), projectLeft);
    EXPECT_EQ(bar.Progress()->geometry(), QRect(projectLeft + 110, 4, 73, 17));
    const QImage image = grabbed(bar);
    const QColor face = bar.palette().color(QPalette::Button);
    EXPECT_TRUE(colorNear(image, 100, 0, Qt::white));
    EXPECT_TRUE(colorNear(image, 100, 12, face));
    for (int x : {projectLeft - 5, posLeft - 30}) {
        EXPECT_LT(image.pixelColor(x, 12).red(), face.red() - 30) << "separator at " << x;
        EXPECT_TRUE(colorNear(image, x + 1, 12, Qt::white));
    }
    EXPECT_TRUE(colorNear(image, posLeft - 25 + 6, 3 + 6, QColor(255, 0, 0)));
    EXPECT_TRUE(colorNear(image, zoomLeft - 25 + 6, 3 + 6, QColor(0, 0, 255)));
}

} // namespace
