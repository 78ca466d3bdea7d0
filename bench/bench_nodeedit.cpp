// One frame of a node drag with the selection tool on a busy page of 10,000
// segments (2,500 four-edge regions): the edit list worked out from the
// selected-path list (dead zone, collapse and snapping against the 10,000
// snap points) and the preview drawn over the back buffer, as one mouse move
// with the button held costs. Once with one node (two segments), once with
// 100 nodes (200 segments).
#include "support/BenchMain.h"
#include "support/BusyPage.h"

#include "tools/NodeEdit.h"

#include <memory>
#include <random>

namespace {

constexpr int kRegions = 2500;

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
        doc.ClearSeled();
    });
    f->doc.RebuildSnapPoints();
    f->doc.RefreshAndDraw(true);
    return *f;
}

// Picks the top-left corners of the first `regions` regions as the node
// selection, as Shift-presses on them would.
void pickNodes(frmDocument& doc, int regions)
{
    doc.ClearSeled();
    for (int i = 0; i < regions; ++i) {
        const PointF corner = doc.paths[size_t(doc.regions[size_t(i)].edges[0])].curve[0];
        doc.HitTest(corner);
        doc.SelectNodeAt(corner.X, corner.Y);
    }
    doc.pressPoint = doc.paths[size_t(doc.regions[0].edges[0])].curve[0];
    doc.toolCode = 0;
    doc.pressActive = true;
}

void BM_NodeDragFrame(benchmark::State& state)
{
    frmDocument& doc = busyDocument().doc;
    pickNodes(doc, int(state.range(0)));
    state.counters["segments"] = double(doc.SeledPaths());
    float step = 0.0f;
    for (auto _ : state) {
        step = step >= 30.0f ? 0.0f : step + 1.0f;
        doc.pointerPoint = PointF(doc.pressPoint.X + 6.0f + step, doc.pressPoint.Y + 7.0f);
        doc.TrackDrag();
    }
    doc.pressActive = false;
    doc.ClearSeled();
}
BENCHMARK(BM_NodeDragFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

QC_BENCHMARK_MAIN();
