// The symbol browser's refresh: listing the "Shapes" folder, reading and
// checking every file and drawing every thumbnail into the off-screen
// picture, for 300 symbols of 20 regions (4 edges each). BM_Hover is one
// hover redraw, which copies the picture and reads no file.

#include "files/SymbolFile.h"
#include "layers/UserShape.h"
#include "support/BenchMain.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Library {
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/");

    Library()
    {
        SymbolShape s;
        for (int r = 0; r < 20; ++r) {
            const float x = float(r % 5) * 12, y = float(r / 5) * 12, d = 10;
            auto edge = [](float x0, float y0, float x1, float y1) {
                return BezierPoints{PointF{x0, y0}, PointF{x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3},
                                    PointF{x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3}, PointF{x1, y1}};
            };
            s.regions.push_back({edge(x, y, x + d, y), edge(x + d, y, x + d, y + d), edge(x + d, y + d, x, y + d),
                                 edge(x, y + d, x, y)});
        }
        const QByteArray bytes = symbolBytes(s);
        for (int i = 0; i < 300; ++i) {
            QFile f(folder + QStringLiteral("Symbols%1.tmp").arg(i));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
    }
};

void BM_yzRefresh300(benchmark::State& state)
{
    Library lib;
    UserShape shapes(lib.folder);
    shapes.resize(200, 400);
    for (auto _ : state) {
        shapes.yzRefresh();
        benchmark::DoNotOptimize(shapes.picture().constBits());
    }
    state.counters["files"] = shapes.ShapeCount();
}
BENCHMARK(BM_yzRefresh300)->Unit(benchmark::kMillisecond);

void BM_Hover(benchmark::State& state)
{
    Library lib;
    UserShape shapes(lib.folder);
    shapes.resize(200, 400);
    shapes.show();
    int i = 0;
    for (auto _ : state) {
        const QRect hit = UserShape::hitArea(i++ % 40, shapes.grid().columns);
        QTest::mouseMove(shapes.drawingArea(), hit.center());
        shapes.drawingArea()->repaint();
    }
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMicrosecond);

} // namespace

QC_BENCHMARK_MAIN();
