// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The draw's buckets against the walk of the numpp index they stand in for: the same record at
// every position, whoever wrote the file and in which format.
#include "shared/store/internal/sqlite/draw_buckets.h"

#include "shared/core/failure.h"
#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/row.h"
#include "shared/store/schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/word_base.h"
#include "shared/store/word_base.h"
#include "shared/test_support/qt_print.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

using vocab::store::Table;
using vocab::store::sql::Database;
using vocab::store::sql::Statement;
using vocab::store::testing::WordBase;

// A connection of another SQLite tool (the sqlite3 shell with the kit's collation loaded, an
// earlier kit that ran no guard): plain SQL, the file's triggers fire as SQLite fires them.
class OtherTool {
public:
    explicit OtherTool(const QString &file)
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        vocab::store::registerCollation(m_db);
    }
    ~OtherTool() { sqlite3_close(m_db); }
    OtherTool(const OtherTool &) = delete;
    OtherTool &operator=(const OtherTool &) = delete;

    void exec(const char *sql)
    {
        char *error = nullptr;
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }

private:
    sqlite3 *m_db = nullptr;
};

// The rowid a walk of the numpp index reaches POSITION steps in, as the draw found it before.
std::optional<std::int64_t> walked(const Database &db, std::int64_t position)
{
    Statement step(db, QStringLiteral("SELECT rowid FROM enru ORDER BY Npp, rowid LIMIT 1 OFFSET ?1"));
    step.bind(1, position);
    return step.step() ? std::optional<std::int64_t>(step.columnInt(0)) : std::nullopt;
}

std::int64_t counted(const Database &db)
{
    Statement count(db, QStringLiteral("SELECT count(*) FROM enru"));
    count.step();
    return count.columnInt(0);
}

// Every position of a small table; of a large one both ends, the middle, bucket edges and a
// spread of others.
std::vector<std::int64_t> positionsOf(std::int64_t total)
{
    std::vector<std::int64_t> positions;
    if (total <= 3000) {
        for (std::int64_t p = 0; p < total; ++p)
            positions.push_back(p);
        return positions;
    }
    positions = {0, 1, 1023, 1024, 1025, total / 2, total / 2 + 1, total - 1025, total - 2, total - 1};
    std::uint32_t state = 12345;
    for (int i = 0; i < 100; ++i) {
        state = state * 134775813u + 1;
        positions.push_back(std::int64_t((std::uint64_t(state) * std::uint64_t(total)) >> 32));
    }
    return positions;
}

// The buckets are in force, count what the table holds and find the walk's record everywhere.
void expectBucketsAgreeWithTheWalk(const QString &file, const std::string &what)
{
    Database db(file, true);
    ASSERT_TRUE(vocab::store::drawBucketsInForce(db)) << what;
    const vocab::store::sql::ReadTogether together(db);
    const std::int64_t total = vocab::store::drawBucketTotal(db);
    ASSERT_EQ(total, counted(db)) << what;
    for (const std::int64_t position : positionsOf(total))
        ASSERT_EQ(vocab::store::drawBucketRowid(db, position, total), walked(db, position))
            << what << " at " << position;
    EXPECT_EQ(vocab::store::drawBucketRowid(db, total, total), std::nullopt) << what;
    EXPECT_EQ(vocab::store::drawBucketRowid(db, -1, total), std::nullopt) << what;
}

// TABLE opened on BASE's word table, in INDEX order where one is named, READ_ONLY or not.
void openOn(Table &table, const WordBase &base, const QString &index = QString(), bool readOnly = false)
{
    table.setDatabaseName(base.directory());
    table.setTableName(QStringLiteral("enru.db"));
    if (!index.isEmpty())
        table.setIndexName(index);
    table.setReadOnly(readOnly);
    table.open();
}

// The records a walk of the numpp index passes before the first whose number is not below KEY.
std::int64_t walkedBelow(const Database &db, std::int64_t key)
{
    Statement count(db, QStringLiteral("SELECT count(*) FROM enru WHERE Npp IS NULL OR Npp < ?1"));
    count.bind(1, key);
    count.step();
    return count.columnInt(0);
}

