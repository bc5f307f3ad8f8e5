// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/pg_school.h"

#include "shared/store/internal/server/pg_connection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vocab::store::testing {

namespace {

// The servers listen on Unix sockets only, each in a directory of its own, so the port is the
// same for every server of every test.
constexpr int kServerPort = 5432;

// The school's script is looked for in the directory of the script that VOCAB_PG_SCRIPT names, so
// one variable serves both.
QString schoolScript()
{
    const QString serverScript = qEnvironmentVariable("VOCAB_PG_SCRIPT");
    if (serverScript.isEmpty())
        throw std::runtime_error("VOCAB_PG_SCRIPT is not set: run the server tests through ctest");
    return QFileInfo(serverScript).dir().filePath(QStringLiteral("pg_school.sh"));
}

// libpq takes a host that begins with a slash as a socket directory; the port then only picks the
// socket file in it.
QString keywordsAt(const QString &socket, int port, const QString &database)
{
    return QStringLiteral("host=%1 port=%2 user=vocab dbname=%3").arg(socket).arg(port).arg(database);
}

// Slashes are encoded too: "/tmp/a" becomes "%2Ftmp%2Fa", which can stand in a URI's query.
QString encoded(const QString &text)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

} // namespace

// The process id and the object's address keep the state files of schools that live at the same
// time apart, between test programs and within one.
School::School(Replication replication)
    : m_stateFile(QDir::temp().filePath(
        QStringLiteral("vocab-school-%1-%2.state").arg(QCoreApplication::applicationPid()).arg(quintptr(this))))
{
    QStringList arguments{QStringLiteral("start"), m_stateFile};
    if (replication == Replication::Synchronous)
        arguments << QStringLiteral("synchronous");
    run(arguments);
    QFile file(m_stateFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the school's servers wrote no state");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // Only the first "=" splits the line, so a value may hold more of them: "skip=a=b" gives
        // the key "skip" and the value "a=b". A line with another key is passed over.
        const QString key = line.section(u'=', 0, 0), value = line.section(u'=', 1);
        if (key == u"skip")
            m_skip = value;
        else if (key == u"primary")
            m_primary = value;
        else if (key == u"replica")
            m_replica = value;
        else if (key == u"bouncer")
            m_bouncer = value;
        else if (key == u"bouncer_port")
            m_bouncerPort = value.toInt();
    }
    // A skip reason stands in place of the servers; without one, the three socket directories must
    // all have been written.
    if (!m_skip && (m_primary.isEmpty() || m_replica.isEmpty() || m_bouncer.isEmpty()))
        throw std::runtime_error("the school's servers wrote an incomplete state");
}

School::~School()
{
    // An exception that left a destructor would end the whole test program, so a failed stop
    // becomes a failure of the test instead.
    try {
        run({QStringLiteral("stop"), m_stateFile});
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

QString School::primary() const
{
    return keywordsAt(m_primary, kServerPort, QStringLiteral("vocab"));
}

QString School::replica() const
{
    return keywordsAt(m_replica, kServerPort, QStringLiteral("vocab"));
}

// The three pool routes share PgBouncer's one socket and port; the database name alone tells them
// apart.
QString School::sessionPool() const
{
    return keywordsAt(m_bouncer, m_bouncerPort, QStringLiteral("vocab"));
}

QString School::transactionPool() const
{
    return keywordsAt(m_bouncer, m_bouncerPort, QStringLiteral("vocab_pool"));
}

QString School::replicaSessionPool() const
{
    return keywordsAt(m_bouncer, m_bouncerPort, QStringLiteral("vocab_replica"));
}

QString School::bothServers() const
{
    // libpq tries the hosts in the order given and pairs them with the ports by position, so the
    // port stands there twice: "/a" and "/b" give "host=%2Fa,%2Fb&port=5432,5432".
    const QString port = QString::number(kServerPort);
    return QStringLiteral("postgresql:///vocab?host=") + encoded(m_primary) + u',' + encoded(m_replica)
        + QStringLiteral("&port=") + port + u',' + port + QStringLiteral("&user=vocab");
}

void School::crashPrimary()
{
    run({QStringLiteral("crash-primary"), m_stateFile});
}

// The state file is not read again, so replica() goes on naming this server after it has become a
// primary, and primary() the old one.
void School::promoteReplica()
{
    run({QStringLiteral("promote-replica"), m_stateFile});
}

void School::awaitReplica() const
{
    // The target is read once, before the wait, so later writes do not move it. The insert
    // position is never behind the flushed one, so it also covers commits whose log is not flushed
    // yet.
    const QString written = pg::Connection(primary())
                                .exec(QStringLiteral("Cannot read the primary's position"),
                                      QStringLiteral("SELECT pg_current_wal_insert_lsn()::text"))
                                .text(0, 0);
    const pg::Connection replica(this->replica());
    QDeadlineTimer deadline(30000);
    // The server compares the positions as pg_lsn, since as text they would sort wrongly:
    // "0/9000000" comes after "0/10000000" as text but is the earlier position.
    while (!replica
                .exec(QStringLiteral("Cannot read the replica's position"),
                      QStringLiteral("SELECT pg_last_wal_replay_lsn() >= $1::pg_lsn"), {written})
                .boolean(0, 0)) {
        if (deadline.hasExpired())
            throw std::runtime_error("the replica did not catch up with the primary within 30 s");
        QThread::msleep(10);
    }
}

// The count is taken over one connection kept for the whole wait, whose own session would be
// counted too if it bore APPLICATION_NAME.
int settledSessionCount(const QString &server, const QString &applicationName, int expected)
{
    const pg::Connection connection(server);
    const QDeadlineTimer deadline(10000);
    for (;;) {
        const int count = int(
            connection
                .exec(QStringLiteral("Cannot count the sessions"),
                      QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE application_name = $1"),
                      {applicationName})
                .integer(0, 0));
        // At the deadline the last count is returned, not thrown, so the caller's own comparison
        // can show the number that was really there.
        if (count == expected || deadline.hasExpired())
            return count;
        QThread::msleep(10);
    }
}

void School::run(const QStringList &arguments) const
{
    // The script's error output is merged into its normal output so that the exception can quote
    // both. A script that could not be started also fails waitForFinished, and one still running
    // at the time limit is killed when the QProcess goes.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(schoolScript(), arguments);
    // The script's own waits have deadlines (60 s each); this is the last resort.
    if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("pg_school.sh %1 failed: %2")
                                     .arg(arguments.join(u' '), QString::fromUtf8(process.readAll()))
                                     .toStdString());
}

} // namespace vocab::store::testing
