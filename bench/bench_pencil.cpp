// The Pencil tool with a stroke of 10,000 kept positions (a long wavy
// scribble over a 1000 x 1000 page): one preview frame while the button is
// held (the back buffer copied to the surface and the spline through every
// kept position drawn with the 1-pixel pen), and the release (spline,
// flattening, segments, paths, the region, the full redraw and its history
// step), both through the canvas's pointer handlers.
#include "support/BenchMain.h"
#include "support/BusyPage.h"
#include "tools/ClsPencil.h"

#include <QMouseEvent>

#include <cmath>
#include <memory>

namespace {

constexpr int kPositions = 10000;

// Starts a stroke on the document and feeds it pointer positions one unit
// apart along a Lissajous scribble until 10,000 are kept.
void scribble(frmDocument& doc)
{
    ClsPencil& pencil = doc.pencil();
    auto at = [](double t) {
        return PointF{float(550 + 450 * std::sin(3 * t)), float(550 + 450 * std::sin(4 * t + 0.5))};
    };
    PointF p = at(0);
    pencil.MouseDown(p.X, p.Y);
    for (double t = 0; pencil.keptCount() < kPositions; t += 0.0002) {
        p = at(t);
        pencil.MouseMove(p.X, p.Y);
    }
    doc.toolCode = 6;
    doc.pressActive = true;
}

DocFixture& page()
{
    static std::unique_ptr<DocFixture> f;
    if (!f) {
        f = makeBusyPage(0, {});
        f->doc.RefreshAndDraw(true);
    }
    return *f;
}

void BM_PencilPreviewFrame(benchmark::State& state)
{
    frmDocument& doc = page().doc;
    scribble(doc);
    const PointF last = doc.pencil().keptPoints().back();
    const QPointF here(last.X + doc.viewOffset.X, last.Y + doc.viewOffset.Y);
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, here, here, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        doc.surfaceMoved(&move);
    }
    state.counters["kept"] = doc.pencil().keptCount();
    doc.pencil().Abandon();
    doc.pressActive = false;
}
BENCHMARK(BM_PencilPreviewFrame)->Unit(benchmark::kMillisecond);

void BM_PencilRelease(benchmark::State& state)
{
    frmDocument& doc = page().doc;
    qint32 paths = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.pathCount = 0;
        doc.regionCount = 0;
        scribble(doc);
        const PointF last = doc.pencil().keptPoints().back();
        const QPointF here(last.X + doc.viewOffset.X, last.Y + doc.viewOffset.Y);
        QMouseEvent release(QEvent::MouseButtonRelease, here, here, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        state.ResumeTiming();
        doc.surfaceReleased(&release);
        paths = doc.pathCount;
    }
    state.counters["paths"] = paths;
}
BENCHMARK(BM_PencilRelease)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
