// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/binding.h"

#include "shared/frame/message_box.h"
#include "shared/store/database_name.h"
#include "shared/store/table.h"

namespace vocab::frame {

void bindTables(Memo &memo, const QString &locatorFileName,
                std::initializer_list<std::pair<vocab::store::Table *, QString>> tablesAndNames)
{
    loadMemoFile(memo, locatorFileName);
    const QString databaseName = store::trimDatabaseName(memo.text());
    for (const auto &[table, tableName] : tablesAndNames) {
        table->setDatabaseName(databaseName);
        table->setTableName(tableName);
    }
}

void reconnect(vocab::store::Table &table)
{
    table.close();
    table.open();
    showPlainMessage(QStringLiteral("Переконнект прошел успешно."));
}

} // namespace vocab::frame
