// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool repair DIR: rebuilds the word table's indexes (and a directory base's lock side
// files) and removes SQL planted in its table files, keeping a copy of the table first.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

namespace {

int repair(const QStringList &args, const QCommandLineParser &)
{
    const vocab::store::RepairOutcome done = vocab::voctool::existingWordBase(args[0])->repair();
    for (const QString &removed : done.removed)
        vocab::voctool::out() << removed << QStringLiteral("; ");
    vocab::voctool::out() << QStringLiteral("rebuilt the indexes and lock files of %1; the table as it was is in %2\n")
                                 .arg(args[0], done.copy);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("repair"),
    QStringLiteral("Rebuilds missing or damaged indexes of the word table and the lock side files, and removes "
                   "the triggers, views and virtual tables of the table files (the kit makes none), after "
                   "keeping a copy of the table beside it (for a server database, in the folder of the rolling "
                   "copies). A table that is not a word table is refused."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")}},
    {},
    repair,
}};

} // namespace
