// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over 1,000 ticks: each strip's window, built and shown as the start-up does on a copy
// of the 10,000-record base, runs its tick 1,000 times in-process (the events each tick posts
// served after it, as the event loop serves them), beside raw SQLite doing the least a tick
// needs. The figures are the growth of the heap in use and of the resident memory over the
// 1,000 ticks, after as many warm-up ticks: each tick reads the page of another record, and
// SQLite's page cache keeps them, so the cache holds the whole 10,000-record table only after
// hundreds of ticks; Qt fills its caches (fonts, pixmaps) in the same time.

#include "bench/bench_bases.h"
#include "bench/proc_status.h"
#include "bench/raw_tick.h"
#include "bench/run_benchmarks.h"
#include "bench/run_directory.h"
#include "bench/tick_positions.h"
#include "flash_strip/flash_window.h"
#include "picture_strip/strip_window.h"

#include "shared/frame/main_window.h"
#include "shared/frame/program_windows.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRecords = 10000;
constexpr int kWarmUpTicks = 1000;
constexpr int kTicks = 1000;

// What the program holds from the heap now, in KiB: small blocks of the arenas and large mapped
// ones.
double heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024.0;
}

void measureGrowth(benchmark::State &state, const std::function<void()> &oneTick)
{
    try {
        for (auto _ : state) {
            for (int i = 0; i < kWarmUpTicks; ++i)
                oneTick();
            const double heapBefore = heapInUseKiB();
            const qint64 residentBefore = vocab::bench::residentKiB();
            for (int i = 0; i < kTicks; ++i)
                oneTick();
            state.counters["heap_growth_KiB"] = heapInUseKiB() - heapBefore;
            state.counters["rss_growth_KiB"] = double(vocab::bench::residentKiB() - residentBefore);
        }
    } catch (const std::exception &failure) {
        state.SkipWithError(failure.what());
    }
}

// A tick's handler as the window's timer calls it, then the events it posted (paints among
// them) served.
template <class Handler>
void served(Handler handler)
{
    handler();
    QCoreApplication::processEvents();
}

// The window made as the start-up makes it: built, created, shown; its own timers held off, so
// that only the ticks of the benchmark run.
template <class TForm1>
std::unique_ptr<TForm1> startedWindow(TForm1 *&global)
{
    vocab::frame::clearEndRequest();
    auto form = std::make_unique<TForm1>(vocab::bench::SteppingClock{});
    global = form.get();
    form->FormCreate();
    form->FormShow();
    form->show();
    form->Timer1->setEnabled(false);
    QCoreApplication::processEvents();
    return form;
}

void vocstripTicks(benchmark::State &state)
{
    const std::unique_ptr<vocab::vocstrip::TForm1> form = startedWindow(vocab::frame::Form1<vocab::vocstrip::TForm1>);
    measureGrowth(state, [&form] { served([&form] { form->Timer1Timer(); }); });
    vocab::frame::Form1<vocab::vocstrip::TForm1> = nullptr;
}

// With the flash option on: each tick turns the strip green, and the flash's end (Timer2)
// turns it black again, as between two ticks of the running program.
void vocblinkTicks(benchmark::State &state)
{
    const std::unique_ptr<vocab::vocblink::TForm1> form = startedWindow(vocab::frame::Form1<vocab::vocblink::TForm1>);
    form->N2Click();
    measureGrowth(state, [&form] {
        served([&form] { form->Timer1Timer(); });
        served([&form] { form->Timer2Timer(); });
    });
    vocab::frame::Form1<vocab::vocblink::TForm1> = nullptr;
}

void rawSqliteTicks(benchmark::State &state)
{
    vocab::bench::PositionClock positions(kRecords, kTicks + 1);
    vocab::bench::RawSqliteTick tick(QDir(vocab::bench::benchBase(kRecords)).filePath(QStringLiteral("enru.db")),
                                     positions.clock());
    measureGrowth(state, [&] {
        positions.advance();
        benchmark::DoNotOptimize(tick());
    });
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    QApplication application(argc, argv);
    // The strips read alias.dat and their pictures from the current directory; vocblink's flash
    // option is written, so the base is a copy.
    std::unique_ptr<vocab::bench::RunDirectory> run;
    try {
        run = std::make_unique<vocab::bench::RunDirectory>(vocab::bench::benchBase(kRecords),
                                                           vocab::bench::RunDirectory::Base::Copied);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "tick_memory_bench: %s\n", failure.what());
        return 1;
    }
    QDir::setCurrent(run->path());
    const auto once = [](benchmark::internal::Benchmark *benchmark) {
        benchmark->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("tick_memory/vocstrip", vocstripTicks));
    once(benchmark::RegisterBenchmark("tick_memory/vocblink", vocblinkTicks));
    once(benchmark::RegisterBenchmark("tick_memory/raw_sqlite", rawSqliteTicks));
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
