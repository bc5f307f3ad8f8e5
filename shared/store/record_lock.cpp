#include "store/record_lock.h"

#include "core/failure.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vocab::store {

RecordLock::RecordLock(QString tableFilePath)
    : m_sideFile(sideFilePath(tableFilePath))
{
}

RecordLock::~RecordLock()
{
    release();
#ifdef Q_OS_WIN
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
#else
    if (m_handle != -1)
        ::close(int(m_handle));
#endif
}

QString RecordLock::sideFilePath(const QString &tableFilePath)
{
    return tableFilePath + QStringLiteral("-lock");
}

void RecordLock::openSideFile()
{
    if (m_handle != -1)
        return;
#ifdef Q_OS_WIN
    HANDLE h = CreateFileW(reinterpret_cast<const wchar_t *>(m_sideFile.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw Failure(QStringLiteral("Cannot open the lock file %1").arg(m_sideFile));
    m_handle = reinterpret_cast<std::intptr_t>(h);
#else
    const int fd = ::open(QFile::encodeName(m_sideFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw Failure(QStringLiteral("Cannot open the lock file %1: %2")
                          .arg(m_sideFile, QString::fromLocal8Bit(std::strerror(errno))));
    m_handle = fd;
#endif
}

namespace {

#ifndef Q_OS_WIN
bool setLock(int fd, std::int64_t offset, short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}
#endif

} // namespace

void RecordLock::lock(std::int64_t rowid)
{
    release();
    openSideFile();
#ifdef Q_OS_WIN
    OVERLAPPED at {};
    at.Offset = DWORD(rowid & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(rowid >> 32);
    const bool taken = LockFileEx(reinterpret_cast<HANDLE>(m_handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                                  0, 1, 0, &at);
#else
    const bool taken = setLock(int(m_handle), rowid, F_WRLCK);
#endif
    if (!taken)
        throw Failure(QStringLiteral("Record locked by another user"));
    m_rowid = rowid;
}

void RecordLock::release()
{
    if (m_rowid == 0)
        return;
#ifdef Q_OS_WIN
    OVERLAPPED at {};
    at.Offset = DWORD(m_rowid & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(m_rowid >> 32);
    UnlockFileEx(reinterpret_cast<HANDLE>(m_handle), 0, 1, 0, &at);
#else
    setLock(int(m_handle), m_rowid, F_UNLCK);
#endif
    m_rowid = 0;
}

} // namespace vocab::store
