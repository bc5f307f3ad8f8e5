// The server's word base made through the session's connection to it.

#include "shared/core/failure.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/internal/session.h"
#include "shared/store/schema.h"

namespace vocab::store {

namespace {

// A name that stands for a directory fails here, before any SQL is sent. The shared pointer handed
// back keeps the connection alive while the caller uses its link.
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

std::vector<WordRecord> serverBaseWords(const QString &databaseName)
{
    // NULLS FIRST puts words without a number at the front, where SQLite puts them by default and
    // PostgreSQL would not; id settles the order among equal numbers.
    const pg::Result rows = serverConnection(databaseName)->link.exec(
        QStringLiteral("Cannot read the word table on the server"),
        QStringLiteral("SELECT \"Npp\", \"Eword\", \"Rword\", \"Trans\" FROM enru ORDER BY \"Npp\" NULLS FIRST, id"));
    std::vector<WordRecord> records;
    records.reserve(size_t(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        // A null number becomes nullopt, so it stays distinct from a stored 0.
        records.push_back({rows.isNull(r, 0) ? std::nullopt : std::optional<std::int32_t>(std::int32_t(rows.integer(r, 0))),
                           rows.text(r, 1), rows.text(r, 2), rows.text(r, 3)});
    }
    return records;
}

std::optional<std::int32_t> highestServerBaseNumber(const QString &databaseName)
{
    const pg::Result highest = serverConnection(databaseName)->link.exec(
        QStringLiteral("Cannot read the word table on the server"), QStringLiteral("SELECT max(\"Npp\") FROM enru"));
    // max gives one row even for an empty table, so row 0 can be read unchecked. It is null when
    // no word has a number.
    return highest.isNull(0, 0) ? std::nullopt : std::optional<std::int32_t>(std::int32_t(highest.integer(0, 0)));
}

void createServerWordBase(const QString &databaseName)
{
    const auto connection = serverConnection(databaseName);
    // This call stands outside the try: if it fails, the DROP below is not reached, so an enru
    // that was there before is kept.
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
