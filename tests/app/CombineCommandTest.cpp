// The combine commands from the main window: the "&Union" menu and the
// command toolbar's buttons reach the active document's combination.
#include "app/FrmMain.h"
#include "document/Canvas.h"
#include "controls/Toolbars.h"
#include "support/SquareRegion.h"
#include "support/TestEnv.h"
#include "MainWindowSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two overlapping 40-unit squares, the first at the origin and the second
// at (20, 20), both selected for a combination.
struct SquarePair {
    int first, second;
};

SquarePair twoSelectedSquares(frmDocument& doc)
{
    const SquarePair p{squareRegion(doc, 0, 0, 40), squareRegion(doc, 20, 20, 40)};
    doc.appendSeledRegion(p.first);
    doc.appendSeledRegion(p.second);
    return p;
}

} // namespace

TEST(CombineCommand, UnionFromTheMenuLeavesOneRegionOfBothSquares)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    const int b = twoSelectedSquares(doc).second;

    choose(main, {"&Draw", "&Union", "Union"});

    ASSERT_EQ(liveRegions(doc), std::vector<int>{b});
    const RegionRecord& r = doc.regions[size_t(b)];
    EXPECT_EQ(r.edgeCount, 8);
    EXPECT_TRUE(r.outline.contains(QPointF(10, 10)));
    EXPECT_TRUE(r.outline.contains(QPointF(50, 50)));
    EXPECT_FALSE(r.outline.contains(QPointF(50, 10)));
}

// Toolbar button 10 is "Exclude" but passes 1: it intersects.
// The toolbar's "Intersect" keeps what both squares share, its "Exclude"
// what the first has that the second has not, as their captions and tips
// say (the index table once swapped them).
TEST(CombineCommand, ToolbarIntersectAndExcludeDoWhatTheySay)
{
    struct Case { int button; QPointF inside; QPointF outside[2]; };
    const Case cases[] = {
        {9, {30, 30}, {{10, 10}, {50, 50}}},
        {10, {10, 10}, {{30, 30}, {50, 50}}},
    };
    for (const Case& c : cases) {
        TestEnv env;
        MainWithFiles main(env.ws());
        main.newDocument();
        frmDocument& doc = *main.ActiveDocFrm();
        const int b = twoSelectedSquares(doc).second;
        emit main.ToolbarVs1()->Release(c.button, 1, 0, 0, 0);
        ASSERT_EQ(liveRegions(doc), std::vector<int>{b}) << c.button;
        const RegionRecord& r = doc.regions[size_t(b)];
        EXPECT_TRUE(r.outline.contains(c.inside)) << c.button;
        for (QPointF p : c.outside)
            EXPECT_FALSE(r.outline.contains(p)) << c.button << " at " << p.x() << ", " << p.y();
    }
}

TEST(CombineCommand, UnionMenuIsDisabledWhileAPictureOrTextIsSelected)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    const int b = twoSelectedSquares(doc).second;
    auto unionEnabled = [&] {
        prepareMenu(main, QStringLiteral("&Draw"));
        return entry(main, {"&Draw", "&Union"})->isEnabled();
    };
    EXPECT_TRUE(unionEnabled());
    for (qint32 kind : {kImageRegion, kTextRegion}) {
        doc.regions[size_t(b)].kind = kind;
        EXPECT_FALSE(unionEnabled()) << kind;
    }
}

// The whole way a user goes: two rectangles drawn with the rectangle tool,
// both taken by a rubber band, "Union" from the menu, then "Undo" brings
// the two rectangles back.
TEST(CombineCommand, DrawTwoRectanglesUniteThemAndUndo)
{
    TestEnv env;
    MainWithFiles main(env.ws());
    main.show();
    main.newDocument();
    frmDocument& doc = *main.ActiveDocFrm();
    doc.RefreshAndDraw(true);
    QWidget* surface = doc.surface();
    const auto drag = [surface](QPoint from, QPoint to) {
        QTest::mouseMove(surface, from);
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(surface, (from + to) / 2);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
    };
    const PointF origin = doc.viewOffset;
    const QPoint o(int(origin.X), int(origin.Y));

    env.ws().tool().ToolForKey(Qt::Key_R);   // the rectangle tool
    ASSERT_EQ(doc.toolCode, 4);
    drag(o + QPoint(40, 40), o + QPoint(100, 100));
    drag(o + QPoint(70, 70), o + QPoint(130, 130));
    ASSERT_EQ(liveRegions(doc).size(), 2u);
    const int first = liveRegions(doc)[0], second = liveRegions(doc)[1];

    env.ws().tool().ToolForKey(Qt::Key_S);   // the selection tool
    ASSERT_EQ(doc.toolCode, 0);
    drag(o + QPoint(20, 20), o + QPoint(160, 160));
    ASSERT_EQ(doc.SeledRegions(), 2);

    choose(main, {"&Draw", "&Union", "Union"});
    ASSERT_EQ(liveRegions(doc), std::vector<int>{second});
    const RegionRecord& united = doc.regions[size_t(second)];
    EXPECT_TRUE(united.outline.contains(QPointF(50, 50)));
    EXPECT_TRUE(united.outline.contains(QPointF(120, 120)));
    EXPECT_FALSE(united.outline.contains(QPointF(120, 50)));
    EXPECT_EQ(united.edgeCount, 8);
    EXPECT_TRUE(doc.windowTitle().endsWith(QLatin1Char('*')));

    choose(main, {"&Edit", "&Undo              "});
    ASSERT_EQ(liveRegions(doc), (std::vector<int>{first, second}));
    EXPECT_EQ(doc.regions[size_t(first)].edgeCount, 4);
    EXPECT_EQ(doc.regions[size_t(second)].edgeCount, 4);
    EXPECT_TRUE(doc.regions[size_t(first)].outline.contains(QPointF(45, 95)));
    EXPECT_FALSE(doc.regions[size_t(first)].outline.contains(QPointF(120, 120)));
}
