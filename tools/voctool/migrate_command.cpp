// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool migrate OLD_DIR NEW_DIR [--skip-bad]: a word base made from the Paradox tables of the
// store the kit replaces.

#include "tools/voctool/command.h"
#include "tools/voctool/paradox_migration.h"
#include "tools/voctool/standard_streams.h"

namespace {

const QCommandLineOption kSkipBad(QStringLiteral("skip-bad"),
                                  QStringLiteral("Migrate the records that can be read, and list the others."));

int migrate(const QStringList &args, const QCommandLineParser &parser)
{
    const vocab::voctool::Migration migration = vocab::voctool::migrateParadoxBase(args[0], args[1],
                                                                                   parser.isSet(kSkipBad));
    if (!migration.skipped.empty())
        vocab::voctool::err() << QStringLiteral("skipped %1 records that cannot be read:\n%2\n")
                                     .arg(vocab::voctool::badRecordCount(migration.skipped))
                                     .arg(vocab::voctool::describeBadRecords(migration.skipped));
    if (!migration.optionFound)
        vocab::voctool::err()
            << QStringLiteral("%1 has no option table blum.db: the flash option starts off\n").arg(args[0]);
    vocab::voctool::out()
        << QStringLiteral("migrated %1 records from %2 to %3\n").arg(migration.records).arg(args[0], args[1]);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("migrate"),
    QStringLiteral("Makes a word base in NEW_DIR from the Paradox tables enru.db and blum.db in OLD_DIR, which "
                   "stays as it is. When records cannot be read, nothing is written; the new base appears whole or "
                   "not at all."),
    {{QStringLiteral("OLD_DIR"), QStringLiteral("The directory of the Paradox word base.")},
     {QStringLiteral("NEW_DIR"),
      QStringLiteral("The directory of the new word base (made if missing), or an alias "
                     "of a server database.")}},
    {kSkipBad},
    migrate,
}};

} // namespace
