// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/table_file_connection.h"

#include "shared/core/file_identity.h"

#include <map>
#include <utility>

namespace vocab::store {

std::shared_ptr<TableFileConnection> tableFileConnection(const QString &filePath, bool readOnly)
{
    // One program, one user-interface thread: the cache needs no locking.
    static std::map<std::pair<QString, bool>, std::shared_ptr<TableFileConnection>> connections;
    auto &slot = connections[{filePath, readOnly}];
    if (!slot || fileIdentity(filePath) != slot->db.seenFile())
        slot = std::make_shared<TableFileConnection>(filePath, readOnly);
    return slot;
}

} // namespace vocab::store
