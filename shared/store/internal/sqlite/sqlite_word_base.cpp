// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The directory base behind WordBase.
#include "shared/store/internal/sqlite/sqlite_word_base.h"

#include "shared/core/failure.h"
#include "shared/store/backup.h"
#include "shared/store/internal/sqlite/draw_buckets.h"
#include "shared/store/internal/sqlite/whole_directory.h"
#include "shared/store/table_files.h"
#include "shared/store/table_write_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <vector>

namespace vocab::store {

namespace {

const QString kWordTable = QStringLiteral("enru.db");
const QString kOptionTable = QStringLiteral("blum.db");

// The write lock of every table file of DIRECTORY, which keeps the programs off the records
// while the table is rebuilt and is the one way the lock side files are opened and made.
std::vector<std::unique_ptr<TableWriteLock>> lockTables(const QString &directory)
{
    std::vector<std::unique_ptr<TableWriteLock>> locks;
    for (const QString &table : {kWordTable, kOptionTable}) {
        const QString file = QDir(directory).filePath(table);
        if (QFileInfo::exists(file))
            locks.push_back(std::make_unique<TableWriteLock>(file));
    }
    return locks;
}

// Fails, saying nothing was restored, unless the copy of SOURCE in COPYDIRECTORY is a sound
// word table. A backup an earlier version of the kit made is sound: only its indexes need the
// order now in force, and the copy is the kit's own to rebuild.
void requireSoundCopy(const QString &source, const QString &copyDirectory)
{
    QStringList problems = checkTableFiles(copyDirectory).filter(kWordTable);
    if (problems.size() == 1 && isEarlierOrderProblem(problems.front())) {
        rebuildWordIndexes(copyDirectory);
        problems = checkTableFiles(copyDirectory).filter(kWordTable);
    }
    if (!problems.isEmpty())
        throw Failure(QStringLiteral("%1 is not a sound word table (%2): nothing was restored")
                          .arg(source, problems.join(QStringLiteral("; "))));
}

// Removes the triggers, views and virtual tables of each table file of DIRECTORY, after keeping
// a copy of the option table as it was when it holds any (the word table's copy is made
// already). Returns what it removed, and where the option table's copy is.
QStringList removePlantedSql(const QString &directory, const QDateTime &when)
{
    QStringList removed;
    for (const QString &table : {kWordTable, kOptionTable}) {
        const QString file = QDir(directory).filePath(table);
        if (!QFileInfo(file).isFile())
            continue;
        const QString tableName = QFileInfo(table).completeBaseName();
        const std::vector<PlantedObject> planted = readTableFileLayout(file, tableName).planted;
        if (planted.empty())
            continue;
        QString copied;
        if (table == kOptionTable) {
            const QString copy = QDir(directory).filePath(beforeRepairName(tableName, when));
            backUpTableFile(file, copy);
            copied = QStringLiteral(" (as it was in %1)").arg(copy);
        }
        removePlantedObjects(file);
        QStringList names;
        for (const PlantedObject &object : planted)
            names << object.described();
        removed << QStringLiteral("removed %1 from %2%3").arg(names.join(QStringLiteral(", ")), file, copied);
    }
    return removed;
}

class DirectoryBase : public WordBase {
public:
    DirectoryBase(const QString &name, const QString &directory)
        : WordBase(name)
        , m_directory(directory)
    {
    }

    QString databaseName() const override { return QDir(m_directory).absolutePath(); }

    void requireWordTable() const override
    {
        requireDirectory();
        if (!QFileInfo(QDir(m_directory).filePath(kWordTable)).isFile())
            throw Failure(QStringLiteral("%1: no word table enru.db here (voctool create makes one)").arg(m_directory));
    }

    QString create() override
    {
        refuseExistingTables(QStringLiteral("nothing was created"));
        if (!QDir().mkpath(m_directory))
            throw Failure(QStringLiteral("%1: cannot make the directory").arg(m_directory));
        createWordTable(m_directory);
        try {
            createOptionTable(m_directory);
        } catch (...) {
            QFile::remove(QDir(m_directory).filePath(kWordTable));
            throw;
        }
        return QStringLiteral("an empty word base in %1").arg(m_directory);
    }

