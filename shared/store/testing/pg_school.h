// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test fixture: a school's servers of a test's own (pg_school.sh): a primary, a streaming
// replica of it and PgBouncer in front of both, reached through Unix sockets in scratch
// directories. Tests and benchmarks of many programs on one base, of pools, and of the primary
// lost and the replica promoted use it.

#include <QString>

#include <optional>

namespace vocab::store::testing {

enum class Replication {
    Asynchronous, // the primary answers a commit before the replica has it, PostgreSQL's default
    Synchronous,  // the primary answers a commit once the replica has flushed it
};

// The pools' sizes come from VOCAB_SCHOOL_POOL_SIZE (server connections per pool, default 20)
// and VOCAB_SCHOOL_MAX_CLIENTS (client connections, default 200), the servers' max_connections
// from VOCAB_SCHOOL_MAX_CONNECTIONS (default PostgreSQL's 100), when the object is made; the
// transaction pool discards all session state after every transaction unless
// VOCAB_SCHOOL_RESET_ALWAYS=0 (pg_school.sh).
class School {
public:
    // Starts the three, with the database "vocab" on the primary. Where PgBouncer or the server
    // programs are not installed nothing starts and skipReason() says why.
    explicit School(Replication replication = Replication::Asynchronous);
    ~School();
    School(const School &) = delete;
    School &operator=(const School &) = delete;

    std::optional<QString> skipReason() const { return m_skip; }

    // libpq connection strings (keyword form) for the database "vocab".
    QString primary() const;
    QString replica() const;
    // Through PgBouncer: in session mode to the primary, in transaction mode to the replica.
    QString sessionPool() const;
    QString transactionPool() const;
    // Through PgBouncer in session mode to the replica: a strip's route where no transaction
    // pool is wanted.
    QString replicaSessionPool() const;
    // One URI naming the primary and then the replica, as a school's alias does.
    QString bothServers() const;
    // The servers' socket directories (port 5432 in each), for connection strings of a test's own.
    QString primarySocket() const { return m_primary; }
    QString replicaSocket() const { return m_replica; }
    // The socket directory and port of PgBouncer, for its admin console ("pgbouncer" database).
    QString bouncerSocket() const { return m_bouncer; }
    int bouncerPort() const { return m_bouncerPort; }

    // Stops the primary as a power cut would: its sessions end, unflushed work is gone.
    void crashPrimary();
    // Turns the replica into a primary; returns once it takes writes.
    void promoteReplica();
    // Returns once the replica has replayed everything the primary has written so far. Fails
    // after 30 s.
    void awaitReplica() const;

private:
    void run(const QStringList &arguments) const;
    QString m_stateFile;
    std::optional<QString> m_skip;
    QString m_primary;
    QString m_replica;
    QString m_bouncer;
    int m_bouncerPort = 0;
};

// How many sessions the server SERVER (a connection string of one of the school's servers)
// holds for clients named APPLICATION_NAME (libpq's application_name), once that number is
// EXPECTED or else after 10 s: a session that libpq tried and left, because the server was not
// the kind it wanted, takes a moment to end.
int settledSessionCount(const QString &server, const QString &applicationName, int expected);

} // namespace vocab::store::testing
