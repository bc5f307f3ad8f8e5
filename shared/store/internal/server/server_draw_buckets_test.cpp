// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw's buckets on the server against the walk of the numpp index they stand in for: the
// same record at every position, whoever wrote the table, and a base of the earlier format
// brought up to date at its first open.
#include "shared/store/internal/server/server_draw_buckets.h"

#include "shared/core/failure.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/row.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/store/word_base.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using vocab::store::Table;
using vocab::store::pg::Connection;
using vocab::store::testing::ServerTest;
using vocab::store::testing::WordBase;

namespace {

// Asks a live server the same questions twice, through the draw-bucket statements and through a
// plain ordered scan of enru, and fails where the answers differ. walked and bucketed each turn a
// position into a record id, and the two expect helpers compare them, or the counts below a key,
// over chosen positions and keys. The tests put enru into different states, by the kit's own
// inserts, plain SQL, streamed loads, a damaged count or a dropped side table, and run a
// comparison after each. enru must exist before a helper is called, and the bucket comparison also
// needs at least one record in it.
const QString kRead = QStringLiteral("read");

// The reference answer: OFFSET skips POSITION records of the sorted table, so position 0 is the
// first. PostgreSQL puts nulls last in an ascending sort unless told otherwise, hence NULLS FIRST,
// and id settles ties so that each position names exactly one record. Past the end there is no
// row, and the result is empty.
std::optional<qint64> walked(const Connection &connection, qint64 position)
{
    const auto found = connection.exec(
        kRead, QStringLiteral("SELECT id FROM enru ORDER BY \"Npp\" NULLS FIRST, id OFFSET $1 LIMIT 1"), {position});
    return found.rowCount() ? std::optional<qint64>(found.integer(0, 0)) : std::nullopt;
}

std::optional<qint64> bucketed(const Connection &connection, qint64 position)
{
    // A statement that finds nothing may return no row or one row with a null id; both become an
    // empty result, so that it compares equal to the walk's.
    const auto found = connection.exec(kRead, vocab::store::pg::serverDrawBucketIdAt(), {position});
    return found.rowCount() && !found.isNull(0, 0) ? std::optional<qint64>(found.integer(0, 0)) : std::nullopt;
}

qint64 counted(const Connection &connection)
{
    return connection.exec(kRead, QStringLiteral("SELECT count(*) FROM enru")).integer(0, 0);
}

// Every position of a small table; of a larger one the ends, bucket edges and a spread.
std::vector<qint64> positionsOf(qint64 total)
{
    std::vector<qint64> positions;
    // Up to 600 records every position is tried; above that every 37th. With 3000 records this
    // gives 0, 37, 74 and so on to 2997, and the line after the loop adds 2999.
    for (qint64 p = 0; p < total; p += total <= 600 ? 1 : 37)
        positions.push_back(p);
    // The last position is added whatever the step, so a small table has it twice, which does no
    // harm. TOTAL must be at least 1: with 0 this would add -1, which the server refuses as an
    // OFFSET.
    positions.push_back(total - 1);
    return positions;
}

// A failing ASSERT leaves this helper only; the calling test goes on to its next step. WHAT names
// that step in the message.
void expectBucketsAgreeWithTheWalk(const Connection &connection, const std::string &what)
{
    ASSERT_TRUE(vocab::store::pg::serverDrawBucketsInForce(connection)) << what;
    const qint64 total = counted(connection);
    ASSERT_EQ(connection.exec(kRead, vocab::store::pg::serverDrawBucketTotal()).integer(0, 0), total) << what;
    for (const qint64 position : positionsOf(total))
        ASSERT_EQ(bucketed(connection, position), walked(connection, position)) << what << " at " << position;
    // Valid positions run from 0 to total - 1, so total is the first one that must find nothing.
    EXPECT_EQ(bucketed(connection, total), std::nullopt) << what;
}

// Keys below the first record, above the last, between records, on ties and blanks, on every
// side of a bucket's edge and at both ends of the 64-bit range.
const qint64 kKeysBelow[] = {std::numeric_limits<qint64>::min(),
                             -2147483648LL,
                             -2001,
                             -2000,
                             -3,
                             -1,
                             0,
                             1,
                             2,
                             5,
                             6,
                             1023,
                             1024,
                             1025,
                             2048,
                             2999,
                             3000,
                             3001,
                             8000,
                             1000000000,
                             2147483647LL,
                             2147483648LL,
                             std::numeric_limits<qint64>::max()};

// The count below each key through the buckets, and through a numpp table on ALIAS, is the
// walk's.
void expectCountsBelowAgreeWithTheWalk(const Connection &connection, const QString &alias, const std::string &what)
{
    // Opened on the numpp index, so that positionOfKey answers for the same order as the statement
    // tested beside it.
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(alias);
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.open();
    for (const qint64 key : kKeysBelow) {
        // Blank numbers sort before all others, so they count as below every key, even the
        // smallest. With two blanks and two records numbered 5, key 5 counts 2 and key 6 counts 4.
        // The cast makes the parameter 64 bits wide, so keys such as 2147483648 can be sent
        // whatever the column's width.
        const qint64 walk =
            connection
                .exec(kRead, QStringLiteral("SELECT count(*) FROM enru WHERE \"Npp\" IS NULL OR \"Npp\" < $1::bigint"),
                      {key})
                .integer(0, 0);
        ASSERT_EQ(connection.exec(kRead, vocab::store::pg::serverDrawBucketCountBelow(), {key}).integer(0, 0), walk)
            << what << ", key " << key;
        ASSERT_EQ(table.positionOfKey(QVariant(key)), walk) << what << ", key " << key;
    }
}

// Inserts, deletes and renumbers as any program writing plain SQL makes them.
void changeEverything(const Connection &connection)
{
    // Two blanks, a tie, negative numbers and both ends of the 32-bit range, so the statements
    // that follow work on a table that has each of these.
    const char *const insertEdges =
        "INSERT INTO enru (\"Npp\", \"Eword\") VALUES (NULL, 'blank1'), (NULL, 'blank2'),"
        " (5, 'tie'), (5, 'tie2'), (-3, 'minus'), (-2000, 'far minus'), (1000000000, 'far'),"
        " (2147483647, 'top'), (-2147483648, 'bottom')";
    // The order matters, as each statement works on what the earlier ones left. A record numbered
    // 6 survives the delete, becomes 5006 and then blank, since 5006 % 5 is 1; one numbered 9
    // becomes 5009, stays, and is doubled by the last insert into a tie. The remainder of a blank
    // is null, so blanks are neither deleted nor moved until blank1 is given the number 2. The
    // last insert reads the table as it stood when it began, so copies are not copied again.
    for (const char *sql :
         {insertEdges, "DELETE FROM enru WHERE \"Npp\" % 7 = 0",
          "UPDATE enru SET \"Npp\" = \"Npp\" + 5000 WHERE \"Npp\" % 3 = 0 AND \"Npp\" < 100000",
          "UPDATE enru SET \"Npp\" = NULL WHERE \"Npp\" % 5 = 1",
          "UPDATE enru SET \"Npp\" = 2 WHERE \"Eword\" = 'blank1'",
          "INSERT INTO enru (\"Npp\", \"Eword\") SELECT \"Npp\", \"Eword\" || '+' FROM enru WHERE \"Npp\" > 900"})
        connection.exec(kRead, QString::fromUtf8(sql));
}

class ServerDrawBuckets : public ServerTest {};

} // namespace