// Keys below the first record, above the last, between records, on ties and blanks, on every
// side of a bucket's edge, at both ends of the 64-bit range and around the numbers that only
// foreign SQL writes (fractions, numbers past 2^63).
const std::int64_t kKeysBelow[] = {std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::min() + 1023,
                                   -2000000,
                                   -2001,
                                   -2000,
                                   -3,
                                   -1,
                                   0,
                                   1,
                                   2,
                                   3,
                                   5,
                                   6,
                                   1023,
                                   1024,
                                   1025,
                                   2047,
                                   2048,
                                   2500,
                                   2999,
                                   3000,
                                   3001,
                                   4999,
                                   5000,
                                   5001,
                                   8000,
                                   999999999,
                                   1000000000,
                                   1000000001,
                                   std::numeric_limits<std::int64_t>::max() - 1,
                                   std::numeric_limits<std::int64_t>::max()};

// The count below each key through the buckets, and through a table of BASE opened READ_ONLY
// (the buckets where they are in force, the walk where not), is the walk's.
void expectCountsBelowAgreeWithTheWalk(const WordBase &base, bool readOnly, const std::string &what)
{
    Database db(base.wordFile(), true);
    Table table(QStringLiteral("Table1"));
    openOn(table, base, QStringLiteral("numpp"), readOnly);
    const bool buckets = vocab::store::drawBucketsInForce(db);
    ASSERT_EQ(buckets, !readOnly) << what;
    for (const std::int64_t key : kKeysBelow) {
        const std::int64_t walk = walkedBelow(db, key);
        if (buckets) {
            ASSERT_EQ(vocab::store::drawBucketCountBelow(db, key), walk) << what << ", key " << key;
        }
        ASSERT_EQ(table.positionOfKey(QVariant(qlonglong(key))), walk) << what << ", key " << key;
    }
}

// What a table opened on FILE's directory shows at each position: the rowid the tick reads.
void expectTableShowsTheWalk(const WordBase &base, bool readOnly, const std::string &what)
{
    Table table(QStringLiteral("Table1"));
    openOn(table, base, QStringLiteral("numpp"), readOnly);
    const Database db(base.wordFile(), true);
    ASSERT_EQ(table.recordCount(), counted(db)) << what;
    for (const std::int64_t position : positionsOf(table.recordCount())) {
        // A table of its own for each, so that every position is found afresh, as a tick finds it.
        Table tick(QStringLiteral("Table1"));
        openOn(tick, base, QStringLiteral("numpp"), readOnly);
        const auto records = tick.records(position, 1);
        ASSERT_EQ(records.size(), 1u) << what << " at " << position;
        ASSERT_EQ(std::optional<std::int64_t>(records.front().rowid), walked(db, position))
            << what << " at " << position;
    }
}

int userVersion(const QString &file)
{
    const Database db(file, true);
    Statement read(db, QStringLiteral("PRAGMA user_version"));
    read.step();
    return int(read.columnInt(0));
}

// The base as an earlier version of the kit made it: no side table, no triggers.
void makeEarlierFormat(const WordBase &base)
{
    OtherTool tool(base.wordFile());
    tool.exec("DROP TRIGGER enru_draw_insert; DROP TRIGGER enru_draw_update; DROP TRIGGER enru_draw_delete;"
              "DROP TABLE enru_draw; PRAGMA user_version = 1");
}

