// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What this session may do with a table of a server database.

#include <QString>

#include <cstdint>

namespace vocab::store::pg {

class Connection;

// The table's oid as a signed 32-bit key (the cast wraps it, one to one). Fails with "Table does
// not exist on the server: <table>" when the database has no such table.
std::int32_t serverTableKey(const Connection &connection, const QString &table);

// Whether this session may change the records of TABLE: its role holds INSERT, UPDATE and
// DELETE on it, and the session is not read-only (a read replica, or default_transaction_read_only
// set for the role). A table this says no to is opened for reading only. Fails as above.
bool mayChangeTable(const Connection &connection, const QString &table);

} // namespace vocab::store::pg
