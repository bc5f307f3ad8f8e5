// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/behind_the_table.h"

#include "shared/store/internal/server/pg_connection.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/testing/earlier_order.h"

namespace vocab::store::testing {

// Runs SQL straight on a table file or a server database, past the store's own table code. Each
// function opens a connection of its own that ends with the call, so calls share no state and a
// later one sees only what an earlier one left in the store. The functions that change a table
// file open it with false as the second argument, those that read it with true. Query results come
// back as one number or as rows of text.
void runOnTableFile(const QString &file, const QString &statements)
{
    sql::Database(file, false).exec(statements);
}

void runOnTableFile(const QString &file, const QString &statement, const QVariantList &values)
{
    const sql::Database db(file, false);
    sql::Statement run(db, statement);
    // Parameters count from 1 and the list from 0, so values[0] goes to ?1.
    for (int i = 0; i < values.size(); ++i)
        run.bind(i + 1, values[i]);
    // Steps to the end, so that a statement that gives rows also runs in full; the rows are
    // dropped.
    while (run.step()) {}
}

void runOnTableFileInEarlierOrder(const QString &file, const QString &statements)
{
    sql::Database db(file, false);
    // SQLite looks a collation up by name on the connection in use, so the order has to be
    // registered before the statements run, and it is gone when this connection closes.
    registerEarlierOrder(db.handle());
    db.exec(statements);
}

std::int64_t numberFromTableFile(const QString &file, const QString &query)
{
    const sql::Database db(file, true);
    sql::Statement statement(db, query);
    // A column can be read only after a step that gave a row. A stored -1 looks the same as no
    // row.
    return statement.step() ? statement.columnInt(0) : -1;
}

QList<QStringList> rowsFromTableFile(const QString &file, const QString &query)
{
    const sql::Database db(file, true);
    sql::Statement statement(db, query);
    QList<QStringList> rows;
    while (statement.step()) {
        QStringList row;
        for (int column = 0; column < statement.columnCount(); ++column)
            row << statement.columnText(column);
        rows << row;
    }
    return rows;
}

// Uses one connection for all steps, and makes the word table first because the records go into
// it. With ServerTables::Words no option table is made.
void makeServerBase(const QString &connection, ServerTables tables, const std::vector<WordRecord> &records)
{
    const pg::Connection server(connection);
    pg::createServerWordTable(server);
    if (tables == ServerTables::WordsAndOptions)
        pg::createServerOptionTable(server);
    if (!records.empty())
        pg::insertServerWords(server, records);
}

void addServerWords(const QString &connection, const std::vector<WordRecord> &records)
{
    pg::insertServerWords(pg::Connection(connection), records);
}

void runOnServer(const QString &connection, const QString &statement)
{
    pg::Connection(connection).exec(QStringLiteral("Cannot run the statement"), statement);
}

std::int64_t numberFromServer(const QString &connection, const QString &query)
{
    // The connection is a temporary that closes at the end of this line; a libpq result keeps its
    // rows on the client, so they can still be read below.
    const pg::Result result = pg::Connection(connection).exec(QStringLiteral("Cannot run the query"), query);
    return result.rowCount() > 0 ? result.integer(0, 0) : -1;
}

QList<QStringList> rowsFromServer(const QString &connection, const QString &query)
{
    const pg::Result result = pg::Connection(connection).exec(QStringLiteral("Cannot run the query"), query);
    QList<QStringList> rows;
    // A query that gives no rows skips the loop and returns an empty list.
    for (int row = 0; row < result.rowCount(); ++row) {
        QStringList columns;
        for (int column = 0; column < result.columnCount(); ++column)
            columns << result.text(row, column);
        rows << columns;
    }
    return rows;
}

} // namespace vocab::store::testing
