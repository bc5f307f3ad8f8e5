#include "bench/bench_results.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace vocab::bench {
namespace {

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

} // namespace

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

bool meets(const ReportRow &row, double figure, std::optional<double> baseline)
{
    if (row.maxRatio && (!baseline || figure > *row.maxRatio * *baseline))
        return false;
    return !row.maxValue || figure <= *row.maxValue;
}

} // namespace vocab::bench
