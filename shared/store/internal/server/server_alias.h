// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Alias values that name a server database rather than a directory.

#include <QString>

#include <optional>

namespace vocab::store::pg {

// The libpq connection string that an alias's value names, or nothing when the value is not a
// server connection (then it names a directory, as before). A server connection is any form
// libpq reads: a URI, "postgresql://host/db", "postgresql://h1,h2/db" or a service from libpq's
// service file, "postgresql:///?service=name" ("postgres://" is libpq's other spelling, and
// either scheme may come in any case: it is handed on in lower case); or a keyword/value
// string, "host=school dbname=words". Only alias values are read this way: a database name in
// the locator file that looks like a URI is a directory path by the naming rules.
// Fails with a message when libpq cannot read the value, and when the value holds a password:
// passwords go in libpq's password file or service file, never in the alias file.
std::optional<QString> serverConnectionOf(const QString &aliasValue);

// Whether CONNECTION, a string serverConnectionOf() gave, names more than one server (a host or
// hostaddr list), so that libpq chooses among them.
bool namesSeveralServers(const QString &connection);

} // namespace vocab::store::pg
