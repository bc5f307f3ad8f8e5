// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table on a server alias where the server's own behaviour shows: a role's rights, record
// locks between programs on separate connections, and a server that goes away and comes back.

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/table.h"
#include "shared/store/testing/any_base.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_lock_holder_process.h"
#include "shared/store/testing/pg_test_server.h"
#include "shared/test_support/qt_print.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

using vocab::store::Table;
using vocab::store::WordRecord;
using vocab::store::pg::Connection;
using vocab::store::testing::AnyBase;
using vocab::store::testing::BaseKind;
using vocab::store::testing::defineAlias;
using vocab::store::testing::failureOf;
using vocab::store::testing::LockHolderProcess;
using vocab::store::testing::OwnServer;
using vocab::store::testing::testServerSkipReason;
using vocab::store::testing::WordBase;

namespace {

const QString kNoFailure = QStringLiteral("(no failure)");
const QString kLocked = QStringLiteral("Record locked by another user");

class ServerTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const auto reason = testServerSkipReason())
            GTEST_SKIP() << reason->toStdString();
    }
};

void bind(Table &table, const QString &databaseName)
{
    table.setDatabaseName(databaseName);
    table.setTableName(QStringLiteral("enru.DB"));
    table.setIndexName(QStringLiteral("numpp"));
}

// Tries to begin a change of the current record until its lock is free or ten seconds are up;
// the message of the last try.
QString editWithin10s(Table &table)
{
    const QDeadlineTimer deadline(10000);
    for (;;) {
        QString outcome = failureOf([&] { table.edit(); });
        if (outcome != kLocked || deadline.hasExpired())
            return outcome;
        QThread::msleep(20);
    }
}

QStringList englishWords(const QString &databaseName)
{
    Table table(QStringLiteral("Table1"));
    bind(table, databaseName);
    table.open();
    QStringList words;
    for (table.first(); !table.eof(); table.next())
        words << table.fieldText(QStringLiteral("Eword"));
    return words;
}

} // namespace

TEST_F(ServerTable, ARoleWithoutWriteRightsOpensReadOnly)
{
    const AnyBase base(BaseKind::Server, WordBase::numbered(2));
    const Connection admin(base.connectionString());
    const QString role = QStringLiteral("reader_%1").arg(admin.backendPid());
    admin.exec(QStringLiteral("make a role"), QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
    admin.exec(QStringLiteral("grant"), QStringLiteral("GRANT SELECT ON enru TO %1").arg(role));
    const QString asReader = QString(base.uri()).replace(QStringLiteral("user=vocab"), QStringLiteral("user=") + role);

    Table table(QStringLiteral("Table1"));
    bind(table, defineAlias(asReader));
    table.open();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("word1"));
    EXPECT_FALSE(table.canModify());
    EXPECT_EQ(failureOf([&] { table.edit(); }), QStringLiteral("Table1: Cannot modify a read-only dataset"));
    table.close();

    admin.exec(QStringLiteral("grant"), QStringLiteral("GRANT INSERT, UPDATE, DELETE ON enru TO %1").arg(role));
    Table writer(QStringLiteral("Table1"));
    bind(writer, defineAlias(asReader));
    writer.open();
    EXPECT_TRUE(writer.canModify()) << "every write right held";
    writer.close();
    admin.exec(QStringLiteral("drop the role's rights"), QStringLiteral("DROP OWNED BY %1").arg(role));
    admin.exec(QStringLiteral("drop the role"), QStringLiteral("DROP ROLE %1").arg(role));
}

