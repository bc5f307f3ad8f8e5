// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_table.h"

#include <QJsonArray>

namespace vocab::bench {
namespace {

QString begin(TableRows rows)
{
    return rows == TableRows::All
        ? QStringLiteral("<!-- performance table: made by scripts/bench, not by hand -->\n")
        : QStringLiteral("<!-- headline performance rows: made by scripts/bench, not by hand -->\n");
}

QString end(TableRows rows)
{
    return rows == TableRows::All ? QStringLiteral("<!-- end of the performance table -->")
                                  : QStringLiteral("<!-- end of the headline performance rows -->");
}

int decimalsOf(const char *unit)
{
    const QLatin1String name(unit);
    return name == QLatin1String("ms") ? 3 : name.isEmpty() ? 0 : 1;
}

QString number(double value, const char *unit)
{
    return QString::number(value, 'f', decimalsOf(unit));
}

// "0.507 ms (0.450-0.612)": the median and, where known, the spread.
QString cell(const Value &value, const char *unit)
{
    QString text = number(value.median, unit);
    if (unit[0] != '\0')
        text += QLatin1Char(' ') + QLatin1String(unit);
    if (value.low && value.high)
        text += QStringLiteral(" (%1–%2)").arg(number(*value.low, unit), number(*value.high, unit));
    return text;
}

QString row(const QStringList &cells)
{
    return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}

} // namespace

QJsonObject storedRun(const StoredRun &run)
{
    return {{QStringLiteral("date"), run.context.date},
            {QStringLiteral("machine"), run.context.machine},
            {QStringLiteral("load_start"), run.context.loadStart},
            {QStringLiteral("load_end"), run.context.loadEnd},
            {QStringLiteral("results"), storedResults(run.results)}};
}

StoredRun storedRunFrom(const QJsonObject &stored)
{
    return {resultsFromStored(stored.value(QLatin1String("results")).toObject()),
            {stored.value(QLatin1String("date")).toString(), stored.value(QLatin1String("machine")).toString(),
             stored.value(QLatin1String("load_start")).toString(), stored.value(QLatin1String("load_end")).toString()}};
}

QString performanceTable(const StoredRun &run, TableRows rows, bool *allMet)
{
    QString table = QStringLiteral("Run of %1 on %2; load average (1, 5, 15 min) %3 at the start, %4 at the end. "
                                   "Each value is the median, in parentheses the quartiles of the "
                                   "repetitions or of the run's own measurements.\n\n")
                        .arg(run.context.date, run.context.machine, run.context.loadStart, run.context.loadEnd);
    table += row({QStringLiteral("figure"), QStringLiteral("value"), QStringLiteral("floor"),
                  QStringLiteral("floor value"), QStringLiteral("ratio"), QStringLiteral("target"),
                  QStringLiteral("met")});
    table += QStringLiteral("|---|---:|---|---:|---:|---|---|\n");
    bool met = true;
    for (const ReportRow &each : reportRows()) {
        const std::optional<Value> figure = measuredValue(run.results, each.figure);
        const bool hasTarget = each.maxRatio || each.maxValue;
        const bool shown = rows == TableRows::All || each.headline;
        if (!figure) {
            // A figure the suite always measures and did not is a failure of the run.
            if (!each.optional) {
                met = false;
                if (shown)
                    table += row({QLatin1String(each.label), QStringLiteral("not measured"), QStringLiteral("-"),
                                  QStringLiteral("-"), QStringLiteral("-"), QLatin1String(each.target),
                                  QStringLiteral("NO")});
            }
            continue;
        }
        const std::optional<Value> baseline = each.baseline.run ? measuredValue(run.results, each.baseline)
                                                                : std::nullopt;
        const std::optional<double> baselineMedian = baseline ? std::optional<double>(baseline->median) : std::nullopt;
        const bool rowMet = meets(each, figure->median, baselineMedian);
        met = met && rowMet;
        if (!shown)
            continue;
        table += row({QLatin1String(each.label), cell(*figure, each.unit),
                      each.baseline.run ? QLatin1String(each.baselineLabel) : QStringLiteral("-"),
                      baseline ? cell(*baseline, each.unit) : QStringLiteral("-"),
                      baseline && baseline->median > 0 ? QString::number(figure->median / baseline->median, 'f', 2)
                                                       : QStringLiteral("-"),
                      QLatin1String(each.target),
                      !hasTarget   ? QStringLiteral("-")
                          : rowMet ? QStringLiteral("pass")
                                   : QStringLiteral("NO")});
    }
    if (allMet)
        *allMet = met;
    return table;
}

std::optional<QString> withTable(const QString &text, TableRows rows, const QString &table)
{
    const qsizetype from = text.indexOf(begin(rows));
    const qsizetype to = text.indexOf(end(rows));
    if (from < 0 || to < from)
        return std::nullopt;
    const qsizetype inside = from + begin(rows).size();
    return text.left(inside) + table + text.mid(to);
}

std::optional<QString> tableIn(const QString &text, TableRows rows)
{
    const qsizetype from = text.indexOf(begin(rows));
    const qsizetype to = text.indexOf(end(rows));
    if (from < 0 || to < from)
        return std::nullopt;
    const qsizetype inside = from + begin(rows).size();
    return text.mid(inside, to - inside);
}

} // namespace vocab::bench
