// Copy and Paste of every region of the busy page: 2,000 four-edge regions
// (8,000 paths) on a 1000 x 1000 page.
//
// Copy records the regions into the program's clipboard and puts their
// picture (about 1000 x 1000) on the system clipboard (the offscreen
// platform keeps it in the process, so no other program's read is timed).
// Paste adds 2,000 regions and 8,000 edges to an empty document and ends with
// the full redraw that records the undo step; it is undone between runs,
// untimed.
#include "support/BenchMain.h"
#include "support/BusyPage.h"

#include "history/ClsUnRedo.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr int kRegions = 2000;

DocFixture& busyDocument()
{
    static std::unique_ptr<DocFixture> f;
    if (f)
        return *f;
    f = makeBusyPage(kRegions, [](DocFixture& page, int, std::mt19937& rng, float x, float y, float w, float h) {
        frmDocument& doc = page.doc;
        page.selectedPolyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
        doc.CreateRegion();
        RegionRecord& r = doc.regions[size_t(doc.regionCount - 1)];
        r.fillColor = argbFromBytes(255, quint8(rng()), quint8(rng()), quint8(rng()));
        r.dirty = true;
    });
    frmDocument& doc = f->doc;
    for (int i = 0; i < doc.regionCount; ++i)
        doc.appendSeledRegion(i);
    doc.RefreshAndDraw();   // builds every brush and records the page
    return *f;
}

void BM_CopyAllRegions(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    for (auto _ : state) {
        doc.Copy();
        benchmark::DoNotOptimize(QGuiApplication::clipboard());
    }
    state.counters["regions"] = double(doc.SeledRegions());
}

// Into a second document of the same size: the busy page has no room for
// 8,000 more paths.
void BM_PasteAllRegions(benchmark::State& state)
{
    DocFixture& source = busyDocument();
    source.doc.Copy();
    frmDocument target(source.ws);
    target.resize(source.doc.size());
    target.SettingPlane(1000, 1000);
    target.RefreshAndDraw();
    for (auto _ : state) {
        target.Paste();
        state.PauseTiming();
        if (target.regionCount != kRegions)
            state.SkipWithError("the paste was refused");
        target.SetUndo();
        state.ResumeTiming();
    }
    state.counters["regions"] = double(kRegions);
}

BENCHMARK(BM_CopyAllRegions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteAllRegions)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
