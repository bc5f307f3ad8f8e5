// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/whole_directory.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vocab::store {

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Renames are durable only once the folder that holds them is written out.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The bits a folder made by mkdir gets, where QTemporaryDir makes its own private.
void giveFolderUsualPermissions(const QString &folder)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(folder).constData(), 0777 & ~mask);
}

bool moveFolderIn(const QString &staging, const QString &target)
{
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    // A folder that is not empty, or was filled meanwhile, takes the files one by one.
    if (errno == ENOTEMPTY || errno == EEXIST)
        return false;
    throw Failure(QStringLiteral("Cannot move the new base into %1: %2").arg(target, systemReason()));
}

void moveFileIn(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE)
        != 0)
        throw Failure(QStringLiteral("Cannot move the new table file into place as %1: %2").arg(to, systemReason()));
}

void moveFilesIn(const QString &staging, const QString &target)
{
    QStringList files = QDir(staging).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // The word table goes last: until it is there, the folder holds no base.
    files.sort(Qt::CaseInsensitive);
    std::stable_partition(files.begin(), files.end(),
                          [](const QString &file) { return file.compare(u"enru.db", Qt::CaseInsensitive) != 0; });
    QStringList moved;
    try {
        for (const QString &file : files) {
            moveFileIn(QDir(staging).filePath(file), QDir(target).filePath(file));
            moved << QDir(target).filePath(file);
        }
    } catch (...) {
        for (const QString &file : moved)
            QFile::remove(file);
        throw;
    }
}

// The builder holds a lock on its staging folder while it works, so a folder whose lock is free
// was left by a builder that died (a kill, a power cut): nobody will finish it.
class StagingLock {
public:
    explicit StagingLock(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~StagingLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StagingLock(const StagingLock &) = delete;
    StagingLock &operator=(const StagingLock &) = delete;
    bool take() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }

private:
    int m_fd;
};

QString stagingPattern(const QFileInfo &place)
{
    return QStringLiteral(".%1.new-").arg(place.fileName());
}

void removeAbandonedStaging(const QString &folder, const QFileInfo &place)
{
    const QDir parent(folder);
    const QStringList left = parent.entryList({stagingPattern(place) + QStringLiteral("*")},
                                              QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : left) {
        StagingLock lock(parent.filePath(name));
        if (lock.take())
            QDir(parent.filePath(name)).removeRecursively();
    }
}

// The staging folder goes beside the base's place, where one rename moves it in whole. Where the
// folder that holds the place cannot be written (a user's own folder under a shared one), it goes
// inside the place when that exists, and its files then move in one by one.
std::unique_ptr<QTemporaryDir> makeStaging(const QFileInfo &place)
{
    QString reason;
    for (const QString &folder : {place.absolutePath(), place.absoluteFilePath()}) {
        if (!QFileInfo(folder).isDir())
            continue;
        removeAbandonedStaging(folder, place);
        auto staging = std::make_unique<QTemporaryDir>(
            QDir(folder).filePath(stagingPattern(place) + QStringLiteral("XXXXXX")));
        if (staging->isValid())
            return staging;
        if (reason.isEmpty())
            reason = staging->errorString();
    }
    throw Failure(QStringLiteral("Cannot make a folder to build the new base %1 in: %2").arg(place.filePath(), reason));
}

} // namespace

void buildWholeDirectory(const QString &target, const std::function<void(const QString &staging)> &build)
{
    const QString place = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    const QFileInfo info(place);
    if (!QDir().mkpath(info.absolutePath()))
        throw Failure(QStringLiteral("%1: cannot make the directory").arg(info.absolutePath()));
    if (info.exists() && !info.isDir())
        throw Failure(QStringLiteral("%1 is not a directory: nothing was written").arg(target));
    const std::unique_ptr<QTemporaryDir> staging = makeStaging(info);
    StagingLock lock(staging->path());
    if (!lock.take())
        throw Failure(QStringLiteral("Cannot lock the folder %1: %2").arg(staging->path(), systemReason()));
    build(staging->path());
    const bool beside = QFileInfo(staging->path()).absolutePath() != place;
    giveFolderUsualPermissions(staging->path());
    if (beside && moveFolderIn(staging->path(), place))
        staging->setAutoRemove(false);
    else
        moveFilesIn(staging->path(), place);
    syncFolder(info.absolutePath());
    syncFolder(place);
}

} // namespace vocab::store