// Inserts, deletes and renumbers of every kind of key: blank numbers, ties, negatives, numbers
// far apart, and what only foreign SQL puts into Npp (fractions, texts).
void changeEverything(OtherTool &tool)
{
    tool.exec("INSERT INTO enru (Npp, Eword) VALUES (NULL, 'blank1'), (NULL, 'blank2'), (5, 'tie5'), (5, 'tie5b'),"
              "(-3, 'minus'), (-2000, 'far minus'), (1000000000, 'far'), (9223372036854775807, 'top'),"
              "(-9223372036854775808, 'bottom'), (2.5, 'half'), (-0.5, 'minus half'), (1e30, 'huge'), (-1e30, 'tiny'),"
              "('abc', 'text'), (x'00', 'blob')");
    tool.exec("DELETE FROM enru WHERE Npp % 7 = 0");
    tool.exec("UPDATE enru SET Npp = Npp + 5000 WHERE Npp % 3 = 0 AND typeof(Npp) = 'integer'");
    tool.exec("UPDATE enru SET Npp = NULL WHERE Npp % 5 = 1");
    tool.exec("UPDATE enru SET Npp = 2 WHERE Eword = 'blank1'");
    tool.exec("UPDATE enru SET rowid = rowid + 100000 WHERE Npp IS NULL");
    tool.exec(
        "INSERT INTO enru (Npp, Eword) SELECT Npp, Eword || '+' FROM enru WHERE Npp > 900 AND typeof(Npp) = 'integer'");
}

} // namespace

TEST(DrawBuckets, FindTheWalksRecordAtEveryPositionAfterAnyChange)
{
    const struct {
        const char *base;
        int records;
    } cases[] = {{"10 records", 10}, {"10,000 records", 10000}};
    for (const auto &c : cases) {
        const WordBase base(WordBase::numbered(c.records));
        expectBucketsAgreeWithTheWalk(base.wordFile(), c.base);
        {
            OtherTool tool(base.wordFile());
            changeEverything(tool);
        }
        expectBucketsAgreeWithTheWalk(base.wordFile(), std::string(c.base) + ", changed by SQL");
        EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList()) << c.base;
    }
}

TEST(DrawBuckets, FindTheWalksRecordInAMillionRecordsLoadedWholeAndThenChanged)
{
    const WordBase base;
    Database db(base.wordFile(), false);
    vocab::store::sql::inTransaction(db, [&] {
        // As a bulk load does: the triggers dropped, the rows in, the counts built once.
        vocab::store::dropDrawTriggers(db);
        Statement insert(db, QStringLiteral("INSERT INTO enru (Npp, Eword, Rword) VALUES (?1, 'w' || ?1, 'с' || ?1)"));
        for (std::int64_t i = 1; i <= 1000000; ++i) {
            insert.bind(1, i);
            insert.step();
            insert.reset();
        }
        vocab::store::rebuildDrawBuckets(db);
    });
    expectBucketsAgreeWithTheWalk(base.wordFile(), "1,000,000 records");
    {
        OtherTool tool(base.wordFile());
        tool.exec("DELETE FROM enru WHERE Npp % 1000 = 0");
        tool.exec("UPDATE enru SET Npp = NULL WHERE Npp % 4099 = 0");
        tool.exec("UPDATE enru SET Npp = 3000000 - Npp WHERE Npp BETWEEN 400000 AND 400100");
        tool.exec("INSERT INTO enru (Npp, Eword) VALUES (500000, 'tie'), (NULL, 'blank'), (-1, 'first')");
    }
    expectBucketsAgreeWithTheWalk(base.wordFile(), "1,000,000 records, changed");
}

TEST(DrawBuckets, CountTheRecordsBelowANumberAsTheWalkCountsThem)
{
    const struct {
        const char *base;
        int records;
        bool changed;       // by every kind of SQL change
        bool earlierFormat; // read only, without buckets: counted by the walk
    } cases[] = {{"no record", 0, false, false},
                 {"3,000 records", 3000, false, false},
                 {"3,000 records changed by SQL", 3000, true, false},
                 {"an earlier format, read only", 3000, true, true}};
    for (const auto &c : cases) {
        const WordBase base(WordBase::numbered(c.records));
        if (c.changed) {
            OtherTool tool(base.wordFile());
            changeEverything(tool);
        }
        if (c.earlierFormat)
            makeEarlierFormat(base);
        expectCountsBelowAgreeWithTheWalk(base, c.earlierFormat, c.base);
    }
}

