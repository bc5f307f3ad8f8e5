// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/word_table.h"

#include "shared/core/failure.h"

#include <QDir>

namespace vocab::reliability {

void openWordTable(vocab::store::Table &table, const QString &directory)
{
    table.setDatabaseName(QDir(directory).absolutePath());
    table.setTableName(QStringLiteral("enru.db"));
    table.setIndexName(QStringLiteral("numpp"));
    table.open();
}

void goToNpp(vocab::store::Table &table, int npp)
{
    for (table.first(); !table.eof(); table.next()) {
        if (table.fieldText(QStringLiteral("Npp")).toInt() == npp)
            return;
    }
    throw vocab::Failure(QStringLiteral("no record with Npp %1").arg(npp));
}

WordState readWordState(vocab::store::Table &table)
{
    WordState state;
    for (table.first(); !table.eof(); table.next())
        state[table.fieldText(QStringLiteral("Npp")).toInt()] = table.fieldText(QStringLiteral("Eword"));
    return state;
}

WordState readWordState(const QString &directory)
{
    vocab::store::Table table(QStringLiteral("Table1"));
    openWordTable(table, directory);
    return readWordState(table);
}

} // namespace vocab::reliability
