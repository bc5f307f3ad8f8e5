// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/raw_tick.h"

#include "bench/tick_positions.h"

#include "shared/store/collation.h"
#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <vector>

namespace vocab::bench {
namespace {

using store::WordRecord;

// Records over several buckets of each kind: blank numbers (by rowid), numbers below zero, runs
// of one number, numbers far apart.
std::vector<WordRecord> spreadRecords()
{
    std::vector<WordRecord> records;
    for (int i = 0; i < 3000; ++i) {
        const int kind = i % 5;
        const std::optional<std::int32_t> npp = kind == 0 ? std::nullopt
            : kind == 1                                   ? std::optional(-i)
            : kind == 2                                   ? std::optional(7)
                                                          : std::optional(i * 37);
        records.push_back({npp, QStringLiteral("e%1").arg(i), QStringLiteral("р%1").arg(i), {}});
    }
    return records;
}

// What another SQLite tool writes with plain SQL (the kit's collation loaded, as its text
// indexes need): the file's triggers keep the buckets.
void writeWithSql(const QString &file, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    store::registerCollation(db);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The floor's words at every position are the store's: the strips' walk to that position.
void expectTheStoresWords(const store::testing::WordBase &base)
{
    store::Table table(QStringLiteral("Table1"));
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("enru.db"));
    table.open();
    table.setIndexName(QStringLiteral("numpp"));
    RawSqliteTick floor(base.wordFile(), SteppingClock{});
    const std::int64_t records = table.recordCount();
    ASSERT_GT(records, 2000);
    for (std::int64_t position = 0; position < records; ++position) {
        table.moveTo(position);
        const auto [english, russian] = floor.wordsAt(position);
        ASSERT_EQ(english, table.fieldText(QStringLiteral("Eword"))) << "at " << position;
        ASSERT_EQ(russian, table.fieldText(QStringLiteral("Rword"))) << "at " << position;
    }
    EXPECT_THROW(floor.wordsAt(records), std::runtime_error);
}

TEST(RawSqliteTick, ReadsTheStoresRecordAtEveryPosition)
{
    store::testing::WordBase base(spreadRecords());
    expectTheStoresWords(base);
    // Inserts, deletes and renumbers by others, and a number text that only foreign SQL stores.
    writeWithSql(base.wordFile(),
                 "DELETE FROM enru WHERE rowid % 7 = 3;"
                 "UPDATE enru SET Npp = Npp + 5000 WHERE rowid % 11 = 4 AND Npp IS NOT NULL;"
                 "UPDATE enru SET Npp = NULL WHERE rowid % 13 = 5;"
                 "INSERT INTO enru (Npp, Eword, Rword) VALUES (2.5, 'real', 'дробь'), ('x', 'text', 'текст');");
    expectTheStoresWords(base);
}

TEST(RawSqliteTick, ATickReadsThePositionItsClockDraws)
{
    store::testing::WordBase base(spreadRecords());
    PositionClock positions(3000, 20);
    RawSqliteTick floor(base.wordFile(), positions.clock());
    RawSqliteTick atPosition(base.wordFile(), SteppingClock{});
    for (int tick = 0; tick < 20; ++tick) {
        EXPECT_EQ(floor(), atPosition.wordsAt(positions.position())) << "tick " << tick;
        positions.advance();
    }
}

} // namespace
} // namespace vocab::bench
