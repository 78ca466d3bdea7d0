// The transform controller driven as the document drives it: a frame from
// outlines, a press, pointer moves with the button held, a release. The
// frame is 100 × 50 at (10, 20); its centre starts at (60, 45).
#include "model/DocRoutines.h"
#include "tools/ClsTrans.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>

namespace {

std::vector<QPainterPath> frame100x50()
{
    QPainterPath p;
    p.addRect(10, 20, 100, 50);
    return {p};
}

struct Drag {
    PointF from, to;
    bool shift = false;
};

// Presses, drags (drawing the preview on a scratch picture) and releases;
// returns the committed matrix, or nothing when the drag commits nothing.
std::optional<QTransform> drag(ClsTrans& t, const std::vector<QPainterPath>& outlines, Drag d,
                               const std::vector<SnapPoint>& snaps = {})
{
    QImage scratch(200, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&scratch);
    t.press(outlines, d.from);
    t.track(&g, true, d.to, snaps, d.shift);
    QTransform m;
    if (!t.PathTrans_MouseUp(m))
        return std::nullopt;
    return m;
}

ClsTrans freshController(const std::vector<QPainterPath>& outlines)
{
    ClsTrans t;
    t.buildFrame(outlines, true);
    return t;
}

struct DragCase {
    const char* name;
    Drag drag;
    RectF expected;   // bounds of the frame's outline after the drag
};

const DragCase kDrags[] = {
    {"corner 4 drags outward, top-left fixed", {{110, 70}, {120, 90}}, {10, 20, 110, 70}},
    {"corner 4 with Shift: the wider side decides", {{110, 70}, {120, 100}, true}, {10, 20, 110, 55}},
    {"corner 0 drags outward, bottom-right fixed", {{10, 20}, {0, 10}}, {0, 10, 110, 60}},
    {"side 3 changes the width only", {{110, 45}, {140, 80}}, {10, 20, 130, 50}},
    {"side 5 changes the height only", {{60, 70}, {90, 60}}, {10, 20, 100, 40}},
    // A skew keeps the top-left corner where the anchor puts it.
    {"skew-x zone shifts the bottom edge", {{60, 80}, {80, 95}}, {10, 20, 120, 50}},
    {"a press on the body moves it", {{50, 40}, {55, 47}}, {15, 27, 100, 50}},
};

} // namespace

TEST(ClsTransDrag, HandleDragsTable)
{
    for (const DragCase& c : kDrags) {
        SCOPED_TRACE(c.name);
        ClsTrans t = freshController(frame100x50());
        const auto m = drag(t, frame100x50(), c.drag);
        ASSERT_TRUE(m.has_value());
        const RectF b = ItemBounds(m->map(frame100x50()[0]));
        EXPECT_NEAR(b.X, c.expected.X, 1.01);
        EXPECT_NEAR(b.Y, c.expected.Y, 1.01);
        EXPECT_NEAR(b.Width, c.expected.Width, 1.01);
        EXPECT_NEAR(b.Height, c.expected.Height, 1.01);
    }
}

TEST(ClsTransDrag, PointerClassification)
{
    // A ring: the press on the hole is still inside the frame's bounds.
    QPainterPath ring;
    ring.addRect(10, 20, 100, 50);
    ring.addRect(40, 30, 20, 20);
    ClsTrans t = freshController({ring});
    struct Case {
        PointF p;
        int value;
    };
    for (const Case& c : {Case{{10, 20}, 0}, Case{{60, 20}, 1}, Case{{110, 45}, 3}, Case{{110, 70}, 4},
                          Case{{5, 15}, 8}, Case{{115, 75}, 10}, Case{{60, 15}, 12}, Case{{60, 80}, 12},
                          Case{{5, 45}, 13}, Case{{117, 45}, 13}, Case{{60, 45}, 14},
                          Case{{50, 40}, 15}, Case{{20, 60}, 15}, Case{{150, 150}, 16},
                          Case{{60, 74}, 16}}) {
        SCOPED_TRACE(testing::Message() << c.p.X << ", " << c.p.Y);
        t.track(nullptr, false, c.p, {}, false);
        EXPECT_EQ(t.ControlValue(), c.value);
        t.press(frame100x50(), c.p);   // the press classifies too
        EXPECT_EQ(t.ControlValue(), c.value);
        t.buildFrame({ring}, true);
    }
}

