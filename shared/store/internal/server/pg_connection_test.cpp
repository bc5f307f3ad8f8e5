// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/pg_connection.h"

#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_test_server.h"

#include <gtest/gtest.h>

using vocab::store::pg::Connection;
using vocab::store::pg::ServerFailure;
using vocab::store::testing::failureOf;
using vocab::store::testing::ServerTest;

namespace {

class PgConnection : public ServerTest {};

} // namespace

TEST_F(PgConnection, ParametersTravelAsValuesNeverAsSql)
{
    const Connection connection(database().connectionString());
    connection.exec(QStringLiteral("create"), QStringLiteral("CREATE TABLE t (a text, b integer)"));
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    const QVariantList rows[] = {{hostile, 1}, {QStringLiteral("Ёлка ё"), QVariant()}, {QVariant(), -7}};
    for (const QVariantList &row : rows)
        connection.exec(QStringLiteral("insert"), QStringLiteral("INSERT INTO t VALUES ($1, $2)"), row);

    const auto result = connection.exec(QStringLiteral("read"),
                                        QStringLiteral("SELECT a, b FROM t ORDER BY b NULLS LAST"));
    ASSERT_EQ(result.rowCount(), 3);
    EXPECT_EQ(result.value(0, 0), QVariant()) << "a NULL reads as an invalid value";
    EXPECT_EQ(result.integer(0, 1), -7);
    EXPECT_EQ(result.text(1, 0), hostile);
    EXPECT_EQ(result.text(2, 0), QStringLiteral("Ёлка ё"));
    EXPECT_TRUE(result.isNull(2, 1));
}

TEST_F(PgConnection, FailuresSayWhatWasBeingDoneAndCarryTheServersCode)
{
    const Connection connection(database().connectionString());
    try {
        connection.exec(QStringLiteral("Cannot read the word table"), QStringLiteral("SELECT * FROM enru"));
        FAIL() << "no failure";
    } catch (const ServerFailure &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("Cannot read the word table: relation \"enru\" does not exist"));
        EXPECT_EQ(failure.sqlState(), QStringLiteral("42P01"));
    }
    EXPECT_TRUE(failureOf([&] {
                    connection.exec(QStringLiteral("Two at once"), QStringLiteral("SELECT 1; SELECT 2"));
                }).startsWith(u"Two at once: cannot insert multiple commands"))
        << "a second statement cannot ride along";
    EXPECT_TRUE(connection.isAlive()) << "a refused statement leaves the session usable";
}

TEST_F(PgConnection, AConnectThatFailsSaysWhy)
{
    const QString message = failureOf([&] { Connection(database().connectionString() + QStringLiteral("_missing")); });
    EXPECT_TRUE(message.startsWith(u"Cannot connect to the server database: ")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"_missing")) << message.toStdString();
}

TEST_F(PgConnection, ALostSessionFailsItsNextStatementAndSaysSo)
{
    const Connection victim(database().connectionString());
    const Connection other(database().connectionString());
    const auto ended = other.exec(QStringLiteral("terminate"), QStringLiteral("SELECT pg_terminate_backend($1, 10000)"),
                                  {victim.backendPid()});
    ASSERT_TRUE(ended.boolean(0, 0));
    EXPECT_FALSE(victim.isAlive()) << "found before a statement is sent";
    const QString message = failureOf(
        [&] { victim.exec(QStringLiteral("Cannot read the word table"), QStringLiteral("SELECT 1")); });
    EXPECT_TRUE(message.startsWith(u"Cannot read the word table: ")) << message.toStdString();
    EXPECT_FALSE(victim.isAlive());
}

// A lost session's failure gathers the server's last words and libpq's own, some of them
// twice: the box shows each once, on one line.
TEST_F(PgConnection, ALostSessionsMessageSaysEachReasonOnce)
{
    const Connection victim(database().connectionString());
    const Connection other(database().connectionString());
    other.exec(QStringLiteral("terminate"), QStringLiteral("SELECT pg_terminate_backend($1, 10000)"),
               {victim.backendPid()});
    try {
        victim.exec(QStringLiteral("Cannot read the word table"), QStringLiteral("SELECT 1"));
        FAIL() << "no failure";
    } catch (const vocab::store::ServerUnreachable &failure) {
        const QString &message = failure.message();
        EXPECT_FALSE(message.contains(u'\n') || message.contains(u'\t')) << message.toStdString();
        EXPECT_FALSE(message.contains(u"FATAL")) << message.toStdString();
        for (const QString &reason : message.split(QStringLiteral("; ")))
            EXPECT_EQ(message.count(reason), 1) << message.toStdString();
        EXPECT_TRUE(message.contains(u"terminating connection due to administrator command")) << message.toStdString();
    }
}