TEST_F(ServerDrawBuckets, FindTheWalksRecordAtEveryPositionWhoeverWroteTheTable)
{
    const Connection connection(database().connectionString());
    vocab::store::pg::createServerWordTable(connection);
    vocab::store::pg::insertServerWords(connection, WordBase::numbered(3000));
    expectBucketsAgreeWithTheWalk(connection, "3,000 records");
    // Another program's plain SQL, an earlier version of the kit among them: the trigger counts.
    const Connection other(database().connectionString());
    // Made on a second connection with no call into the kit, so only what the database itself does
    // on a write can keep the counts right.
    changeEverything(other);
    expectBucketsAgreeWithTheWalk(connection, "changed by plain SQL");
    // A load of many beside few: the counts built once after it.
    vocab::store::pg::insertServerWords(connection, WordBase::numbered(20000));
    expectBucketsAgreeWithTheWalk(connection, "after a load");
    // TRUNCATE fires no row triggers, so the counts have to be cleared by another route than the
    // one deletes take. If they stayed, the total checked next would not be 2.
    other.exec(kRead, QStringLiteral("TRUNCATE enru"));
    other.exec(kRead, QStringLiteral("INSERT INTO enru (\"Npp\") VALUES (1), (NULL)"));
    // The blank was inserted second but must be found at position 0, with number 1 at position 1.
    expectBucketsAgreeWithTheWalk(connection, "emptied and filled again");
}

