// bench_report: the table scripts/bench prints - each figure beside its baseline, the ratio of
// the two and the target - read from the JSON output of the benchmark programs.

#include "report_rows.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <optional>

namespace {

using vocab::bench::Measure;
using vocab::bench::ReportRow;

// Every value of one benchmark run: "" its wall time in ms, else its counters by name.
using RunValues = std::map<QString, double>;
using Results = std::map<QString, RunValues>;

double toMilliseconds(double time, const QString &unit)
{
    if (unit == QLatin1String("ns"))
        return time / 1e6;
    if (unit == QLatin1String("us"))
        return time / 1e3;
    if (unit == QLatin1String("s"))
        return time * 1e3;
    return time;
}

// The name a row asks for: the run name without the settings Google Benchmark appends to it
// ("/iterations:1", "/repeats:1", "/manual_time", "/real_time").
QString rowName(const QJsonObject &run)
{
    static const QRegularExpression settings(
        QStringLiteral("/(iterations:\\d+|repeats:\\d+|manual_time|real_time)(?=/|$)"));
    return run.value(QLatin1String("run_name")).toString().remove(settings);
}

RunValues valuesOf(const QJsonObject &run)
{
    RunValues values;
    values[QString()] = toMilliseconds(run.value(QLatin1String("real_time")).toDouble(),
                                       run.value(QLatin1String("time_unit")).toString());
    // Counters sit beside Google Benchmark's own numbers; a row asks for them by name.
    for (auto it = run.begin(); it != run.end(); ++it) {
        if (it.value().isDouble())
            values[it.key()] = it.value().toDouble();
    }
    return values;
}

// Adds the runs of one results file: the median of a benchmark's repetitions where there were
// several, else its one run. A failed run is left out.
void readResults(const QJsonDocument &document, Results &results)
{
    Results single;
    Results medians;
    for (const QJsonValue &entry : document.object().value(QLatin1String("benchmarks")).toArray()) {
        const QJsonObject run = entry.toObject();
        if (run.value(QLatin1String("error_occurred")).toBool())
            continue;
        const QString name = rowName(run);
        const QString aggregate = run.value(QLatin1String("aggregate_name")).toString();
        if (aggregate == QLatin1String("median"))
            medians[name] = valuesOf(run);
        else if (aggregate.isEmpty())
            single[name] = valuesOf(run);
    }
    for (auto &[name, values] : medians)
        single[name] = std::move(values);
    for (auto &[name, values] : single)
        results[name] = std::move(values);
}

std::optional<double> valueOf(const Results &results, const Measure &measure)
{
    const QString wanted = QLatin1String(measure.run);
    const QString counter = measure.counter ? QLatin1String(measure.counter) : QString();
    // A run name ending in "*" stands for the largest value among the runs it begins.
    const bool largest = wanted.endsWith(QLatin1Char('*'));
    const QString prefix = largest ? wanted.chopped(1) : wanted;
    std::optional<double> found;
    for (const auto &[name, values] : results) {
        if (largest ? !name.startsWith(prefix) : name != wanted)
            continue;
        const auto value = values.find(counter);
        if (value != values.end() && (!found || value->second > *found))
            found = value->second;
    }
    return found;
}

QString formatted(double value, const char *unit)
{
    const int decimals = QLatin1String(unit) == QLatin1String("ms") ? 3 : QLatin1String(unit).isEmpty() ? 0 : 1;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(unit), -3);
}

bool meets(const ReportRow &row, double figure, std::optional<double> baseline)
{
    if (row.maxRatio && (!baseline || figure > *row.maxRatio * *baseline))
        return false;
    return !row.maxValue || figure <= *row.maxValue;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    if (argc < 2) {
        std::fputs("usage: bench_report RESULTS.json...\n", stderr);
        return 2;
    }
    Results results;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_report: cannot read %s\n", argv[i]);
            return 1;
        }
        readResults(QJsonDocument::fromJson(file.readAll()), results);
    }

    const QString line = QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n");
    out << line.arg(QStringLiteral("figure"), -30).arg(QStringLiteral("value"), 13)
               .arg(QStringLiteral("baseline"), -26).arg(QStringLiteral("value"), 13)
               .arg(QStringLiteral("ratio"), 6).arg(QStringLiteral("target"), -16)
               .arg(QStringLiteral("met"));
    bool allMet = true;
    for (const ReportRow &row : vocab::bench::reportRows()) {
        const std::optional<double> figure = valueOf(results, row.figure);
        if (!figure) {
            if (!row.optional) {
                out << line.arg(QLatin1String(row.label), -30).arg(QStringLiteral("not measured"), 13)
                           .arg(QString(), -26).arg(QString(), 13).arg(QString(), 6)
                           .arg(QLatin1String(row.target), -16).arg(QStringLiteral("NO"));
                allMet = false;
            }
            continue;
        }
        const std::optional<double> baseline =
            row.baseline.run ? valueOf(results, row.baseline) : std::nullopt;
        const bool hasTarget = row.maxRatio || row.maxValue;
        const bool met = meets(row, *figure, baseline);
        allMet = allMet && (met || !hasTarget);
        out << line.arg(QLatin1String(row.label), -30).arg(formatted(*figure, row.unit), 13)
                   .arg(row.baseline.run ? QLatin1String(row.baselineLabel) : QLatin1String("-"), -26)
                   .arg(baseline ? formatted(*baseline, row.unit) : QStringLiteral("-"), 13)
                   .arg(baseline && *baseline > 0 ? QString::number(*figure / *baseline, 'f', 2)
                                                  : QStringLiteral("-"), 6)
                   .arg(QLatin1String(row.target), -16)
                   .arg(!hasTarget ? QStringLiteral("-") : met ? QStringLiteral("yes") : QStringLiteral("NO"));
    }
    const std::optional<double> idleSeconds = valueOf(results, {"idle", "seconds"});
    if (idleSeconds)
        out << QStringLiteral("\nWake-ups: counted over %1 s of each program after its first paint; "
                              "those that led to its own timers' expiries are not counted.\n")
                   .arg(*idleSeconds);
    return allMet ? 0 : 1;
}
