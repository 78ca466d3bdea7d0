// Recording an undo state of a large document, and the memory a full
// history of it holds next to the document's own.
//
// The document: 1,250 four-edge regions, so 5,000 paths, on a 1000 x 1000 page.
//
// Memory is measured with glibc's allocator statistics (mallinfo2): bytes in
// use are `uordblks` (small blocks) plus `hblkhd` (blocks the allocator
// maps directly, which holds every large array). The document's size is the
// growth while its items are built (records, outlines, pens, brushes; not the
// window or its back buffer); a history's size is the growth while its
// entries are recorded. Each figure is reported as a counter in megabytes.
#include "support/BenchMain.h"
#include "support/DocFixture.h"

#include "history/ClsUnRedo.h"

#include <malloc.h>

#include <memory>
#include <random>

namespace {

constexpr int kRegions = 1250;

double bytesInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

constexpr double kMB = 1024.0 * 1024.0;

struct BigDocument {
    std::unique_ptr<DocFixture> f;
    double bytes = 0;
};

BigDocument& bigDocument()
{
    static BigDocument d;
    if (d.f)
        return d;
    d.f = std::make_unique<DocFixture>();
    frmDocument& doc = d.f->doc;
    doc.resize(1100, 1100);
    doc.SettingPlane(1000, 1000);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(60.0f, 1000.0f), side(10.0f, 40.0f);
    const double before = bytesInUse();
    for (int i = 0; i < kRegions; ++i) {
        const float x = pos(rng), y = pos(rng), w = side(rng), h = side(rng);
        d.f->selectedPolyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
        doc.CreateRegion();
        RegionRecord& r = doc.regions[size_t(doc.regionCount - 1)];
        r.fillColor = 0xFF000000u | Argb(rng() & 0xFFFFFF);
        r.brush = QBrush(toQColor(r.fillColor));
        doc.ClearSeled();
    }
    d.bytes = bytesInUse() - before;
    return d;
}

void moveRegion(frmDocument& doc, int index, float dx)
{
    RegionRecord& r = doc.regions[size_t(index)];
    for (qint32 e : r.edges)
        for (PointF& p : doc.paths[size_t(e)].curve)
            p.X += dx;
    r.outline.translate(dx, 0);
}

// The first entry of a history: every chunk is copied.
void BM_TakeSnapshotFirst(benchmark::State& state)
{
    frmDocument& doc = bigDocument().f->doc;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<ClsUnRedo>();
        h->setMax(100);
        state.ResumeTiming();
        h->TakeSnapshot(doc);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeSnapshotFirst)->Unit(benchmark::kMillisecond);

// The usual case: one item moved since the last entry.
void BM_TakeSnapshotAfterOneMove(benchmark::State& state)
{
    frmDocument& doc = bigDocument().f->doc;
    ClsUnRedo h;
    h.setMax(100);
    h.TakeSnapshot(doc);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moveRegion(doc, (i * 97) % kRegions, (i % 2) ? 1.0f : -1.0f);
        ++i;
        state.ResumeTiming();
        h.TakeSnapshot(doc);
    }
}
BENCHMARK(BM_TakeSnapshotAfterOneMove)->Unit(benchmark::kMillisecond);

// 100 recorded states; `state.range(0)` regions are moved before each one
// (1: a typical edit; all of them: the worst case, nothing can be shared).
void BM_FullHistoryMemory(benchmark::State& state)
{
    BigDocument& d = bigDocument();
    frmDocument& doc = d.f->doc;
    const int moved = int(state.range(0));
    double held = 0;
    for (auto _ : state) {
        const double before = bytesInUse();
        auto h = std::make_unique<ClsUnRedo>();
        h->setMax(100);
        for (int step = 0; step < 100; ++step) {
            for (int k = 0; k < moved; ++k)
                moveRegion(doc, (step * 97 + k) % kRegions, (step % 2) ? 1.0f : -1.0f);
            h->TakeSnapshot(doc);
        }
        held = bytesInUse() - before;
        benchmark::DoNotOptimize(h.get());
    }
    state.counters["document_MB"] = d.bytes / kMB;
    state.counters["history_MB"] = held / kMB;
    state.counters["ratio"] = held / d.bytes;
}
BENCHMARK(BM_FullHistoryMemory)->Arg(1)->Arg(kRegions)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
