// voctool check DIR: is the word base sound, as SQLite and the programs see it?

#include "tools/voctool/base_check.h"
#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/store/database_name.h"

namespace {

int check(const QStringList &args, const QCommandLineParser &)
{
    const bool onServer = vocab::store::isServerDatabase(args[0]);
    const QStringList problems = onServer ? vocab::voctool::checkServerWordBase(args[0])
                                          : vocab::voctool::checkWordBase(args[0]);
    for (const QString &problem : problems)
        vocab::voctool::err() << problem << '\n';
    if (!problems.isEmpty())
        return vocab::voctool::kFailed;
    const QStringList warnings = onServer ? vocab::voctool::findUnshowableServerRecords(args[0])
                                          : vocab::voctool::findUnshowableRecords(args[0]);
    for (const QString &warning : warnings)
        vocab::voctool::err() << QStringLiteral("warning: ") << warning << '\n';
    if (!warnings.isEmpty()) {
        vocab::voctool::out() << QStringLiteral("%1: the word base is undamaged, but %2 records cannot be shown\n")
                              .arg(args[0]).arg(warnings.size());
        return vocab::voctool::kWarnings;
    }
    vocab::voctool::out() << QStringLiteral("%1: the word base is sound\n").arg(args[0]);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration registration{{
    QStringLiteral("check"),
    QStringLiteral("Checks the integrity of the table files and the tables, fields and indexes the programs rely on,\n"
                   "and warns (exit status 3) of records with a blank English or Russian word, which the strips "
                   "cannot show."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")}},
    {},
    check,
}};

} // namespace
