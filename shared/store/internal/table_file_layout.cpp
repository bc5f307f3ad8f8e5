#include "shared/store/table_files.h"

#include "shared/store/internal/sqlite.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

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

QString findTable(const sql::Database &db, const QString &tableName)
{
    sql::Statement find(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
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

DeclaredIndex declaredIndex(const sql::Database &db, const QString &name)
{
    DeclaredIndex index{name, {}, {}};
    sql::Statement columns(db, QStringLiteral("PRAGMA index_xinfo(%1)").arg(sql::quoted(name)));
    while (columns.step()) {
        if (columns.columnInt(5) == 0)
            continue;  // the rowid every index carries, not a key
        index.keys << columns.columnText(2);
        index.collation = columns.columnText(4);
    }
    return index;
}

std::vector<DeclaredIndex> declaredIndexes(const sql::Database &db, const QString &table)
{
    std::vector<DeclaredIndex> indexes;
    sql::Statement find(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1"));
    find.bind(1, QVariant(table));
    while (find.step())
        indexes.push_back(declaredIndex(db, find.columnText(0)));
    return indexes;
}

} // namespace

// Where SQLite has its own header, a Paradox data file starts with its record and header sizes,
// its file type, block size and, at 0x39, version.
bool isParadoxTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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

TableFileLayout readTableFileLayout(const QString &path, const QString &tableName)
{
    const sql::Database db(path, !QFileInfo(path).isWritable());
    try {
        TableFileLayout layout;
        layout.integrityProblems = integrityProblems(db);
        layout.table = findTable(db, tableName);
        if (!layout.table.isEmpty()) {
            layout.fields = declaredFields(db, layout.table);
            layout.indexes = declaredIndexes(db, layout.table);
        }
        return layout;
    } catch (const sql::Error &error) {
        // The caller names the file; what SQLite found is what is left to say.
        throw Failure(error.reason());
    }
}

} // namespace vocab::store
