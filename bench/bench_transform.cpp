// The Transfer tool over a heavy selection: 2,000 selected regions of 8
// straight edges each. One drag-preview frame (the back buffer copied to the
// surface, the frame, its handles and the dashed preview through the drag's
// matrix) and one whole commit (every edge transformed, the full redraw and
// its undo step), the latter through real pointer events on the canvas.
#include "support/BenchMain.h"
#include "support/BusyPage.h"

#include <QMouseEvent>
#include <QPainter>

#include <memory>
#include <random>

namespace {

// A grid of 50 x 40 square cells, 20 px a side, each side halved: every
// region has 8 segments and shares its sides with its neighbours (the
// 10,001-slot limit leaves no room for 16,000 separate segments).
constexpr int kColumns = 50, kRows = 40;
constexpr float kCell = 20.0f, kLeft = 60.0f, kTop = 60.0f;

DocFixture& selectedGrid()
{
    static std::unique_ptr<DocFixture> f;
    if (f)
        return *f;
    f = makeBusyPage(0, {});
    const auto at = [](double col, double row) {
        return PointF{float(kLeft + col * kCell), float(kTop + row * kCell)};
    };
    // across[row][col][half], down[row][col][half]: slots of the segments.
    std::vector<int> across, down;
    for (int r = 0; r <= kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            for (int k = 0; k < 2; ++k)
                across.push_back(f->line(at(c + k * 0.5, r), at(c + (k + 1) * 0.5, r)));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c <= kColumns; ++c)
            for (int k = 0; k < 2; ++k)
                down.push_back(f->line(at(c, r + k * 0.5), at(c, r + (k + 1) * 0.5)));
    frmDocument& doc = f->doc;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            doc.seledPathCount = 0;
            for (int k = 0; k < 2; ++k) {
                f->select(across[size_t((r * kColumns + c) * 2 + k)]);
                f->select(across[size_t(((r + 1) * kColumns + c) * 2 + k)]);
                f->select(down[size_t((r * (kColumns + 1) + c) * 2 + k)]);
                f->select(down[size_t((r * (kColumns + 1) + c + 1) * 2 + k)]);
            }
            doc.CreateRegion();
            doc.regions[size_t(doc.regionCount - 1)].fillColor = 0xFF808080u;
            doc.regions[size_t(doc.regionCount - 1)].dirty = true;
        }
    doc.seledPathCount = 0;
    for (int r = 0; r < doc.regionCount; ++r)
        doc.appendSeledRegion(r);
    doc.RefreshAndDraw(true);
    doc.setTool(7);
    return *f;
}

QPointF bodyPoint(frmDocument& doc)
{
    const RectF b = doc.transController().bounds();
    return QPointF(b.X + b.Width * 0.37 + doc.viewOffset.X, b.Y + b.Height * 0.41 + doc.viewOffset.Y);
}

void BM_TransformDragPreviewFrame(benchmark::State& state)
{
    frmDocument& doc = selectedGrid().doc;
    ClsTrans& t = doc.transController();
    const RectF b = t.bounds();
    // A corner drag: the preview goes through a full matrix, not a shift.
    const PointF corner{b.X + b.Width, b.Y + b.Height};
    t.press(doc.CollectTransformOutlines(), corner);
    float step = 0;
    for (auto _ : state) {
        step = step > 40 ? 0 : step + 1;
        const PointF p{corner.X + step, corner.Y + step / 2};
        doc.drawFeedbackFrame([&](QPainter& s) { t.track(&s, true, p, doc.snapPoints, false); });
    }
    QTransform ignored;
    t.PathTrans_MouseUp(ignored);
}
BENCHMARK(BM_TransformDragPreviewFrame)->Unit(benchmark::kMillisecond);

void BM_TransformCommit(benchmark::State& state)
{
    frmDocument& doc = selectedGrid().doc;
    double dx = 7;
    for (auto _ : state) {
        const QPointF from = bodyPoint(doc), to = from + QPointF(dx, dx / 2);
        dx = -dx;   // back and forth, so the drawing stays on the page
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        doc.surfacePressed(&press);
        doc.surfaceMoved(&move);
        doc.surfaceReleased(&release);
    }
}
BENCHMARK(BM_TransformCommit)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
