// voctool copy FROM TO: a word base copied whole into a new one, between a directory and the
// server database an alias names, either way (or between two of a kind).

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"
#include "tools/voctool/word_base_directory.h"
#include "tools/voctool/word_export.h"

#include "shared/core/failure.h"
#include "shared/store/database_name.h"
#include "shared/store/schema.h"
#include "shared/store/table.h"

#include <optional>

namespace {

// The flash option of the base NAME: the first record's Bl, when there is one.
std::optional<QString> flashOption(const QString &name)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(vocab::voctool::databaseNameOf(name));
    table.setTableName(QStringLiteral("blum.db"));
    table.setReadOnly(true);
    table.open();
    const QVariant value = table.fieldValue(QStringLiteral("Bl"));
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

void setFlashOption(const QString &name, const QString &value)
{
    vocab::store::Table table(QStringLiteral("Table2"));
    table.setDatabaseName(vocab::voctool::databaseNameOf(name));
    table.setTableName(QStringLiteral("blum.db"));
    table.open();
    table.append();
    table.setFieldText(QStringLiteral("Bl"), value);
    table.post();
}

// A base with SQL planted in its files is mended before anything is taken from it.
void refusePlantedObjects(const QString &from)
{
    if (vocab::store::isServerDatabase(from))
        return;
    QStringList planted;
    for (const QString &problem : vocab::voctool::checkWordBase(from)) {
        if (vocab::voctool::isPlantedObjectProblem(problem))
            planted << problem;
    }
    if (!planted.isEmpty())
        throw vocab::Failure(QStringLiteral("%1 is not a sound word base (%2): nothing was copied")
                                 .arg(from, planted.join(QStringLiteral("; "))));
}

int copy(const QStringList &args, const QCommandLineParser &)
{
    const QString &from = args[0];
    const QString &to = args[1];
    vocab::voctool::requireWordBase(from);
    refusePlantedObjects(from);
    const std::vector<vocab::store::WordRecord> records = vocab::voctool::readWordTable(from);
    const std::optional<QString> flash = flashOption(from);
    vocab::voctool::createEmptyWordBase(to);
    // The records go in one transaction: a failure leaves the new base empty, never half full.
    if (vocab::store::isServerDatabase(to))
        vocab::store::insertServerBaseWords(to, records);
    else
        vocab::store::insertWords(to, records);
    if (flash)
        setFlashOption(to, *flash);
    vocab::voctool::out() << QStringLiteral("copied %1 records from %2 to %3\n").arg(records.size()).arg(from, to);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration registration{{
    QStringLiteral("copy"),
    QStringLiteral("Copies the word base FROM whole into a new word base TO: a directory, or the server database "
                   "that an alias names, either way. TO must hold no word base yet."),
    {{QStringLiteral("FROM"), QStringLiteral("The directory of the word base, or an alias of a server database.")},
     {QStringLiteral("TO"), QStringLiteral("The directory of the new word base (made if missing), or an alias of a "
                                           "server database.")}},
    {},
    copy,
}};

} // namespace
