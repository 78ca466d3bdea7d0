/*
 * Defines QC_BENCHMARK_MAIN, which expands to a main that builds a QApplication before handing the
 * command line to Google Benchmark.
 */
#pragma once
// The main of a benchmark program: a QApplication on the offscreen platform
// (painting and fonts need one), then Google Benchmark.
#include <QApplication>
#include <benchmark/benchmark.h>

// The platform is set to offscreen only when QT_QPA_PLATFORM is unset, so a caller can still pick
// another. QApplication is given argv before benchmark::Initialize, so each removes the flags it
// knows, and any argument left over ends the program with 1.
#define QC_BENCHMARK_MAIN()                                                    \
    int main(int argc, char** argv)                                            \
    {                                                                          \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                    \
            qputenv("QT_QPA_PLATFORM", "offscreen");                           \
        QApplication app(argc, argv);                                          \
        ::benchmark::Initialize(&argc, argv);                                  \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv))              \
            return 1;                                                          \
        ::benchmark::RunSpecifiedBenchmarks();                                 \
        ::benchmark::Shutdown();                                               \
        return 0;                                                              \
    }
