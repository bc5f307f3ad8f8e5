// voctool backup DIR [FILE] and voctool restore DIR FILE: copies of the word table, safe while
// the programs run.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/store/backup.h"

#include <QDateTime>
#include <QDir>

namespace {

const vocab::voctool::Argument kDirectory{QStringLiteral("DIR"),
                                          QStringLiteral("The directory of the word base, or an alias of a server database.")};

int backUp(const QStringList &args, const QCommandLineParser &)
{
    const auto base = vocab::voctool::existingWordBase(args[0]);
    const QString target = args.size() > 1
        ? args[1]
        : QDir(vocab::store::rollingBackupFolder())
              .filePath(QDateTime::currentDateTime().toString(QStringLiteral("'enru-'yyyyMMdd-HHmmss'.db'")));
    base->backUp(target);
    vocab::voctool::out() << QStringLiteral("backed up %1 to %2\n").arg(args[0], target);
    return vocab::voctool::kDone;
}

int restore(const QStringList &args, const QCommandLineParser &)
{
    vocab::voctool::existingWordBase(args[0])->restore(args[1]);
    vocab::voctool::out() << QStringLiteral("restored %1 from %2\n").arg(args[0], args[1]);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration backupRegistration{{
    QStringLiteral("backup"),
    QStringLiteral("Copies the word table enru.db of DIR to FILE with SQLite's online backup, safe while the "
                   "programs run and write; for an alias of a server database, its word table as it stands, "
                   "into a table file FILE. Without FILE the copy goes to the folder of the rolling copies "
                   "($XDG_STATE_HOME/vocab/backups)."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to make (it must not exist)."), true}},
    {},
    backUp,
}};

const vocab::voctool::CommandRegistration restoreRegistration{{
    QStringLiteral("restore"),
    QStringLiteral("Replaces the word table enru.db of DIR with the copy FILE (made by voctool backup or the "
                   "editor's rolling copy), after checking it; on a server database, the records of its word "
                   "table, in one transaction."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to restore.")}},
    {},
    restore,
}};

} // namespace
