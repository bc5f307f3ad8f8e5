#include "tools/voctool/paradox_migration.h"

#include "shared/core/failure.h"
#include "shared/store/schema.h"
#include "shared/store/table.h"
#include "shared/store/table_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vocab::voctool {

using vocab::Failure;

namespace {

const QString kWordTable = QStringLiteral("enru.db");
const QString kOptionTable = QStringLiteral("blum.db");

std::optional<QString> optionTablePath(const QString &directory)
{
    try {
        return vocab::store::findTableFile(directory, kOptionTable);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

void writeOption(const QString &directory, const QString &bl)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(QDir(directory).absolutePath());
    table.setTableName(kOptionTable);
    table.open();
    table.edit(); // the table is empty: this begins its first record
    table.setFieldText(QStringLiteral("Bl"), bl);
    table.post();
    table.close();
}

void writeBase(const QString &directory, const std::vector<vocab::store::WordRecord> &records,
               const std::optional<QString> &option)
{
    vocab::store::createWordTable(directory);
    vocab::store::createOptionTable(directory);
    vocab::store::insertWords(directory, records);
    // The option field holds one character; a longer old value meant "off" all the same.
    if (option)
        writeOption(directory, option->size() == 1 ? *option : QStringLiteral("N"));
}

} // namespace

Migration migrateParadoxBase(const QString &oldDir, const QString &newDir, bool skipBad)
{
    if (!QFileInfo(oldDir).isDir())
        throw Failure(QStringLiteral("%1: no such directory").arg(oldDir));
    ParadoxWords words = readParadoxWords(vocab::store::findTableFile(oldDir, kWordTable));
    if (!words.badRecords.empty() && !skipBad)
        throw Failure(QStringLiteral("%1 of %2 records of the word table cannot be read; nothing was written "
                                     "(--skip-bad migrates the others):\n%3")
                          .arg(badRecordCount(words.badRecords))
                          .arg(badRecordCount(words.badRecords) + qint64(words.records.size()))
                          .arg(describeBadRecords(words.badRecords)));
    const std::optional<QString> optionPath = optionTablePath(oldDir);
    const std::optional<QString> option = optionPath ? readParadoxOption(*optionPath) : std::nullopt;

    const QDir target(newDir);
    for (const QString &file : {kWordTable, kOptionTable}) {
        if (QFileInfo::exists(target.filePath(file)))
            throw Failure(QStringLiteral("%1 already exists: nothing was written").arg(target.filePath(file)));
    }
    if (!QDir().mkpath(newDir))
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(newDir));
    try {
        writeBase(newDir, words.records, option);
    } catch (...) {
        QFile::remove(target.filePath(kWordTable));
        QFile::remove(target.filePath(kOptionTable));
        throw;
    }
    return {qint64(words.records.size()), std::move(words.badRecords), optionPath.has_value()};
}

} // namespace vocab::voctool
