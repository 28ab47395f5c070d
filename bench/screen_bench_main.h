#pragma once
// The main of a screen's benchmark: offscreen widgets (or the platform QT_QPA_PLATFORM names, such
// as xcb under Xvfb) in a process set up as the program's, and, as in the tests, nothing of the
// developer's home read and no ".env" but the fixture's.
// `release` lets go of what the benchmarks kept, while the application still stands.
#include "tests/support/test_sandbox.h"

#include <toolkit/async/process_setup.h>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>

// Offscreen, unless QT_QPA_PLATFORM names a platform; before the application is made.
inline void chooseBenchPlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline int runScreenBenchmarks(int argc, char **argv, const std::function<void()> &release = {})
{
    chooseBenchPlatform();
    tk::setUpProcess();
    QApplication app(argc, argv);
    const oz::test::TestSandbox sandbox;
    sandbox.enter();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (release)
        release();
    benchmark::Shutdown();
    return 0;
}
