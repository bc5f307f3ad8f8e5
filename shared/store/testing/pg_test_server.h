// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test fixture: the private PostgreSQL server that the test run starts (pg_test_server.sh, a
// ctest fixture) and a fresh database on it for each test.

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::store::testing {

// Why the run has no server (its programs are not installed), or nothing when it has one.
// Fails the test when the run's server state is missing: the test was not started by ctest, or
// the server did not come up.
std::optional<QString> testServerSkipReason();

// A new, empty database on the run's server, dropped (with any session still on it) when the
// object goes.
class ServerDatabase {
public:
    ServerDatabase();
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;

    // A libpq connection string for this database.
    QString connectionString() const;
    // The same as a libpq URI, as an alias names a server database.
    QString uri() const;
    // The same for the server's maintenance database.
    static QString adminConnectionString();

private:
    QString m_name;
};

// A server of a test's own, started by the same script as the run's server, for tests that stop
// it and start it again while programs use it. Its one database is "postgres". Stopped and
// removed when the object goes.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    QString connectionString() const;
    QString uri() const;
    // Stops the server (its sessions end), keeping its data; resume() starts it again.
    void halt();
    void resume();
    // Stops and starts the server in one step, as an administrator's restart does: MODE is
    // pg_ctl's shutdown mode, "fast" (sessions are told and closed) or "immediate" (server
    // processes are killed, and the server recovers at its start). What was committed before
    // stays.
    void restart(const char *mode);

private:
    void run(const char *action, const QStringList &more = {}) const;
    QString m_stateFile;
    QString m_socket;
};

// Tests on the server derive from this: each gets its own database, and the test is skipped,
// with the reason printed, where the run has no server.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    const ServerDatabase &database() const { return *m_database; }

private:
    std::optional<ServerDatabase> m_database;
};

} // namespace vocab::store::testing
