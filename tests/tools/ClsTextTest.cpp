// The text layout rule shared by the preview and the outline: baselines one
// ascent below the origin and one line spacing apart, lines aligned within
// the widest one, the block's left edge at the origin.
#include "tools/ClsText.h"

#include "model/DocRoutines.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

ClsText twoLines(qint32 align)
{
    ClsText t;
    // The lines are split at "\r\n"; the first is much wider than "ab", so the second has slack to
    // be aligned in.
    t.setTextString(QStringLiteral("Wide line here\r\nab"));
    t.setfontname(QStringLiteral("DejaVu Sans"));
    t.setFontSize(20);
    t.setFontAlign(align);
    return t;
}

} // namespace

TEST(ClsText, LinesAlignWithinTheWidestLine)
{
    struct Case { qint32 align; double shareOfSlack; };
    // Alignments 0, 1 and 2 place the short line at none, half or all of the slack.
    for (const Case c : {Case{0, 0.0}, Case{1, 0.5}, Case{2, 1.0}}) {
        SCOPED_TRACE(c.align);
        const ClsText t = twoLines(c.align);
        const QFontMetricsF m(t.font());
        const std::vector<ClsText::Line> lines = t.layoutLines(QPointF(10, 100));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].text, QStringLiteral("ab"));
        // The widest line starts at the origin's x whatever the alignment.
        EXPECT_DOUBLE_EQ(lines[0].baseline.x(), 10);
        // The first baseline lies one ascent below the origin, the second one line spacing further
        // down.
        EXPECT_DOUBLE_EQ(lines[0].baseline.y(), 100 + m.ascent());
        EXPECT_DOUBLE_EQ(lines[1].baseline.y(), 100 + m.ascent() + m.lineSpacing());
        // If "Wide line here" were 140 wide and "ab" 22, centring would put the second line at 10
        // + 0.5 × 118 = 69.
        const double slack = m.horizontalAdvance(QStringLiteral("Wide line here")) - m.horizontalAdvance(QStringLiteral("ab"));
        EXPECT_NEAR(lines[1].baseline.x(), 10 + c.shareOfSlack * slack, 1e-9);
    }
}

TEST(ClsText, OutlineLiesBelowAndRightOfTheOriginAndMovesWithIt)
{
    const ClsText t = twoLines(1);
    const RectF a = ItemBounds(t.buildOutline(QPointF(0, 0)));
    const RectF b = ItemBounds(t.buildOutline(QPointF(30, 40)));
    // The margin of 1 allows glyph ink that reaches just left of the origin.
    EXPECT_GE(a.X, -1);
    EXPECT_GE(a.Y, 0);
    EXPECT_GT(a.Width, 50);
    EXPECT_GT(a.Height, 20);   // two lines
    // Moving the origin by (30, 40) should move the outline by the same amount, give or take 1.
    EXPECT_NEAR(b.X - a.X, 30, 1);
    EXPECT_NEAR(b.Y - a.Y, 40, 1);
    EXPECT_EQ(t.buildOutline().fillRule(), Qt::OddEvenFill);
}

TEST(ClsText, EmptyTextOrUnusableSizeGivesNoOutline)
{
    ClsText t = twoLines(0);
    // A size of zero, a negative size and one above kMaxFontSize must each give an empty outline.
    for (qint32 size : {0, -3, ClsText::kMaxFontSize + 1}) {
        t.setFontSize(size);
        EXPECT_TRUE(t.buildOutline().isEmpty()) << size;
    }
    t.setFontSize(12);
    // A valid size with empty text still gives no outline.
    t.setTextString(QString());
    EXPECT_TRUE(t.buildOutline().isEmpty());
}

TEST(ClsText, ColourBytesAreBlueGreenRedAlpha)
{
    ClsText t;
    // The lowest byte comes first: 0x80102030 splits into 0x30, 0x20, 0x10, 0x80.
    t.setFontColor(0x80102030u);
    EXPECT_EQ(t.FontColorBytes(), (std::array<quint8, 4>{0x30, 0x20, 0x10, 0x80}));
    t.setFontColorBytes({1, 2, 3, 4});
    // The reverse direction: bytes {1, 2, 3, 4} make 0x04030201.
    EXPECT_EQ(t.FontColor(), 0x04030201u);
}
