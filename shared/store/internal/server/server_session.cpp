// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_session.h"

#include "shared/store/database_name.h"
#include "shared/store/internal/server/server_alias.h"

#include <map>
#include <tuple>
#include <utility>

namespace vocab::store::pg {

namespace {

// How a database name reaches a server: two purposes that reach it alike share a connection.
struct ServerRoute {
    QString foldedName;
    QString connectionString;
    QByteArray targetSessionAttrs;
    bool operator<(const ServerRoute &other) const
    {
        return std::tie(foldedName, connectionString, targetSessionAttrs)
            < std::tie(other.foldedName, other.connectionString, other.targetSessionAttrs);
    }
};

// One program, one user-interface thread: the session needs no locking.
struct ServerSession {
    // (folded database name, purpose) -> the server it stands for
    std::map<std::pair<QString, ConnectionPurpose>, std::shared_ptr<ServerBase>> databases;
    std::map<ServerRoute, std::shared_ptr<ServerBase>> servers;
};

ServerSession &session()
{
    static ServerSession instance;
    return instance;
}

// Where an alias names several servers, the purpose picks one: a writer needs the primary, a
// reader is best served by a standby, which spares the primary its reads, and takes the primary
// when no standby is up. A single server is taken as it is, whatever it is.
QByteArray targetSessionAttrs(const QString &server, ConnectionPurpose purpose)
{
    if (!namesSeveralServers(server))
        return {};
    return purpose == ConnectionPurpose::Reading ? QByteArrayLiteral("prefer-standby")
                                                 : QByteArrayLiteral("read-write");
}

std::shared_ptr<ServerBase> serverFor(const QString &databaseName, const QString &server, ConnectionPurpose purpose)
{
    ServerRoute route{databaseName.toCaseFolded(), server, targetSessionAttrs(server, purpose)};
    auto &slot = session().servers[route];
    if (!slot)
        slot = std::make_shared<ServerBase>(databaseName, route.connectionString, route.targetSessionAttrs);
    return slot;
}

} // namespace

// Servers are reached through aliases only: a directory path never names one. A name found to
// stand for a directory is not kept here: the directory is the other side's to keep.
std::shared_ptr<ServerBase> connectedServer(const QString &databaseName, ConnectionPurpose purpose)
{
    const auto key = std::make_pair(databaseName.toCaseFolded(), purpose);
    auto &databases = session().databases;
    if (const auto found = databases.find(key); found != databases.end())
        return found->second;
    if (isDirectoryPath(databaseName))
        return nullptr;
    const auto server = serverConnectionOf(aliasValue(databaseName, purpose));
    if (!server)
        return nullptr;
    return databases.emplace(key, serverFor(databaseName, *server, purpose)).first->second;
}

} // namespace vocab::store::pg
