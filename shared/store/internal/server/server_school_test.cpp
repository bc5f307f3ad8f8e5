// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A school's servers: a primary, its streaming replica and PgBouncer's pools in front of them,
// with the programs' tables reached through aliases that name several servers and pools.

#include "shared/store/connection_purpose.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_school.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/store/testing/word_base.h"
#include "shared/test_support/qt_print.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <optional>
#include <thread>

using vocab::store::ConnectionPurpose;
using vocab::store::Table;
using vocab::store::pg::Connection;
using vocab::store::testing::defineAlias;
using vocab::store::testing::defineReadingAlias;
using vocab::store::testing::failureOf;
using vocab::store::testing::Replication;
using vocab::store::testing::School;
using vocab::store::testing::settledSessionCount;
using vocab::store::testing::testServerSkipReason;
using vocab::store::testing::WordBase;

namespace {

const QString kNoFailure = QStringLiteral("(no failure)");

// The program's purpose for one part of a test; a program sets it once, at its start.
class Purpose {
public:
    explicit Purpose(ConnectionPurpose purpose) { vocab::store::setConnectionPurpose(purpose); }
    ~Purpose() { vocab::store::setConnectionPurpose(ConnectionPurpose::Writing); }
    Purpose(const Purpose &) = delete;
    Purpose &operator=(const Purpose &) = delete;
};

class SchoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const auto reason = testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
        m_school.emplace();
        if (const auto reason = m_school->skipReason())
            GTEST_SKIP() << reason->toStdString();
        const Connection primary(school().primary());
        vocab::store::pg::createServerWordTable(primary);
        vocab::store::pg::insertServerWords(primary, WordBase::numbered(3));
        school().awaitReplica();
    }
    School &school() { return *m_school; }

private:
    std::optional<School> m_school;
};

bool inRecovery(const QString &connectionString)
{
    return Connection(connectionString)
        .exec(QStringLiteral("ask"), QStringLiteral("SELECT pg_is_in_recovery()"))
        .boolean(0, 0);
}

void bind(Table &table, const QString &databaseName)
{
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("enru.DB"));
    table.setIndexName(QStringLiteral("numpp"));
}

QStringList englishWords(Table &table)
{
    QStringList words;
    for (table.first(); !table.eof(); table.next())
        words << table.fieldText(QStringLiteral("Eword"));
    return words;
}

// The words of the table as a program of PURPOSE reads them through a new alias for VALUE.
QStringList wordsRead(ConnectionPurpose purpose, const QString &value)
{
    const Purpose reading(purpose);
    Table table(QStringLiteral("Table1"));
    bind(table, defineAlias(value));
    table.open();
    return englishWords(table);
}

} // namespace

TEST_F(SchoolTest, TheReplicaFollowsThePrimaryAndEachPoolServesItsServer)
{
    EXPECT_FALSE(inRecovery(school().primary()));
    EXPECT_TRUE(inRecovery(school().replica()));
    EXPECT_FALSE(inRecovery(school().sessionPool()));
    EXPECT_TRUE(inRecovery(school().transactionPool()));
    EXPECT_TRUE(inRecovery(school().replicaSessionPool()));

    Connection(school().primary()).exec(QStringLiteral("write"), QStringLiteral("CREATE TABLE seen AS SELECT 7 AS n"));
    school().awaitReplica();
    EXPECT_EQ(Connection(school().transactionPool())
                  .exec(QStringLiteral("read"), QStringLiteral("SELECT n FROM seen"))
                  .integer(0, 0),
              7);
}

// The replica is named second: a writer passes it by, a reader passes the primary by.
TEST_F(SchoolTest, AnAliasNamingBothServersGivesAWriterThePrimaryAndAReaderTheReplica)
{
    const struct {
        const char *form;
        QString value;
    } cases[] = {
        {"URI", school().bothServers()},
        {"keywords",
         QStringLiteral("host=%1,%2 port=5432,5432 user=vocab dbname=vocab")
             .arg(school().primarySocket(), school().replicaSocket())},
    };
    for (const auto &c : cases) {
        {
            const Purpose writing(ConnectionPurpose::Writing);
            Table editor(QStringLiteral("Table1"));
            bind(editor, defineAlias(c.value));
            editor.open();
            EXPECT_TRUE(editor.canModify()) << c.form;
        }
        const Purpose reading(ConnectionPurpose::Reading);
        Table strip(QStringLiteral("Table1"));
        bind(strip, defineAlias(c.value));
        strip.open();
        EXPECT_FALSE(strip.canModify()) << c.form << ": on the replica";
        EXPECT_EQ(englishWords(strip), (QStringList{"word1", "word2", "word3"})) << c.form;
    }
}

