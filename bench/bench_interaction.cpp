// One hover step of the selection tool over a busy page: the hit test at
// the pointer plus one feedback frame, as a mouse move without a button
// costs. The page is 1000 x 1000 with 2,000 four-edge regions.
#include "support/BenchMain.h"
#include "support/BusyPage.h"

#include <QPainter>

#include <memory>
#include <random>

namespace {

constexpr int kRegions = 2000;

DocFixture& busyDocument()
{
    static std::unique_ptr<DocFixture> f;
    if (f)
        return *f;
    f = makeBusyPage(kRegions, [](DocFixture& page, int, std::mt19937&, float x, float y, float w, float h) {
        frmDocument& doc = page.doc;
        page.selectedPolyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
        doc.CreateRegion();
        doc.regions[size_t(doc.regionCount - 1)].fillColor = 0xFF808080u;
        doc.regions[size_t(doc.regionCount - 1)].dirty = true;
    });
    f->doc.RefreshAndDraw(true);
    return *f;
}

void BM_HoverHitTestAndFrame(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(60.0f, 1040.0f);
    for (auto _ : state) {
        const PointF p{pos(rng), pos(rng)};
        doc.pointerPoint = p;
        benchmark::DoNotOptimize(doc.HitTest(p));
        doc.drawFeedbackFrame(nullptr);
    }
}
BENCHMARK(BM_HoverHitTestAndFrame)->Unit(benchmark::kMicrosecond);

// The worst hover: a point inside no region, so every region is visited.
void BM_HoverHitTestMiss(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.HitTest(PointF{5.0f, 5.0f}));
}
BENCHMARK(BM_HoverHitTestMiss)->Unit(benchmark::kMicrosecond);

} // namespace

QC_BENCHMARK_MAIN();
