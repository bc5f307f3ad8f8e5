// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_report: the table scripts/bench prints and writes into the documents - each figure
// beside its floor with their spreads, the ratio of the two, the target and whether it is met -
// read from the JSON output of the benchmark programs.
//
// bench_report [--date TEXT] [--machine TEXT] [--load-start TEXT] [--load-end TEXT]
//              [--store FILE] [--page FILE] [--readme FILE] RESULTS.json...
// prints the whole table; --store keeps the run (results and context) in FILE, --page and
// --readme write the whole table and the headline rows between their markers in those files.
// The exit status is 0 when every target is met.

#include "bench/bench_results.h"
#include "bench/bench_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using vocab::bench::StoredRun;
using vocab::bench::TableRows;

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_report: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void write(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

// Writes the table of ROWS between its markers in PATH.
void writeTable(const QString &path, const StoredRun &run, TableRows rows)
{
    const std::optional<QString> updated = vocab::bench::withTable(QString::fromUtf8(contentsOf(path)), rows,
                                                                   vocab::bench::performanceTable(run, rows));
    if (!updated)
        fail(QStringLiteral("%1 has no marker lines for the table; put them back from git").arg(path));
    write(path, updated->toUtf8());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    StoredRun run;
    QString store, page, readme;
    const std::pair<const char *, QString *> options[] = {{"--date", &run.context.date},
                                                          {"--machine", &run.context.machine},
                                                          {"--load-start", &run.context.loadStart},
                                                          {"--load-end", &run.context.loadEnd},
                                                          {"--store", &store},
                                                          {"--page", &page},
                                                          {"--readme", &readme}};
    QStringList files;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        bool option = false;
        for (const auto &[name, value] : options) {
            if (argument == QLatin1String(name)) {
                if (arguments.isEmpty())
                    fail(QStringLiteral("%1 needs a value").arg(argument));
                *value = arguments.takeFirst();
                option = true;
            }
        }
        if (!option)
            files << argument;
    }
    if (files.isEmpty()) {
        std::fputs("usage: bench_report [--date TEXT] [--machine TEXT] [--load-start TEXT] [--load-end TEXT]\n"
                   "                    [--store FILE] [--page FILE] [--readme FILE] RESULTS.json...\n",
                   stderr);
        return 2;
    }
    for (const QString &file : files)
        vocab::bench::readResults(vocab::bench::benchmarkDocument(contentsOf(file)), run.results);
    // The tables are made from the run as it is stored, so that they are what a reader of the
    // stored run would make of it.
    const QJsonObject stored = vocab::bench::storedRun(run);
    run = vocab::bench::storedRunFrom(stored);
    if (!store.isEmpty())
        write(store, QJsonDocument(stored).toJson());
    if (!page.isEmpty())
        writeTable(page, run, TableRows::All);
    if (!readme.isEmpty())
        writeTable(readme, run, TableRows::Headline);

    bool allMet = false;
    QTextStream(stdout) << vocab::bench::performanceTable(run, TableRows::All, &allMet);
    return allMet ? 0 : 1;
}
