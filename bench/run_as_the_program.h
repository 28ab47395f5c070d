#pragma once
// The main of a benchmark that needs no event loop: it runs the benchmarks named on the command
// line in a process set up as the program's, so their figures are the program's.
#include <toolkit/async/process_setup.h>

#include <benchmark/benchmark.h>

inline int runBenchmarksAsTheProgram(int argc, char **argv)
{
    tk::setUpProcess();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
