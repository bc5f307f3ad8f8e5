// The server's word base made through the session's connection to it.

#include "shared/core/failure.h"
#include "shared/store/schema.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/internal/session.h"

namespace vocab::store {

namespace {

std::shared_ptr<pg::ServerConnection> serverConnection(const QString &databaseName)
{
    const auto server = connectedServer(databaseName);
    if (!server)
        throw Failure(QStringLiteral("%1 does not name a server database").arg(databaseName));
    return server->connection();
}

} // namespace

void insertServerBaseWords(const QString &databaseName, const std::vector<WordRecord> &records)
{
    pg::insertServerWords(serverConnection(databaseName)->link, records);
}

void createServerWordBase(const QString &databaseName)
{
    const auto connection = serverConnection(databaseName);
    pg::createServerWordTable(connection->link);
    try {
        pg::createServerOptionTable(connection->link);
    } catch (...) {
        // The word table alone is no word base: it goes again, and the first failure is told.
        try {
            connection->link.exec(QStringLiteral("Cannot drop the word table"), QStringLiteral("DROP TABLE enru"));
        } catch (const Failure &) {
        }
        throw;
    }
}

} // namespace vocab::store
