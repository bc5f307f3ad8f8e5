// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/raw_tick.h"

// The floor measures raw SQLite on purpose, beside the store: it uses SQLite's C API alone.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace vocab::bench {

namespace {

// The records of a bucket of a kind, ?1 being the bucket's slot times 1024 (a bucket holds the
// blank Npp of 1024 rowids, or the numbers of 1024 whole Npp values, or all texts), in numpp
// order; ?2 records are skipped over the index alone and the one it lands on is read.
const char *const kBucketRecords[] = {
    "Npp IS NULL AND rowid BETWEEN ?1 AND ?1 + 1023",
    "Npp >= ?1 AND Npp < ?1 + 1024",
    "Npp >= ''",
};

std::string stepSql(const char *records, const char *order)
{
    return std::string("SELECT Eword, Rword FROM enru WHERE rowid = (SELECT rowid FROM enru WHERE ") + records
        + " ORDER BY " + order + " LIMIT 1 OFFSET ?2)";
}

QString textOf(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)));
}

} // namespace

RawSqliteTick::RawSqliteTick(const QString &file, strip_tick::RandomSource::Clock clock)
    : m_random(std::move(clock))
{
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        throw std::runtime_error(message);
    }
    // The whole file mapped (as far as SQLite's build allows; a larger size is lowered to its
    // limit, and a failed mapping falls back to reads) instead of copied into a private page
    // cache.
    sqlite3_exec(m_db, "PRAGMA mmap_size = 9223372036854775807", nullptr, nullptr, nullptr);
    try {
        m_begin = prepare("BEGIN");
        m_commit = prepare("COMMIT");
        m_total = prepare("SELECT rows FROM enru_draw WHERE kind = -1 AND slot = 0");
        m_bucketsFromFront = prepare("SELECT kind, slot, rows FROM enru_draw WHERE kind >= 0 ORDER BY kind, slot");
        m_bucketsFromBack = prepare(
            "SELECT kind, slot, rows FROM enru_draw WHERE kind >= 0 ORDER BY kind DESC, slot DESC");
        for (int kind = 0; kind < kKinds; ++kind) {
            m_stepFromFront[kind] = prepare(stepSql(kBucketRecords[kind], "Npp, rowid").c_str());
            m_stepFromBack[kind] = prepare(stepSql(kBucketRecords[kind], "Npp DESC, rowid DESC").c_str());
        }
    } catch (...) {
        close();
        throw;
    }
}

RawSqliteTick::~RawSqliteTick()
{
    close();
}

void RawSqliteTick::close()
{
    for (sqlite3_stmt *statement : {m_begin, m_commit, m_total, m_bucketsFromFront, m_bucketsFromBack})
        sqlite3_finalize(statement);
    for (int kind = 0; kind < kKinds; ++kind) {
        sqlite3_finalize(m_stepFromFront[kind]);
        sqlite3_finalize(m_stepFromBack[kind]);
    }
    sqlite3_close(m_db);
}

sqlite3_stmt *RawSqliteTick::prepare(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return statement;
}

void RawSqliteTick::fail(const std::string &message)
{
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(message);
}

void RawSqliteTick::step(sqlite3_stmt *statement, int expected)
{
    if (sqlite3_step(statement) != expected) {
        const std::string message = sqlite3_errmsg(m_db);
        sqlite3_reset(statement);
        fail(message);
    }
}

std::pair<QString, QString> RawSqliteTick::readAt(std::int64_t position, std::int64_t total)
{
    if (position < 0 || position >= total)
        fail("no record at position " + std::to_string(position) + " of " + std::to_string(total));
    // Summed from the nearer end; PLACE counts the records from that end.
    const bool fromBack = position > total / 2;
    const std::int64_t place = fromBack ? total - 1 - position : position;
    sqlite3_stmt *const buckets = fromBack ? m_bucketsFromBack : m_bucketsFromFront;
    std::int64_t passed = 0;
    int kind = -1;
    std::int64_t slot = 0;
    std::int64_t rows = 0;
    while (sqlite3_step(buckets) == SQLITE_ROW) {
        rows = sqlite3_column_int64(buckets, 2);
        if (rows > place - passed) {
            kind = int(sqlite3_column_int64(buckets, 0));
            slot = sqlite3_column_int64(buckets, 1);
            break;
        }
        passed += rows;
    }
    sqlite3_reset(buckets);
    if (kind < 0 || kind >= kKinds)
        fail("the draw buckets hold no record at position " + std::to_string(position));
    // Inside the bucket the step starts from its nearer end too.
    const std::int64_t inBucket = place - passed;
    const bool stepFromBack = inBucket <= rows / 2 ? fromBack : !fromBack;
    sqlite3_stmt *const read = stepFromBack ? m_stepFromBack[kind] : m_stepFromFront[kind];
    sqlite3_bind_int64(read, 1, slot * 1024);
    sqlite3_bind_int64(read, 2, inBucket <= rows / 2 ? inBucket : rows - 1 - inBucket);
    step(read, SQLITE_ROW);
    std::pair<QString, QString> words{textOf(read, 0), textOf(read, 1)};
    sqlite3_reset(read);
    return words;
}

std::pair<QString, QString> RawSqliteTick::inOneRead(const std::function<std::int64_t(std::int64_t total)> &positionOf)
{
    step(m_begin, SQLITE_DONE);
    sqlite3_reset(m_begin);
    step(m_total, SQLITE_ROW);
    const std::int64_t total = sqlite3_column_int64(m_total, 0);
    sqlite3_reset(m_total);
    std::pair<QString, QString> words = readAt(positionOf(total), total);
    step(m_commit, SQLITE_DONE);
    sqlite3_reset(m_commit);
    return words;
}

std::pair<QString, QString> RawSqliteTick::operator()()
{
    return inOneRead([this](std::int64_t total) -> std::int64_t {
        m_random.reseed();
        return m_random.drawBelow(quint32(total));
    });
}

std::pair<QString, QString> RawSqliteTick::wordsAt(std::int64_t position)
{
    return inOneRead([position](std::int64_t) { return position; });
}

} // namespace vocab::bench
