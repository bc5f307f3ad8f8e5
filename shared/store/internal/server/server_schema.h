// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word table and the flash option table in a server database, in the kit's order: the text
// indexes ignore case in Latin and Cyrillic, put Ё right after Е and sort a letter outside
// Windows-1251 with its base letter, exactly as the directory base's collation does, through an
// immutable sort-key function that the indexes are built on. A base made before accented
// letters were folded keeps the function it was made with, so its indexes stay consistent.
// Each table has an identity column "id" that plays the rowid: the table's own order and the
// tie-break inside every index.

#include "shared/store/schema.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <vector>

namespace vocab::store::pg {

class Connection;

// Runs WORK in one transaction: all of its statements take effect or, on a failure, none.
void inServerTransaction(const Connection &connection, const QString &what, const std::function<void()> &work);

// Within the caller's transaction: creates the sort key function (or replaces it with the same
// one) and the table enru: "id", "Npp" integer, "Eword", "Rword", "Trans" varchar(255); indexes
// numpp, er, re, transcr, each ordered by its field (blanks first), then "id". Fails when enru
// exists or when the database does not hold its text as UTF-8.
void makeServerWordTable(const Connection &connection);
// The statements that make the sort key function and the indexes of enru, as
// makeServerWordTable makes them.
QStringList serverWordIndexStatements();
// Within the caller's transaction: creates the table blum: "id", "Bl" varchar(1), holding one
// record with FLASH_OPTION when there is one, else none. Fails when blum exists.
void makeServerOptionTable(const Connection &connection, const std::optional<QString> &flashOption);
// Within the caller's transaction: makes CHANGES (by "id") and adds ADDITIONS to enru. Empty
// texts and a missing Npp are stored as blank fields, as on a directory base.
void writeServerWords(const Connection &connection, const std::vector<WordChange> &changes,
                      const std::vector<WordRecord> &additions, const WordProgress &progress);

// Within the caller's transaction: adds records to enru a batch at a time. Once the load
// outgrows what the table held, the draw's trigger is set aside and finish() counts the buckets
// once; a small load into a large table keeps the trigger firing row by row.
class ServerWordLoad {
public:
    explicit ServerWordLoad(const Connection &connection);
    // Adds RECORDS, calling EACH after each one.
    void add(const std::vector<WordRecord> &records, const std::function<void()> &each = {});
    // What must follow the last batch in the same transaction.
    void finish();

private:
    const Connection &m_connection;
    bool m_buckets = false;
    std::int64_t m_held = 0;
    std::size_t m_added = 0;
    bool m_triggersAside = false;
};

// Each in a transaction of its own: makeServerWordTable, makeServerOptionTable with no record,
// and writeServerWords with additions only.
void createServerWordTable(const Connection &connection);
void createServerOptionTable(const Connection &connection);
void insertServerWords(const Connection &connection, const std::vector<WordRecord> &records);

// The sort key of a text, an SQL expression of SQL_EXPRESSION, as the text indexes order it.
QString serverSortKey(const QString &sqlExpression);

// The ORDER BY list that walks TABLE in the order of its index INDEX, read from the server's
// catalog (so it holds only what the server itself wrote there). Fails with "Index not found:
// <index>" when the table has no such index.
QString serverIndexOrder(const Connection &connection, const QString &table, const QString &index);

} // namespace vocab::store::pg