    void createWhole(const WholeBase &base) override
    {
        refuseExistingTables(QStringLiteral("nothing was written"));
        buildWholeDirectory(m_directory, [&base](const QString &staging) {
            createWordTable(staging);
            createOptionTable(staging);
            vocab::store::insertWords(staging, base.words);
            if (base.flashOption)
                setFlashOption(staging, *base.flashOption);
        });
    }

    void changeWords(const std::vector<WordChange> &changes, const std::vector<WordRecord> &additions,
                     const WordProgress &progress) override
    {
        writeWords(m_directory, changes, additions, progress);
    }

    std::size_t loadWords(const WordFeed &feed, const WordProgress &progress) override
    {
        return vocab::store::loadWords(m_directory, feed, progress);
    }

    std::optional<std::int32_t> highestNumber() const override { return highestStoredNumber(m_directory); }
    std::vector<StoredWord> words() const override { return storedWords(m_directory); }
    void readWords(const WordBytesSink &take) const override { readStoredWords(m_directory, take); }

    void backUp(const QString &target) const override { backUpWordTable(m_directory, target); }

    // A damaged or missing table file is what a restore is for: only the directory must be there.
    std::optional<QString> restore(const QString &source) override
    {
        requireDirectory();
        return restoreWordTable(source, m_directory,
                                [&source](const QString &copyDirectory) { requireSoundCopy(source, copyDirectory); });
    }

    BaseIdentity identity() const override { return directoryBaseIdentity(m_directory); }

    std::optional<QString> keepDailyCopy(const QDateTime &now) const override
    {
        return makeDailyBackup(m_directory, rollingBackupFolder(), now);
    }

    QStringList check() const override { return checkTableFiles(m_directory); }

    RepairOutcome repair() override
    {
        requireWordTable();
        refuseUnmendable(checkTableFiles(m_directory).filter(QRegularExpression(QStringLiteral("^enru\\.db: "))),
                         QDir(m_directory).filePath(kWordTable));
        const auto locks = lockTables(m_directory);
        const QDateTime now = QDateTime::currentDateTime();
        const QString copy = QDir(m_directory).filePath(beforeRepairName(QStringLiteral("enru"), now));
        backUpWordTable(m_directory, copy);
        const QStringList removed = removePlantedSql(m_directory, now);
        rebuildWordIndexes(m_directory);
        // A side file is an empty regular file: the locks are byte ranges, not content, so
        // holders (none while the write lock is held) would keep theirs.
        for (const auto &lock : locks)
            lock->emptySideFiles();
        return {copy, removed};
    }

private:
    void requireDirectory() const
    {
        if (!QFileInfo(m_directory).isDir())
            throw Failure(QStringLiteral("%1: no such directory").arg(m_directory));
    }

    void refuseExistingTables(const QString &outcome) const
    {
        for (const QString &table : {kWordTable, kOptionTable}) {
            const QString path = QDir(m_directory).filePath(table);
            if (QFileInfo::exists(path))
                throw Failure(QStringLiteral("%1 already exists: %2").arg(path, outcome));
        }
    }

    QString m_directory;
};

} // namespace

std::unique_ptr<WordBase> openDirectoryBase(const QString &name, const QString &directory)
{
    return std::make_unique<DirectoryBase>(name, directory);
}

void copySoundWordTable(const QString &source, const QString &scratch)
{
    // The scratch folder is the system's temporary one, which the user may not think of as the
    // disk restore writes to.
    copyBackedUpTable(source, QDir(scratch).filePath(kWordTable),
                      QStringLiteral("Free some space there, or set TMPDIR to a folder on a disk with room"));
    requireSoundCopy(source, scratch);
}

QString beforeRepairName(const QString &prefix, const QDateTime &when)
{
    return prefix + when.toString(QStringLiteral("'-before-repair-'yyyyMMdd-HHmmss-zzz'.db'"));
}

void refuseUnmendable(const QStringList &problems, const QString &what)
{
    for (const QString &problem : problems) {
        if (isPlantedObjectProblem(problem))
            continue; // repair removes it
        const bool indexProblem = isEarlierOrderProblem(problem) || isDrawBucketProblem(problem)
            || problem.contains(QLatin1String(": the index ")) || problem.startsWith(QLatin1String("Index "))
            || (problem.contains(QLatin1String("integrity check: ")) && problem.contains(QLatin1String("index")));
        if (!indexProblem)
            throw Failure(QStringLiteral("%1 is not a word table that repair can mend (%2): nothing was changed")
                              .arg(what, problem));
    }
}

} // namespace vocab::store
