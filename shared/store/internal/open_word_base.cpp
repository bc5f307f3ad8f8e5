// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/word_base.h"

#include "shared/store/database_name.h"
#include "shared/store/internal/server/server_alias.h"
#include "shared/store/internal/server/server_word_base.h"
#include "shared/store/internal/sqlite/sqlite_word_base.h"

namespace vocab::store {

// Declared with the database names; answered here, where the kinds are told apart, by the
// server side's reading of the alias's value.
bool isServerDatabase(const QString &name)
{
    if (isDirectoryPath(name))
        return false;
    const std::optional<QString> value = definedAliasValue(name, aliasFilePath());
    return value && pg::serverConnectionOf(*value).has_value();
}

// With openTableSource, the one place that tells the kinds of base apart.
std::unique_ptr<WordBase> openWordBase(const QString &name)
{
    if (isServerDatabase(name))
        return pg::openServerBase(name);
    // A defined alias means what it means to the programs; any other name is a folder, as the
    // tools have always taken a bare folder name.
    if (!isDirectoryPath(name) && definedAliasValue(name, aliasFilePath()))
        return openDirectoryBase(name, resolveDatabaseDirectory(name));
    return openDirectoryBase(name, name);
}

} // namespace vocab::store
