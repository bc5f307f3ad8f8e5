#include "kit/user_kit.h"

#include "core/failure.h"
#include "kit/working_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vocab::kit {

QString userKitDirectory()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(dataHome).filePath(QStringLiteral("vocab"));
}

QString prepareUserKit(const QString &data)
{
    const QString kit = userKitDirectory();
    if (QFileInfo::exists(kit))
        return kit;
    const QString parent = QFileInfo(kit).absolutePath();
    if (!QDir().mkpath(parent))
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(parent));
    // Laid out beside its place and renamed into it at once: a program started at the same time
    // never sees half of it, and the one that renames second uses the first one's.
    QTemporaryDir staging(QDir(parent).filePath(QStringLiteral("vocab-new-XXXXXX")));
    if (!staging.isValid())
        throw Failure(QStringLiteral("Cannot make a directory in %1: %2").arg(parent, staging.errorString()));
    layOutWorkingDirectory(staging.path(), data);
    if (!QDir().rename(staging.path(), kit) && !QFileInfo(kit).isDir())
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(kit));
    return kit;
}

} // namespace vocab::kit
