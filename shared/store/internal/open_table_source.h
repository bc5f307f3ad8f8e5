// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chooser, the one place that knows every kind of database: it picks the TableSource for a
// name here, and the WordBase for a name in open_word_base.cpp. Each kind's own files know
// nothing of the other kind or of this choice.

#include "shared/store/connection_purpose.h"
#include "shared/store/internal/table_source.h"

#include <QString>

#include <memory>

namespace vocab::store {

// Opens table TABLE_NAME of the database DATABASE_NAME names for PURPOSE (connected at its
// first use for it), for reading only when READ_ONLY is set or the table cannot be changed.
// Fails with the store's message for a name it cannot resolve and a table it cannot find or
// read.
std::unique_ptr<TableSource> openTableSource(const QString &databaseName, const QString &tableName, bool readOnly,
                                             ConnectionPurpose purpose);

} // namespace vocab::store
