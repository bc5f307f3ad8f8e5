// The directory base behind WordBase.
#include "shared/store/internal/sqlite_word_base.h"

#include "shared/core/failure.h"
#include "shared/core/regular_file.h"
#include "shared/store/backup.h"
#include "shared/store/internal/whole_directory.h"
#include "shared/store/table_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace vocab::store {

namespace {

const QString kWordTable = QStringLiteral("enru.db");
const QString kOptionTable = QStringLiteral("blum.db");

QStringList sideFiles(const QString &directory)
{
    QStringList files;
    for (const QString &table : {kWordTable, kOptionTable}) {
        const QString file = QDir(directory).filePath(table);
        if (QFileInfo::exists(file))
            files << lockSideFilePath(file);
    }
    return files;
}

// Something other than a file where a lock side file belongs is not ours to remove.
void refuseWhatIsNoSideFile(const QStringList &sides)
{
    for (const QString &side : sides) {
        const QFileInfo info(side);
        if (info.exists() && !info.isFile())
            throw Failure(QStringLiteral("%1 is not a file: remove it, and run repair again; nothing was changed").arg(side));
    }
}

// A lock side file is an empty regular file: a missing one is made, one with content emptied
// (the locks are byte ranges, not content, so holders keep theirs).
void rebuildSideFile(const QString &side)
{
    QFile file(side);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || (file.size() > 0 && !file.resize(0)))
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(side, file.errorString()));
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

// What to do when the scratch folder has no room: it is the system's temporary folder, which the
// user may not think of as the disk restore writes to.
QString noRoom(const QString &source, const QString &scratch, const QString &why)
{
    return QStringLiteral("Cannot copy %1 into the temporary folder %2 to check it: %3. Free some space there, or set "
                          "TMPDIR to a folder on a disk with room; nothing was restored")
        .arg(source, scratch, why);
}

// SOURCE copied to TARGET in the scratch folder, where it is checked before anything is replaced.
// SOURCE must be a regular file: a named pipe that nobody writes would keep the copy waiting.
void copyForCheck(const QString &source, const QString &target)
{
    QFile in;
    if (!openRegularFile(in, source))
        throw Failure(QStringLiteral("Cannot open file %1").arg(source));
    const QString scratch = QFileInfo(target).absolutePath();
    const qint64 room = QStorageInfo(scratch).bytesAvailable();
    if (room >= 0 && room < in.size())
        throw Failure(noRoom(source, scratch,
                             QStringLiteral("the disk is full (%1 bytes free, %2 needed)").arg(room).arg(in.size())));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw Failure(noRoom(source, scratch, out.errorString()));
    constexpr qint64 kChunk = 1024 * 1024;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (in.error() != QFileDevice::NoError)
            throw Failure(QStringLiteral("Cannot read file %1: %2").arg(source, in.errorString()));
        if (out.write(chunk) != chunk.size())
            throw Failure(noRoom(source, scratch, out.errorString()));
    }
    if (!out.flush())
        throw Failure(noRoom(source, scratch, out.errorString()));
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
        if (!QFileInfo(m_directory).isDir())
            throw Failure(QStringLiteral("%1: no such directory").arg(m_directory));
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

    std::optional<std::int32_t> highestNumber() const override { return highestStoredNumber(m_directory); }
    std::vector<StoredWord> words() const override { return storedWords(m_directory); }

    void backUp(const QString &target) const override { backUpWordTable(m_directory, target); }

    void restore(const QString &source) override
    {
        requireWordTable();
        // The copy is checked as a base of its own before it replaces anything.
        const QTemporaryDir scratch;
        if (!scratch.isValid())
            throw Failure(QStringLiteral("cannot make a temporary folder: %1").arg(scratch.errorString()));
        copySoundWordTable(source, scratch.path());
        // From the checked copy: SOURCE itself may have changed since it was read.
        restoreWordTable(QDir(scratch.path()).filePath(kWordTable), m_directory);
    }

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
        const QStringList sides = sideFiles(m_directory);
        refuseWhatIsNoSideFile(sides);
        const QDateTime now = QDateTime::currentDateTime();
        const QString copy = QDir(m_directory).filePath(beforeRepairName(QStringLiteral("enru"), now));
        backUpWordTable(m_directory, copy);
        const QStringList removed = removePlantedSql(m_directory, now);
        rebuildWordIndexes(m_directory);
        for (const QString &side : sides)
            rebuildSideFile(side);
        return {copy, removed};
    }

private:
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
    copyForCheck(source, QDir(scratch).filePath(kWordTable));
    QStringList problems = checkTableFiles(scratch).filter(kWordTable);
    // A backup an earlier version of the kit made is sound: only its indexes need the order now
    // in force, and the copy is the kit's own to rebuild.
    if (problems.size() == 1 && isEarlierOrderProblem(problems.front())) {
        rebuildWordIndexes(scratch);
        problems = checkTableFiles(scratch).filter(kWordTable);
    }
    if (!problems.isEmpty())
        throw Failure(QStringLiteral("%1 is not a sound word table (%2): nothing was restored")
                          .arg(source, problems.join(QStringLiteral("; "))));
}

QString beforeRepairName(const QString &prefix, const QDateTime &when)
{
    return prefix + when.toString(QStringLiteral("'-before-repair-'yyyyMMdd-HHmmss-zzz'.db'"));
}

void refuseUnmendable(const QStringList &problems, const QString &what)
{
    for (const QString &problem : problems) {
        if (isPlantedObjectProblem(problem))
            continue;  // repair removes it
        const bool indexProblem = isEarlierOrderProblem(problem) || problem.contains(QLatin1String(": the index ")) ||
                                  problem.startsWith(QLatin1String("Index ")) ||
                                  (problem.contains(QLatin1String("integrity check: ")) && problem.contains(QLatin1String("index")));
        if (!indexProblem)
            throw Failure(QStringLiteral("%1 is not a word table that repair can mend (%2): nothing was changed")
                              .arg(what, problem));
    }
}

} // namespace vocab::store