TEST_F(ServerDrawBuckets, CountTheRecordsBelowANumberAsTheWalkCountsThem)
{
    const QString alias = vocab::store::testing::defineAlias(database().uri());
    const Connection connection(database().connectionString());
    vocab::store::pg::createServerWordTable(connection);
    // With no record at all, each key must count 0, through the statement as well as through the
    // table.
    expectCountsBelowAgreeWithTheWalk(connection, alias, "no record");
    vocab::store::pg::insertServerWords(connection, WordBase::numbered(3000));
    expectCountsBelowAgreeWithTheWalk(connection, alias, "3,000 records");
    changeEverything(connection);
    expectCountsBelowAgreeWithTheWalk(connection, alias, "changed by plain SQL");
}

TEST_F(ServerDrawBuckets, FromTheBackFindTheSameRecordAtEveryPositionAndNoneOutside)
{
    const Connection connection(database().connectionString());
    vocab::store::pg::createServerWordTable(connection);
    vocab::store::pg::insertServerWords(connection, WordBase::numbered(3000));
    changeEverything(connection); // blanks, ties and far numbers in buckets of both kinds
    // The flag changes the end the search starts from, not the meaning of the position: it is
    // still counted from the front, so the same walk serves as reference.
    const QString fromBack = vocab::store::pg::serverDrawBucketIdAt(true);
    const auto bucketedFromBack = [&](qint64 position) {
        const auto found = connection.exec(kRead, fromBack, {position});
        return found.rowCount() && !found.isNull(0, 0) ? std::optional<qint64>(found.integer(0, 0)) : std::nullopt;
    };
    const qint64 total = counted(connection);
    for (const qint64 position : positionsOf(total))
        ASSERT_EQ(bucketedFromBack(position), walked(connection, position)) << "at " << position;
    // Past the end, as after a writer deleted records since the count: no record, no failure.
    for (const qint64 position : {total, total + 1, total + 5000})
        EXPECT_EQ(bucketedFromBack(position), std::nullopt) << "at " << position;
}

TEST_F(ServerDrawBuckets, CheckReportsCountsThatDisagreeAndRepairBuildsThemAgain)
{
    const QString alias = vocab::store::testing::defineAlias(database().uri());
    const auto base = vocab::store::openWordBase(alias);
    base->createWhole({WordBase::numbered(3000), std::nullopt});
    // The check must be silent first, so that the message expected below can come only from the
    // count changed here.
    EXPECT_EQ(base->check(), QStringList());
    const Connection connection(database().connectionString());
    // Writes to the side table itself, so no record of enru changes and no trigger on enru runs:
    // the counts are now one too high.
    connection.exec(kRead, QStringLiteral("UPDATE enru_draw SET rows = rows + 1 WHERE kind = 1 AND slot = 1"));
    // The whole list is compared, so any further complaint from the check would fail the test too.
    EXPECT_EQ(base->check(),
              QStringList{QStringLiteral("enru on %1: the draw's counts in enru_draw disagree with the records "
                                         "(a writer bypassed its triggers): run voctool repair to rebuild "
                                         "them; no record is lost")
                              .arg(alias)});
    base->repair();
    EXPECT_EQ(base->check(), QStringList());
    // A silent check alone would not show that the rebuilt counts find the right records, so they
    // are compared with the walk as well.
    expectBucketsAgreeWithTheWalk(connection, "repaired");
}

