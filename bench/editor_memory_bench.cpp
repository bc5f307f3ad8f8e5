// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's peak memory on a table of 10,000,000 records, in a process of its own (the peak
// is the process's): started, its first screen painted, a jump to the last record and back, a
// page down. The grid holds no more than a screen of rows, so what grows with the records is
// what the widgets keep for each of them.

#include "bench/bench_bases.h"
#include "bench/editor_driver.h"
#include "bench/proc_status.h"
#include "bench/run_benchmarks.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int kRecords = 10000000;

void editorMemory(benchmark::State &state)
{
    using namespace vocab::bench;
    for (auto _ : state) {
        std::unique_ptr<vocab::vocedit::TForm1> form = startedEditor();
        paintGrid(*form);
        keyToGrid(*form, Qt::Key_End, Qt::ControlModifier);
        expectCurrentRow(*form, kRecords - 1);
        keyToGrid(*form, Qt::Key_Home, Qt::ControlModifier);
        keyToGrid(*form, Qt::Key_PageDown);
        if (form->DataSource1.currentRow() == 0)
            throw std::runtime_error("Page Down did not move");
    }
    state.counters["peak_MiB"] = double(peakResidentKiB()) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    QApplication application(argc, argv);
    const vocab::bench::EditorRunDirectory run(QDir(vocab::bench::benchBase(kRecords)).absolutePath());
    // One run: the peak does not fall between iterations.
    benchmark::RegisterBenchmark("vocedit_memory/10000000", editorMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
