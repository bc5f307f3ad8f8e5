// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two ends of every benchmark program's main: the window platform chosen before the
// application is made, and at the end Google Benchmark's own command line, then the benchmarks
// registered so far.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace vocab::bench {

// Qt's offscreen platform unless the run names one (scripts/bench runs some under a real X
// server): call it before the QApplication is made.
inline void chooseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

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