TEST_F(SchoolTest, WhatTheAliasSaysOfTheServerToTakeWinsOverThePurpose)
{
    // A server that takes writes first: "any" takes it for the reader too.
    const Purpose reading(ConnectionPurpose::Reading);
    Table strip(QStringLiteral("Table1"));
    bind(strip, defineAlias(school().bothServers() + QStringLiteral("&target_session_attrs=any")));
    strip.open();
    EXPECT_TRUE(strip.canModify()) << "on the primary";
}

// One alias file for a school: the strips read through the transaction pool, the editor works
// through the session pool with its record locks. (The test's one process stands for both
// programs: each gets a name of its own.)
TEST_F(SchoolTest, TheReadingSectionServesTheStripsAndTheAliasesSectionTheEditor)
{
    const auto schoolAlias = [&] {
        QString alias = defineAlias(school().sessionPool());
        defineReadingAlias(alias, school().transactionPool());
        return alias;
    };
    {
        const Purpose reading(ConnectionPurpose::Reading);
        Table strip(QStringLiteral("Table1"));
        bind(strip, schoolAlias().toUpper()); // the alias compares without regard to case
        strip.open();
        EXPECT_FALSE(strip.canModify()) << "the strip is on the replica";
        EXPECT_EQ(englishWords(strip), (QStringList{"word1", "word2", "word3"}));
    }

    Table editor(QStringLiteral("Table1"));
    bind(editor, schoolAlias());
    editor.open();
    ASSERT_TRUE(editor.canModify()) << "the editor is on the primary";
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));
    // Another editor on the session pool meets the first one's record lock.
    Table other(QStringLiteral("Table1"));
    bind(other, schoolAlias());
    other.open();
    EXPECT_EQ(failureOf([&] { other.edit(); }), QStringLiteral("Record locked by another user"));
    EXPECT_EQ(failureOf([&] { editor.post(); }), kNoFailure);
    school().awaitReplica();
    EXPECT_EQ(wordsRead(ConnectionPurpose::Reading, school().transactionPool()),
              (QStringList{"mine", "word2", "word3"}));
}

// A strip's table that it writes (the flash option) says its own purpose: on an alias naming
// both servers it takes the primary while the words come from the replica, on an alias of one
// server it shares the words' connection, and it takes the alias of section [aliases], where
// its record lock holds, not the strips' transaction pool.
TEST_F(SchoolTest, AWritingTableOfAReadingProgramTakesTheServerThatTakesWrites)
{
    const Purpose reading(ConnectionPurpose::Reading);
    const struct {
        const char *name; // also the sessions' application_name
        QString aliases;
        QString readingSection; // none when empty
        bool wordsWritable;
        std::optional<int> primarySessions, replicaSessions; // held by the two tables
    } cases[] = {
        {"two_servers", school().bothServers() + QStringLiteral("&application_name=two_servers"), {}, false, 1, 1},
        {"one_server", school().primary() + QStringLiteral(" application_name=one_server"), {}, true, 1, 0},
        {"reading_section", school().sessionPool(), school().transactionPool(), false, std::nullopt, std::nullopt},
    };
    std::int64_t record = 0; // each case writes a record of its own
    for (const auto &c : cases) {
        const QString alias = defineAlias(c.aliases);
        if (!c.readingSection.isEmpty())
            defineReadingAlias(alias, c.readingSection);
        Table words(QStringLiteral("Table1"));
        bind(words, alias);
        words.open();
        Table written(QStringLiteral("Table2"));
        written.setPurpose(ConnectionPurpose::Writing);
        bind(written, alias);
        written.open();
        EXPECT_EQ(words.canModify(), c.wordsWritable) << c.name;
        EXPECT_EQ(words.recordCount(), 3) << c.name;
        ASSERT_TRUE(written.canModify()) << c.name;
        written.moveTo(record++);
        written.setFieldText(QStringLiteral("Eword"), QString::fromUtf8(c.name));
        EXPECT_EQ(failureOf([&] { written.post(); }), kNoFailure) << c.name;
        const QString application = QString::fromUtf8(c.name);
        if (c.primarySessions) {
            EXPECT_EQ(settledSessionCount(school().primary(), application, *c.primarySessions), *c.primarySessions)
                << c.name;
        }
        if (c.replicaSessions) {
            EXPECT_EQ(settledSessionCount(school().replica(), application, *c.replicaSessions), *c.replicaSessions)
                << c.name;
        }
    }
    EXPECT_EQ(wordsRead(ConnectionPurpose::Writing, school().primary()),
              (QStringList{"two_servers", "one_server", "reading_section"}));
}

