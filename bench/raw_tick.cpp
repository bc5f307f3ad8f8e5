#include "bench/raw_tick.h"

// The baseline measures raw SQLite on purpose, beside the store: it reaches into the store's
// SQLite layer for the strips' read mode only.
#include "shared/store/internal/sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace vocab::bench {
namespace {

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

} // namespace

RawSqliteTick::RawSqliteTick(const QString &file)
{
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        throw std::runtime_error(message);
    }
    vocab::store::sql::mapWholeFile(m_db);  // read as the strips read
}

RawSqliteTick::~RawSqliteTick()
{
    sqlite3_close(m_db);
}

void RawSqliteTick::operator()()
{
    Statement count(m_db, "SELECT count(*) FROM enru");
    if (sqlite3_step(count.get()) != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    const auto records = quint32(sqlite3_column_int64(count.get(), 0));
    m_random.reseed();
    const quint32 position = m_random.drawBelow(records);
    // From the nearer end (a quarter of the rows skipped on average), over the index alone, and
    // then the one row it lands on: the least SQL reads to get there.
    const bool fromFront = position <= records / 2;
    Statement read(m_db, fromFront ? "SELECT Eword, Rword FROM enru WHERE rowid = (SELECT rowid FROM enru "
                                     "ORDER BY Npp, rowid LIMIT 1 OFFSET ?1)"
                                   : "SELECT Eword, Rword FROM enru WHERE rowid = (SELECT rowid FROM enru "
                                     "ORDER BY Npp DESC, rowid DESC LIMIT 1 OFFSET ?1)");
    sqlite3_bind_int64(read.get(), 1, fromFront ? position : records - 1 - position);
    if (sqlite3_step(read.get()) != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    benchmark::DoNotOptimize(sqlite3_column_text(read.get(), 0));
    benchmark::DoNotOptimize(sqlite3_column_text(read.get(), 1));
}

} // namespace vocab::bench
