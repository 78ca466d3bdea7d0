#pragma once
// The set operation on two regions, each given as a list of closed loops of
// cubic Bezier segments and read with the even-odd rule, to any depth of
// nesting; loops may cross each other and themselves. The result is exactly
// A ∪ B, A ∩ B or A − B of the two shapes, as contours that never cross
// (see CombineArrangement.h for how).

#include "geometry/ModCombinFun.h"

#include <vector>

class Dialogs;

enum class RegionOp { Union, Intersect, Exclude };  // Exclude is A minus B

using RegionLoop = std::vector<BLine>;    // closed: each end is the next start
using Region = std::vector<RegionLoop>;

struct RegionResult {
    bool ok = true;                 // false: the input cannot be combined; contours is empty
    std::vector<Contour> contours;  // read with the even-odd rule
    int failedPairs = 0;            // 1 when the combination ended with the engine's message
};

// Coordinates that are not finite cannot be combined, nor (rarely) outlines
// that run within a hair of each other in a way no tolerance resolves
// consistently: the engine's message then goes to dialogs, and there are no
// contours at all (never a partial shape), so that the caller can leave its
// document as it was.
RegionResult combineRegions(const Region& a, const Region& b, RegionOp op, Dialogs* dialogs = nullptr);
