// voctool create DIR: an empty word base, in a directory or in the server database an alias
// names.

#include "tools/voctool/command.h"
#include "tools/voctool/standard_streams.h"

#include "shared/core/failure.h"
#include "shared/store/database_name.h"
#include "shared/store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using vocab::Failure;

int create(const QStringList &args, const QCommandLineParser &)
{
    const QString directory = args[0];
    if (vocab::store::isServerDatabase(directory)) {
        vocab::store::createServerWordBase(directory);
        vocab::voctool::out() << QStringLiteral("created an empty word base in the server database %1\n").arg(directory);
        return vocab::voctool::kDone;
    }
    const QDir dir(directory);
    for (const char *file : {"enru.db", "blum.db"}) {
        if (QFileInfo::exists(dir.filePath(QLatin1String(file))))
            throw Failure(QStringLiteral("%1 already exists: nothing was created").arg(dir.filePath(QLatin1String(file))));
    }
    if (!QDir().mkpath(directory))
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(directory));
    vocab::store::createWordTable(directory);
    try {
        vocab::store::createOptionTable(directory);
    } catch (...) {
        QFile::remove(dir.filePath(QStringLiteral("enru.db")));
        throw;
    }
    vocab::voctool::out() << QStringLiteral("created an empty word base in %1\n").arg(directory);
    return vocab::voctool::kDone;
}

const vocab::voctool::CommandRegistration registration{{
    QStringLiteral("create"),
    QStringLiteral("Makes an empty word table enru.db and option table blum.db in DIR (made if missing), or the "
                   "tables enru and blum in the server database that the alias DIR names."),
    {{QStringLiteral("DIR"), QStringLiteral("The directory of the word base, or an alias of a server database.")}},
    {},
    create,
}};

} // namespace