// A role that may not read the table is told which right it lacks, not that there is no table.
TEST_F(ServerTable, ARoleWithoutTheRightToReadIsToldWhichRightItLacks)
{
    const AnyBase base(BaseKind::Server, WordBase::numbered(2));
    const Connection admin(base.connectionString());
    const QString role = QStringLiteral("norights_%1").arg(admin.backendPid());
    admin.exec(QStringLiteral("make a role"), QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
    const QString alias = defineAlias(
        QString(base.uri()).replace(QStringLiteral("user=vocab"), QStringLiteral("user=") + role));
    const struct {
        const char *name;
        QStringList grants; // run before the open
        QString right;
        QString grant;
    } cases[] = {
        {"no right at all",
         {},
         QStringLiteral("SELECT on the table enru"),
         QStringLiteral("GRANT SELECT ON \"enru\" TO \"%1\"")},
        {"no use of the schema",
         {"GRANT SELECT ON enru TO %1", "REVOKE ALL ON SCHEMA public FROM PUBLIC"},
         QStringLiteral("USAGE on the schema public"),
         QStringLiteral("GRANT USAGE ON SCHEMA \"public\" TO \"%1\"")},
    };
    for (const auto &c : cases) {
        for (const QString &grant : c.grants)
            admin.exec(QStringLiteral("grant"), QString(grant).arg(role));
        Table table(QStringLiteral("Table1"));
        bind(table, alias);
        EXPECT_EQ(
            failureOf([&] { table.open(); }),
            QStringLiteral("The role %1 lacks the right %2 (in %3): ask the owner of the database to grant it (%4)")
                .arg(role, c.right, alias, c.grant.arg(role)))
            << c.name;
    }
    admin.exec(QStringLiteral("drop the role's rights"), QStringLiteral("DROP OWNED BY %1").arg(role));
    admin.exec(QStringLiteral("drop the role"), QStringLiteral("DROP ROLE %1").arg(role));
}

TEST_F(ServerTable, ProgramsOnTwoConnectionsLockEachOthersRecords)
{
    const AnyBase base(BaseKind::Server, WordBase::numbered(2));
    Table editor(QStringLiteral("Table1"));
    Table other(QStringLiteral("Table1"));
    bind(editor, base.databaseName());
    bind(other, defineAlias(base.uri())); // another alias: a connection of its own
    editor.open();
    other.open();
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));
    EXPECT_EQ(failureOf([&] { other.edit(); }), kLocked);
    other.next();
    EXPECT_EQ(failureOf([&] { other.edit(); }), kNoFailure) << "another record is free";
    other.cancel();
    editor.post();
    other.first();
    EXPECT_EQ(failureOf([&] { other.edit(); }), QStringLiteral("Record was changed by another user"));
    EXPECT_EQ(other.fieldText(QStringLiteral("Eword")), QStringLiteral("mine")) << "shown as it is now";
    EXPECT_EQ(failureOf([&] { other.edit(); }), kNoFailure);
}

TEST_F(ServerTable, TheLockOfAKilledProgramIsGone)
{
    const AnyBase base(BaseKind::Server, WordBase::numbered(1));
    LockHolderProcess holder(base.connectionString(), QStringLiteral("enru"), 1);

    Table table(QStringLiteral("Table1"));
    bind(table, base.databaseName());
    table.open();
    EXPECT_EQ(failureOf([&] { table.edit(); }), kLocked);
    holder.kill();
    EXPECT_EQ(editWithin10s(table), kNoFailure) << "the server dropped the killed program's lock";
}

