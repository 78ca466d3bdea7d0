// Start-up: the tool-options bar with its font list filled, and the main
// window with its bar, palette and layers panel shown, on a fresh program
// folder and settings file (the program's goal: 200 ms for a start).
#include "app/FrmMain.h"
#include "app/Pictures.h"
#include "app/Workspace.h"
#include "controls/UserToolbar.h"
#include "platform/Settings.h"
#include "support/BenchMain.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTemporaryDir>

static void BM_OptionsBarWithFontList(benchmark::State& state)
{
    QTemporaryDir dir;
    Settings settings(dir.path() + QStringLiteral("/q.ini"));
    for (auto _ : state) {
        UserToolbar bar(settings, dir.path() + QStringLiteral("/"));
        benchmark::DoNotOptimize(bar.FontNameString());
    }
}
BENCHMARK(BM_OptionsBarWithFontList)->Unit(benchmark::kMillisecond);

static void BM_MainWindowStart(benchmark::State& state)
{
    for (auto _ : state) {
        TestEnv env;
        Workspace& ws = env.ws();
        writeStartupPictures(ws.folders().images());
        FrmMain& main = ws.createMain();
        main.show();
        ws.tool().show();
        ws.layers().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&main);
    }
}
BENCHMARK(BM_MainWindowStart)->Unit(benchmark::kMillisecond);

QC_BENCHMARK_MAIN();
