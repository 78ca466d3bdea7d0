// Two regions combined as shapes: every grid point away from the inputs'
// boundaries must be inside the result exactly when the set operation says
// so, whatever holes and separate loops the regions have.

#include "geometry/ClassCombine.h"
#include "geometry/CombineRegions.h"
#include "support/ScriptedDialogs.h"
#include "RegionCheck.h"
#include "support/RegionShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using regionshapes::box;

struct Case {
    const char* name;
    Region a, b;
};

const Case kCases[] = {
    {"ring and bar", {box(0, 0, 40, 40), box(10, 10, 30, 30)}, {box(-10, 15, 50, 25)}},
    {"bar and ring", {box(-10, 15, 50, 25)}, {box(0, 0, 40, 40), box(10, 10, 30, 30)}},
    {"two loops each", {box(0, 0, 20, 20), box(30, 0, 50, 20)}, {box(10, 10, 40, 30), box(-10, 40, 60, 50)}},
    {"inside the other's hole", {box(0, 0, 40, 40), box(10, 10, 30, 30)}, {box(15, 15, 25, 25)}},
    {"across the hole's edge", {box(0, 0, 40, 40), box(10, 10, 30, 30)}, {box(5, 5, 15, 15)}},
};

} // namespace

TEST(CombineRegions, ResultIsTheSetOperationOfTheShapes)
{
    for (const Case& c : kCases) {
        for (const int op : {1, 2, 3}) {
            const RegionOp rop = op == 1 ? RegionOp::Union : op == 2 ? RegionOp::Intersect : RegionOp::Exclude;
            const RegionResult r = combineRegions(c.a, c.b, rop);
            EXPECT_EQ(r.failedPairs, 0) << c.name << " op " << op;
            for (const Contour& k : r.contours)
                EXPECT_GE(k.nodeCount(), 2) << c.name << " op " << op;
            const regioncheck::Verdict v = regioncheck::check(c.a, c.b, r.contours, op, -20, 70, 91, 0.3);
            EXPECT_EQ(v.mismatches, 0) << c.name << " op " << op << ": first at row " << v.firstRow
                                       << " col " << v.firstCol << ", area " << v.resultArea
                                       << " expected " << v.expectedArea;
        }
    }
}

TEST(CombineRegions, RingUnitedWithBarKeepsTheBarInsideTheHole)
{
    const RegionResult r = combineRegions(kCases[0].a, kCases[0].b, RegionOp::Union);
    // The outline, and the hole cut in two by the bar.
    EXPECT_EQ(r.contours.size(), 3u);
}

namespace {

// A circle of n straight segments of radius 10 round (x0, 0).
RegionLoop polygonCircle(float x0, int n)
{
    RegionLoop loop;
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * M_PI * i / n, a1 = 2 * M_PI * ((i + 1) % n) / n;
        BLine s;
        s.p0 = PointF(x0 + float(10 * std::cos(a0)), float(10 * std::sin(a0)));
        s.p3 = i + 1 == n ? PointF(x0 + 10.0f, 0.0f) : PointF(x0 + float(10 * std::cos(a1)), float(10 * std::sin(a1)));
        s.p1 = s.p0;
        s.p2 = s.p3;
        loop.push_back(s);
    }
    return loop;
}

// 10 x (segments of A + segments of B) must fit in 16 bits: two figures of
// 1700 segments do not, so their pair ends with the engine's message.
const RegionLoop kBigA = polygonCircle(0, 1700), kBigB = polygonCircle(5, 1700);

} // namespace

TEST(CombineEngineMessages, OversizedPairEndsWithTheEngineMessageAndLosesNothing)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgAnswer::Ok);
    ClassCombine engine(&dialogs);
    for (const RegionLoop* loop : {&kBigA, &kBigB}) {
        const int16_t id = engine.ApplyNewTuXing();
        for (const BLine& s : *loop)
            ASSERT_EQ(engine.SetBLine(id, &s), 0);
    }
    const int32_t ops[] = {0, 1};
    engine.SetYunSuanBiao(ops);
    std::vector<float> out;
    engine.YunSuan(out);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QString::fromUtf8("当前图形无法完成计算")});
    EXPECT_EQ(engine.failedPairs(), 1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0], 3400.0f);  // the running outline stays beside the new figure
}

TEST(CombineEngineMessages, FailedRegionCombinationHasNoResult)
{
    // A ring united with a figure whose coordinates are not numbers: the
    // whole combination fails, with one message and no partial shape.
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgAnswer::Ok);
    RegionLoop broken = kBigB;
    broken[7].p2.Y = std::numeric_limits<float>::infinity();
    const Region a = {kBigA, box(-3, -3, 3, 3)};
    const RegionResult r = combineRegions(a, {broken}, RegionOp::Union, &dialogs);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.contours.empty());
    EXPECT_EQ(r.failedPairs, 1);
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

TEST(CombineRegions, FiguresOfManySegmentsCombine)
{
    // 3400 segments in all: more than the engine's 16-bit lists take.
    const Region a = {kBigA, box(-3, -3, 3, 3)};
    const RegionResult r = combineRegions(a, {kBigB}, RegionOp::Union);
    ASSERT_TRUE(r.ok);
    const regioncheck::Verdict v = regioncheck::check(a, {kBigB}, r.contours, 1, -15, 20, 71, 0.2);
    EXPECT_EQ(v.mismatches, 0);
}
