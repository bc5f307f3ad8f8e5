#include "store/schema.h"

#include "core/failure.h"
#include "store/collation.h"
#include "store/sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace vocab::store {

namespace {

// Makes the table file PATH with SQL, whole or not at all: a file left half made (a full disk)
// would stand in the way of the next try.
void createFile(const QString &directory, const QString &fileName, const QString &sql)
{
    const QString path = QDir(directory).filePath(fileName);
    if (QFileInfo::exists(path))
        throw Failure(QStringLiteral("Table file already exists: %1").arg(path));
    try {
        sql::Database db = sql::Database::create(path);
        db.exec(sql);
    } catch (...) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        throw;
    }
}

} // namespace

void createWordTable(const QString &directory)
{
    const QString text = QStringLiteral("VARCHAR(%1) COLLATE %2").arg(kWordFieldWidth).arg(QLatin1String(kCollationName));
    createFile(directory, QStringLiteral("enru.db"),
               QStringLiteral("BEGIN;"
                              "CREATE TABLE enru (Npp INTEGER, Eword %1, Rword %1, Trans %1);"
                              "CREATE INDEX numpp ON enru (Npp);"
                              "CREATE INDEX er ON enru (Eword);"
                              "CREATE INDEX re ON enru (Rword);"
                              "CREATE INDEX transcr ON enru (Trans);"
                              "COMMIT;")
                   .arg(text));
}

void createOptionTable(const QString &directory)
{
    createFile(directory, QStringLiteral("blum.db"), QStringLiteral("CREATE TABLE blum (Bl VARCHAR(1))"));
}

void insertWords(const QString &directory, const std::vector<WordRecord> &records)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), false);
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        sql::Statement insert(db, QStringLiteral("INSERT INTO enru (Npp, Eword, Rword, Trans) VALUES (?1, ?2, ?3, ?4)"));
        for (const WordRecord &record : records) {
            insert.bind(1, record.npp ? QVariant(qint64(*record.npp)) : QVariant());
            const QString *texts[] = {&record.english, &record.russian, &record.transcription};
            for (int i = 0; i < 3; ++i)
                insert.bind(i + 2, texts[i]->isEmpty() ? QVariant() : QVariant(*texts[i]));
            insert.step();
            insert.reset();
        }
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // SQLite has already rolled back after some failures (a full disk): a second rollback
        // would only hide the cause behind "no transaction is active".
        if (!sqlite3_get_autocommit(db.handle()))
            db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

std::optional<std::int32_t> highestNumber(const QString &directory)
{
    sql::Database db(QDir(directory).filePath(QStringLiteral("enru.db")), true);
    sql::Statement highest(db, QStringLiteral("SELECT max(Npp) FROM enru"));
    highest.step();
    const QVariant value = highest.column(0);
    return value.isValid() ? std::optional<std::int32_t>(value.toInt()) : std::nullopt;
}

} // namespace vocab::store
