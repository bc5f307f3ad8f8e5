// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program run as a process of its own, for the benchmarks that measure a whole command: its
// exit status and its peak resident memory, as the kernel counts them.

#include <string>
#include <vector>

namespace vocab::bench {

struct ProcessMeasure {
    int status = -1;  // the exit status; -1 when it did not exit on its own
    long peakKiB = 0; // the peak resident memory
};

// Runs ARGUMENTS (the program's path first), its standard input read from INPUT and its
// standard output written to OUTPUT (made or emptied), and waits for it to end.
ProcessMeasure runMeasured(const std::vector<std::string> &arguments, const char *input = "/dev/null",
                           const char *output = "/dev/null");

} // namespace vocab::bench