TEST(ClsTransDrag, RotationReadsTheTurnAndSnapsWithShift)
{
    // The press sits in the top-right zone; the pointer turns 30 degrees
    // anticlockwise about the centre (60, 45) at the same distance.
    const PointF from{115, 15}, to{92.6f, -8.5f};
    for (bool shift : {false, true}) {
        ClsTrans t = freshController(frame100x50());
        const auto m = drag(t, frame100x50(), {from, to, shift});
        ASSERT_TRUE(m.has_value());
        EXPECT_NEAR(t.Angle(), shift ? 45.0 : 30.0, 1.0);
        // The centre stays where it was shown.
        EXPECT_NEAR(m->map(QPointF(60, 45)).x(), 60, 0.01);
        EXPECT_NEAR(m->map(QPointF(60, 45)).y(), 45, 0.01);
    }
}

TEST(ClsTransDrag, SnapTable)
{
    struct Case {
        double turn, snapped;
    };
    for (const Case& c : {Case{0, 0}, Case{14, 0}, Case{15, 0}, Case{30, 45}, Case{60, 0}, Case{90, 67.5},
                          Case{150, -90}, Case{200, -67.5}, Case{270, -45}, Case{330, -22.5},
                          Case{300, 0}}) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(ClsTrans::snapAngle(c.turn), c.snapped);
    }
}

TEST(ClsTransDrag, CentreMoveCommitsNothingAndLaterTurnsAboutIt)
{
    ClsTrans t = freshController(frame100x50());
    SnapPoint snap;
    snap.X = 10;
    snap.Y = 20;
    // Dragged near the top-left corner, the centre snaps onto the point there.
    EXPECT_FALSE(drag(t, frame100x50(), {{60, 45}, {14, 24}}, {snap}).has_value());
    EXPECT_EQ(t.centre(), PointF(10, 20));
    EXPECT_EQ(t.anchor(), PointF(0, 0));
    const auto m = drag(t, frame100x50(), {{115, 15}, {120, 40}});
    ASSERT_TRUE(m.has_value());
    EXPECT_NEAR(m->map(QPointF(10, 20)).x(), 10, 0.01);
    EXPECT_NEAR(m->map(QPointF(10, 20)).y(), 20, 0.01);
}

TEST(ClsTransDrag, NothingCommitsWithoutMovementOrOutside)
{
    ClsTrans t = freshController(frame100x50());
    EXPECT_FALSE(drag(t, frame100x50(), {{110, 70}, {110, 70}}).has_value());
    EXPECT_FALSE(drag(t, frame100x50(), {{150, 150}, {160, 170}}).has_value());
    EXPECT_EQ(t.ControlValue(), ClsTrans::kNothing);
    EXPECT_TRUE(t.Frun());
    // No selection: no frame, nothing to grab.
    ClsTrans empty = freshController({});
    empty.track(nullptr, false, {0, 0}, {}, false);
    EXPECT_EQ(empty.ControlValue(), ClsTrans::kNothing);
}

TEST(ClsTransDrag, TheFrameFollowsACommit)
{
    ClsTrans t = freshController(frame100x50());
    ASSERT_TRUE(drag(t, frame100x50(), {{110, 70}, {120, 90}}).has_value());
    EXPECT_EQ(t.bounds(), (RectF{10, 20, 110, 70}));
    // The centre went with the shape: still its middle.
    EXPECT_NEAR(t.centre().X, 65, 0.01);
    EXPECT_NEAR(t.centre().Y, 55, 0.01);
    t.track(nullptr, false, {120, 90}, {}, false);
    EXPECT_EQ(t.ControlValue(), 4);
}
