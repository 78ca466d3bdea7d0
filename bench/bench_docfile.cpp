// Saving and opening a document of 10,000 segments and 2,500 regions (four
// edges each), through the document window as the commands do.
#include "files/ClsStore.h"
#include "support/BenchMain.h"
#include "support/DocFixture.h"

#include <QTemporaryDir>

namespace {

// Lays out 2,500 closed squares of side 10 on a 50 x 50 grid with a pitch of 20, so they never
// touch; for example, i = 51 gives the square at (20, 20) to (30, 30).
void fill(DocFixture& f)
{
    f.doc.SettingPlane(1024, 1024);
    LayerRecord l;
    l.name = QStringLiteral("Layer 1");
    f.doc.store().setLayerSet({l}, 0);
    for (int i = 0; i < 2500; ++i) {
        const float x = float(i % 50) * 20, y = float(i / 50) * 20;
        const PointF c[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        RegionRecord r;
        r.kind = kSolidRegion;
        r.fillColor = 0xFF336699u;
        // The wrap (k + 1) % 4 makes the fourth edge run from corner 3 back to corner 0, closing
        // each square.
        for (int k = 0; k < 4; ++k)
            r.edges.push_back(f.line(c[k], c[(k + 1) % 4]));
        r.edgeCount = 4;
        f.doc.addRegion(r);
    }
}

void BM_SaveDocument(benchmark::State& state)
{
    DocFixture f;
    fill(f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.qcd"));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.doc.StoreFile(path));
    // Reports the file size left by the last timed save.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_LoadDocument(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.qcd"));
    {
        DocFixture f;
        fill(f);
        f.doc.StoreFile(path);
    }
    DocFixture g;
    for (auto _ : state)
        benchmark::DoNotOptimize(g.doc.LoadFiles(path, true));
    state.counters["paths"] = g.doc.pathCount;
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN()
