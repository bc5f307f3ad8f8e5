// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/core/deny_write_file.h"

#include "shared/core/regular_file.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#endif

namespace vocab {

bool openDenyingWriters(QFile &file, const QString &fileName)
{
#ifdef Q_OS_WIN
    if (!irregularKindAt(fileName).isEmpty())
        return false;
    int fd = -1;
    if (_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(fileName.utf16()), _O_RDONLY | _O_BINARY, _SH_DENYWR, _S_IREAD)
        != 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return false;
    }
    return true;
#else
    if (!openRegularFile(file, fileName))
        return false;
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however far the file grows
    if (fcntl(file.handle(), F_OFD_SETLK, &lock) != 0) {
        file.close();
        return false;
    }
    return true;
#endif
}

} // namespace vocab
