// Two overlapping star-shaped figures of n curved segments each, combined by
// the two-region combination (one engine run per operation).

#include "geometry/CombineRegions.h"
#include "support/BenchMain.h"

#include <cmath>

namespace {

RegionLoop starFigure(double cx, double cy, int n)
{
    RegionLoop loop;
    auto at = [&](double r, double a) { return PointF(float(cx + r * std::cos(a)), float(cy + r * std::sin(a))); };
    auto radius = [](int i) { return i % 2 ? 70.0 : 100.0; };
    const double d = 2 * M_PI / n;
    for (int i = 0; i < n; ++i) {
        const double r0 = radius(i), r1 = radius(i + 1);
        BLine s;
        s.p0 = at(r0, i * d);
        s.p1 = at((r0 + (r1 - r0) / 3) * 1.05, i * d + d / 3);
        s.p2 = at((r0 + 2 * (r1 - r0) / 3) * 1.05, i * d + 2 * d / 3);
        s.p3 = i + 1 == n ? loop.front().p0 : at(r1, (i + 1) * d);
        loop.push_back(s);
    }
    return loop;
}

void combine(benchmark::State& state, RegionOp op)
{
    const int n = int(state.range(0));
    const Region a = {starFigure(0, 0, n)}, b = {starFigure(40, 25, n)};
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
