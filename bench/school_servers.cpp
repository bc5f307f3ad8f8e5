// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/school_servers.h"

#include "bench/bench_server.h"
#include "bench/proc_status.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"

#include <QDir>
#include <QFile>

namespace vocab::bench {

namespace {

// Room for the editors (at most 200), the pools' sessions and the benchmark's look-ups; the
// strips straight to the replica need more than this once they are a few hundred.
constexpr int kMaxConnections = 300;

qint64 pidIn(const QString &directory, const QString &file)
{
    QFile pid(QDir(directory).filePath(file));
    if (!pid.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("No pid file %1").arg(pid.fileName()));
    return pid.readLine().trimmed().toLongLong();
}

// The school fixture reads its sizes from the environment when it starts.
void sizeTheSchool(int poolSize, int maxClients)
{
    qputenv("VOCAB_SCHOOL_POOL_SIZE", QByteArray::number(poolSize));
    qputenv("VOCAB_SCHOOL_MAX_CLIENTS", QByteArray::number(maxClients));
    qputenv("VOCAB_SCHOOL_MAX_CONNECTIONS", QByteArray::number(kMaxConnections));
    // As a school's PgBouncer runs: a transaction pool resets nothing between transactions. The
    // tests' reset after every one makes a reliance on session state fail at once, at a cost
    // that is no part of a school's tick.
    qputenv("VOCAB_SCHOOL_RESET_ALWAYS", "0");
    if (qEnvironmentVariableIsEmpty("VOCAB_PG_SCRIPT"))
        qputenv("VOCAB_PG_SCRIPT", VOCAB_PG_SCRIPT);
}

} // namespace

SchoolServers::SchoolServers(int records, StripRoute route, int poolSize, int maxClients)
    : m_route(route)
{
    sizeTheSchool(poolSize, maxClients);
    m_school.emplace(store::testing::Replication::Synchronous);
    if (const auto reason = m_school->skipReason())
        throw Failure(QStringLiteral("No school for the benchmark: %1").arg(*reason));
    fillBenchServerBase(store::pg::Connection(m_school->primary()), records);
    m_school->awaitReplica();
    m_primaryPid = pidIn(m_school->primarySocket(), QStringLiteral("data/postmaster.pid"));
    m_replicaPid = pidIn(m_school->replicaSocket(), QStringLiteral("data/postmaster.pid"));
    m_poolPid = pidIn(m_school->bouncerSocket(), QStringLiteral("pgbouncer.pid"));
}

QString SchoolServers::stripUri() const
{
    const QString server = m_route == StripRoute::Direct ? m_school->replica()
        : m_route == StripRoute::Session                 ? m_school->replicaSessionPool()
                                                         : m_school->transactionPool();
    return server + QStringLiteral(" application_name=vocstrip");
}

QString SchoolServers::editorUri() const
{
    return m_school->bothServers() + QStringLiteral("&application_name=vocedit&target_session_attrs=read-write");
}

QString SchoolServers::primaryConnection() const
{
    return m_school->primary();
}

QString SchoolServers::replicaConnection() const
{
    return m_school->replica();
}

void SchoolServers::stopPrimary()
{
    m_primaryCpuAtStop = familyCpuMilliseconds(m_primaryPid);
    m_school->crashPrimary();
}

void SchoolServers::promoteReplica()
{
    m_school->promoteReplica();
}

double SchoolServers::primaryCpuMilliseconds()
{
    return m_primaryCpuAtStop >= 0 ? m_primaryCpuAtStop : familyCpuMilliseconds(m_primaryPid);
}

double SchoolServers::replicaCpuMilliseconds() const
{
    return familyCpuMilliseconds(m_replicaPid);
}

double SchoolServers::poolCpuMilliseconds() const
{
    return familyCpuMilliseconds(m_poolPid);
}

} // namespace vocab::bench
