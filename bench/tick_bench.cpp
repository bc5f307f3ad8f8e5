// The strips' tick at 10,000, 100,000 and 1,000,000 records, beside raw SQLite doing the least
// that a tick needs: count(*) and one OFFSET read in Npp order.

#include "bench_bases.h"

#include "draw/random_source.h"
#include "draw/word_draw.h"
#include "frame/main_window.h"
#include "frame/timer.h"
#include "store/table.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

const int kSizes[] = {10000, 100000, 1000000};

// A clock that moves on one millisecond at every reading, so that ticks in a row draw
// different positions and the no-repeat draw never waits for the real clock.
class SteppingClock {
public:
    quint32 operator()() { return m_reading++; }

private:
    quint32 m_reading = 0;
};

// The real tick of both strips (vocab::draw::tick) on the controls it works on.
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
    vocab::draw::RandomSource random(SteppingClock{});
    vocab::draw::StripWords words{Table1, EDPrev, Label1, Label2, Timer1, form1, random};
    // As at start-up: the database gets connected and EDPrev holds a position.
    vocab::draw::startupDraw(words);
    Timer1.setEnabled(false);
    for (auto _ : state)
        vocab::draw::tick(words);
}

class Statement {
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
};

// The baseline: a connection kept open (as the strips keep theirs), then per tick the count and
// the words at a drawn position, each statement prepared anew as a table open does.
void rawSqliteTick(benchmark::State &state)
{
    const QString file = QDir(vocab::bench::benchBase(int(state.range(0)))).filePath(QStringLiteral("enru.db"));
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    vocab::draw::RandomSource random(SteppingClock{});
    for (auto _ : state) {
        Statement count(db, "SELECT count(*) FROM enru");
        sqlite3_step(count.get());
        const auto records = quint32(sqlite3_column_int64(count.get(), 0));
        random.reseed();
        Statement read(db, "SELECT Eword, Rword FROM enru ORDER BY Npp LIMIT 1 OFFSET ?1");
        sqlite3_bind_int64(read.get(), 1, random.drawBelow(records));
        if (sqlite3_step(read.get()) != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(db));
        benchmark::DoNotOptimize(sqlite3_column_text(read.get(), 0));
        benchmark::DoNotOptimize(sqlite3_column_text(read.get(), 1));
    }
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);  // the tick shows its words in labels
    for (const int size : kSizes) {
        benchmark::RegisterBenchmark("strip_tick", stripTick)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("raw_sqlite_tick", rawSqliteTick)->Arg(size)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
