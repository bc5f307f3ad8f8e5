// bench_report: the table scripts/bench prints - each figure beside its baseline, the ratio of
// the two and the target - read from Google Benchmark's JSON output.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <optional>

namespace {

struct Target {
    const char *figure;
    const char *baseline;
    double maxRatio;    // at most this many times the baseline
    double maxMs;       // and under this many milliseconds; 0: no such bound
    const char *text;
};

const Target kTargets[] = {
    {"strip_tick/10000", "raw_sqlite_tick/10000", 3.0, 1.0, "< 1 ms, <= 3x"},
    {"strip_tick/100000", "raw_sqlite_tick/100000", 3.0, 0.0, "<= 3x"},
    {"strip_tick/1000000", "raw_sqlite_tick/1000000", 2.0, 0.0, "<= 2x"},
};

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

// Wall time of each benchmark in milliseconds: the median of its repetitions when there were
// several, else its one run.
std::map<QString, double> readTimes(const QJsonDocument &results)
{
    std::map<QString, double> single;
    std::map<QString, double> medians;
    for (const QJsonValue &entry : results.object().value(QLatin1String("benchmarks")).toArray()) {
        const QJsonObject run = entry.toObject();
        const double ms = toMilliseconds(run.value(QLatin1String("real_time")).toDouble(),
                                         run.value(QLatin1String("time_unit")).toString());
        const QString name = run.value(QLatin1String("run_name")).toString();
        const QString aggregate = run.value(QLatin1String("aggregate_name")).toString();
        if (aggregate == QLatin1String("median"))
            medians[name] = ms;
        else if (aggregate.isEmpty())
            single[name] = ms;
    }
    for (const auto &[name, ms] : medians)
        single[name] = ms;
    return single;
}

} // namespace

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    if (argc != 2) {
        std::fputs("usage: bench_report RESULTS.json\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_report: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::map<QString, double> times = readTimes(QJsonDocument::fromJson(file.readAll()));

    bool allMet = true;
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("figure"), -20).arg(QStringLiteral("ms"), 9).arg(QStringLiteral("baseline"), -24)
               .arg(QStringLiteral("ms"), 9).arg(QStringLiteral("ratio"), 6).arg(QStringLiteral("target"), -14)
               .arg(QStringLiteral("met"));
    for (const Target &target : kTargets) {
        const auto figure = times.find(QLatin1String(target.figure));
        const auto baseline = times.find(QLatin1String(target.baseline));
        if (figure == times.end() || baseline == times.end()) {
            out << QStringLiteral("%1 not measured\n").arg(QLatin1String(target.figure), -20);
            allMet = false;
            continue;
        }
        const double ratio = figure->second / baseline->second;
        const bool met = ratio <= target.maxRatio && (target.maxMs == 0.0 || figure->second < target.maxMs);
        allMet = allMet && met;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(QLatin1String(target.figure), -20).arg(figure->second, 9, 'f', 3)
                   .arg(QLatin1String(target.baseline), -24).arg(baseline->second, 9, 'f', 3)
                   .arg(ratio, 6, 'f', 2).arg(QLatin1String(target.text), -14)
                   .arg(met ? QStringLiteral("yes") : QStringLiteral("NO"));
    }
    return allMet ? 0 : 1;
}
