#pragma once
// The end of every benchmark program's main: Google Benchmark's own command line, then the
// benchmarks registered so far.

#include <benchmark/benchmark.h>

namespace vocab::bench {

inline int runRegisteredBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vocab::bench
