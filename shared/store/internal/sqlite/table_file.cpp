// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/table_file.h"

#include "shared/core/failure.h"
#include "shared/core/file_identity.h"
#include "shared/core/regular_file.h"
#include "shared/store/internal/sqlite/draw_buckets.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>
#include <map>
#include <utility>

namespace vocab::store {

namespace {

// A file the user marked read-only stays read-only even for a user who may write anyway.
bool canWrite(const QFileInfo &info)
{
    const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isWritable() && (info.permissions() & writeBits);
}

int declaredWidth(const QString &type)
{
    static const QRegularExpression width(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
    const auto match = width.match(type);
    return match.hasMatch() ? match.captured(1).toInt() : std::numeric_limits<int>::max();
}

std::vector<Field> readFields(const sql::Database &db, const QString &sqlName)
{
    std::vector<Field> fields;
    sql::Statement info(db, QStringLiteral("PRAGMA table_info(%1)").arg(sqlName));
    while (info.step()) {
        Field field;
        field.name = info.columnText(1);
        const QString type = info.columnText(2).toUpper();
        field.isInteger = type.contains(QStringLiteral("INT"));
        field.width = field.isInteger ? 0 : declaredWidth(type);
        fields.push_back(field);
    }
    return fields;
}

// Fails unless the file at PATH is one a table can be opened on; tells whether it may be written.
// What is not a regular file passes here untouched (nothing below opens it blocking) and is
// refused by the connection's open, which looks at that for every file it opens.
bool checkFile(const QString &path, const QString &directory)
{
    const QFileInfo info(path);
    if (!info.isReadable())
        throw Failure(QStringLiteral("Cannot open table file %1: permission denied").arg(path));
    refuseParadoxTable(path, directory);
    return canWrite(info);
}

// What the checks of a file found, with how the file stood then. While it stands so, nobody
// has replaced it, written to it or changed its permissions (each moves its identity), so the
// checks would find the same: a strip opening its table at every tick pays one stat for them.
struct FileChecked {
    FileIdentity identity;
    bool writable = false;
};

bool checkFileOnce(const QString &path, const QString &directory)
{
    // One program, one user-interface thread: no locking.
    static std::map<QString, FileChecked> checked;
    const std::optional<FileIdentity> now = fileIdentity(path);
    if (const auto known = checked.find(path); now && known != checked.end() && known->second.identity == *now)
        return known->second.writable;
    const bool writable = checkFile(path, directory);
    if (now)
        checked[path] = FileChecked{*now, writable};
    return writable;
}

// A table of the Paradox store the kit replaces: where SQLite has its own header, a Paradox data
// file starts with its record and header sizes, its file type, block size and, at 0x39, version.
bool isParadoxTable(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return false;
    const QByteArray head = file.read(0x3A);
    if (head.size() < 0x3A || head.startsWith("SQLite format 3"))
        return false;
    const auto byte = [&head](int offset) { return int(quint8(head[offset])); };
    const int headerSize = byte(2) | byte(3) << 8;
    const bool dataFile = byte(4) == 0 || byte(4) == 2;
    const bool blockSize = QList<int>{1, 2, 3, 4, 8, 16, 32}.contains(byte(5));
    const bool version = byte(0x39) >= 3 && byte(0x39) <= 12;
    return dataFile && blockSize && version && headerSize > 0 && headerSize % 0x800 == 0;
}

} // namespace

void refuseParadoxTable(const QString &path, const QString &directory)
{
    if (isParadoxTable(path))
        throw Failure(QStringLiteral("%1 is a Paradox table: convert it with voctool migrate %2 NEW_DIR and use "
                                     "NEW_DIR as the word base")
                          .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(directory)));
}

QString findTableFile(const QString &directory, const QString &tableName)
{
    const QDir dir(directory);
    if (QFileInfo::exists(dir.filePath(tableName)))
        return dir.filePath(tableName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(tableName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    throw Failure(QStringLiteral("Table does not exist: %1 (in %2)").arg(tableName, directory));
}

int TableFile::fieldIndex(const QString &name) const
{
    return fieldIndexIn(fields, name);
}

TableFile openTableFile(const QString &directory, const QString &tableName, bool readOnly)
{
    TableFile file;
    file.path = findTableFile(directory, tableName);
    const bool writable = checkFileOnce(file.path, directory);
    file.writable = !readOnly && writable;
    file.connection = tableFileConnection(file.path, !writable);

    // The connection lasts only while its file stays as it was, so what was read through it
    // holds as long as it does: a strip opening its table at every tick reads no schema.
    TableSchema &seen = file.connection->schema;
    if (seen.sqlName.isEmpty()) {
        const QString baseName = QFileInfo(file.path).completeBaseName();
        try {
            sql::Statement find(file.db(),
                                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                               "AND name = ?1 COLLATE NOCASE"));
            find.bind(1, QVariant(baseName));
            if (!find.step())
                throw Failure(QStringLiteral("Table %1 not found in %2").arg(baseName, file.path));
            const QString sqlName = sql::quoted(find.columnText(0));
            seen = TableSchema{sqlName, readFields(file.db(), sqlName), {}};
        } catch (const sql::Error &error) {
            // Opening is what was being done: SQLite's reason is what the user needs beside it.
            throw Failure(QStringLiteral("Cannot open table file %1: %2").arg(file.path, error.reason()));
        } catch (const Failure &failure) {
            throw Failure(QStringLiteral("Cannot open table file %1: %2").arg(file.path, failure.message()));
        }
    }
    if (file.writable && !file.connection->collationUpToDate) {
        bringWordTableUpToDate(file.db());
        file.connection->collationUpToDate = true;
        file.connection->drawBuckets.reset(); // a read-only open through it may have looked before
    }
    // A file of an earlier format, read only, is drawn from by counting and stepping as before.
    if (!file.connection->drawBuckets)
        file.connection->drawBuckets = drawBucketsInForce(file.db());
    file.sqlName = seen.sqlName;
    file.fields = seen.fields;
    return file;
}

int indexKeyField(const TableFile &file, const QString &indexName)
{
    if (indexName.isEmpty())
        return -1;
    auto &known = file.connection->schema.indexKeys;
    const QString key = indexName.toCaseFolded();
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    sql::Statement find(file.db(),
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                       "AND name = ?1 COLLATE NOCASE AND tbl_name = ?2 COLLATE NOCASE"));
    find.bind(1, QVariant(indexName));
    find.bind(2, QVariant(QFileInfo(file.path).completeBaseName()));
    if (!find.step())
        throw Failure(QStringLiteral("Index not found: %1 (in %2)").arg(indexName, file.path));
    sql::Statement columns(file.db(), QStringLiteral("PRAGMA index_info(%1)").arg(sql::quoted(find.columnText(0))));
    if (!columns.step())
        throw Failure(QStringLiteral("Index %1 has no column (in %2)").arg(indexName, file.path));
    const int field = file.fieldIndex(columns.columnText(2));
    if (field < 0)
        throw Failure(QStringLiteral("Index %1 orders by no field of the table (in %2)").arg(indexName, file.path));
    known[key] = field;
    return field;
}

} // namespace vocab::store
