#include "tools/voctool/word_base_directory.h"

#include "shared/core/failure.h"

#include <QDir>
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

} // namespace vocab::voctool