TEST_F(ServerDrawBuckets, ABaseOfTheEarlierFormatIsBroughtUpToDateAtItsFirstOpenAndDrawnTheSame)
{
    const Connection connection(database().connectionString());
    vocab::store::pg::createServerWordTable(connection);
    vocab::store::pg::insertServerWords(connection, WordBase::numbered(2000));
    changeEverything(connection);
    // As an earlier version made it: no side table, no trigger.
    connection.exec(kRead, QStringLiteral("DROP FUNCTION vocab_draw_count() CASCADE"));
    connection.exec(kRead, QStringLiteral("DROP TABLE enru_draw"));
    // Makes sure the drops took effect; otherwise the buckets found after the open would prove
    // nothing about bringing the base up to date.
    ASSERT_FALSE(vocab::store::pg::serverDrawBucketsInForce(connection));

    const QString alias = vocab::store::testing::defineAlias(database().uri());
    Table table(QStringLiteral("Table1"));
    table.setDatabaseName(alias);
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    // The only step between the buckets being absent above and being asserted in force below, so
    // it is this open that has to build them.
    table.open();
    expectBucketsAgreeWithTheWalk(connection, "brought up to date");
    for (const qint64 position : {qint64(0), qint64(777), qint64(table.recordCount() - 1)}) {
        // A new table object for each position, so that none answers from what it read for an
        // earlier one.
        Table tick(QStringLiteral("Table1"));
        tick.setDatabaseName(alias);
        tick.setTableName(QStringLiteral("enru.db"));
        tick.setIndexName(QStringLiteral("numpp"));
        tick.open();
        const auto records = tick.records(position, 1);
        ASSERT_EQ(records.size(), 1u);
        // Compared by id, because tied or blank numbers would look alike in a record's values.
        EXPECT_EQ(std::optional<qint64>(records.front().rowid), walked(connection, position)) << position;
    }
}

TEST_F(ServerDrawBuckets, AStreamedLoadKeepsTheCountsWhetherItOutgrowsTheTableFailsOrAddsFewToMany)
{
    const QString alias = vocab::store::testing::defineAlias(database().uri());
    const auto base = vocab::store::openWordBase(alias);
    base->createWhole({WordBase::numbered(100), std::nullopt});
    const Connection connection(database().connectionString());
    // A feed of COUNT records past the batch size, failing after them when FAILS.
    const auto feedOf = [](std::size_t count, bool fails) {
        // The lambda is mutable because it keeps its own count of the records given. An empty
        // result ends the feed; a failing feed throws only after all COUNT records were handed
        // over, so the load already has work to undo.
        return [count, fails, given = std::size_t(0)]() mutable -> std::optional<vocab::store::WordRecord> {
            if (given == count) {
                if (fails)
                    throw vocab::Failure(QStringLiteral("a bad line"));
                return std::nullopt;
            }
            ++given;
            // Numbers repeat after 3000 records: the 3000th gets 0 and the 3001st gets 1, so 10000
            // records put three or four on each number.
            return vocab::store::WordRecord{std::int32_t(given % 3000), QStringLiteral("w%1").arg(given), {}, {}};
        };
    };
    EXPECT_EQ(base->loadWords(feedOf(10000, false)), 10000u);
    expectBucketsAgreeWithTheWalk(connection, "a load that outgrew the table");
    // The feed's own exception must reach the caller, not be swallowed by the load.
    EXPECT_THROW(base->loadWords(feedOf(20000, true)), vocab::Failure);
    expectBucketsAgreeWithTheWalk(connection, "a failed load rolled back");
    // The 100 first records and the 10000 of the good load; none of the 20000 from the failed one
    // may remain.
    EXPECT_EQ(counted(connection), 10100);
    // 5000 records beside 10100, so this time the load is smaller than the table it adds to.
    EXPECT_EQ(base->loadWords(feedOf(5000, false)), 5000u);
    expectBucketsAgreeWithTheWalk(connection, "a load of few beside many");
}
