// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/table_files.h"

#include "shared/store/internal/sqlite/draw_buckets.h"
#include "shared/store/internal/sqlite/sqlite.h"
#include "shared/store/internal/sqlite/table_file.h"

#include <QFileInfo>

namespace vocab::store {

namespace {

QStringList integrityProblems(const sql::Database &db)
{
    QStringList problems;
    sql::Statement integrity(db, QStringLiteral("PRAGMA integrity_check"));
    while (integrity.step()) {
        const QString answer = integrity.columnText(0);
        if (answer != QLatin1String("ok"))
            problems << answer;
    }
    return problems;
}

// The match ignores case, but what comes back is the name as the schema spells it, which
// declaredIndexes needs for its exact comparison with tbl_name. Empty when there is no such table.
QString findTable(const sql::Database &db, const QString &tableName)
{
    sql::Statement find(db,
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "AND name = ?1 COLLATE NOCASE"));
    find.bind(1, QVariant(tableName));
    return find.step() ? find.columnText(0) : QString();
}

std::vector<DeclaredField> declaredFields(const sql::Database &db, const QString &table)
{
    std::vector<DeclaredField> fields;
    sql::Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(sql::quoted(table)));
    while (info.step())
        fields.push_back({info.columnText(1), info.columnText(2)});
    return fields;
}

// For an index made by CREATE INDEX er ON enru (Eword), index_xinfo gives a row for Eword with key
// flag 1 and one for the rowid with 0, so keys ends as just Eword. With several key columns, the
// collation kept is that of the last.
DeclaredIndex declaredIndex(const sql::Database &db, const QString &name)
{
    DeclaredIndex index{name, {}, {}};
    sql::Statement columns(db, QStringLiteral("PRAGMA index_xinfo(%1)").arg(sql::quoted(name)));
    while (columns.step()) {
        if (columns.columnInt(5) == 0)
            continue; // the rowid every index carries, not a key
        index.keys << columns.columnText(2);
        index.collation = columns.columnText(4);
    }
    return index;
}

// Read from sqlite_master, so the indexes SQLite makes itself for UNIQUE constraints are listed
// too.
std::vector<DeclaredIndex> declaredIndexes(const sql::Database &db, const QString &table)
{
    std::vector<DeclaredIndex> indexes;
    sql::Statement find(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1"));
    find.bind(1, QVariant(table));
    while (find.step())
        indexes.push_back(declaredIndex(db, find.columnText(0)));
    return indexes;
}

// A virtual table is a table to the schema: only its statement tells it apart.
const QString kPlantedObjects = QStringLiteral(
    "SELECT CASE WHEN type = 'table' THEN 'virtual table' ELSE type END, name, sql FROM sqlite_master"
    " WHERE type IN ('trigger', 'view') OR (type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%')"
    " ORDER BY rowid");

// Both the layout report and removePlantedObjects take their list from here, so what is reported
// and what is dropped follow one rule. A trigger is passed over only when isKitTrigger accepts its
// name together with its statement.
std::vector<PlantedObject> plantedObjects(const sql::Database &db)
{
    std::vector<PlantedObject> planted;
    sql::Statement find(db, kPlantedObjects);
    while (find.step()) {
        if (find.columnText(0) == QLatin1String("trigger") && isKitTrigger(find.columnText(1), find.columnText(2)))
            continue; // the kit's own, exactly as it writes them
        planted.push_back({find.columnText(0), find.columnText(1)});
    }
    return planted;
}

QString dropStatement(const PlantedObject &object)
{
    // "virtual table" is this query's own word, and SQL drops such an object with DROP TABLE; a
    // "trigger" simply becomes DROP TRIGGER.
    const QString kind = object.kind == QLatin1String("virtual table") ? QStringLiteral("TABLE")
                                                                       : object.kind.toUpper();
    return QStringLiteral("DROP %1 IF EXISTS %2").arg(kind, sql::quoted(object.name));
}

} // namespace

TableFileLayout readTableFileLayout(const QString &path, const QString &tableName)
{
    // Must come before the open, since SQLite would only say that a Paradox file is not a
    // database.
    refuseParadoxTable(path, QFileInfo(path).absolutePath());
    // Stands outside the try, so a failure to open keeps its own message instead of being cut down
    // to SQLite's reason.
    const sql::Database db(path, !QFileInfo(path).isWritable());
    try {
        TableFileLayout layout;
        layout.integrityProblems = integrityProblems(db);
        layout.table = findTable(db, tableName);
        sql::Statement version(db, QStringLiteral("PRAGMA user_version"));
        layout.collationVersion = version.step() ? int(version.columnInt(0)) : 0;
        layout.planted = plantedObjects(db);
        // Without the table, fields and indexes stay empty, while the integrity, version and
        // planted objects are still reported.
        if (!layout.table.isEmpty()) {
            layout.fields = declaredFields(db, layout.table);
            layout.indexes = declaredIndexes(db, layout.table);
        }
        // The draw buckets are checked only in a file that passed the integrity check, so an empty
        // list beside integrity problems means they were not looked at.
        if (layout.integrityProblems.isEmpty())
            layout.drawBucketProblems = drawBucketProblems(db);
        return layout;
    } catch (const sql::Error &error) {
        // The caller names the file; what SQLite found is what is left to say.
        throw Failure(error.reason());
    }
}

} // namespace vocab::store

namespace vocab::store {

void removePlantedObjects(const QString &path)
{
    sql::Database db(path, false);
    // plantedObjects reads its whole list before the first drop, because SQLite refuses to drop a
    // table while a query is still reading.
    sql::inTransaction(db, [&db] {
        // Dropping a table drops its triggers with it: each name is dropped if it is still there.
        for (const PlantedObject &object : plantedObjects(db))
            db.exec(dropStatement(object));
    });
}

} // namespace vocab::store
