#pragma once
// The set operation on two regions, each given as a list of closed loops of
// cubic Bezier segments and read with the even-odd rule: a loop is a hole when
// its start lies inside an odd number of the region's other loops. The
// engine's own sequence only combines loops one after another; here its runs
// are arranged so that the result is exactly A ∪ B, A ∩ B or A − B of the two
// regions' shapes.

#include "geometry/ModCombinFun.h"

#include <vector>

class Dialogs;

enum class RegionOp { Union, Intersect, Exclude };  // Exclude is A minus B

using RegionLoop = std::vector<BLine>;    // closed: each end is the next start
using Region = std::vector<RegionLoop>;

struct RegionResult {
    bool ok = true;                 // false: a pair failed and contours is empty
    std::vector<Contour> contours;  // read with the even-odd rule
    int failedPairs = 0;            // pairs that ended with the engine's message
};

// The engine's message, if any, goes to dialogs (once: the combination stops
// at the first failed pair). A failed combination yields no contours at all,
// never a partial shape, so that the caller can leave its document as it was.
RegionResult combineRegions(const Region& a, const Region& b, RegionOp op, Dialogs* dialogs = nullptr,
                            bool referenceSearch = false);
