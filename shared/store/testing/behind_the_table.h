// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test fixture: SQL run on a table's store behind its tables' back, as another tool would run
// it (a foreign writer, a planted index, a count read past the store): on a table file as
// another SQLite tool would, or on a server database as another libpq client would. Tests of the
// table and of the programs need none of the sides' own files.

#include "shared/store/schema.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <vector>

namespace vocab::store::testing {

// Runs STATEMENTS (one or more, separated by ";") on the table file FILE, opened for writing.
void runOnTableFile(const QString &file, const QString &statements);
// Runs the one STATEMENT on FILE with VALUES bound to ?1, ?2, ... (an integer as an integer,
// an invalid QVariant as NULL, anything else as text).
void runOnTableFile(const QString &file, const QString &statement, const QVariantList &values);
// Runs STATEMENTS on FILE as the kit did while its text indexes sorted in the earlier order
// (earlier_order.h): the kit's collation name sorts in that order.
void runOnTableFileInEarlierOrder(const QString &file, const QString &statements);
// The first column of the first row QUERY gives on the table file FILE, opened for reading
// only; -1 when it gives no row.
std::int64_t numberFromTableFile(const QString &file, const QString &query);
// Every row QUERY gives on FILE, opened for reading only, each column as text (NULL as an empty
// text).
QList<QStringList> rowsFromTableFile(const QString &file, const QString &query);

// The tables a server base is made with: the word table alone, or the option table too.
enum class ServerTables { Words, WordsAndOptions };
// Makes the kit's TABLES on the server database CONNECTION (a libpq connection string) and
// adds RECORDS to the word table, as voctool create and import do.
void makeServerBase(const QString &connection, ServerTables tables, const std::vector<WordRecord> &records);
// Adds RECORDS to the word table of the server database CONNECTION.
void addServerWords(const QString &connection, const std::vector<WordRecord> &records);
// Runs the one STATEMENT on the server database CONNECTION.
void runOnServer(const QString &connection, const QString &statement);
// The first column of the first row QUERY gives on CONNECTION as a number; -1 when it gives no
// row.
std::int64_t numberFromServer(const QString &connection, const QString &query);
// Every row QUERY gives on CONNECTION, each column as text (NULL as an empty text).
QList<QStringList> rowsFromServer(const QString &connection, const QString &query);

} // namespace vocab::store::testing
