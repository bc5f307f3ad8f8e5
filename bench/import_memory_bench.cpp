// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool import's peak memory, in a process of its own (the peak is the process's): a list of
// 500 MB and /dev/zero on the standard input (a named device file is refused before it is read),
// beside the same program importing a list of one record. The list is read a line at a time, so
// the peak follows the records kept, never the file; /dev/zero is refused at its first line.

#include "bench/bench_bases.h"
#include "bench/measured_import.h"
#include "bench/run_benchmarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr qint64 kListBytes = qint64(500) * 1000 * 1000;

// A list like a dictionary's: a number, a word, a few Russian senses and a transcription.
QString bigList()
{
    return vocab::bench::cachedBenchFile(QStringLiteral("list-500MB.tsv"), kListBytes, [](QSaveFile &file) {
        QByteArray lines;
        for (qint64 n = 1, written = 0; written < kListBytes; ++n) {
            lines += QStringLiteral("%1\tword%1\tслово %1, речь\t[wɜːd]\n").arg(n).toUtf8();
            if (lines.size() >= 1 << 20 || written + lines.size() >= kListBytes) {
                written += file.write(lines);
                lines.clear();
            }
        }
    });
}

// One import of LIST ("-": the standard input, read from INPUT) into a new base; EXPECTED is the
// exit status it must end with.
void importMemory(benchmark::State &state, const QString &list, int expected, const char *input)
{
    vocab::bench::measureImports(state, VOCTOOL_PATH, list.toStdString(), expected, input);
    state.counters["list_MiB"] = QFileInfo(list).isFile() ? double(QFileInfo(list).size()) / (1024.0 * 1024.0) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString list = bigList();
    QTemporaryDir small;
    const QString oneRecord = QDir(small.path()).filePath(QStringLiteral("one.tsv"));
    QFile one(oneRecord);
    if (!one.open(QIODevice::WriteOnly) || one.write("1\tword\tслово\t[wɜːd]\n") < 0)
        throw std::runtime_error("cannot write the one-record list");
    one.close();
    // One run each: a peak does not fall between iterations, and the large one takes minutes.
    benchmark::RegisterBenchmark("import_memory/one_record", importMemory, oneRecord, 0, "/dev/null")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_memory/list_500MB", importMemory, list, 0, "/dev/null")
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_memory/dev_zero", importMemory, QStringLiteral("-"), 1, "/dev/zero")
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
