// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The performance table as the documents show it, made from a run's results: each figure beside
// its floor, both with their spread, the ratio, the target and a pass/NO mark, under a line that
// names the run's date, its machine and the machine's load. scripts/bench writes it between
// marker comments into docs/performance.md (every row) and the README (the headline rows), so
// that no figure is ever copied by hand.

#include "bench/bench_results.h"

#include <QJsonObject>
#include <QString>

namespace vocab::bench {

// Where and when a run was made, as the table's first line names it.
struct RunContext {
    QString date;      // "2027-01-02 03:40 UTC"
    QString machine;   // "AMD EPYC, 15 cores"
    QString loadStart; // the load averages over 1, 5 and 15 minutes as the run began
    QString loadEnd;   // and as its benchmarks ended
};

// A run kept beside the tables made from it: the results and the context.
struct StoredRun {
    Results results;
    RunContext context;
};

QJsonObject storedRun(const StoredRun &run);
StoredRun storedRunFrom(const QJsonObject &stored);

enum class TableRows { All, Headline };

// The table in Markdown, its context line first; ALLMET, when given, is set to whether every
// row's target is met.
QString performanceTable(const StoredRun &run, TableRows rows, bool *allMet = nullptr);

// TEXT with what stands between the table's marker lines for ROWS replaced by TABLE; nullopt
// when TEXT lacks the markers.
std::optional<QString> withTable(const QString &text, TableRows rows, const QString &table);
// What stands between the markers in TEXT; nullopt without them.
std::optional<QString> tableIn(const QString &text, TableRows rows);

} // namespace vocab::bench
