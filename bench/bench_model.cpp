// Chaining the edges of one large region given in shuffled order, the way
// a region with thousands of segments is rebuilt after every edit.
#include "support/BenchMain.h"
#include "support/DocFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

// A closed polygon of n segments around a circle, every third segment
// stored backwards, listed in shuffled order.
void fillRing(DocFixture& f, int n, std::vector<int>& order)
{
    auto at = [n](int i) {
        const double a = 2 * std::numbers::pi * (i % n) / n;
        return PointF(float(200 + 150 * std::cos(a)), float(150 + 150 * std::sin(a)));
    };
    for (int i = 0; i < n; ++i)
        order.push_back(i % 3 == 2 ? f.line(at(i + 1), at(i)) : f.line(at(i), at(i + 1)));
    std::mt19937 rng(42);
    std::shuffle(order.begin(), order.end(), rng);
}

void BM_ChainEdgesShuffled(benchmark::State& state)
{
    DocFixture f;
    std::vector<int> order;
    fillRing(f, int(state.range(0)), order);
    for (auto _ : state) {
        std::vector<int> candidates = order;
        RegionRecord region;
        PointF first, last;
        const bool closed = f.doc.ChainEdges(candidates, region, first, last);
        benchmark::DoNotOptimize(closed);
        if (!closed || region.edgeCount != state.range(0))
            state.SkipWithError("the ring did not chain into one closed figure");
    }
}
BENCHMARK(BM_ChainEdgesShuffled)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
