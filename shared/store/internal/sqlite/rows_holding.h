// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rows of a table file that hold a text, found by reading the table in the order it is
// stored, in parts side by side: the fastest walk through every record, for a search that finds
// little or nothing. Each part reads through a connection of its own.

#include "shared/store/collation.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace vocab::store {

// The row ids of the rows of the table SQL_NAME (quoted) in the file PATH whose field in one of
// the columns COLUMNS (quoted names) holds what SEARCH seeks, compared as the table's reader
// sees the field: a number by its decimal digits, a blank or empty text never. None when more
// than MOST rows do. Fails as a read of the file fails.
std::optional<std::vector<std::int64_t>> rowidsHolding(const QString &path, const QString &sqlName,
                                                       const QStringList &columns, const WordSearch &search,
                                                       std::size_t most);

} // namespace vocab::store
