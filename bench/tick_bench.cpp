// The strips' tick at 10,000 to 10,000,000 records, beside raw SQLite doing the least
// that a tick needs: count(*) and one OFFSET read in Npp order.

#include "bench/bench_bases.h"
#include "bench/raw_tick.h"
#include "bench/run_benchmarks.h"

#include "shared/strip_tick/random_source.h"
#include "shared/strip_tick/word_draw.h"
#include "shared/frame/main_window.h"
#include "shared/frame/timer.h"
#include "shared/store/table.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

const int kSizes[] = {10000, 100000, 1000000, 10000000};

// The real tick of both strips (vocab::strip_tick::tick) on the controls it works on.
void stripTick(benchmark::State &state)
{
    const QString base = vocab::bench::benchBase(int(state.range(0)));
    vocab::store::Table Table1(QStringLiteral("Table1"));
    Table1.setDatabaseName(QDir(base).absolutePath());
    Table1.setTableName(QStringLiteral("enru.db"));
    QLineEdit EDPrev;
    QLabel Label1(QStringLiteral("Label1"));
    QLabel Label2(QStringLiteral("Label2"));
    vocab::frame::Timer Timer1;
    vocab::frame::MainWindow form1;
    vocab::strip_tick::RandomSource random(vocab::bench::SteppingClock{});
    vocab::strip_tick::StripWords words{Table1, EDPrev, Label1, Label2, Timer1, form1, random};
    // As at start-up: the database gets connected and EDPrev holds a position.
    vocab::strip_tick::startupDraw(words);
    Timer1.setEnabled(false);
    for (auto _ : state)
        vocab::strip_tick::tick(words);
}

// The baseline: raw SQLite doing the least a tick needs.
void rawSqliteTick(benchmark::State &state)
{
    vocab::bench::RawSqliteTick tick(
        QDir(vocab::bench::benchBase(int(state.range(0)))).filePath(QStringLiteral("enru.db")));
    for (auto _ : state)
        tick();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);  // the tick shows its words in labels
    for (const int size : kSizes) {
        const auto ms = benchmark::kMillisecond;
        benchmark::RegisterBenchmark("strip_tick", stripTick)->Arg(size)->Unit(ms);
        benchmark::RegisterBenchmark("raw_sqlite_tick", rawSqliteTick)->Arg(size)->Unit(ms);
    }
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
