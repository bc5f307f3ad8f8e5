// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// voctool copy FROM TO: a word base copied whole into a new one, between a directory and the
// server database an alias names, either way (or between two of a kind).

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/store/table.h"
#include "shared/store/word_base.h"

#include <optional>

namespace {

// The flash option of BASE: the first record's Bl, when there is one.
std::optional<QString> flashOption(const vocab::store::WordBase &base)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(base.databaseName());
    table.setTableName(QStringLiteral("blum.db"));
    table.setReadOnly(true);
    table.open();
    const QVariant value = table.fieldValue(QStringLiteral("Bl"));
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// A base with SQL planted in its table files is mended before anything is taken from it.
void refusePlantedObjects(const vocab::store::WordBase &source)
{
    QStringList planted = source.check();
    planted.removeIf([](const QString &problem) { return !vocab::store::isPlantedObjectProblem(problem); });
    if (!planted.isEmpty())
        throw vocab::Failure(QStringLiteral("%1 is not a sound word base (%2): nothing was copied")
                                 .arg(source.name(), planted.join(QStringLiteral("; "))));
}

int copy(const QStringList &args, const QCommandLineParser &)
{
    const QString &from = args[0];
    const QString &to = args[1];
    const std::unique_ptr<vocab::store::WordBase> source = vocab::voctool::existingWordBase(from);
    refusePlantedObjects(*source);
    const std::unique_ptr<vocab::store::WordBase> target = vocab::store::openWordBase(to);
    // The words as they stood at one moment, in the order the source shows them.
    vocab::store::WholeBase copied{{}, flashOption(*source)};
    for (vocab::store::StoredWord &word : source->words())
        copied.words.push_back(std::move(word.record));
    target->createWhole(copied);
    vocab::voctool::out() << QStringLiteral("copied %1 records from %2 to %3\n").arg(copied.words.size()).arg(from, to);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration kRegistration{{
    QStringLiteral("copy"),
    QStringLiteral("Copies the word base FROM whole into a new word base TO: a directory, or the server database "
                   "that an alias names, either way. TO must hold no word base yet; the new base appears whole "
                   "or not at all."),
    {{QStringLiteral("FROM"), QStringLiteral("The directory of the word base, or an alias of a server database.")},
     {QStringLiteral("TO"),
      QStringLiteral("The directory of the new word base (made if missing), or an alias of a "
                     "server database.")}},
    {},
    copy,
}};

} // namespace