TEST(DrawBuckets, TheKitsOwnWritesKeepThemTrue)
{
    WordBase base(WordBase::numbered(2500));
    base.addNumbered(3);
    base.add(QStringLiteral("loose"), QStringLiteral("свободный"));
    Table table(QStringLiteral("Table1"));
    openOn(table, base, QStringLiteral("numpp"));
    table.moveTo(1200);
    table.edit();
    table.setFieldText(QStringLiteral("Npp"), QString()); // renumbered to blank: first in the order
    table.post();
    table.moveTo(2000);
    table.remove();
    table.close();
    vocab::store::insertWords(base.directory(), WordBase::numbered(5000)); // a load beside few: rebuilt after it
    expectBucketsAgreeWithTheWalk(base.wordFile(), "after the kit's writes");
    expectTableShowsTheWalk(base, false, "after the kit's writes");
    EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList());
}

TEST(DrawBuckets, ABaseOfTheEarlierFormatIsReadAsBeforeAndBroughtUpToDateByTheFirstWritableOpenOrARepair)
{
    for (const bool byRepair : {false, true}) {
        const WordBase base(WordBase::numbered(3000));
        {
            OtherTool tool(base.wordFile());
            changeEverything(tool);
        }
        makeEarlierFormat(base);
        EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList());

        // Read only, as a strip on a read-only medium reads it: counted and stepped, untouched.
        expectTableShowsTheWalk(base, true, "read only");
        QFile::setPermissions(base.wordFile(), QFile::ReadOwner);
        expectTableShowsTheWalk(base, false, "a read-only file");
        QFile::setPermissions(base.wordFile(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(userVersion(base.wordFile()), 1);

        if (byRepair) {
            vocab::store::openWordBase(base.directory())->repair();
        } else {
            Table table(QStringLiteral("Table1"));
            openOn(table, base);
        }
        EXPECT_EQ(userVersion(base.wordFile()), vocab::store::kDrawBucketsVersion);
        expectBucketsAgreeWithTheWalk(base.wordFile(), byRepair ? "repaired" : "opened for writing");
        expectTableShowsTheWalk(base, false, "brought up to date");
        EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList());
    }
}

TEST(DrawBuckets, WritesOfAnEarlierKitWithoutTheTriggersAreFoundAndTheCountsBuiltAgain)
{
    const struct {
        const char *writer;
        const char *undo; // what stands between the writer and the triggers
    } cases[] = {
        // An earlier kit refuses the triggers, and its repair drops them and records its format.
        {"an earlier kit after its repair",
         "DROP TRIGGER enru_draw_insert; DROP TRIGGER enru_draw_update;"
         "DROP TRIGGER enru_draw_delete; PRAGMA user_version = 1"},
        {"a tool that dropped the triggers", "DROP TRIGGER enru_draw_update; DROP TRIGGER enru_draw_delete"},
    };
    for (const auto &c : cases) {
        const WordBase base(WordBase::numbered(3000));
        {
            OtherTool tool(base.wordFile());
            tool.exec(c.undo);
            changeEverything(tool);
        }
        expectTableShowsTheWalk(base, true, c.writer); // read as before, by counting and stepping
        {
            Table table(QStringLiteral("Table1"));
            openOn(table, base);
        }
        expectBucketsAgreeWithTheWalk(base.wordFile(), c.writer);
        EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList()) << c.writer;
    }
}

