// The image filters on a 1024 x 1024 picture, one image-brush dab of radius
// 30 on it, and one brush move through the document (the dab, the picture
// shown from the buffer and the brush circle drawn), which must keep up with
// the pointer.
#include "support/BenchMain.h"
#include "support/DocFixture.h"
#include "model/ImageEffects.h"

#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace {

QImage picture1024()
{
    QImage p(1024, 1024, QImage::Format_ARGB32);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            p.setPixel(x, y, qRgba((x * 7) & 255, (y * 3) & 255, (x ^ y) & 255, 255));
    return p;
}

void BM_Filter(benchmark::State& state)
{
    const QImage p = picture1024();
    const int id = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(applyImageFilter(p, id));
}
BENCHMARK(BM_Filter)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)
    ->Arg(11)->Arg(12)->Arg(13)->Unit(benchmark::kMillisecond);

void BM_BrushDab(benchmark::State& state)
{
    QImage p = picture1024();
    double x = 300;
    for (auto _ : state) {
        applyImageBrush(p, QPointF(x, 500), 30, 128, ImageBrush(state.range(0)));
        x = x > 700 ? 300 : x + 5;
    }
}
BENCHMARK(BM_BrushDab)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A move of the Light brush (radius 30, dabs a quarter radius apart) over a
// 1024 x 1024 picture shown at its size, through pointer events.
void BM_BrushMove(benchmark::State& state)
{
    DocFixture f;
    f.doc.SettingPlane(1100, 1100);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("big.png"));
    picture1024().save(in);
    f.doc.ImportImage(in);
    f.doc.appendSeledRegion(f.doc.regionCount - 1);
    f.doc.setBrushSize(30);
    f.doc.setTool(40);
    const RectF b = f.doc.regions[size_t(f.doc.regionCount - 1)].imageRect;
    const QPointF off(f.doc.viewOffset.X, f.doc.viewOffset.Y);
    QPointF at(b.X + 60, b.Y + 60);
    at += off;
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    f.doc.surfacePressed(&press);
    double dx = 8;
    for (auto _ : state) {
        at += QPointF(dx, 4);
        if (at.x() > b.X + 250 || at.x() < b.X + 50)
            dx = -dx;
        if (at.y() > b.Y + 250)
            at.setY(b.Y + 60);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        f.doc.surfaceMoved(&move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    f.doc.surfaceReleased(&release);
}
BENCHMARK(BM_BrushMove)->Unit(benchmark::kMillisecond);

} // namespace

QC_BENCHMARK_MAIN();
