// One recovery copy, as the main window's timer writes it on the interface
// thread: a changed document of N segments (N / 4 regions of four edges)
// encoded and written to the "Recovery" folder with its sidecar. The goal:
// well under a frame (a few ms) below 1,000 segments; the 10,000-segment
// document is reported.
#include "app/AutoSave.h"
#include "app/FrmMain.h"
#include "document/frmDocument.h"
#include "layers/FrmLayer.h"
#include "support/BenchMain.h"
#include "support/TestEnv.h"

#include <QFileInfo>

namespace {

void BM_RecoveryCopy(benchmark::State& state)
{
    TestEnv env;
    FrmMain& main = env.ws().createMain();
    main.setPendingPageSize(1024, 1024);
    main.MakeDocumentWindow(QStringLiteral("Document-1.qcd"), {});
    FrmLayer& panel = env.ws().layers();
    panel.reSet();
    panel.NewLayer();
    frmDocument& doc = *main.ActiveDocFrm();
    doc.InitionalLayerSet();
    const int regions = int(state.range(0)) / 4;
    for (int i = 0; i < regions; ++i) {
        const float x = float(i % 50) * 20, y = float(i / 50) * 20;
        const PointF c[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        RegionRecord r;
        r.kind = kSolidRegion;
        r.fillColor = 0xFF336699u;
        for (int k = 0; k < 4; ++k) {
            PathRecord p;
            p.curve = {c[k], c[k], c[(k + 1) % 4], c[(k + 1) % 4]};
            p.color = 0xFF000000u;
            p.width = 1.0f;
            p.pen = makeSegmentPen(p.color, p.width, 0);
            r.edges.push_back(doc.addPath(p).value_or(0));
        }
        r.edgeCount = 4;
        doc.addRegion(r);
    }
    AutoSave& copies = main.autoSave();
    int written = 0;
    for (auto _ : state) {
        doc.markModified();   // a change since the last copy
        written += copies.writeChanged();
    }
    if (written != int(state.iterations()))
        state.SkipWithError("a copy was not written");
    const QString copy = copies.folder().folder() + copies.folder().session()
                         + QStringLiteral(".%1.qcd").arg(doc.DocID());
    state.counters["bytes"] = double(QFileInfo(copy).size());
}
BENCHMARK(BM_RecoveryCopy)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN()
