#include "raw_tick.h"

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
    Statement read(m_db, "SELECT Eword, Rword FROM enru ORDER BY Npp LIMIT 1 OFFSET ?1");
    sqlite3_bind_int64(read.get(), 1, m_random.drawBelow(records));
    if (sqlite3_step(read.get()) != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    benchmark::DoNotOptimize(sqlite3_column_text(read.get(), 0));
    benchmark::DoNotOptimize(sqlite3_column_text(read.get(), 1));
}

} // namespace vocab::bench
