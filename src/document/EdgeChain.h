#pragma once
// Planning how a list of segments joins into chains, without touching them.
// The document applies a plan (reversing segments, building the outline)
// only once it knows the whole operation fits, so a refused operation leaves
// the document exactly as it was.

#include "model/records.h"

#include <vector>

struct ChainStep {
    int pathIndex = 0;
    bool reversed = false;   // the segment joins end to end and is turned round
};

struct ChainPlan {
    std::vector<std::vector<ChainStep>> chains;   // each chain becomes one figure
    std::vector<int> leftover;                    // usable candidates left out, in list order
    bool closed = false;                          // last chain ends where it starts
    PointF first;                                 // last chain's first start point
    PointF last;                                  // last chain's last end point
};

// Chains the candidates (path indexes, in list order). A chain starts at the
// first unused candidate and grows from its current end: first by a candidate
// whose start is that end (taken as it is), failing that by one whose end is
// that end (taken reversed); the earliest candidate in list order wins each
// time. A chain ends when nothing joins; the next one starts at the first
// unused candidate, unless fewer than two are left (a single leftover segment
// is left out). Candidates out of range, deleted or with non-finite points
// are skipped altogether, as is a repeated index.
//
// Lookups go through hash tables of end points, so n segments take about
// n log n steps rather than n passes over the list.
ChainPlan planEdgeChains(const std::vector<int>& candidates, const std::vector<PathRecord>& paths,
                         int pathCount);
