#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"
#include "shared/store/database_name.h"
#include "shared/store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vocab::voctool {

void requireDirectory(const QString &directory)
{
    if (!QFileInfo(directory).isDir())
        throw vocab::Failure(QStringLiteral("%1: no such directory").arg(directory));
}

void requireWordTable(const QString &directory)
{
    requireDirectory(directory);
    if (!QFileInfo(QDir(directory).filePath(QStringLiteral("enru.db"))).isFile())
        throw vocab::Failure(
            QStringLiteral("%1: no word table enru.db here (voctool create makes one)").arg(directory));
}

void requireWordBase(const QString &name)
{
    if (!vocab::store::isServerDatabase(name))
        requireWordTable(name);
}

QString databaseNameOf(const QString &name)
{
    return vocab::store::isServerDatabase(name) ? name : QDir(name).absolutePath();
}

QString createEmptyWordBase(const QString &name)
{
    if (vocab::store::isServerDatabase(name)) {
        vocab::store::createServerWordBase(name);
        return QStringLiteral("an empty word base in the server database %1").arg(name);
    }
    const QDir dir(name);
    for (const char *file : {"enru.db", "blum.db"}) {
        if (QFileInfo::exists(dir.filePath(QLatin1String(file))))
            throw vocab::Failure(QStringLiteral("%1 already exists: nothing was created").arg(dir.filePath(QLatin1String(file))));
    }
    if (!QDir().mkpath(name))
        throw vocab::Failure(QStringLiteral("%1: cannot make the directory").arg(name));
    vocab::store::createWordTable(name);
    try {
        vocab::store::createOptionTable(name);
    } catch (...) {
        QFile::remove(dir.filePath(QStringLiteral("enru.db")));
        throw;
    }
    return QStringLiteral("an empty word base in %1").arg(name);
}

} // namespace vocab::voctool
