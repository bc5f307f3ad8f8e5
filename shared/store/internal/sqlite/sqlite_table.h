// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The table source of a directory base: a table file, an SQLite database holding one table.

#include "shared/store/internal/table_source.h"

#include <memory>

namespace vocab::store {

// Opens table file TABLE_NAME in DIRECTORY, as openTableFile does.
std::unique_ptr<TableSource> openSqliteTable(const QString &directory, const QString &tableName, bool readOnly);

} // namespace vocab::store
