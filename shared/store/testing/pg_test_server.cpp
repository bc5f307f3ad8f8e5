// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/pg_test_server.h"

#include "shared/store/internal/server/pg_connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace vocab::store::testing {

namespace {

// The state file that pg_test_server.sh wrote: "socket=<directory>" or "skip=<reason>".
QString serverState()
{
    const QString path = qEnvironmentVariable("VOCAB_TEST_PG_STATE");
    if (path.isEmpty())
        throw std::runtime_error("VOCAB_TEST_PG_STATE is not set: run the server tests through ctest");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("no test server: " + path + " is missing (did pg_server_start fail?)").toStdString());
    // Trimming drops the line end, which would otherwise become part of the socket path or the
    // skip reason.
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString serverSocket()
{
    const QString state = serverState();
    if (!state.startsWith(u"socket="))
        throw std::runtime_error(("the run has no test server: " + state).toStdString());
    // Seven is the length of "socket=", so "socket=/tmp/a" gives "/tmp/a".
    return state.mid(7);
}

QString connectionAt(const QString &socket, const QString &database)
{
    // Both values are filled in by one arg call, so a "%2" inside the socket path would not be
    // taken for the database's place.
    return QStringLiteral("host=%1 port=5432 user=vocab dbname=%2").arg(socket, database);
}

// The URI names no host before the path, so libpq takes it from the query, where the directory's
// slashes must be percent-encoded.
QString uriAt(const QString &socket, const QString &database)
{
    return QStringLiteral("postgresql:///%1?host=%2&port=5432&user=vocab")
        .arg(database, QString::fromUtf8(QUrl::toPercentEncoding(socket)));
}

QString connectionTo(const QString &database)
{
    return connectionAt(serverSocket(), database);
}

} // namespace

// Whatever is not a skip reason passes as a server here; a state that is neither fails later, when
// serverSocket() wants its directory.
std::optional<QString> testServerSkipReason()
{
    const QString state = serverState();
    if (state.startsWith(u"skip="))
        return state.mid(5);
    return std::nullopt;
}

ServerDatabase::ServerDatabase()
{
    // The count keeps names apart within this program and the process id between programs that
    // share the server: the second database of process 4711 is "vocab_test_4711_2".
    static int made = 0;
    // Digits and letters of our own only, so the name needs no quoting.
    m_name = QStringLiteral("vocab_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    // CREATE DATABASE takes no bound parameters, so the name goes into the statement's text, and
    // it runs from the maintenance database because the new one does not exist yet.
    pg::Connection(adminConnectionString())
        .exec(QStringLiteral("Cannot make a test database"), QStringLiteral("CREATE DATABASE %1").arg(m_name));
}

ServerDatabase::~ServerDatabase()
{
    // PostgreSQL does not let a session drop the database it is connected to, so this goes through
    // the maintenance database as well. FORCE ends sessions the test left open, which would
    // otherwise make the drop fail.
    try {
        pg::Connection(adminConnectionString())
            .exec(QStringLiteral("Cannot drop a test database"),
                  QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_name));
    } catch (const Failure &failure) {
        ADD_FAILURE() << failure.message().toStdString();
    }
}

QString ServerDatabase::connectionString() const
{
    return connectionTo(m_name);
}

QString ServerDatabase::uri() const
{
    return uriAt(serverSocket(), m_name);
}

QString ServerDatabase::adminConnectionString()
{
    return connectionTo(QStringLiteral("postgres"));
}

OwnServer::OwnServer()
    : m_stateFile(QDir::temp().filePath(
        QStringLiteral("vocab-own-pg-%1-%2.state").arg(QCoreApplication::applicationPid()).arg(quintptr(this))))
{
    run("start");
    QFile file(m_stateFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test's own server wrote no state");
    const QString state = QString::fromUtf8(file.readAll()).trimmed();
    // This class has no skip reason to hand on, so a "skip=" state ends in the exception too, with
    // its text in the message.
    if (!state.startsWith(u"socket="))
        throw std::runtime_error(("the test's own server did not start: " + state).toStdString());
    m_socket = state.mid(7);
}

OwnServer::~OwnServer()
{
    // The failure is reported, not thrown on, because an exception leaving a destructor would end
    // the test program.
    try {
        run("stop");
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

QString OwnServer::connectionString() const
{
    return connectionAt(m_socket, QStringLiteral("postgres"));
}

QString OwnServer::uri() const
{
    return uriAt(m_socket, QStringLiteral("postgres"));
}

// The socket directory was read once, in the constructor, so connectionString() and uri() give the
// same text before the halt, during it and after resume().
void OwnServer::halt()
{
    run("halt");
}

void OwnServer::resume()
{
    run("resume");
}

// The server must be running when this is called, since the checkpoint needs a connection: after
// halt(), call resume() instead.
void OwnServer::restart(const char *mode)
{
    // The test servers commit without waiting for their log (synchronous_commit off), so an
    // immediate shutdown could lose what was committed last: a checkpoint first keeps it, as a
    // server that waits for its log would.
    pg::Connection(connectionString()).exec(QStringLiteral("Cannot make a checkpoint"), QStringLiteral("CHECKPOINT"));
    run("restart", {QString::fromLatin1(mode)});
}

// The script gets the action, the state file that tells it which server is meant, and then MORE:
// restart("fast") passes "restart", the state file and "fast".
void OwnServer::run(const char *action, const QStringList &more) const
{
    const QString script = qEnvironmentVariable("VOCAB_PG_SCRIPT");
    if (script.isEmpty())
        throw std::runtime_error("VOCAB_PG_SCRIPT is not set: run the server tests through ctest");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(script, QStringList{QString::fromLatin1(action), m_stateFile} + more);
    // The script's own waits have deadlines (pg_ctl -t 60); this is the last resort.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("pg_test_server.sh %1 failed: %2")
                                     .arg(QString::fromLatin1(action), QString::fromUtf8(process.readAll()))
                                     .toStdString());
}

void ServerTest::SetUp()
{
    // GTEST_SKIP returns from SetUp, so m_database stays empty; GoogleTest then does not run the
    // test's body, which could otherwise reach database() with nothing in it.
    if (const auto reason = testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    // The database is made only here, after the skip check, and is dropped when GoogleTest
    // destroys the test's fixture object.
    m_database.emplace();
}

} // namespace vocab::store::testing
