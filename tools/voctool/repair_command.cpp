// voctool repair DIR: rebuilds the word table's indexes and the lock side files, keeping a copy
// of the table first.

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/store/backup.h"
#include "shared/store/schema.h"
#include "shared/store/table_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using vocab::Failure;

// The problems that no index rebuild mends: the file is no word table, or its records are hurt.
void refuseWhatIsNoWordTable(const QString &directory)
{
    for (const QString &problem : vocab::voctool::checkWordBase(directory)) {
        if (!problem.startsWith(QLatin1String("enru.db: ")) || vocab::voctool::isPlantedObjectProblem(problem))
            continue;
        const bool indexProblem = problem.contains(QLatin1String(": the index ")) ||
                                  (problem.contains(QLatin1String("integrity check: ")) && problem.contains(QLatin1String("index")));
        if (!indexProblem)
            throw Failure(QStringLiteral("%1 is not a word table that repair can mend (%2): nothing was changed")
                              .arg(QDir(directory).filePath(QStringLiteral("enru.db")), problem));
    }
}

QStringList sideFiles(const QString &directory)
{
    QStringList files;
    for (const char *table : {"enru.db", "blum.db"}) {
        const QString file = QDir(directory).filePath(QLatin1String(table));
        if (QFileInfo::exists(file))
            files << vocab::store::lockSideFilePath(file);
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

// Removes the triggers, views and virtual tables of each table file of DIRECTORY, after keeping a
// copy of the option table as it was when it has any (the word table's copy is made already).
// Says what it removed, and where the copies are.
QString removePlantedObjects(const QString &directory, const QString &stamp)
{
    QStringList removed;
    for (const char *table : {"enru", "blum"}) {
        const QString file = QDir(directory).filePath(QLatin1String(table) + QStringLiteral(".db"));
        if (!QFileInfo(file).isFile())
            continue;
        const std::vector<vocab::store::PlantedObject> planted =
            vocab::store::readTableFileLayout(file, QLatin1String(table)).planted;
        if (planted.empty())
            continue;
        QString copied;
        if (QLatin1String(table) == QLatin1String("blum")) {
            const QString copy = QDir(directory).filePath(QStringLiteral("blum-before-repair-%1.db").arg(stamp));
            vocab::store::backUpTableFile(file, copy);
            copied = QStringLiteral(" (as it was in %1)").arg(copy);
        }
        vocab::store::removePlantedObjects(file);
        QStringList names;
        for (const vocab::store::PlantedObject &object : planted)
            names << object.described();
        removed << QStringLiteral("removed %1 from %2%3").arg(names.join(QStringLiteral(", ")), file, copied);
    }
    return removed.isEmpty() ? QString() : removed.join(QStringLiteral("; ")) + QStringLiteral("; ");
}

int repair(const QStringList &args, const QCommandLineParser &)
{
    const QString directory = args[0];
    vocab::voctool::requireWordTable(directory);
    refuseWhatIsNoWordTable(directory);
    const QStringList sides = sideFiles(directory);
    refuseWhatIsNoSideFile(sides);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString copy = QDir(directory).filePath(QStringLiteral("enru-before-repair-%1.db").arg(stamp));
    vocab::store::backUpWordTable(directory, copy);
    const QString removed = removePlantedObjects(directory, stamp);
    vocab::store::rebuildWordIndexes(directory);
    for (const QString &side : sides)
        rebuildSideFile(side);
    vocab::voctool::out() << QStringLiteral("%1rebuilt the indexes and lock files of %2; the table as it was is in %3\n")
                          .arg(removed, directory, copy);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration registration{{
    QStringLiteral("repair"),
    QStringLiteral("Rebuilds missing or damaged indexes of the word table and the lock side files, and removes "
                   "the triggers, views and virtual tables of the table files (the kit makes none), after "
                   "keeping a copy of the table beside it. A file that is not a word table is refused."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")}},
    {},
    repair,
}};

} // namespace
