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
        if (!problem.startsWith(QLatin1String("enru.db: ")))
            continue;
        const bool indexProblem = problem.contains(QLatin1String(": the index ")) ||
                                  problem.contains(QLatin1String(": the text indexes ")) ||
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

int repair(const QStringList &args, const QCommandLineParser &)
{
    const QString directory = args[0];
    vocab::voctool::requireWordTable(directory);
    refuseWhatIsNoWordTable(directory);
    const QStringList sides = sideFiles(directory);
    refuseWhatIsNoSideFile(sides);
    const QString copy = QDir(directory).filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("'enru-before-repair-'yyyyMMdd-HHmmss-zzz'.db'")));
    vocab::store::backUpWordTable(directory, copy);
    vocab::store::rebuildWordIndexes(directory);
    for (const QString &side : sides)
        rebuildSideFile(side);
    vocab::voctool::out() << QStringLiteral("rebuilt the indexes and lock files of %1; the table as it was is in %2\n")
                          .arg(directory, copy);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration registration{{
    QStringLiteral("repair"),
    QStringLiteral("Rebuilds missing or damaged indexes of the word table and the lock side files, after "
                   "keeping a copy of the table beside it. A file that is not a word table is refused."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")}},
    {},
    repair,
}};

} // namespace
