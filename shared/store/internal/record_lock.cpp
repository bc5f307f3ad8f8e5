// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/record_lock.h"

#include "shared/core/failure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vocab::store {

namespace {

struct LockByte {
    bool belowZero;
    std::int64_t offset; // >= 0
};

LockByte lockByte(std::int64_t rowid)
{
    return rowid < 0 ? LockByte{true, ~rowid} : LockByte{false, rowid};
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_WIN

std::intptr_t openHandle(const QString &path, const QString &)
{
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw Failure(QStringLiteral("Cannot open the lock file %1").arg(path));
    return reinterpret_cast<std::intptr_t>(h);
}

void closeHandle(std::intptr_t handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

bool setLock(std::intptr_t handle, std::int64_t offset, bool take)
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(offset >> 32);
    const auto h = reinterpret_cast<HANDLE>(handle);
    if (!take)
        return UnlockFileEx(h, 0, 1, 0, &at) != 0;
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

bool setWholeLock(std::intptr_t handle, bool take)
{
    OVERLAPPED at{};
    const auto h = reinterpret_cast<HANDLE>(handle);
    if (!take)
        return UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &at) != 0;
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &at) != 0;
}

bool empty(std::intptr_t handle)
{
    const auto h = reinterpret_cast<HANDLE>(handle);
    LARGE_INTEGER start{};
    return SetFilePointerEx(h, start, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

#else

// Makes the side file that is not there yet with the permissions of the table file, so that
// everyone who may change the table may lock its records; fchmod is not cut by the umask.
int createSideFile(const QByteArray &path, const QString &tableFile)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat table {};
    if (fd >= 0 && ::stat(QFile::encodeName(tableFile).constData(), &table) == 0)
        ::fchmod(fd, table.st_mode & 0666);
    return fd;
}

// Opens the side file without following a link planted in its place, and makes it when it is
// missing. Another program may make it at the same moment: then the open is tried again.
std::intptr_t openHandle(const QString &path, const QString &tableFile)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    bool creating = false;
    for (int attempt = 0; fd < 0 && attempt < 3; ++attempt) {
        creating = false;
        fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            creating = true;
            fd = createSideFile(name, tableFile);
        }
        if (fd < 0 && errno != ENOENT && errno != EEXIST)
            break;
    }
    if (fd < 0 && errno == ELOOP)
        throw Failure(QStringLiteral("Cannot open the lock file %1: it is a symbolic link (remove it: the programs "
                                     "make the lock file again)")
                          .arg(path));
    const bool aFolder = fd < 0 && errno == EISDIR;
    if (fd < 0 && !aFolder)
        throw Failure(QStringLiteral("Cannot %1 the lock file %2: %3")
                          .arg(creating ? QStringLiteral("create") : QStringLiteral("open"), path, systemError(errno)));
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        throw Failure(QStringLiteral("Cannot open the lock file %1: it is not a regular file (remove it: the "
                                     "programs make the lock file again)")
                          .arg(path));
    }
    return fd;
}

void closeHandle(std::intptr_t handle)
{
    ::close(int(handle));
}

bool setLock(std::intptr_t handle, std::int64_t offset, bool take)
{
    struct flock range {};
    range.l_type = take ? F_WRLCK : F_UNLCK;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = 1;
    return ::fcntl(int(handle), F_OFD_SETLK, &range) == 0;
}

// Length 0 reaches to the end of every offset there can be: the range of all records.
bool setWholeLock(std::intptr_t handle, bool take)
{
    struct flock range {};
    range.l_type = take ? F_WRLCK : F_UNLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    return ::fcntl(int(handle), F_OFD_SETLK, &range) == 0;
}

bool empty(std::intptr_t handle)
{
    return ::ftruncate(int(handle), 0) == 0;
}

#endif

} // namespace

RecordLock::RecordLock(QString tableFilePath)
    : m_tableFile(std::move(tableFilePath))
{
    m_sideFiles[0].path = sideFilePath(m_tableFile, false);
    m_sideFiles[1].path = sideFilePath(m_tableFile, true);
}

RecordLock::~RecordLock()
{
    release();
    for (const SideFile &file : m_sideFiles) {
        if (file.handle != -1)
            closeHandle(file.handle);
    }
}

QString RecordLock::sideFilePath(const QString &tableFilePath, bool belowZero)
{
    // Named after the file itself, not the path it was reached by: a program that opened the
    // table through a symbolic link must meet the locks of one that opened its target.
    const QString resolved = QFileInfo(tableFilePath).canonicalFilePath();
    const QString &table = resolved.isEmpty() ? tableFilePath : resolved;
    return table + (belowZero ? QStringLiteral("-lock-negative") : QStringLiteral("-lock"));
}

RecordLock::SideFile &RecordLock::openSideFile(bool belowZero)
{
    SideFile &file = m_sideFiles[belowZero ? 1 : 0];
    if (file.handle == -1)
        file.handle = openHandle(file.path, m_tableFile);
    return file;
}

void RecordLock::lock(std::int64_t rowid)
{
    if (!tryLock(rowid))
        throw Failure(QStringLiteral("Record locked by another user"));
}

bool RecordLock::tryLock(std::int64_t rowid)
{
    release();
    const LockByte byte = lockByte(rowid);
    if (!setLock(openSideFile(byte.belowZero).handle, byte.offset, true))
        return false;
    m_rowid = rowid;
    return true;
}

bool RecordLock::lockEveryRecord()
{
    release();
    for (const bool belowZero : {false, true}) {
        if (!setWholeLock(openSideFile(belowZero).handle, true)) {
            if (belowZero)
                setWholeLock(m_sideFiles[0].handle, false);
            return false;
        }
    }
    m_everyRecord = true;
    return true;
}

void RecordLock::emptySideFiles()
{
    for (const bool belowZero : {false, true}) {
        const SideFile &file = openSideFile(belowZero);
        if (!empty(file.handle))
            throw Failure(QStringLiteral("Cannot write file %1: %2").arg(file.path, systemError(errno)));
    }
}

void RecordLock::release()
{
    if (m_everyRecord) {
        for (const SideFile &file : m_sideFiles)
            setWholeLock(file.handle, false);
        m_everyRecord = false;
    }
    if (!m_rowid)
        return;
    const LockByte byte = lockByte(*m_rowid);
    setLock(m_sideFiles[byte.belowZero ? 1 : 0].handle, byte.offset, false);
    m_rowid.reset();
}

} // namespace vocab::store
