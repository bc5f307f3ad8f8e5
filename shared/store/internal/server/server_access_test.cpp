// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_access.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/testing/failure_of.h"
#include "shared/store/testing/pg_test_server.h"

#include <gtest/gtest.h>

using vocab::store::pg::Connection;
using vocab::store::pg::mayChangeTable;
using vocab::store::testing::failureOf;
using vocab::store::testing::ServerTest;

namespace {

class ServerAccess : public ServerTest {};

} // namespace

TEST_F(ServerAccess, OnlyARoleHoldingEveryWriteRightMayChangeATable)
{
    const Connection owner(database().connectionString());
    vocab::store::pg::createServerWordTable(owner);
    auto run = [&](const char *sql) { owner.exec(QStringLiteral("set up"), QString::fromUtf8(sql)); };
    run("DROP ROLE IF EXISTS vocab_reader");
    run("CREATE ROLE vocab_reader LOGIN");
    run("GRANT SELECT ON enru TO vocab_reader");
    EXPECT_TRUE(mayChangeTable(owner, QStringLiteral("enru")));

    const Connection reader(database().connectionString() + QStringLiteral(" user=vocab_reader"));
    EXPECT_FALSE(mayChangeTable(reader, QStringLiteral("enru")));
    run("GRANT INSERT, UPDATE ON enru TO vocab_reader");
    EXPECT_FALSE(mayChangeTable(reader, QStringLiteral("enru"))) << "a role that cannot delete";
    run("GRANT DELETE ON enru TO vocab_reader");
    EXPECT_TRUE(mayChangeTable(reader, QStringLiteral("enru")));

    reader.exec(QStringLiteral("read only"), QStringLiteral("SET default_transaction_read_only = on"));
    EXPECT_FALSE(mayChangeTable(reader, QStringLiteral("enru"))) << "a read-only session, as on a replica";

    EXPECT_EQ(failureOf([&] { mayChangeTable(owner, QStringLiteral("blum")); }),
              QStringLiteral("Table does not exist on the server: blum"));
    run("REVOKE ALL ON enru FROM vocab_reader");
}
