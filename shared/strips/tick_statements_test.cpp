// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a tick asks of SQLite: the statements of every connection the store opens are watched
// through SQLite's trace hook.

#include "shared/frame/testing/box_answerer.h"
#include "shared/store/schema.h"
#include "shared/store/testing/word_base.h"
#include "shared/strips/testing/strip_rig.h"
#include "shared/strips/word_draw.h"

#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <utility>
#include <vector>

namespace vocab::strip_tick {
namespace {

struct StatementCounts {
    int countStar = 0; // count(*)
    int totals = 0;    // reads of the total the draw's buckets keep
    int schema = 0;    // look-ups of the schema: its tables, fields and indexes
};

// Counts, by kind, the statements that connections opened while it lives begin to run.
class CountStatements {
public:
    CountStatements()
    {
        s_counts = StatementCounts{};
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    ~CountStatements() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch)); }

    // The statements run since the last call.
    StatementCounts taken() { return std::exchange(s_counts, StatementCounts{}); }

private:
    static int watch(sqlite3 *db, char **, const sqlite3_api_routines *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &traced, nullptr);
        return SQLITE_OK;
    }
    static int traced(unsigned, void *, void *, void *sqlText)
    {
        const QString text = QString::fromUtf8(static_cast<const char *>(sqlText));
        if (text.contains(QLatin1String("count(*)"), Qt::CaseInsensitive))
            ++s_counts.countStar;
        if (text.contains(QLatin1String("FROM enru_draw WHERE kind = -1"), Qt::CaseInsensitive))
            ++s_counts.totals;
        if (text.contains(QLatin1String("sqlite_master"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("table_info"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("index_info"), Qt::CaseInsensitive))
            ++s_counts.schema;
        return 0;
    }
    static inline StatementCounts s_counts;
};

TEST(TickStatementsTest, EachTickReadsTheKeptCountOnceCountsNoRowsReadsNoSchemaAndShowsTheDrawnRecord)
{
    CountStatements counts; // before the rig, whose table connects at its first open
    testing::StripRig rig;
    frame::testing::BoxAnswerer answerer;
    // Enough records that a drawn position lies beyond a seek's reach from either end, written
    // in one go.
    store::insertWords(rig.base.directory(), store::testing::WordBase::numbered(3000));
    rig.clockAdvances = true;
    startupDraw(rig.words);
    counts.taken();
    // The clock steps by one millisecond at each reading: draws run over the whole table.
    for (int i = 0; i < 8; ++i) {
        rig.clockReading += 4000 * quint32(i);
        tick(rig.words);
        const StatementCounts taken = counts.taken();
        // The count is the total the triggers keep, read once; no row is counted.
        EXPECT_EQ(taken.countStar, 0) << "tick " << i;
        EXPECT_EQ(taken.totals, 1) << "tick " << i;
        // The schema was read at the start-up draw, through the same connection.
        EXPECT_EQ(taken.schema, 0) << "tick " << i;
        const int shown = rig.EDPrev.text().toInt();
        EXPECT_EQ(rig.Label1.text(), store::testing::WordBase::englishWord(shown + 1));
        EXPECT_EQ(rig.Label2.text(), store::testing::WordBase::russianWord(shown + 1));
    }
    EXPECT_TRUE(answerer.texts().isEmpty());
}

} // namespace
} // namespace vocab::strip_tick
