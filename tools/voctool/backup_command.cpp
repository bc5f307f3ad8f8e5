// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool backup DIR [FILE] and voctool restore DIR FILE: copies of the word table, safe while
// the programs run.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/store/backup.h"

#include <QDateTime>
#include <QDir>

#include <optional>

namespace {

// Copies the word table of a base to a file and puts such a copy back. backUp reaches the base
// through existingWordBase, while restore opens it with openWordBase, has refuseAnotherBasesCopy
// compare the key in the file's name with the base's own, and only then replaces the table.
// Failures leave as vocab::Failure exceptions, so each function returns only kDone. The constants
// stand above the registrations because objects in one file are initialised in order of
// definition, and the registrations copy them while they are built.
const vocab::voctool::Argument kDirectory{
    QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")};
// The same object is listed in kRestoreRegistration and asked for in restore, so the option's name
// is written once.
const QCommandLineOption kForce(QStringLiteral("force"),
                                QStringLiteral("Restore FILE even though its name says it is a copy of another base."));

int backUp(const QStringList &args, const QCommandLineParser &)
{
    const auto base = vocab::voctool::existingWordBase(args[0]);
    // The default name is built from the base's identity, which is what restore later compares. A
    // FILE the user names is taken as given, and its name may hold no key at all.
    const QString target = args.size() > 1
        ? args[1]
        : QDir(vocab::store::rollingBackupFolder())
              .filePath(vocab::store::backupFileName(base->identity(), QDateTime::currentDateTime()));
    base->backUp(target);
    vocab::voctool::out() << QStringLiteral("backed up %1 to %2\n").arg(args[0], target);
    return vocab::voctool::kDone;
}

// A copy whose name says it holds another base would put that base's words in place of these.
void refuseAnotherBasesCopy(const QString &file, const vocab::store::WordBase &base, bool force)
{
    // A name without a key proves nothing, so such a file is let through; only a key that is
    // present and differs stops the restore.
    const std::optional<QString> key = vocab::store::backedUpBaseKey(file);
    if (!key || *key == base.identity().key)
        return;
    if (!force)
        throw vocab::Failure(QStringLiteral("%1 is a copy of another word base, not of %2: restoring it would put that "
                                            "base's words in place of these. Give --force to restore it all the same; "
                                            "nothing was restored")
                                 .arg(file, base.name()));
    // The warning goes to the error stream, apart from the result line on the standard output.
    vocab::voctool::err() << QStringLiteral("warning: %1 is a copy of another word base, not of %2; restoring it as "
                                            "--force asks\n")
                                 .arg(file, base.name());
}

int restore(const QStringList &args, const QCommandLineParser &options)
{
    const QString &file = args[1];
    // Not existingWordBase: a broken or missing table file is what a restore is for.
    const auto base = vocab::store::openWordBase(args[0]);
    // This has to come before base->restore, which replaces the table; a refusal here leaves the
    // base as it was.
    refuseAnotherBasesCopy(file, *base, options.isSet(kForce));
    // Holds the place of the table that was replaced, or nothing when none was kept; the message
    // names it only in the first case.
    const std::optional<QString> aside = base->restore(file);
    vocab::voctool::out() << QStringLiteral("restored %1 from %2").arg(args[0], file)
                          << (aside ? QStringLiteral("; the table as it was is in %1\n").arg(*aside)
                                    : QStringLiteral("\n"));
    return vocab::voctool::kDone;
}

// The trailing true marks FILE as optional, which is why backUp tests args.size() before it reads
// args[1].
const vocab::voctool::CommandRegistration kBackupRegistration{{
    QStringLiteral("backup"),
    QStringLiteral("Copies the word table enru.db of DIR to FILE with SQLite's online backup, safe while the "
                   "programs run and write; for an alias of a server database, its word table as it stands, "
                   "into a table file FILE. Without FILE the copy goes to the folder of the rolling copies "
                   "($XDG_STATE_HOME/vocab/backups), named after the base and the time."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to make (it must not exist)."), true}},
    {},
    backUp,
}};

// FILE is not optional here, and restore reads args[1] without a test.
const vocab::voctool::CommandRegistration kRestoreRegistration{{
    QStringLiteral("restore"),
    QStringLiteral("Puts the copy FILE (made by voctool backup or the editor's rolling copy) in place of the word "
                   "table enru.db of DIR, after checking it, also when enru.db is damaged or missing; the old file is "
                   "kept beside it as enru.db.before-restore-<date>-<time>. Refused while a program changes a record "
                   "of the base, and for a copy of another base unless --force is given. On a server database, "
                   "the records of its word table are replaced in one transaction."),
    {kDirectory, {QStringLiteral("FILE"), QStringLiteral("The copy to restore.")}},
    {kForce},
    restore,
}};

} // namespace
