// voctool repair DIR: rebuilds the word table's indexes and the lock side files, keeping a copy
// of the table first.

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/store/backup.h"
#include "shared/store/schema.h"
#include "shared/store/table_write_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

using vocab::Failure;

// The problems that no index rebuild mends: the file is no word table, or its records are hurt.
void refuseWhatIsNoWordTable(const QString &directory)
{
    for (const QString &problem : vocab::voctool::checkWordBase(directory)) {
        if (!problem.startsWith(QLatin1String("enru.db: ")))
            continue;
        const bool indexProblem = problem.contains(QLatin1String(": the index ")) ||
                                  (problem.contains(QLatin1String("integrity check: ")) && problem.contains(QLatin1String("index")));
        if (!indexProblem)
            throw Failure(QStringLiteral("%1 is not a word table that repair can mend (%2): nothing was changed")
                              .arg(QDir(directory).filePath(QStringLiteral("enru.db")), problem));
    }
}

// The write lock of every table file of DIR, which keeps the programs off the records while the
// table is rebuilt and is the one way the lock side files are opened and made.
std::vector<std::unique_ptr<vocab::store::TableWriteLock>> lockTables(const QString &directory)
{
    std::vector<std::unique_ptr<vocab::store::TableWriteLock>> locks;
    for (const char *table : {"enru.db", "blum.db"}) {
        const QString file = QDir(directory).filePath(QLatin1String(table));
        if (QFileInfo::exists(file))
            locks.push_back(std::make_unique<vocab::store::TableWriteLock>(file));
    }
    return locks;
}

int repair(const QStringList &args, const QCommandLineParser &)
{
    const QString directory = args[0];
    vocab::voctool::requireWordTable(directory);
    refuseWhatIsNoWordTable(directory);
    const auto locks = lockTables(directory);
    const QString copy = QDir(directory).filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("'enru-before-repair-'yyyyMMdd-HHmmss-zzz'.db'")));
    vocab::store::backUpWordTable(directory, copy);
    vocab::store::rebuildWordIndexes(directory);
    // A side file is an empty regular file: the locks are byte ranges, not content, so holders
    // (none while the write lock is held) would keep theirs.
    for (const auto &lock : locks)
        lock->emptySideFiles();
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
