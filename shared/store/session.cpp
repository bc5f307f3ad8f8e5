#include "shared/store/session.h"

#include "shared/store/database_name.h"
#include "shared/store/file_identity.h"

#include <map>
#include <utility>

namespace vocab::store {

namespace {

// One program, one user-interface thread: the session needs no locking.
struct Session {
    std::map<QString, QString> directories;  // folded database name -> directory
    std::map<std::pair<QString, bool>, std::shared_ptr<sql::Database>> connections;
};

Session &session()
{
    static Session instance;
    return instance;
}

} // namespace

QString connectedDirectory(const QString &databaseName)
{
    const QString key = databaseName.toCaseFolded();
    auto &directories = session().directories;
    auto found = directories.find(key);
    if (found == directories.end())
        found = directories.emplace(key, resolveDatabaseDirectory(databaseName)).first;
    return found->second;
}

std::shared_ptr<sql::Database> tableFileConnection(const QString &filePath, bool readOnly)
{
    auto &connections = session().connections;
    auto &slot = connections[{filePath, readOnly}];
    if (!slot || fileIdentity(filePath) != slot->seenFile())
        slot = std::make_shared<sql::Database>(filePath, readOnly);
    return slot;
}

} // namespace vocab::store
