// A full redraw of a busy page next to the bare cost of painting the same
// outlines, and one frame of mouse-move feedback on that page.
//
// The page is 1000 x 1000 in a 1100 x 1100 window, with 2,000 filled
// four-edge regions with borders, smoothing on.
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
    f = makeBusyPage(kRegions, [](DocFixture& page, int i, std::mt19937& rng, float x, float y, float w, float h) {
        frmDocument& doc = page.doc;
        std::uniform_real_distribution<float> skew(-5.0f, 5.0f);
        page.selectedPolyline({{x, y}, {x + w, y + skew(rng)}, {x + w, y + h}, {x + skew(rng), y + h}, {x, y}});
        doc.CreateRegion();
        RegionRecord& r = doc.regions[size_t(doc.regionCount - 1)];
        r.fillColor = argbFromBytes(255, quint8(rng()), quint8(rng()), quint8(rng()));
        r.dirty = true;
        doc.paths[size_t(r.edges[0])].pen = makeSegmentPen(0xFF000000u, 1.0f + float(i % 2), kDashSolid);
    });
    f->doc.setScreenSmooth(true);   // redraws once, building every brush
    return *f;
}

void BM_FullRedraw(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    for (auto _ : state) {
        doc.RefreshAndDraw(true);
        benchmark::DoNotOptimize(doc.backBuffer().constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// The least any redraw can do: one painter, each outline filled with its
// brush and stroked with its border pen, nothing else.
void BM_BareOutlineLoop(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    QImage target(doc.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < doc.regionCount; ++i) {
            const RegionRecord& r = doc.regions[size_t(i)];
            p.setBrush(r.brush);
            p.setPen(doc.paths[size_t(r.edges[0])].pen);
            p.drawPath(r.outline);
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_BareOutlineLoop)->Unit(benchmark::kMillisecond);

void BM_FeedbackFrame(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    doc.RefreshAndDraw(true);
    doc.pressPoint = PointF(100, 100);
    float x = 400;
    for (auto _ : state) {
        doc.pointerPoint = PointF(x, 500);
        x = x > 900 ? 400 : x + 1;
        doc.drawFeedbackFrame([&](QPainter& s) { doc.DrawRubberBand(s); });
    }
}
BENCHMARK(BM_FeedbackFrame)->Unit(benchmark::kMicrosecond);

} // namespace

QC_BENCHMARK_MAIN();
