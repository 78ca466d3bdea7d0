// Crossing of two closed segments: what the foot search and the straight
// control walk rely on.
#include "geometry/LineIntserct.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Seg holds the two end points of one closed segment in double precision; the test passes them to
// LineIntserct as four separate coordinates.
struct Seg {
    double x1, y1, x2, y2;
};

// A case with met set expects the meeting point: collinear overlap gives (5, 0), where the second
// segment starts, and a segment shrunk to a point meets only if the point lies on the other.
TEST(LineIntserct, SegmentsNotLines)
{
    struct Case { const char* name; Seg a, b; int met; float x, y; };
    // NaN and infinite coordinates must give no meeting rather than a point.
    const double nan = std::nan("");
    const Case cases[] = {
        {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, 1, 5, 5},
        {"lines cross beyond the first's end", {0, 0, 4, 4}, {0, 10, 10, 0}, 0, 0, 0},
        {"lines cross beyond the second's end", {0, 0, 10, 10}, {0, 10, 4, 6}, 0, 0, 0},
        {"touching at both ends", {0, 0, 10, 0}, {0, 0, 0, 10}, 1, 0, 0},
        {"an end on the other's middle", {0, 0, 10, 0}, {5, 0, 5, 7}, 1, 5, 0},
        {"a gap of 0.01", {0, 0, 10, 0}, {5, 0.01, 5, 7}, 0, 0, 0},
        {"parallel apart", {0, 0, 10, 0}, {0, 1, 10, 1}, 0, 0, 0},
        {"collinear, overlapping", {0, 0, 10, 0}, {5, 0, 15, 0}, 1, 5, 0},
        {"collinear, apart", {0, 0, 10, 0}, {11, 0, 15, 0}, 0, 0, 0},
        {"a point on the segment", {0, 0, 10, 10}, {3, 3, 3, 3}, 1, 3, 3},
        {"a point off the segment", {0, 0, 10, 10}, {3, 4, 3, 4}, 0, 0, 0},
        {"both points, equal", {2, 2, 2, 2}, {2, 2, 2, 2}, 1, 2, 2},
        {"NaN", {0, 0, 10, 10}, {0, 10, nan, 0}, 0, 0, 0},
        {"infinite", {0, 0, HUGE_VAL, 10}, {0, 10, 10, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // No expected crossing is at -1, so any write on a miss fails the else branch.
        float x = -1, y = -1;
        const int met = LineIntserct(c.a.x1, c.a.y1, c.a.x2, c.a.y2, c.b.x1, c.b.y1, c.b.x2,
                                     c.b.y2, x, y);
        EXPECT_EQ(met, c.met) << c.name;
        if (c.met) {
            // The point comes back in floats, so nearness is checked within a few float steps.
            EXPECT_FLOAT_EQ(x, c.x) << c.name;
            EXPECT_FLOAT_EQ(y, c.y) << c.name;
        } else {
            EXPECT_EQ(x, -1) << c.name;   // untouched
            EXPECT_EQ(y, -1) << c.name;
        }
    }
}

} // namespace
