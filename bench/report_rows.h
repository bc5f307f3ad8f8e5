// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of the benchmark table: which figure stands beside which baseline, and the target.

#include <optional>
#include <span>

namespace vocab::bench {

// One value of the results: a run's wall time in milliseconds, or one of its counters. A run
// name ending in "*" stands for the largest value among the runs whose names it begins.
struct Measure {
    const char *run = nullptr;     // nullptr: none
    const char *counter = nullptr; // nullptr: the wall time
};

struct ReportRow {
    const char *label;
    Measure figure;
    const char *baselineLabel;
    Measure baseline;
    const char *unit;               // "ms", "MiB", "KiB", or "" for a count
    std::optional<double> maxRatio; // met when figure <= maxRatio * baseline
    std::optional<double> maxValue; // and figure <= maxValue
    const char *target;
    // Left out of the table when not measured: figures of a benchmark that may not be built.
    bool optional = false;
    // Shown in the README's short table too.
    bool headline = false;
};

std::span<const ReportRow> reportRows();

} // namespace vocab::bench
