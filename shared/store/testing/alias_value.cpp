// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/alias_value.h"

#include "shared/store/internal/server/server_alias.h"

namespace vocab::store::testing {

std::optional<QString> serverConnectionOfAliasValue(const QString &value)
{
    return pg::serverConnectionOf(value);
}

} // namespace vocab::store::testing
