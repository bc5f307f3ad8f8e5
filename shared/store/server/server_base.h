#pragma once
// ServerBase: a server database that the session has connected, with what has been learnt of
// its tables through the connection in use. A connection found lost is replaced by a new one at
// the next open, so a program goes on once the server is back without a restart.

#include "shared/store/internal/table_source.h"
#include "shared/store/server/pg_connection.h"

#include <QString>

#include <map>
#include <memory>

namespace vocab::store::pg {

// What is known of one server table, read once per connection.
struct ServerTableSchema {
    QString sqlName;  // quoted, ready for SQL
    std::vector<Field> fields;
    std::map<QString, int> indexKeys;  // case-folded index name -> field it orders by (-1: none)
};

// One connection and the caches that hold as long as it does.
struct ServerConnection {
    explicit ServerConnection(const QString &connectionString) : link(connectionString) {}
    Connection link;
    std::map<QString, ServerTableSchema> tables;  // case-folded table name -> schema
};

class ServerBase {
public:
    // NAME is the database name the programs use (the alias), for messages.
    ServerBase(QString name, QString connectionString);

    const QString &name() const { return m_name; }
    // The connection in use, connected anew when there is none yet or it was found lost. Tables
    // still open on a lost connection keep it until they close. Fails with the server's reason
    // when the server cannot be reached.
    std::shared_ptr<ServerConnection> connection();

private:
    QString m_name;
    QString m_connectionString;
    std::shared_ptr<ServerConnection> m_connection;
};

// Opens table TABLE_NAME (its base name, without regard to case: "enru.DB" is enru) of BASE.
std::unique_ptr<TableSource> openServerTable(ServerBase &base, const QString &tableName, bool readOnly);

} // namespace vocab::store::pg
