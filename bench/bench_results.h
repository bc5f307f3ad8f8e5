// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results of the benchmark programs as the table reads them: each run's wall time and
// counters, taken from Google Benchmark's JSON output, and the test of a row's target.

#include "bench/report_rows.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <map>
#include <optional>

namespace vocab::bench {

// One value of a run: the median of its repetitions (or its one measurement) and its spread,
// the quartiles of the repetitions (or of the measurements the run made itself: a running
// strip's ticks), unknown when the run was made once and measured once.
struct Value {
    double median = 0;
    std::optional<double> low;
    std::optional<double> high;
};

// Every value of one run: under "" its wall time in milliseconds, else its counters by name.
using RunValues = std::map<QString, Value>;
// The runs by name, without the settings Google Benchmark appends to a name ("/repeats:1",
// "/manual_time").
using Results = std::map<QString, RunValues>;

// A results file of Google Benchmark as a JSON document. It writes a number it could not work
// out (the spread of a counter that is 0 in every repetition) as a bare NaN or Infinity, which is
// no JSON and would make the whole file unreadable: such a number reads as null, not measured.
QJsonDocument benchmarkDocument(const QByteArray &text);

// Adds the runs of one results file to RESULTS: the median and quartiles of a benchmark's
// repetitions where there were several (or its median aggregate where only aggregates were
// written), else its one run, whose counters spread_low_ms and spread_high_ms, when it has
// them, give its wall time's spread. A failed run is left out.
void readResults(const QJsonDocument &document, Results &results);

// RESULTS as a JSON object of its own (no paths, no host names: it is kept with the tables made
// from it), and back.
QJsonObject storedResults(const Results &results);
Results resultsFromStored(const QJsonObject &stored);

// The value MEASURE asks for, the median; nullopt when it was not measured.
std::optional<double> valueOf(const Results &results, const Measure &measure);
// The same with its spread.
std::optional<Value> measuredValue(const Results &results, const Measure &measure);

// Whether FIGURE meets ROW's targets, BASELINE being the row's baseline value when measured.
// A row without targets is always met.
bool meets(const ReportRow &row, double figure, std::optional<double> baseline);

} // namespace vocab::bench
