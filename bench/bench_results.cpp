// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_results.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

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

// Every number of one run: its wall time under "", its counters by name.
std::map<QString, double> numbersOf(const QJsonObject &run)
{
    std::map<QString, double> numbers;
    numbers[QString()] = toMilliseconds(run.value(QLatin1String("real_time")).toDouble(),
                                        run.value(QLatin1String("time_unit")).toString());
    // Counters sit beside Google Benchmark's own numbers; a row asks for them by name.
    for (auto it = run.begin(); it != run.end(); ++it) {
        if (it.value().isDouble())
            numbers[it.key()] = it.value().toDouble();
    }
    return numbers;
}

// The quantile Q of SORTED, between its neighbours.
double quantile(const std::vector<double> &sorted, double q)
{
    const double at = q * double(sorted.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - double(below)) * (sorted[above] - sorted[below]);
}

// The values of the repetitions REPEATS of one run: each number's median and quartiles.
RunValues valuesOf(const std::vector<std::map<QString, double>> &repeats)
{
    std::map<QString, std::vector<double>> byName;
    for (const auto &numbers : repeats) {
        for (const auto &[name, number] : numbers)
            byName[name].push_back(number);
    }
    RunValues values;
    for (auto &[name, numbers] : byName) {
        std::sort(numbers.begin(), numbers.end());
        if (numbers.size() == 1) {
            values[name] = {numbers.front(), std::nullopt, std::nullopt};
            continue;
        }
        values[name] = {quantile(numbers, 0.5), quantile(numbers, 0.25), quantile(numbers, 0.75)};
    }
    // A run measured once that measured its own spread.
    const auto low = values.find(QStringLiteral("spread_low_ms"));
    const auto high = values.find(QStringLiteral("spread_high_ms"));
    if (repeats.size() == 1 && low != values.end() && high != values.end()) {
        values[QString()].low = low->second.median;
        values[QString()].high = high->second.median;
    }
    return values;
}

} // namespace

QJsonDocument benchmarkDocument(const QByteArray &text)
{
    static const QRegularExpression notANumber(QStringLiteral(":(\\s*)-?(NaN|nan|Infinity|inf)\\b"));
    return QJsonDocument::fromJson(QString::fromUtf8(text).replace(notANumber, QStringLiteral(":\\1null")).toUtf8());
}

void readResults(const QJsonDocument &document, Results &results)
{
    std::map<QString, std::vector<std::map<QString, double>>> repeats;
    std::map<QString, std::map<QString, double>> medians;
    for (const QJsonValue entry : document.object().value(QLatin1String("benchmarks")).toArray()) {
        const QJsonObject run = entry.toObject();
        if (run.value(QLatin1String("error_occurred")).toBool())
            continue;
        const QString name = rowName(run);
        const QString aggregate = run.value(QLatin1String("aggregate_name")).toString();
        if (aggregate == QLatin1String("median"))
            medians[name] = numbersOf(run);
        else if (aggregate.isEmpty())
            repeats[name].push_back(numbersOf(run));
    }
    // A file of aggregates only has the medians alone.
    for (auto &[name, numbers] : medians) {
        if (!repeats.contains(name))
            repeats[name].push_back(std::move(numbers));
    }
    for (const auto &[name, runs] : repeats)
        results[name] = valuesOf(runs);
}

QJsonObject storedResults(const Results &results)
{
    QJsonObject stored;
    for (const auto &[name, values] : results) {
        QJsonObject run;
        for (const auto &[key, value] : values) {
            QJsonArray numbers{value.median};
            if (value.low && value.high)
                numbers << *value.low << *value.high;
            run.insert(key.isEmpty() ? QStringLiteral("time_ms") : key, numbers);
        }
        stored.insert(name, run);
    }
    return stored;
}

Results resultsFromStored(const QJsonObject &stored)
{
    Results results;
    for (auto run = stored.begin(); run != stored.end(); ++run) {
        RunValues &values = results[run.key()];
        const QJsonObject keys = run.value().toObject();
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            const QJsonArray numbers = it.value().toArray();
            Value value{numbers.at(0).toDouble(), std::nullopt, std::nullopt};
            if (numbers.size() == 3) {
                value.low = numbers.at(1).toDouble();
                value.high = numbers.at(2).toDouble();
            }
            values[it.key() == QLatin1String("time_ms") ? QString() : it.key()] = value;
        }
    }
    return results;
}

std::optional<Value> measuredValue(const Results &results, const Measure &measure)
{
    const QString wanted = QLatin1String(measure.run);
    const QString counter = measure.counter ? QLatin1String(measure.counter) : QString();
    // A run name ending in "*" stands for the largest value among the runs it begins.
    const bool largest = wanted.endsWith(QLatin1Char('*'));
    const QString prefix = largest ? wanted.chopped(1) : wanted;
    std::optional<Value> found;
    for (const auto &[name, values] : results) {
        if (largest ? !name.startsWith(prefix) : name != wanted)
            continue;
        const auto value = values.find(counter);
        if (value != values.end() && (!found || value->second.median > found->median))
            found = value->second;
    }
    return found;
}

std::optional<double> valueOf(const Results &results, const Measure &measure)
{
    const std::optional<Value> value = measuredValue(results, measure);
    return value ? std::optional<double>(value->median) : std::nullopt;
}

bool meets(const ReportRow &row, double figure, std::optional<double> baseline)
{
    if (row.maxRatio && (!baseline || figure > *row.maxRatio * *baseline))
        return false;
    return !row.maxValue || figure <= *row.maxValue;
}

} // namespace vocab::bench