TEST(DrawBuckets, CheckReportsCountsThatDisagreeAndRepairBuildsThemAgain)
{
    const struct {
        const char *fault;
        const char *sql;
        QString problem;
    } cases[] = {
        {"a count changed by hand", "UPDATE enru_draw SET rows = rows + 1 WHERE kind = 1 AND slot = 1",
         QStringLiteral("the draw's counts in enru_draw disagree with the records (a writer bypassed its triggers)")},
        // A replace deletes without firing delete triggers unless recursive triggers are on.
        {"a row replaced past the triggers",
         "INSERT OR REPLACE INTO enru (rowid, Npp, Eword) VALUES (5, 99999, 'replaced')",
         QStringLiteral("the draw's counts in enru_draw disagree with the records (a writer bypassed its triggers)")},
        {"counts made by hand beyond every range",
         "UPDATE enru_draw SET rows = 9223372036854775807 WHERE kind = -1;"
         "INSERT INTO enru_draw VALUES (1, 9223372036854775807, 9223372036854775807), (0, -9223372036854775808, -5)",
         QStringLiteral("the draw's counts in enru_draw disagree with the records (a writer bypassed its triggers)")},
        {"the side table dropped", "DROP TABLE enru_draw",
         QStringLiteral("the draw's side table enru_draw is missing or not as the kit makes it")},
        {"a trigger dropped", "DROP TRIGGER enru_draw_delete",
         QStringLiteral("the trigger enru_draw_delete that keeps the draw's counts is missing or not the kit's")},
    };
    for (const auto &c : cases) {
        const WordBase base(WordBase::numbered(3000));
        {
            OtherTool tool(base.wordFile());
            tool.exec(c.sql);
        }
        const QStringList problems = vocab::store::openWordBase(base.directory())->check();
        EXPECT_TRUE(problems.contains(
            QStringLiteral("enru.db: %1: run voctool repair to rebuild them; no record is lost").arg(c.problem)))
            << c.fault << ": " << problems.join('\n').toStdString();
        // Whatever the counts say, a read-only draw still lands on a record of the table.
        Table table(QStringLiteral("Table1"));
        openOn(table, base, QStringLiteral("numpp"), true);
        for (const std::int64_t position : {std::int64_t(0), table.recordCount() / 2, table.recordCount() - 1}) {
            table.moveTo(position);
            EXPECT_FALSE(table.fieldText(QStringLiteral("Eword")).isEmpty()) << c.fault;
        }
        table.close();
        vocab::store::openWordBase(base.directory())->repair();
        EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList()) << c.fault;
        expectBucketsAgreeWithTheWalk(base.wordFile(), c.fault);
    }
}

TEST(DrawBuckets, AForeignTriggerUnderAKitTriggersNameIsRefusedReportedAndRemovedByRepair)
{
    const WordBase base(WordBase::numbered(3));
    {
        OtherTool tool(base.wordFile());
        tool.exec("DROP TRIGGER enru_draw_insert;"
                  "CREATE TRIGGER enru_draw_insert AFTER INSERT ON enru BEGIN DELETE FROM enru WHERE rowid <> "
                  "NEW.rowid; END");
    }
    QString failure;
    try {
        vocab::store::insertWords(base.directory(), {{4, QStringLiteral("w"), QStringLiteral("с"), {}}});
    } catch (const vocab::Failure &refused) {
        failure = refused.message();
    }
    EXPECT_TRUE(failure.contains(
        QStringLiteral("holds the trigger enru_draw_insert, which this kit did not make and will not run: "
                       "nothing was written")))
        << failure.toStdString();
    {
        const Database db(base.wordFile(), true);
        EXPECT_EQ(counted(db), 3);
    }
    // A writable open leaves it for the repair, which keeps a copy first.
    Table table(QStringLiteral("Table1"));
    openOn(table, base);
    EXPECT_EQ(table.recordCount(), 3);
    table.close();
    const QStringList problems = vocab::store::openWordBase(base.directory())->check();
    EXPECT_TRUE(problems.contains(
        QStringLiteral("enru.db: the trigger enru_draw_insert was not made by this kit and may run SQL "
                       "of whoever made the file: voctool repair removes it")))
        << problems.join('\n').toStdString();

    vocab::store::openWordBase(base.directory())->repair();
    EXPECT_EQ(vocab::store::openWordBase(base.directory())->check(), QStringList());
    vocab::store::insertWords(base.directory(), {{4, QStringLiteral("w"), QStringLiteral("с"), {}}});
    expectBucketsAgreeWithTheWalk(base.wordFile(), "repaired");
    const Database db(base.wordFile(), true);
    EXPECT_EQ(counted(db), 4);
}
