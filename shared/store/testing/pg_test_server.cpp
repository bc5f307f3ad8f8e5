#include "shared/store/testing/pg_test_server.h"

#include "shared/store/server/pg_connection.h"

#include <QCoreApplication>
#include <QFile>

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
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString connectionTo(const QString &database)
{
    const QString state = serverState();
    if (!state.startsWith(u"socket="))
        throw std::runtime_error(("the run has no test server: " + state).toStdString());
    return QStringLiteral("host=%1 port=5432 user=vocab dbname=%2").arg(state.mid(7), database);
}

} // namespace

std::optional<QString> testServerSkipReason()
{
    const QString state = serverState();
    if (state.startsWith(u"skip="))
        return state.mid(5);
    return std::nullopt;
}

ServerDatabase::ServerDatabase()
{
    static int made = 0;
    // Digits and letters of our own only, so the name needs no quoting.
    m_name = QStringLiteral("vocab_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    pg::Connection(adminConnectionString())
        .exec(QStringLiteral("Cannot make a test database"), QStringLiteral("CREATE DATABASE %1").arg(m_name));
}

ServerDatabase::~ServerDatabase()
{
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

QString ServerDatabase::adminConnectionString()
{
    return connectionTo(QStringLiteral("postgres"));
}

void ServerTest::SetUp()
{
    if (const auto reason = testServerSkipReason())
        GTEST_SKIP() << reason->toStdString();
    m_database.emplace();
}

} // namespace vocab::store::testing
