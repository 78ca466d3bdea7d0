// Two overlapping star-shaped figures of n curved segments each, combined by
// the two-region combination (one engine run per operation).

#include "geometry/CombineRegions.h"
#include "support/BenchMain.h"
#include "support/RegionShapes.h"

namespace {

void combine(benchmark::State& state, RegionOp op)
{
    const int n = int(state.range(0));
    const Region a = {regionshapes::spikyStar(0, 0, n)}, b = {regionshapes::spikyStar(40, 25, n)};
    bool ok = true;
    for (auto _ : state) {
        RegionResult r = combineRegions(a, b, op);
        ok = r.ok;
        benchmark::DoNotOptimize(r.contours.data());
    }
    // A failed combination stops early: its time is not that of a result.
    state.counters["failed"] = ok ? 0 : 1;
}

void BM_Union(benchmark::State& s) { combine(s, RegionOp::Union); }
void BM_Intersect(benchmark::State& s) { combine(s, RegionOp::Intersect); }
void BM_Exclude(benchmark::State& s) { combine(s, RegionOp::Exclude); }

} // namespace

BENCHMARK(BM_Union)->Arg(8)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Intersect)->Arg(8)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exclude)->Arg(8)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);

QC_BENCHMARK_MAIN()
