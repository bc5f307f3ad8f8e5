// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The directory base's table files made, filled and read through SQLite.
#include "shared/store/schema.h"

#include "shared/core/failure.h"
#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/draw_buckets.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/internal/sqlite/sqlite_word_base.h"
#include "shared/store/internal/sqlite/table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <functional>

namespace vocab::store {

namespace {

// Makes the table file PATH with SQL, whole or not at all: a file left half made (a full disk)
// would stand in the way of the next try.
void createFile(const QString &directory, const QString &fileName, const std::function<void(sql::Database &)> &make)
{
    const QString path = QDir(directory).filePath(fileName);
    // Checked before the try block, so that the clean-up below can only remove a file this call
    // made, never a table that was already there.
    if (QFileInfo::exists(path))
        throw Failure(QStringLiteral("Table file already exists: %1").arg(path));
    try {
        // The connection lives inside the try block: unwinding closes it before the handler
        // removes the file.
        sql::Database db = sql::Database::create(path);
        make(db);
    } catch (...) {
        QFile::remove(path);
        // A rollback journal left behind could be taken for that of the next file made under this
        // name.
        QFile::remove(path + QStringLiteral("-journal"));
        throw;
    }
}

// The named indexes of the word table.
const QString kWordIndexes = QStringLiteral("CREATE INDEX numpp ON enru (Npp);"
                                            "CREATE INDEX er ON enru (Eword);"
                                            "CREATE INDEX re ON enru (Rword);"
                                            "CREATE INDEX transcr ON enru (Trans);");

// A text field's bytes as the table's reader turns them into text: a whole number in decimal,
// well-formed UTF-8 as it is, other bytes as the decoder mends them (into SPARE).
QByteArrayView fieldBytes(const sql::Statement &row, int column, QByteArray &spare)
{
    const int type = row.columnType(column);
    if (type == SQLITE_NULL)
        return {};
    const QByteArrayView bytes = row.columnBytes(column);
    // Decimal digits are plain ASCII and need no check. The result owns no bytes: it points into
    // the row or into SPARE, so it must be used before either changes.
    if (type == SQLITE_INTEGER || sql::isFaithfulUtf8(bytes))
        return bytes;
    // A lone byte FF, for example, becomes U+FFFD, which is the three bytes EF BF BD.
    spare = QString::fromUtf8(bytes).toUtf8();
    return spare;
}

} // namespace

// Streams the words in number order, one record at a time. The text fields are views, so TAKE must
// copy whatever it keeps beyond its call.
void readStoredWords(const QString &directory, const WordBytesSink &take)
{
    const QString path = QDir(directory).filePath(QStringLiteral("enru.db"));
    refuseParadoxTable(path, directory);
    sql::Database db(path, true);
    // A file without the table gives no rows here, so it fails below as lacking Npp. Names are
    // lowered on both sides because SQLite ignores their case.
    sql::Statement fields(db, QStringLiteral("SELECT lower(name) FROM pragma_table_info('enru')"));
    QStringList names;
    while (fields.step())
        names << fields.columnText(0);
    for (const char *field : {"Npp", "Eword", "Rword", "Trans"}) {
        if (!names.contains(QString::fromLatin1(field).toLower()))
            throw Failure(QStringLiteral("the word table has no field %1").arg(QLatin1String(field)));
    }
    // NULL numbers sort first, and rowid settles the order of records sharing a number.
    sql::Statement rows(db, QStringLiteral("SELECT Npp, Eword, Rword, Trans FROM enru ORDER BY Npp, rowid"));
    // One buffer per text field, since all three views must hold at once when the record is handed
    // over.
    QByteArray spare[3];
    while (rows.step()) {
        WordBytes record;
        const int nppType = rows.columnType(0);
        if (nppType == SQLITE_INTEGER) {
            record.npp = std::int32_t(rows.columnInt(0));
        } else if (nppType != SQLITE_NULL) {
            const QString text = rows.columnText(0); // read as the table reads it: a text's number, else 0
            // A blank text leaves the number unset, as NULL does; "12" gives 12, and "12a" gives
            // 0.
            if (!text.isEmpty())
                record.npp = std::int32_t(text.toLongLong());
        }
        record.english = fieldBytes(rows, 1, spare[0]);
        record.russian = fieldBytes(rows, 2, spare[1]);
        record.transcription = fieldBytes(rows, 3, spare[2]);
        take(record);
    }
}

// Unlike readStoredWords, this holds the whole table in memory and gives each record's rowid,
// which tells apart records with the same number.
std::vector<StoredWord> storedWords(const QString &directory)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), true);
    sql::Statement rows(db, QStringLiteral("SELECT rowid, Npp, Eword, Rword, Trans FROM enru ORDER BY Npp, rowid"));
    std::vector<StoredWord> words;
    while (rows.step()) {
        StoredWord word{rows.columnInt(0), {}};
        // Tested first because SQLite reads a NULL as the integer 0, which would pass for a real
        // number.
        if (rows.column(1).isValid())
            word.record.npp = std::int32_t(rows.columnInt(1));
        word.record.english = rows.columnText(2);
        word.record.russian = rows.columnText(3);
        word.record.transcription = rows.columnText(4);
        words.push_back(std::move(word));
    }
    return words;
}