// The editor's pending change across the loss of the primary and the promotion of the replica,
// through the one alias that names both: reported while no server takes writes, kept pending,
// written to the new primary, and never over a change it has not seen.
TEST(SchoolLoss, AChangePendingWhenThePrimaryIsLostReachesThePromotedReplicaButNeverOverAnotherChange)
{
    if (const auto reason = testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    const struct {
        const char *name;
        const char *otherWrites; // what another program writes to the new primary first, or nullptr
        QString outcome;
        QStringList words;
    } cases[] = {
        {"nobody else", nullptr, kNoFailure, {"mine", "word2", "word3"}},
        {"another program first",
         "theirs",
         QStringLiteral("Record was changed by another user"),
         {"theirs", "word2", "word3"}},
    };
    for (const auto &c : cases) {
        School school; // a school of its own: the loss is for good
        if (const auto reason = school.skipReason())
            GTEST_SKIP() << reason->toStdString();
        {
            const Connection primary(school.primary());
            vocab::store::pg::createServerWordTable(primary);
            vocab::store::pg::insertServerWords(primary, WordBase::numbered(3));
            school.awaitReplica();
        }
        Table editor(QStringLiteral("Table1"));
        bind(editor, defineAlias(school.bothServers()));
        editor.open();
        ASSERT_TRUE(editor.canModify()) << c.name;
        editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));

        // The session the crash ended is found before the post goes out on it, so every post
        // says what stands in its way: no server that takes writes, the replica read-only.
        school.crashPrimary();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString failure = failureOf([&] { editor.post(); });
            EXPECT_TRUE(failure.startsWith(u"Cannot connect to the server database: ")
                        && failure.endsWith(u"read-only"))
                << c.name << ", post " << attempt << " with no server that takes writes: " << failure.toStdString();
            EXPECT_EQ(editor.state(), Table::State::Edit) << c.name;
            EXPECT_EQ(editor.fieldText(QStringLiteral("Eword")), QStringLiteral("mine")) << c.name << ": kept pending";
        }

        school.promoteReplica();
        if (c.otherWrites) {
            Connection(school.replica())
                .exec(QStringLiteral("write"), QStringLiteral("UPDATE enru SET \"Eword\" = $1 WHERE \"Npp\" = 1"),
                      {QString::fromUtf8(c.otherWrites)});
        }
        EXPECT_EQ(failureOf([&] { editor.post(); }), c.outcome) << c.name;
        EXPECT_EQ(wordsRead(ConnectionPurpose::Writing, school.replica()), c.words) << c.name;
    }
}

// With synchronous replication the primary answers a commit only once the replica has it, so a
// write load cut off by the loss of the primary leaves on the promoted replica every commit that
// was answered (and perhaps the one in flight).
TEST(SchoolLoss, SynchronousReplicationLosesNoAnsweredCommit)
{
    if (const auto reason = testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    School school(Replication::Synchronous);
    if (const auto reason = school.skipReason())
        GTEST_SKIP() << reason->toStdString();
    Connection(school.primary())
        .exec(QStringLiteral("make"), QStringLiteral("CREATE TABLE posted (n int PRIMARY KEY)"));

    std::atomic<int> answered = 0;
    std::thread writer([&] {
        try {
            const Connection primary(school.primary());
            for (int n = 1;; ++n) {
                primary.exec(QStringLiteral("post"), QStringLiteral("INSERT INTO posted VALUES ($1)"), {n});
                answered = n;
            }
        } catch (const vocab::Failure &) {
            // the primary is gone
        }
    });
    const QDeadlineTimer deadline(30000);
    while (answered < 500 && !deadline.hasExpired())
        QThread::msleep(5);
    school.crashPrimary();
    writer.join();
    ASSERT_GE(answered.load(), 500);

    school.promoteReplica();
    const auto on = Connection(school.replica())
                        .exec(QStringLiteral("count"),
                              QStringLiteral("SELECT count(*), coalesce(max(n), 0) FROM posted"));
    EXPECT_GE(on.integer(0, 0), answered.load()) << "every answered commit is on the promoted replica";
    EXPECT_EQ(on.integer(0, 0), on.integer(0, 1)) << "and no gap";
}

// A load needs more server sessions than PostgreSQL's default; the replica, a copy of the
// primary, starts only with at least as many as its primary allows.
TEST(SchoolSize, BothServersTakeTheConnectionsALoadAsksFor)
{
    if (const auto reason = testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    qputenv("VOCAB_SCHOOL_MAX_CONNECTIONS", "150");
    const auto unset = qScopeGuard([] { qunsetenv("VOCAB_SCHOOL_MAX_CONNECTIONS"); });
    School school;
    if (const auto reason = school.skipReason())
        GTEST_SKIP() << reason->toStdString();
    for (const QString &server : {school.primary(), school.replica()}) {
        EXPECT_EQ(Connection(server).exec(QStringLiteral("ask"), QStringLiteral("SHOW max_connections")).integer(0, 0),
                  150)
            << server.toStdString();
    }
}
