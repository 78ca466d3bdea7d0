// The fast chain planner must give exactly what the plain rule gives: n
// passes over the list, each taking the first candidate that starts at the
// current end, failing that the first that ends there (turned round).
// Random segments on a tiny grid meet at many shared points, so every
// choice between several joining candidates is exercised.
#include "document/EdgeChain.h"
#include "geometry/ModGeometry.h"

#include <gtest/gtest.h>

#include <random>

namespace {

ChainPlan plainRule(const std::vector<int>& candidates, const std::vector<PathRecord>& paths)
{
    std::vector<int> list = candidates;   // all usable and distinct here
    std::vector<BezierPoints> pts;
    for (const PathRecord& p : paths)
        pts.push_back(p.curve);
    const int n = int(list.size());
    ChainPlan plan;
    while (!list.empty()) {
        std::vector<char> used(list.size(), 0);
        used[0] = 1;
        std::vector<ChainStep> chain{{list[0], false}};
        const PointF start = pts[size_t(list[0])][0];
        PointF cur = pts[size_t(list[0])][3];
        for (int pass = 0; pass < n; ++pass) {
            int found = -1;
            bool rev = false;
            for (size_t i = 0; i < list.size() && found < 0; ++i)
                if (!used[i] && PointsEqual(pts[size_t(list[i])][0], cur))
                    found = int(i);
            for (size_t i = 0; i < list.size() && found < 0; ++i)
                if (!used[i] && PointsEqual(pts[size_t(list[i])][3], cur)) {
                    found = int(i);
                    rev = true;
                }
            if (found < 0)
                continue;
            BezierPoints& b = pts[size_t(list[size_t(found)])];
            if (rev)
                b = {b[3], b[2], b[1], b[0]};
            used[size_t(found)] = 1;
            chain.push_back({list[size_t(found)], rev});
            cur = b[3];
        }
        plan.first = start;
        plan.last = cur;
        plan.closed = PointsEqual(start, cur);
        plan.chains.push_back(chain);
        std::vector<int> rest;
        for (size_t i = 0; i < list.size(); ++i)
            if (!used[i])
                rest.push_back(list[i]);
        list = rest;
        if (list.size() < 2)
            break;
    }
    plan.leftover = list;
    return plan;
}

TEST(EdgeChain, PlannerMatchesThePlainRuleOnTangledSegments)
{
    // Coordinates include values within 1e-10 of each other near zero.
    const float coords[] = {0.0f, 1e-12f, -3e-11f, 2e-10f, 1.0f, 2.0f};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 5), count(1, 14);
    for (int round = 0; round < 400; ++round) {
        std::vector<PathRecord> paths(size_t(count(rng)));
        std::vector<int> candidates;
        for (size_t i = 0; i < paths.size(); ++i) {
            const PointF a(coords[pick(rng)], coords[pick(rng) % 3 + 3]);
            const PointF b(coords[pick(rng)], coords[pick(rng) % 3 + 3]);
            paths[i].curve = {a, a, b, b};
            candidates.push_back(int(i));
        }
        std::shuffle(candidates.begin(), candidates.end(), rng);

        const ChainPlan fast = planEdgeChains(candidates, paths, int(paths.size()));
        const ChainPlan plain = plainRule(candidates, paths);

        ASSERT_EQ(fast.chains.size(), plain.chains.size()) << "round " << round;
        for (size_t c = 0; c < fast.chains.size(); ++c) {
            ASSERT_EQ(fast.chains[c].size(), plain.chains[c].size()) << "round " << round;
            for (size_t k = 0; k < fast.chains[c].size(); ++k) {
                EXPECT_EQ(fast.chains[c][k].pathIndex, plain.chains[c][k].pathIndex) << "round " << round;
                EXPECT_EQ(fast.chains[c][k].reversed, plain.chains[c][k].reversed) << "round " << round;
            }
        }
        EXPECT_EQ(fast.leftover, plain.leftover) << "round " << round;
        EXPECT_EQ(fast.closed, plain.closed) << "round " << round;
        EXPECT_EQ(fast.first, plain.first) << "round " << round;
        EXPECT_EQ(fast.last, plain.last) << "round " << round;
    }
}

} // namespace