void createWordTable(const QString &directory)
{
    // The collation is declared on the columns because the CREATE INDEX statements name none: each
    // text index inherits it from its field, and checkTableFiles reports an index with another.
    const QString text =
        QStringLiteral("VARCHAR(%1) COLLATE %2").arg(kWordFieldWidth).arg(QLatin1String(kCollationName));
    createFile(directory, QStringLiteral("enru.db"), [&text](sql::Database &db) {
        // One transaction covers the table, its indexes and the draw's counts, so they appear
        // together.
        sql::inTransaction(db, [&] {
            db.exec(QStringLiteral("CREATE TABLE enru (Npp INTEGER, Eword %1, Rword %1, Trans %1);").arg(text)
                    + kWordIndexes);
            rebuildDrawBuckets(db);
        });
    });
}

void rebuildWordIndexes(const QString &directory)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), false);
    sql::inTransaction(db, [&] {
        // Dropping by name also replaces an index that has the right name but orders by the wrong
        // field; IF EXISTS lets a missing one be made anew. The closing REINDEX reaches indexes
        // under other names too.
        db.exec(QStringLiteral("DROP INDEX IF EXISTS numpp; DROP INDEX IF EXISTS er; DROP INDEX IF EXISTS re;"
                               "DROP INDEX IF EXISTS transcr;")
                + kWordIndexes + QStringLiteral("REINDEX;"));
        rebuildDrawBuckets(db);
    });
}

void createOptionTable(const QString &directory)
{
    // A single statement is atomic by itself, so no transaction is opened.
    createFile(directory, QStringLiteral("blum.db"),
               [](sql::Database &db) { db.exec(QStringLiteral("CREATE TABLE blum (Bl VARCHAR(1))")); });
}

void insertWords(const QString &directory, const std::vector<WordRecord> &records)
{
    // Every record goes in as an addition: the list of changes is empty and no progress is
    // reported.
    writeWords(directory, {}, records, {});
}

void setFlashOption(const QString &directory, const QString &value)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("blum.db")), false);
    // Adds a row and leaves earlier ones in place, which suits the newly made table that
    // createWhole fills.
    sql::Statement insert(db, QStringLiteral("INSERT INTO blum (Bl) VALUES (?1)"));
    insert.bind(1, value.isEmpty() ? QVariant() : QVariant(value));
    insert.step();
}

std::optional<std::int32_t> highestStoredNumber(const QString &directory)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), true);
    sql::Statement highest(db, QStringLiteral("SELECT max(Npp) FROM enru"));
    // An aggregate without GROUP BY gives exactly one row even for an empty table, so the step's
    // result needs no test. The value is then NULL, returned as nullopt; numbers NULL, 3 and 7
    // give 7.
    highest.step();
    const QVariant value = highest.column(0);
    return value.isValid() ? std::optional<std::int32_t>(value.toInt()) : std::nullopt;
}

} // namespace vocab::store
