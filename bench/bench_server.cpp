// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_server.h"

#include "bench/bench_bases.h"
#include "bench/proc_status.h"

#include "shared/core/failure.h"
#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_draw_buckets.h"
#include "shared/store/internal/server/server_schema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QUrl>

namespace vocab::bench {

namespace {

// Marks a cluster whose base was made whole; a cluster without it is made anew.
QString madeMark(const QString &cluster)
{
    return cluster + QStringLiteral(".made");
}

} // namespace

void fillBenchServerBase(const store::pg::Connection &connection, int records)
{
    store::pg::createServerWordTable(connection);
    store::pg::createServerOptionTable(connection);
    // As a bulk load fills it: the draw's counts taken once after the rows are in, not by their
    // trigger row by row (which at a million rows in one statement takes many minutes).
    const QString what = QStringLiteral("Cannot fill the word table");
    store::pg::inServerTransaction(connection, what, [&] {
        store::pg::dropServerDrawTriggers(connection);
        connection.exec(what,
                        QStringLiteral("INSERT INTO enru (\"Npp\", \"Eword\", \"Rword\", \"Trans\")"
                                       " SELECT i, 'word' || i, 'слово' || i, '[wɜːd' || i || ']'"
                                       " FROM generate_series(1, $1::int) AS i"),
                        {records});
        store::pg::buildServerDrawBuckets(connection);
    });
    connection.exec(QStringLiteral("Cannot analyse the word table"), QStringLiteral("VACUUM ANALYZE enru"));
}

BenchServer::BenchServer(int records)
    : m_cluster(QDir(benchCacheDirectory()).filePath(QStringLiteral("server-%1").arg(records)))
    , m_lock(m_cluster + QStringLiteral(".lock"))
{
    if (!QDir().mkpath(benchCacheDirectory()))
        throw Failure(QStringLiteral("Cannot make the directory %1").arg(benchCacheDirectory()));
    // Held while the server runs, which may be minutes: stale only when its holder has died.
    m_lock.setStaleLockTime(0);
    if (!m_lock.lock())
        throw Failure(QStringLiteral("Cannot lock %1.lock").arg(m_cluster));
    if (!m_scratch.isValid())
        throw Failure(QStringLiteral("Cannot make a scratch directory"));
    const bool made = QFileInfo::exists(madeMark(m_cluster));
    if (!made)
        QDir(m_cluster).removeRecursively(); // what an interrupted fill left
    run("start");
    QFile state(m_scratch.filePath(QStringLiteral("server.state")));
    if (!state.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("The server script wrote no state"));
    const QString line = QString::fromUtf8(state.readAll()).trimmed();
    if (!line.startsWith(u"socket="))
        throw Failure(QStringLiteral("No server for the benchmark: %1").arg(line));
    m_socket = line.mid(7);
    QFile pid(QDir(m_cluster).filePath(QStringLiteral("postmaster.pid")));
    if (!pid.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("The server wrote no pid file"));
    m_postmaster = pid.readLine().trimmed().toLongLong();
    if (!made) {
        fillBenchServerBase(store::pg::Connection(connectionString()), records);
        QFile mark(madeMark(m_cluster));
        if (!mark.open(QIODevice::WriteOnly))
            throw Failure(QStringLiteral("Cannot write %1").arg(mark.fileName()));
    }
    // A cluster kept from an earlier version gets the draw's buckets that the floor reads.
    store::pg::bringServerWordTableUpToDate(store::pg::Connection(connectionString()));
    qputenv("VOCAB_ALIASES", m_scratch.filePath(QStringLiteral("aliases.ini")).toUtf8());
}

BenchServer::~BenchServer()
{
    try {
        run("stop");
    } catch (const Failure &failure) {
        qWarning("%s", qPrintable(failure.message()));
    }
}

QString BenchServer::connectionString() const
{
    return QStringLiteral("host=%1 port=5432 user=vocab dbname=postgres").arg(m_socket);
}

QString BenchServer::uri() const
{
    return QStringLiteral("postgresql:///postgres?host=%1&port=5432&user=vocab")
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(m_socket)));
}

QString BenchServer::defineAlias()
{
    const QString name = QStringLiteral("benchbase%1").arg(++m_aliases);
    QSettings aliases(m_scratch.filePath(QStringLiteral("aliases.ini")), QSettings::IniFormat);
    aliases.setValue(QStringLiteral("aliases/") + name, uri());
    aliases.sync();
    return name;
}

double BenchServer::cpuMilliseconds() const
{
    return familyCpuMilliseconds(m_postmaster);
}

void BenchServer::run(const char *action) const
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VOCAB_PG_CLUSTER"), m_cluster);
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral(VOCAB_PG_SCRIPT),
                 {QString::fromLatin1(action), m_scratch.filePath(QStringLiteral("server.state"))});
    // The script's own waits have deadlines (pg_ctl -t 60); this is the last resort.
    if (!script.waitForFinished(120000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        throw Failure(QStringLiteral("pg_test_server.sh %1 failed: %2")
                          .arg(QString::fromLatin1(action), QString::fromUtf8(script.readAll())));
}

} // namespace vocab::bench
