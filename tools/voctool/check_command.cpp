// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool check DIR: is the word base sound, as the store and the programs see it?

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/store/word_base.h"

namespace {

int check(const QStringList &args, const QCommandLineParser &)
{
    const std::unique_ptr<vocab::store::WordBase> base = vocab::store::openWordBase(args[0]);
    const QStringList problems = base->check();
    for (const QString &problem : problems)
        vocab::voctool::err() << problem << '\n';
    if (!problems.isEmpty())
        return vocab::voctool::kFailed;
    const std::vector<vocab::store::StoredWord> words = base->words();
    // An empty word table is sound as a file but shows nothing; it is also what a copy that
    // never finished would leave, so it is never called sound.
    if (words.empty()) {
        vocab::voctool::err() << QStringLiteral("warning: enru.db: the word table holds no records\n");
        vocab::voctool::out()
            << QStringLiteral("%1: the word base is undamaged, but its word table holds no records\n").arg(args[0]);
        return vocab::voctool::kWarnings;
    }
    const QStringList warnings = vocab::voctool::findUnshowableRecords(words);
    for (const QString &warning : warnings)
        vocab::voctool::err() << QStringLiteral("warning: ") << warning << '\n';
    if (!warnings.isEmpty()) {
        vocab::voctool::out() << QStringLiteral("%1: the word base is undamaged, but %2 records cannot be shown\n")
                                     .arg(args[0])
                                     .arg(warnings.size());
        return vocab::voctool::kWarnings;
    }
    vocab::voctool::out() << QStringLiteral("%1: the word base is sound\n").arg(args[0]);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("check"),
    QStringLiteral("Checks the integrity of the table files and the tables, fields and indexes the programs rely on,\n"
                   "and warns (exit status 3) of an empty word table and of records with a blank English or "
                   "Russian word, which the strips cannot show."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")}},
    {},
    check,
}};

} // namespace
