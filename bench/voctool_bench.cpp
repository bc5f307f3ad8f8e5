// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool import and export of 1,000,000 records, each a process of its own, beside their
// floors in the same run: the sqlite3 shell's .import into the same schema with the four
// indexes and the draw's counts built after the load, and the shell's tab-separated output of
// the same four columns in the same order. Time is the process's from start to end; peak_MiB is
// its peak resident memory.
// The export's file is checked byte for byte against the shell's.

#include "bench/bench_bases.h"
#include "bench/measured_import.h"
#include "bench/measured_process.h"
#include "bench/run_benchmarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

constexpr int kRecords = 1'000'000;

// The list the bench bases hold, as a tab-separated file: what export writes of them.
QString benchList()
{
    return vocab::bench::cachedBenchFile(QStringLiteral("list-%1.tsv").arg(kRecords), 0, [](QSaveFile &file) {
        QByteArray lines;
        for (int i = 1; i <= kRecords; ++i) {
            lines += QStringLiteral("%1\tword%1\tслово%1\t[wɜːd%1]\n").arg(i).toUtf8();
            if (lines.size() >= 1 << 20 || i == kRecords) {
                file.write(lines);
                lines.clear();
            }
        }
    });
}

std::string sqlite3Shell()
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        throw std::runtime_error("the sqlite3 shell is not installed (scripts/setup installs it)");
    return shell.toStdString();
}

// Whether the files A and B hold the same bytes, read a piece at a time.
bool sameBytes(const QString &a, const QString &b)
{
    QFile left(a);
    QFile right(b);
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
        return false;
    while (!left.atEnd()) {
        if (left.read(1 << 20) != right.read(1 << 20))
            return false;
    }
    return true;
}

void expectExit(benchmark::State &state, const vocab::bench::ProcessMeasure &run, const char *what)
{
    if (run.status != 0)
        state.SkipWithError((std::string(what) + " exited " + std::to_string(run.status)).c_str());
    state.counters["peak_MiB"] = double(run.peakKiB) / 1024.0;
}

void voctoolImport(benchmark::State &state, const QString &list)
{
    vocab::bench::measureImports(state, VOCTOOL_PATH, list.toStdString());
}

// The same table as voctool create makes it, loaded by the shell, its indexes and the draw's
// counts made after.
void floorImport(benchmark::State &state, const QString &list)
{
    const std::string shell = sqlite3Shell();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir work;
        const QString script = QDir(work.path()).filePath(QStringLiteral("import.sql"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the shell's script");
        file.write(
            QStringLiteral(".load %1\n"
                           "CREATE TABLE enru (Npp INTEGER, Eword VARCHAR(255) COLLATE vocab_nocase,"
                           " Rword VARCHAR(255) COLLATE vocab_nocase, Trans VARCHAR(255) COLLATE vocab_nocase);\n"
                           ".mode tabs\n"
                           ".import %2 enru\n"
                           "CREATE INDEX numpp ON enru (Npp); CREATE INDEX er ON enru (Eword);"
                           " CREATE INDEX re ON enru (Rword); CREATE INDEX transcr ON enru (Trans);\n"
                           // The draw's counts as voctool keeps them, by one grouping of
                           // the list's numbers and blanks.
                           "CREATE TABLE enru_draw (kind INTEGER NOT NULL, slot INTEGER NOT NULL,"
                           " rows INTEGER NOT NULL, PRIMARY KEY (kind, slot)) WITHOUT ROWID;\n"
                           "INSERT INTO enru_draw SELECT Npp IS NOT NULL, coalesce(Npp, rowid) >> 10, count(*)"
                           " FROM enru GROUP BY 1, 2;\n"
                           "INSERT INTO enru_draw VALUES (-1, 0, (SELECT count(*) FROM enru));\n")
                .arg(QStringLiteral(COLLATION_EXTENSION_PATH), list)
                .toUtf8());
        file.close();
        const std::string table = QDir(work.path()).filePath(QStringLiteral("enru.db")).toStdString();
        state.ResumeTiming();
        expectExit(state, vocab::bench::runMeasured({shell, table}, script.toUtf8().constData()), "sqlite3 .import");
    }
}

// To the standard output, which both write to a file; TO_FILE names the file instead, which
// voctool writes whole or not at all (a copy made durable before it takes the name).
void voctoolExport(benchmark::State &state, bool toFile)
{
    const std::string base = vocab::bench::benchBase(kRecords).toStdString();
    const QTemporaryDir work;
    const std::string out = QDir(work.path()).filePath(QStringLiteral("out.tsv")).toStdString();
    for (auto _ : state) {
        const auto run = toFile ? vocab::bench::runMeasured({VOCTOOL_PATH, "export", base, out})
                                : vocab::bench::runMeasured({VOCTOOL_PATH, "export", base}, "/dev/null", out.c_str());
        expectExit(state, run, "voctool export");
    }
    if (!sameBytes(QString::fromStdString(out), benchList()))
        state.SkipWithError("the export differs from the list the base was made of");
}

void floorExport(benchmark::State &state)
{
    const std::string shell = sqlite3Shell();
    const std::string table = QDir(vocab::bench::benchBase(kRecords)).filePath(QStringLiteral("enru.db")).toStdString();
    const QTemporaryDir work;
    const std::string out = QDir(work.path()).filePath(QStringLiteral("out.tsv")).toStdString();
    const std::string load = ".load " COLLATION_EXTENSION_PATH;
    for (auto _ : state) {
        expectExit(state,
                   vocab::bench::runMeasured({shell, "-cmd", load, "-cmd", ".mode tabs", table,
                                              "SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Npp, rowid"},
                                             "/dev/null", out.c_str()),
                   "sqlite3 export");
    }
    if (!sameBytes(QString::fromStdString(out), benchList()))
        state.SkipWithError("the shell's export differs from the list the base was made of");
}

} // namespace

int main(int argc, char **argv)
{
    const QString list = benchList();
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("voctool_import", voctoolImport, list)->Unit(ms)->UseRealTime()->Iterations(1);
    benchmark::RegisterBenchmark("floor_import", floorImport, list)->Unit(ms)->UseRealTime()->Iterations(1);
    benchmark::RegisterBenchmark("voctool_export", voctoolExport, false)->Unit(ms)->UseRealTime()->Iterations(3);
    benchmark::RegisterBenchmark("voctool_export_to_file", voctoolExport, true)->Unit(ms)->UseRealTime()->Iterations(3);
    benchmark::RegisterBenchmark("floor_export", floorExport)->Unit(ms)->UseRealTime()->Iterations(3);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
