// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SchoolServers: the school load benchmark's servers, a school of the test fixture's (a primary,
// a streaming replica of it with synchronous replication, PgBouncer's pools), sized for the load,
// with the benchmark's words on the primary. Unix sockets in scratch directories only; all are
// stopped and removed when the object goes.

#include "shared/store/testing/pg_school.h"

#include <QString>

#include <optional>

namespace vocab::bench {

class SchoolServers {
public:
    // How the strips reach the replica: through PgBouncer in transaction or session mode, or
    // straight to the replica.
    enum class StripRoute { Transaction, Session, Direct };

    // POOL_SIZE server sessions for each of PgBouncer's pools, MAX_CLIENTS client connections
    // for PgBouncer. Throws vocab::Failure when a server cannot be started or the base made.
    SchoolServers(int records, StripRoute route, int poolSize, int maxClients);

    // The address the strips use: read-only, through the pool (or to the replica). Their
    // sessions on the servers go by the application name "vocstrip", the editors' by "vocedit".
    QString stripUri() const;
    // The address the editors use: both servers, the one that takes writes, so that it reaches
    // the replica once it is promoted.
    QString editorUri() const;
    // libpq connection strings of each server, for the benchmark's own look-ups.
    QString primaryConnection() const;
    QString replicaConnection() const;

    // The primary stopped at once, as a server lost; the replica promoted in its place.
    void stopPrimary();
    void promoteReplica();

    // The processor time the server's processes alive now have used, in milliseconds (the
    // primary's is frozen once it is stopped).
    double primaryCpuMilliseconds();
    double replicaCpuMilliseconds() const;
    double poolCpuMilliseconds() const;

private:
    StripRoute m_route;
    std::optional<store::testing::School> m_school;
    qint64 m_primaryPid = 0, m_replicaPid = 0, m_poolPid = 0;
    double m_primaryCpuAtStop = -1;
};

} // namespace vocab::bench
