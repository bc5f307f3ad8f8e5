// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The server side's connections: a server database is connected for a purpose at its first open
// for that purpose and stays connected until the program ends, with one connection for all its
// tables of that purpose. Where both purposes reach the same server the same way (an alias
// naming one server), they share one connection.

#include "shared/store/connection_purpose.h"
#include "shared/store/internal/server/server_base.h"

#include <QString>

#include <memory>

namespace vocab::store::pg {

// The server database a database name stands for when used for PURPOSE (an alias whose value
// is a server connection), or null when the name stands for a directory. A server is resolved
// at the first call for that name and purpose (names compare without regard to case). Fails
// as aliasValue does for an alias that is not defined.
std::shared_ptr<ServerBase> connectedServer(const QString &databaseName,
                                            ConnectionPurpose purpose = connectionPurpose());

} // namespace vocab::store::pg
