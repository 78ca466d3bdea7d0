// Speed of the geometry routines a user waits on: flattening a long outline,
// finding the foot of a point on it, and straightening a long segment.
#include "geometry/ModFunctions.h"
#include "geometry/ModGeometry.h"
#include "platform/Outline.h"

#include "support/BenchMain.h"

#include <cmath>

namespace {

// A closed wavy ring of 1,000 cubic segments, about 600 units across.
QPainterPath ringOfSegments(int count)
{
    QPainterPath path;
    auto at = [](double a, double r) { return QPointF(300 + r * std::cos(a), 300 + r * std::sin(a)); };
    const double step = 2 * M_PI / count;
    path.moveTo(at(0, 280));
    for (int i = 0; i < count; ++i) {
        const double a = i * step;
        path.cubicTo(at(a + step / 3, 300), at(a + 2 * step / 3, 260), at(a + step, 280));
    }
    path.closeSubpath();
    return path;
}

void BM_FlattenThousandSegments(benchmark::State& state)
{
    const QPainterPath ring = ringOfSegments(1000);
    std::size_t points = 0;
    for (auto _ : state) {
        const std::vector<PointF> pts = GetOutlinePoints(ring, 0.25f);
        points = pts.size();
        benchmark::DoNotOptimize(pts.data());
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_FlattenThousandSegments)->Unit(benchmark::kMicrosecond);

void BM_NearestPointOnThousandSegments(benchmark::State& state)
{
    const QPainterPath ring = ringOfSegments(1000);
    // range(0) = 0: a point near the segment half way round (half the chords
    // tried); 1: a point far from the outline (every chord tried, none found).
    const double a = M_PI + 0.5 * 2 * M_PI / 1000;
    const PointF near(float(300 + 285 * std::cos(a)), float(300 + 285 * std::sin(a)));
    const PointF p = state.range(0) == 0 ? near : PointF(300, 300);
    bool found = false;
    for (auto _ : state) {
        PointF foot;
        found = NearestPointOnPath(ring, p, foot, 20);
        benchmark::DoNotOptimize(foot);
    }
    state.counters["found"] = found ? 1 : 0;
}
BENCHMARK(BM_NearestPointOnThousandSegments)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StraightControlsThousandUnitDiagonal(benchmark::State& state)
{
    // 1,000 units long at a slope the x walk handles: about 707 probes.
    const PointF p(10, 10), q(10 + 707.1068f, 10 + 707.1068f);
    for (auto _ : state) {
        PointF r, s;
        StraightBezierControls(p, q, r, s);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StraightControlsThousandUnitDiagonal)->Unit(benchmark::kMicrosecond);

} // namespace

QC_BENCHMARK_MAIN()
