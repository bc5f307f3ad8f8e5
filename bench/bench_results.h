#pragma once
// The results of the benchmark programs as the table reads them: each run's wall time and
// counters, taken from Google Benchmark's JSON output, and the test of a row's target.

#include "bench/report_rows.h"

#include <QJsonDocument>
#include <QString>

#include <map>
#include <optional>

namespace vocab::bench {

// Every value of one run: under "" its wall time in milliseconds, else its counters by name.
using RunValues = std::map<QString, double>;
// The runs by name, without the settings Google Benchmark appends to a name ("/repeats:1",
// "/manual_time").
using Results = std::map<QString, RunValues>;

// Adds the runs of one results file to RESULTS: the median of a benchmark's repetitions where
// there were several, else its one run. A failed run is left out.
void readResults(const QJsonDocument &document, Results &results);

// The value MEASURE asks for; nullopt when it was not measured.
std::optional<double> valueOf(const Results &results, const Measure &measure);

// Whether FIGURE meets ROW's targets, BASELINE being the row's baseline value when measured.
// A row without targets is always met.
bool meets(const ReportRow &row, double figure, std::optional<double> baseline);

} // namespace vocab::bench
