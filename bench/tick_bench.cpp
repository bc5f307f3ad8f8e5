// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strips' tick at 10,000 to 10,000,000 records, beside raw SQLite doing the least that a
// tick needs: the kept total, the bucket of the drawn position and one short step inside it
// (raw_tick.h). And the same at 1,000,000 records on a PostgreSQL server base, beside libpq
// doing the least the server needs (raw_server_tick.h), with the server's processor time per
// tick. Each tick and its floor visit
// the same seeded positions, every repetition all of them once.

#include "bench/bench_bases.h"
#include "bench/bench_server.h"
#include "bench/raw_server_tick.h"
#include "bench/raw_tick.h"
#include "bench/run_benchmarks.h"
#include "bench/strip_controls.h"
#include "bench/tick_positions.h"

#include "shared/strips/word_draw.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

const int kSizes[] = {10000, 100000, 1000000, 10000000};
constexpr int kServerSize = 1000000;
// The ticks of a repetition, the positions after the start-up's; on the server, whose ticks take
// a hundred times longer, the first of them.
constexpr int kTicks = 200;
constexpr int kServerTicks = 50;

vocab::bench::PositionClock positionsFor(int records)
{
    return vocab::bench::PositionClock(quint32(records), kTicks + 1);
}

// The processor time per tick that SERVER's processes spent over STATE's ticks from
// CPU_BEFORE on: what a tick costs the server, whoever waits for it.
void countServerTime(benchmark::State &state, const vocab::bench::BenchServer *server, double cpuBefore)
{
    if (server)
        state.counters["server_cpu_ms"] = benchmark::Counter(server->cpuMilliseconds() - cpuBefore,
                                                             benchmark::Counter::kAvgIterations);
}

// The real tick of both strips (vocab::strip_tick::tick) on the controls it works on, on the
// base DATABASE_NAME names, which SERVER serves when it is a server base.
void stripTick(benchmark::State &state, const QString &databaseName, int records,
               const vocab::bench::BenchServer *server = nullptr)
{
    vocab::bench::PositionClock positions = positionsFor(records);
    vocab::bench::StripControls strip(databaseName, positions.clock());
    vocab::strip_tick::StripWords &words = strip.words;
    // As at start-up: the database gets connected and EDPrev holds a position.
    vocab::strip_tick::startupDraw(words);
    strip.Timer1.setEnabled(false);
    const double cpuBefore = server ? server->cpuMilliseconds() : 0;
    for (auto _ : state) {
        positions.advance();
        vocab::strip_tick::tick(words);
    }
    countServerTime(state, server, cpuBefore);
}

// The baseline: raw SQLite doing the least a tick needs.
void rawSqliteTick(benchmark::State &state)
{
    const int records = int(state.range(0));
    vocab::bench::PositionClock positions = positionsFor(records);
    vocab::bench::RawSqliteTick tick(QDir(vocab::bench::benchBase(records)).filePath(QStringLiteral("enru.db")),
                                     positions.clock());
    for (auto _ : state) {
        positions.advance();
        benchmark::DoNotOptimize(tick());
    }
}

// The server's baseline: libpq doing the least a tick needs of the server, on one connection
// kept open.
void rawServerTick(benchmark::State &state, const vocab::bench::BenchServer &server)
{
    vocab::bench::PositionClock positions = positionsFor(kServerSize);
    vocab::bench::RawServerTick tick(server.connectionString(), positions.clock());
    const double cpuBefore = server.cpuMilliseconds();
    for (auto _ : state) {
        positions.advance();
        benchmark::DoNotOptimize(tick());
    }
    countServerTime(state, &server, cpuBefore);
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    QApplication application(argc, argv); // the tick shows its words in labels
    const auto ms = benchmark::kMillisecond;
    for (const int size : kSizes) {
        benchmark::RegisterBenchmark("strip_tick",
                                     [](benchmark::State &state) {
                                         const int records = int(state.range(0));
                                         stripTick(state, QDir(vocab::bench::benchBase(records)).absolutePath(),
                                                   records);
                                     })
            ->Arg(size)
            ->Iterations(kTicks)
            ->Unit(ms);
        benchmark::RegisterBenchmark("raw_sqlite_tick", rawSqliteTick)->Arg(size)->Iterations(kTicks)->Unit(ms);
    }
    std::optional<vocab::bench::BenchServer> server;
    try {
        server.emplace(kServerSize);
    } catch (const vocab::Failure &failure) {
        std::fprintf(stderr, "server ticks left out: %s\n", qPrintable(failure.message()));
    }
    if (server) {
        auto &base = *server;
        benchmark::RegisterBenchmark(
            "server_strip_tick",
            [&base](benchmark::State &state) { stripTick(state, base.defineAlias(), kServerSize, &base); })
            ->Arg(kServerSize)
            ->Iterations(kServerTicks)
            ->Unit(ms);
        benchmark::RegisterBenchmark("raw_server_tick",
                                     [&base](benchmark::State &state) { rawServerTick(state, base); })
            ->Arg(kServerSize)
            ->Iterations(kServerTicks)
            ->Unit(ms);
    }
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
