// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test fixture: an alias's value read as the server side reads it, for tests and fuzzers outside
// the store that hold that reading to its promises (no password ever in a message) without
// including the side's own files.

#include <QString>

#include <optional>

namespace vocab::store::testing {

// The libpq connection that VALUE names, none when it names no server; fails as the server side
// fails on it (a value libpq cannot read, a password in it).
std::optional<QString> serverConnectionOfAliasValue(const QString &value);

} // namespace vocab::store::testing