// The strips open, read and close their table at every tick; the server stops between ticks
// and starts again.
TEST_F(ServerTable, AnOpenWhileTheServerIsDownFailsAndTheFirstOpenOnceItIsBackReads)
{
    OwnServer server;
    {
        const Connection connection(server.connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::insertServerWords(connection, WordBase::numbered(3));
    }
    const QString alias = defineAlias(server.uri());
    EXPECT_EQ(englishWords(alias), (QStringList{"word1", "word2", "word3"}));

    server.halt();
    Table table(QStringLiteral("Table1"));
    bind(table, alias);
    const QString failure = failureOf([&] { table.open(); });
    EXPECT_TRUE(failure.startsWith(u"Cannot connect to the server database: ")) << failure.toStdString();
    EXPECT_FALSE(table.isOpen());

    server.resume();
    EXPECT_EQ(englishWords(alias), (QStringList{"word1", "word2", "word3"}))
        << "the first open after the server is back";
}

TEST_F(ServerTable, ATableLeftOpenReadsAgainOnceTheServerIsBack)
{
    OwnServer server;
    {
        const Connection connection(server.connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::insertServerWords(connection, WordBase::numbered(3));
    }
    Table table(QStringLiteral("Table1"));
    bind(table, defineAlias(server.uri()));
    table.open();
    server.halt();
    server.resume();
    table.last();
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("word3"));
}

TEST_F(ServerTable, AChangeMadeByAnotherProgramWhileTheServerWasAwayIsNeverWrittenOver)
{
    OwnServer server;
    {
        const Connection connection(server.connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::insertServerWords(connection, WordBase::numbered(2));
    }
    Table editor(QStringLiteral("Table1"));
    bind(editor, defineAlias(server.uri()));
    editor.open();
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));

    server.halt(); // the editor's session, and its record lock with it, end here
    server.resume();
    Table other(QStringLiteral("Table1"));
    bind(other, defineAlias(server.uri()));
    other.open();
    other.setFieldText(QStringLiteral("Eword"), QStringLiteral("theirs"));
    other.post();

    EXPECT_EQ(failureOf([&] { editor.post(); }), QStringLiteral("Record was changed by another user"))
        << "the lost connection is found before the write, which then goes on a new one";
    EXPECT_EQ(editor.state(), Table::State::Browse);
    EXPECT_EQ(editor.fieldText(QStringLiteral("Eword")), QStringLiteral("theirs")) << "the record as it is now";
    editor.checkBrowseMode(); // a second press of End Input
    EXPECT_EQ(englishWords(defineAlias(server.uri())), (QStringList{"theirs", "word2"}));

    // A change begun on the record as it is now is the user's own choice, and is written.
    editor.setFieldText(QStringLiteral("Eword"), QStringLiteral("mine"));
    EXPECT_EQ(failureOf([&] { editor.post(); }), kNoFailure);
    EXPECT_EQ(englishWords(defineAlias(server.uri())), (QStringList{"mine", "word2"}));
}

TEST_F(ServerTable, APostCutOffByTheServerIsReportedStaysPendingAndIsWrittenOnceItIsBack)
{
    OwnServer server;
    {
        const Connection connection(server.connectionString());
        vocab::store::pg::createServerWordTable(connection);
        vocab::store::pg::insertServerWords(connection, WordBase::numbered(2));
    }
    const QString alias = defineAlias(server.uri());
    Table table(QStringLiteral("Table1"));
    bind(table, alias);
    table.open();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("changed"));

    server.halt();
    // The lost session is found before the write is sent, and no new one can be made.
    const QString cutOff = failureOf([&] { table.post(); });
    EXPECT_TRUE(cutOff.startsWith(u"Cannot connect to the server database: ")) << cutOff.toStdString();
    EXPECT_EQ(table.state(), Table::State::Edit);
    EXPECT_EQ(table.fieldText(QStringLiteral("Eword")), QStringLiteral("changed")) << "nothing typed is lost";

    server.resume();
    EXPECT_EQ(failureOf([&] { table.post(); }), kNoFailure);
    table.append();
    table.setFieldText(QStringLiteral("Eword"), QStringLiteral("added"));
    server.halt();
    EXPECT_NE(failureOf([&] { table.post(); }), kNoFailure);
    EXPECT_EQ(table.state(), Table::State::Insert);
    server.resume();
    EXPECT_EQ(failureOf([&] { table.post(); }), kNoFailure);
    EXPECT_EQ(englishWords(defineAlias(server.uri())), (QStringList{"added", "changed", "word2"}))
        << "a blank number sorts first";
}
