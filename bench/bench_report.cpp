// bench_report: the table scripts/bench prints - each figure beside its baseline, the ratio of
// the two and the target - read from the JSON output of the benchmark programs.

#include "bench/bench_results.h"
#include "bench/report_rows.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using vocab::bench::ReportRow;
using vocab::bench::Results;

QString formatted(double value, const char *unit)
{
    const QLatin1String name(unit);
    const int decimals = name == QLatin1String("ms") ? 3 : name.isEmpty() ? 0 : 1;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(name, -3);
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
        vocab::bench::readResults(QJsonDocument::fromJson(file.readAll()), results);
    }

    const QString line = QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n");
    out << line.arg(QStringLiteral("figure"), -30).arg(QStringLiteral("value"), 13)
               .arg(QStringLiteral("baseline"), -26).arg(QStringLiteral("value"), 13)
               .arg(QStringLiteral("ratio"), 6).arg(QStringLiteral("target"), -16)
               .arg(QStringLiteral("met"));
    bool allMet = true;
    for (const ReportRow &row : vocab::bench::reportRows()) {
        const std::optional<double> figure = vocab::bench::valueOf(results, row.figure);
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
            row.baseline.run ? vocab::bench::valueOf(results, row.baseline) : std::nullopt;
        const bool hasTarget = row.maxRatio || row.maxValue;
        const bool met = vocab::bench::meets(row, *figure, baseline);
        allMet = allMet && met;
        out << line.arg(QLatin1String(row.label), -30).arg(formatted(*figure, row.unit), 13)
                   .arg(row.baseline.run ? QLatin1String(row.baselineLabel) : QLatin1String("-"), -26)
                   .arg(baseline ? formatted(*baseline, row.unit) : QStringLiteral("-"), 13)
                   .arg(baseline && *baseline > 0 ? QString::number(*figure / *baseline, 'f', 2)
                                                  : QStringLiteral("-"), 6)
                   .arg(QLatin1String(row.target), -16)
                   .arg(!hasTarget ? QStringLiteral("-")
                        : met      ? QStringLiteral("yes")
                                   : QStringLiteral("NO"));
    }
    const std::optional<double> idleSeconds = vocab::bench::valueOf(results, {"idle", "seconds"});
    if (idleSeconds)
        out << QStringLiteral("\nWake-ups: counted over %1 s of each program after its first paint; "
                              "those that led to its own timers' expiries are not counted.\n")
                   .arg(*idleSeconds);
    return allMet ? 0 : 1;
}
