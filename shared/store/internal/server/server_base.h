// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ServerBase: a server database that the session has connected, with what has been learnt of
// its tables through the connection in use. A connection found lost is replaced by a new one at
// the next open, so a program goes on once the server is back without a restart.

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/table_source.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace vocab::store::pg {

// What is known of one server table, read once per connection: its schema and what only a
// server is asked.
struct ServerTableSchema : TableSchema {
    std::optional<bool> mayChange; // whether the role may change it, asked once per connection
    bool drawBuckets = false;      // the word table's draw counts are there to read
};

// One connection and the caches that hold as long as it does.
struct ServerConnection {
    ServerConnection(const QString &connectionString, const QByteArray &targetSessionAttrs)
        : link(connectionString, targetSessionAttrs)
    {
    }
    Connection link;
    std::map<QString, ServerTableSchema> tables; // case-folded table name -> schema
};

class ServerBase {
public:
    // NAME is the database name the programs use (the alias), for messages. TARGET_SESSION_ATTRS
    // picks the server where the connection string names several (pg::Connection).
    ServerBase(QString name, QString connectionString, QByteArray targetSessionAttrs = {});

    const QString &name() const { return m_name; }
    // The connection in use, connected anew when there is none yet or it was found lost. Tables
    // still open on a lost connection keep it until they close. Fails with the server's reason
    // when the server cannot be reached.
    std::shared_ptr<ServerConnection> connection();

private:
    QString m_name;
    QString m_connectionString;
    QByteArray m_targetSessionAttrs;
    std::shared_ptr<ServerConnection> m_connection;
};

// The connection that one open table's statements go through: the base's connection, taken
// anew when the one in use is found lost, so that a table left open across a lost server goes
// on once the server is back.
class ServerLink {
public:
    explicit ServerLink(ServerBase &base);

    // The connection the table was opened on, which holds what was read of its schema.
    ServerConnection &opened() const { return *m_opened; }
    // The connection statements go through now: connected anew when the one in use is known
    // to be lost. Fails with the server's reason when the server cannot be reached.
    const Connection &live() { return liveConnection()->link; }
    std::shared_ptr<ServerConnection> liveConnection();
    // Runs READ, statements that only read, on the connection in use. A connection found lost
    // by them is connected anew once and they are run again: a read has no effect to repeat.
    template <class Read>
    auto reading(const Read &read)
    {
        const Connection &connection = live();
        try {
            return read(connection);
        } catch (const LostServer &) {
            // The session was found alive just before, so it was lost under the statement: the
            // server going away at that moment, or gone without a word on its socket.
        }
        return read(live());
    }
    // Runs one statement that only reads, as reading() does.
    Result read(const QString &what, const QString &sql, const QVariantList &params = {})
    {
        return reading([&](const Connection &connection) { return connection.exec(what, sql, params); });
    }
    // Runs a statement that writes, once. A connection lost on the way leaves its outcome
    // unknown: the failure is reported and the caller keeps what it meant to write.
    Result write(const QString &what, const QString &sql, const QVariantList &params = {});

private:
    ServerBase &m_base; // the session's, which lasts as long as the program
    std::shared_ptr<ServerConnection> m_opened;
    std::shared_ptr<ServerConnection> m_current;
};

// Opens table TABLE_NAME (its base name, without regard to case: "enru.DB" is enru) of BASE.
std::unique_ptr<TableSource> openServerTable(ServerBase &base, const QString &tableName, bool readOnly);

} // namespace vocab::store::pg
