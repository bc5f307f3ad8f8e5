#include "store/schema.h"

#include "core/failure.h"
#include "store/collation.h"
#include "store/sqlite.h"

#include <QDir>
#include <QFileInfo>

namespace vocab::store {

namespace {

sql::Database createFile(const QString &directory, const QString &fileName)
{
    const QString path = QDir(directory).filePath(fileName);
    if (QFileInfo::exists(path))
        throw Failure(QStringLiteral("Table file already exists: %1").arg(path));
    return sql::Database::create(path);
}

} // namespace

void createWordTable(const QString &directory)
{
    sql::Database db = createFile(directory, QStringLiteral("enru.db"));
    const QString text = QStringLiteral("VARCHAR(%1) COLLATE %2").arg(kWordFieldWidth).arg(QLatin1String(kCollationName));
    db.exec(QStringLiteral("BEGIN;"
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
    sql::Database db = createFile(directory, QStringLiteral("blum.db"));
    db.exec(QStringLiteral("CREATE TABLE blum (Bl VARCHAR(1))"));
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
        db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace vocab::store
