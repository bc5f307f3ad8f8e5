// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/kit/user_kit.h"

#include "shared/core/failure.h"
#include "shared/kit/working_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vocab::kit {

QString xdgBaseDirectory(const char *variable, const QString &belowHome)
{
    QString directory = qEnvironmentVariable(variable);
    if (directory.isEmpty() || QDir::isRelativePath(directory))
        return QDir::home().filePath(belowHome);
    return directory;
}

QString userKitDirectory()
{
    return QDir(xdgBaseDirectory("XDG_DATA_HOME", QStringLiteral(".local/share"))).filePath(QStringLiteral("vocab"));
}

QString prepareUserKit(const QString &data)
{
    QString kit = userKitDirectory();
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
