// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/raw_server_tick.h"

#include "bench/tick_positions.h"

#include "shared/core/failure.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/behind_the_table.h"
#include "shared/store/testing/pg_test_server.h"

#include <gtest/gtest.h>

namespace vocab::bench {
namespace {

// Checks the floor's reads against the store's own walk of the numpp order on a server base filled
// afresh for each test. One test compares words position by position, before and after rows are
// deleted and renumbered; the other compares whole ticks with reads at the positions their clock
// stands for. Both go through wordsAt, which takes a position directly.
class RawServerTickTest : public store::testing::ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip in the base class's SetUp returns only from that function, so this one has to
        // stop by itself before it uses the database.
        if (IsSkipped())
            return;
        // Blank numbers over several buckets by id, numbers below zero, runs of one number and
        // numbers far apart.
        store::testing::makeServerBase(database().connectionString(), store::testing::ServerTables::Words, {});
        // Gives 600 blanks, 600 negatives, 600 sevens and 1,200 spread numbers. In numpp order the
        // sevens take positions 1200 to 1799, so the change of direction after 1500 falls among
        // equal numbers, where id alone decides.
        exec(QStringLiteral("INSERT INTO enru (\"Npp\", \"Eword\", \"Rword\") SELECT CASE i % 5 WHEN 0 THEN NULL"
                            " WHEN 1 THEN -i WHEN 2 THEN 7 ELSE i * 37 END, 'e' || i, 'р' || i"
                            " FROM generate_series(1, 3000) AS i"));
    }

    void exec(const QString &sql) const { store::testing::runOnServer(database().connectionString(), sql); }

    // The floor's words at every position are the store's: the strips' walk to that position.
    void expectTheStoresWords() const
    {
        store::Table table(QStringLiteral("Table1"));
        table.setDatabaseName(store::testing::defineAlias(database().uri()));
        table.setTableName(QStringLiteral("enru.db"));
        table.open();
        table.setIndexName(QStringLiteral("numpp"));
        // The clock can be a constant because wordsAt never draws.
        RawServerTick floor(database().connectionString(), [] { return 0u; });
        const std::int64_t records = table.recordCount();
        ASSERT_GT(records, 2000);
        // A stride of 7 keeps the walk short but can miss the end: of 3,000 records it stops at
        // 2996, so the last one is checked separately below.
        for (std::int64_t position = 0; position < records; position += 7) {
            table.moveTo(position);
            const auto [english, russian] = floor.wordsAt(position);
            ASSERT_EQ(english, table.fieldText(QStringLiteral("Eword"))) << "at " << position;
            ASSERT_EQ(russian, table.fieldText(QStringLiteral("Rword"))) << "at " << position;
        }
        table.moveTo(records - 1);
        EXPECT_EQ(floor.wordsAt(records - 1).first, table.fieldText(QStringLiteral("Eword")));
        EXPECT_THROW(floor.wordsAt(records), Failure);
    }
};

TEST_F(RawServerTickTest, ReadsTheStoresRecordAtEveryPosition)
{
    expectTheStoresWords();
    // The kept counts have to follow these changes for the second comparison to pass. Adding 5000
    // moves a number out of its bucket of 1024, while blanks stay blank.
    exec(QStringLiteral("DELETE FROM enru WHERE id % 7 = 3"));
    exec(QStringLiteral("UPDATE enru SET \"Npp\" = \"Npp\" + 5000 WHERE id % 11 = 4"));
    // Blanks past the middle, which the read from the back reaches.
    exec(QStringLiteral("UPDATE enru SET \"Npp\" = NULL WHERE id % 3 <> 0"));
    expectTheStoresWords();
}

TEST_F(RawServerTickTest, ATickReadsThePositionItsClockDraws)
{
    PositionClock positions(3000, 20);
    RawServerTick floor(database().connectionString(), positions.clock());
    RawServerTick atPosition(database().connectionString(), [] { return 0u; });
    for (int tick = 0; tick < 20; ++tick) {
        // The tick and the expected position must be taken before advance(), or they would stand
        // for different positions.
        EXPECT_EQ(floor(), atPosition.wordsAt(positions.position())) << "tick " << tick;
        positions.advance();
    }
}

} // namespace
} // namespace vocab::bench
