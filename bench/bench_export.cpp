// Export of a busy page: the icon (rendered once, seven entries scaled
// from it), a PNG of the drawing and a three-page TIFF, each written to a
// file, next to one full redraw of the same page for scale.
//
// The page is 1000 x 1000 in a 1100 x 1100 window with 2,000 filled
// four-edge regions with borders on three layers, smoothing on.
#include "layers/FrmLayer.h"
#include "support/BenchMain.h"
#include "support/BusyPage.h"

#include <QTemporaryDir>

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
        page.selectedPolyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
        doc.CreateRegion();
        RegionRecord& r = doc.regions[size_t(doc.regionCount - 1)];
        r.fillColor = argbFromBytes(255, quint8(rng()), quint8(rng()), quint8(rng()));
        r.layerId = 1 + i % 3;
        r.dirty = true;
        doc.paths[size_t(r.edges[0])].pen = makeSegmentPen(0xFF000000u, 1.0f + float(i % 2), kDashSolid);
    });
    FrmLayer& layers = f->ws.layers();
    layers.reSet();
    layers.setLayerCount(3);
    for (int i = 0; i < 3; ++i)
        layers.LoadLayers(QStringLiteral("L%1").arg(i + 1), i == 0, false, false, false, i + 1, i);
    layers.Refreshs();
    f->doc.setScreenSmooth(true);
    return *f;
}

QTemporaryDir& outDir()
{
    static QTemporaryDir dir;
    return dir;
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

void exportAs(benchmark::State& state, const char* name, ExportOptions o)
{
    frmDocument& doc = busyDocument().doc;
    const QString path = outDir().filePath(QLatin1String(name));
    bool ok = true;
    for (auto _ : state)
        ok = doc.exportTo(path, o).ok && ok;
    state.counters["failed"] = ok ? 0 : 1;
}

void BM_ExportIco(benchmark::State& state)
{
    ExportOptions o;
    o.type = export_type::kIco;
    exportAs(state, "busy.ico", o);
}
BENCHMARK(BM_ExportIco)->Unit(benchmark::kMillisecond);

void BM_ExportPng(benchmark::State& state)
{
    exportAs(state, "busy.png", ExportOptions{});
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);

void BM_ExportTiffPages(benchmark::State& state)
{
    ExportOptions o;
    o.type = export_type::kTiff;
    o.pages = true;
    exportAs(state, "busy.tif", o);
}
BENCHMARK(BM_ExportTiffPages)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
