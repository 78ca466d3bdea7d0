// Axis-aligned boxes whose outlines run together along straight pieces:
// shared top and bottom lines, shared sides, a corner lying on the other's
// edge, a whole edge in common, an L and the same box twice. Where the
// outlines run together they meet at both ends of the common piece, and the
// piece is one passage from one side to the other, not two.

#include "geometry/CombineRegions.h"
#include "geometry/ModCombinFun.h"
#include "RegionCheck.h"
#include "support/RegionShapes.h"

#include <gtest/gtest.h>

namespace {

// A box as drawn by the editor: four straight segments whose control points
// sit on their end points, counter-clockwise from the bottom-left corner.
RegionLoop box(float x0, float y0, float x1, float y1)
{
    const PointF p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    RegionLoop loop;
    for (int i = 0; i < 4; ++i) {
        BLine s;
        s.p0 = s.p1 = p[i];
        s.p2 = s.p3 = p[(i + 1) % 4];
        loop.push_back(s);
    }
    return loop;
}

using regionshapes::reversed;   // the same box walked clockwise

struct Case {
    const char* what;
    RegionLoop a, b;
};

const Case kCases[] = {
    {"same top and bottom lines, offset sideways", box(0, 0, 20, 20), box(10, 0, 30, 20)},
    {"same top and bottom lines, the other way round", box(10, 0, 30, 20), box(0, 0, 20, 20)},
    {"same left and right lines, offset vertically", box(0, 0, 20, 20), box(0, 10, 20, 30)},
    {"same bottom line, taller and narrower", box(0, 0, 30, 20), box(10, 0, 20, 40)},
    {"a corner on the other's edge", box(0, 0, 20, 20), box(10, 20, 30, 40)},
    {"a corner on the other's edge, crossing", box(0, 0, 20, 20), box(20, 10, 40, 30)},
    {"a whole edge in common", box(0, 0, 20, 20), box(20, 0, 40, 20)},
    {"part of an edge in common", box(0, 0, 20, 20), box(20, 5, 40, 15)},
    {"an L of two boxes", box(0, 0, 10, 30), box(0, 0, 30, 10)},
    {"an L with a common corner only inside", box(0, 0, 10, 30), box(10, 0, 30, 10)},
    {"inside, sharing three edges", box(0, 0, 30, 20), box(0, 0, 10, 20)},
    {"inside, sharing one edge", box(0, 0, 30, 30), box(10, 0, 20, 10)},
    {"the same box twice", box(0, 0, 20, 20), box(0, 0, 20, 20)},
    {"the same box walked the other way", box(0, 0, 20, 20), reversed(box(0, 0, 20, 20))},
    {"same top and bottom lines, one walked the other way", box(0, 0, 20, 20), reversed(box(10, 0, 30, 20))},
    {"same left and right lines, one walked the other way", reversed(box(0, 0, 20, 20)), box(0, 10, 20, 30)},
};

} // namespace

TEST(CombineSharedEdges, BoxesRunningTogetherGiveTheSetOperation)
{
    for (const Case& c : kCases) {
        for (const RegionOp op : {RegionOp::Union, RegionOp::Intersect, RegionOp::Exclude}) {
            const int code = op == RegionOp::Union ? 1 : op == RegionOp::Intersect ? 2 : 3;
            SCOPED_TRACE(::testing::Message() << c.what << ", op " << code);
            const RegionResult r = combineRegions({c.a}, {c.b}, op);
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.failedPairs, 0);
            const regioncheck::Verdict v = regioncheck::check({c.a}, {c.b}, r.contours, code, -5, 45, 101, 0.3);
            EXPECT_EQ(v.mismatches, 0) << "first at row " << v.firstRow << " col " << v.firstCol << "; area "
                                       << v.resultArea << ", expected " << v.expectedArea;
        }
    }
}

// The engine's own sequence: three boxes united one after another, the
// second running along the first's top and bottom lines, the third apart.
TEST(CombineSharedEdges, ThreeBoxesUnitedInSequence)
{
    using namespace ModCombinFun;
    const RegionLoop loops[3] = {box(0, 0, 20, 20), box(10, 0, 30, 20), box(50, 0, 60, 20)};
    std::vector<TuXing> figures(3);
    for (int i = 0; i < 3; ++i)
        for (const BLine& s : loops[i])
            AppendBLine(figures[size_t(i)], s);
    CombineContext ctx;
    const std::vector<Contour> result = RunOperations(figures, YunSuanBiao{0, 1, 1}, ctx);
    EXPECT_EQ(ctx.failures, 0);
    const regioncheck::Verdict v = regioncheck::check({loops[0]}, {loops[1], loops[2]}, result, 1, -5, 65, 141, 0.3);
    EXPECT_EQ(v.mismatches, 0) << "first at row " << v.firstRow << " col " << v.firstCol << "; area "
                               << v.resultArea << ", expected " << v.expectedArea;
}
