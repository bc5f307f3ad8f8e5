// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// voctool import as the benchmarks measure it: each iteration a new base that voctool create
// makes untimed, then the import alone timed, a process of its own, with its peak memory.

#include <benchmark/benchmark.h>

#include <string>

namespace vocab::bench {

// Imports LIST (its standard input read from INPUT) with the voctool at VOCTOOL into a new base
// at each iteration of STATE; the import must exit with EXPECTED, else the run is an error.
// Sets the counter peak_MiB.
void measureImports(benchmark::State &state, const std::string &voctool, const std::string &list, int expected = 0,
                    const char *input = "/dev/null");

} // namespace vocab::bench
