// voctool backup DIR [FILE] and voctool restore DIR FILE: copies of the word table, safe while
// the programs run.

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/store/backup.h"
#include "shared/store/database_name.h"
#include "shared/store/schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

const vocab::voctool::Argument kDirectory{QStringLiteral("DIR"), QStringLiteral("The directory of the word base.")};
const QCommandLineOption kForce(QStringLiteral("force"),
                                QStringLiteral("Restore FILE even though its name says it is a copy of another base."));

// A server base's words as they stand, into a table file made beside them in a scratch folder,
// which is then copied to TARGET as a directory base's table is.
void backUpServerBase(const QString &alias, const QString &target)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw vocab::Failure(QStringLiteral("cannot make a temporary folder: %1").arg(scratch.errorString()));
    vocab::store::createWordTable(scratch.path());
    // A server base has no table file whose permission bits a copy could keep: the copy is for
    // the user who made it alone, whatever the umask.
    QFile::setPermissions(QDir(scratch.path()).filePath(QStringLiteral("enru.db")), QFile::ReadOwner | QFile::WriteOwner);
    vocab::store::insertWords(scratch.path(), vocab::store::serverBaseWords(alias));
    vocab::store::backUpWordTable(scratch.path(), target);
}

int backUp(const QStringList &args, const QCommandLineParser &)
{
    const bool onServer = vocab::store::isServerDatabase(args[0]);
    vocab::voctool::requireWordBase(args[0]);
    const vocab::store::BaseIdentity identity =
        onServer ? vocab::store::serverBaseIdentity(args[0]) : vocab::store::directoryBaseIdentity(args[0]);
    const QString target = args.size() > 1 ? args[1]
                                           : QDir(vocab::store::rollingBackupFolder())
                                                 .filePath(vocab::store::backupFileName(identity, QDateTime::currentDateTime()));
    if (onServer)
        backUpServerBase(args[0], target);
    else
        vocab::store::backUpWordTable(args[0], target);
    vocab::voctool::out() << QStringLiteral("backed up %1 to %2\n").arg(args[0], target);
    return vocab::voctool::kDone;
}

// A copy whose name says it holds another base would put that base's words in place of these.
void refuseAnotherBasesCopy(const QString &file, const QString &directory, bool force)
{
    const std::optional<QString> key = vocab::store::backedUpBaseKey(file);
    const vocab::store::BaseIdentity target = vocab::store::directoryBaseIdentity(directory);
    if (!key || *key == target.key)
        return;
    if (!force)
        throw vocab::Failure(QStringLiteral("%1 is a copy of another word base, not of %2: restoring it would put that "
                                            "base's words in place of these. Give --force to restore it all the same; "
                                            "nothing was restored")
                                 .arg(file, directory));
    vocab::voctool::err() << QStringLiteral("warning: %1 is a copy of another word base, not of %2; restoring it as "
                                            "--force asks\n")
                                 .arg(file, directory);
}

int restore(const QStringList &args, const QCommandLineParser &options)
{
    const QString &directory = args[0];
    const QString &file = args[1];
    // A broken or missing table is what a restore is for: only the directory must be there.
    vocab::voctool::requireDirectory(directory);
    refuseAnotherBasesCopy(file, directory, options.isSet(kForce));
    const auto checkCopy = [&file](const QString &copyDirectory) {
        const QStringList problems = vocab::voctool::checkWordBase(copyDirectory).filter(QStringLiteral("enru.db"));
        if (!problems.isEmpty())
            throw vocab::Failure(QStringLiteral("%1 is not a sound word table (%2): nothing was restored")
                                     .arg(file, problems.join(QStringLiteral("; "))));
    };
    const std::optional<QString> aside = vocab::store::restoreWordTable(file, directory, checkCopy);
    vocab::voctool::out() << QStringLiteral("restored %1 from %2").arg(directory, file)
                          << (aside ? QStringLiteral("; the table as it was is in %1\n").arg(*aside) : QStringLiteral("\n"));
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration backupRegistration{{
    QStringLiteral("backup"),
    QStringLiteral("Copies the word table enru.db of DIR to FILE with SQLite's online backup, safe while the "
                   "programs run and write; for an alias of a server database, its word table as it stands, "
                   "into a table file FILE. Without FILE the copy goes to the folder of the rolling copies "
                   "($XDG_STATE_HOME/vocab/backups), named after the base and the time."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to make (it must not exist)."), true}},
    {},
    backUp,
}};

const vocab::voctool::CommandRegistration restoreRegistration{{
    QStringLiteral("restore"),
    QStringLiteral("Puts the copy FILE (made by voctool backup or the editor's rolling copy) in place of the word "
                   "table enru.db of DIR, after checking it, also when enru.db is damaged or missing; the old file is "
                   "kept beside it as enru.db.before-restore-<date>-<time>. Refused while a program changes a record "
                   "of the base, and for a copy of another base unless --force is given."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to restore.")}},
    {kForce},
    restore,
}};

} // namespace
