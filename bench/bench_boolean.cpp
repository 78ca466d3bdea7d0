// The two-region combination (one engine run per operation) on:
// - two overlapping star-shaped figures of n curved segments each, whose
//   spikes cross densely;
// - two circles of n arcs that cross only twice (the work should follow the
//   segments near the crossings);
// - small figures apart or one inside the other, decided without crossings.
// BM_AreaError reports how far the stars' areas are from adding up:
// |area(A ∪ B) + area(A ∩ B) - area(A) - area(B)| / area(A), computed from
// the result curves exactly.

#include "geometry/CombineRegions.h"
#include "support/BenchMain.h"
#include "support/RegionShapes.h"

#include <cmath>

namespace {

using regionshapes::arcCircle;

void run(benchmark::State& state, const Region& a, const Region& b, RegionOp op)
{
    bool ok = true;
    for (auto _ : state) {
        RegionResult r = combineRegions(a, b, op);
        ok = r.ok;
        benchmark::DoNotOptimize(r.contours.data());
    }
    // A failed combination stops early: its time is not that of a result.
    state.counters["failed"] = ok ? 0 : 1;
}

void stars(benchmark::State& state, RegionOp op)
{
    const int n = int(state.range(0));
    run(state, {regionshapes::spikyStar(0, 0, n)}, {regionshapes::spikyStar(40, 25, n)}, op);
}

void BM_Union(benchmark::State& s) { stars(s, RegionOp::Union); }
void BM_Intersect(benchmark::State& s) { stars(s, RegionOp::Intersect); }
void BM_Exclude(benchmark::State& s) { stars(s, RegionOp::Exclude); }

void BM_CirclesCrossingTwice(benchmark::State& state)
{
    const int n = int(state.range(0));
    run(state, {arcCircle(0, 0, 100, n)}, {arcCircle(150, 10, 100, n)}, RegionOp::Union);
}

void BM_SmallFiguresApart(benchmark::State& state)
{
    run(state, {regionshapes::box(0, 0, 10, 10)}, {regionshapes::box(20, 0, 30, 10)}, RegionOp::Union);
}

void BM_SmallFigureInside(benchmark::State& state)
{
    run(state, {regionshapes::box(0, 0, 30, 30)}, {arcCircle(15, 15, 5, 4)}, RegionOp::Exclude);
}

// Twice the signed area swept by one segment by Green's formula; the
// integrand is a polynomial of degree 5, which three Gauss points integrate
// exactly.
double doubleArea(PointF p0, PointF p1, PointF p2, PointF p3)
{
    static const double t[3] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)};
    static const double w[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    const double x[4] = {p0.X, p1.X, p2.X, p3.X}, y[4] = {p0.Y, p1.Y, p2.Y, p3.Y};
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double u = 1 - t[k], s = t[k];
        const double bx = u * u * u * x[0] + 3 * u * u * s * x[1] + 3 * u * s * s * x[2] + s * s * s * x[3];
        const double by = u * u * u * y[0] + 3 * u * u * s * y[1] + 3 * u * s * s * y[2] + s * s * s * y[3];
        const double dx = 3 * (u * u * (x[1] - x[0]) + 2 * u * s * (x[2] - x[1]) + s * s * (x[3] - x[2]));
        const double dy = 3 * (u * u * (y[1] - y[0]) + 2 * u * s * (y[2] - y[1]) + s * s * (y[3] - y[2]));
        sum += w[k] * (bx * dy - by * dx);
    }
    return sum;
}

double loopArea(const RegionLoop& l)
{
    double sum = 0;
    for (const BLine& s : l)
        sum += doubleArea(s.p0, s.p1, s.p2, s.p3);
    return std::fabs(sum) / 2;
}

// The filled area of contours that do not cross: outer contours minus holes.
double filledArea(const std::vector<Contour>& contours)
{
    double outer = 0, holes = 0;
    for (const Contour& c : contours) {
        double sum = 0;
        const size_t n = c.nodes.size();
        for (size_t j = 0; j < n; ++j) {
            const BNode &a = c.nodes[j], &b = c.nodes[(j + 1) % n];
            sum += doubleArea(a.anchor, a.ctlOut, b.ctlIn, b.anchor);
        }
        (c.hole != 0 ? holes : outer) += std::fabs(sum) / 2;
    }
    return outer - holes;
}

void BM_AreaError(benchmark::State& state)
{
    const int n = int(state.range(0));
    const RegionLoop a = regionshapes::spikyStar(0, 0, n), b = regionshapes::spikyStar(40, 25, n);
    double error = 0;
    for (auto _ : state) {
        const double u = filledArea(combineRegions({a}, {b}, RegionOp::Union).contours);
        const double i = filledArea(combineRegions({a}, {b}, RegionOp::Intersect).contours);
        error = std::fabs(u + i - loopArea(a) - loopArea(b)) / loopArea(a);
    }
    state.counters["relError"] = error;
}

} // namespace

BENCHMARK(BM_Union)->Arg(8)->Arg(32)->Arg(128)->Arg(512)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Intersect)->Arg(8)->Arg(32)->Arg(128)->Arg(512)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exclude)->Arg(8)->Arg(32)->Arg(128)->Arg(512)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CirclesCrossingTwice)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallFiguresApart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallFigureInside)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AreaError)->Arg(128)->Arg(512)->Iterations(1)->Unit(benchmark::kMillisecond);

QC_BENCHMARK_MAIN()
