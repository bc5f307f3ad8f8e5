// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// file_lock_holder FILE KIND: another program holding a lock on FILE, as an editor saving it
// would. KIND is "ofd" (an open file description write lock), "posix" (a classic fcntl write
// lock) or "read" (an OFD read lock, which other readers share). Prints "locked" once the lock
// is held, keeps it until its input ends, then exits 0; prints "failed: REASON" and exits 1
// when the lock cannot be taken.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

int fail(const char *reason)
{
    std::printf("failed: %s: %s\n", reason, std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: file_lock_holder FILE ofd|posix|read\n");
        return 2;
    }
    const bool reading = std::strcmp(argv[2], "read") == 0;
    const int fd = ::open(argv[1], reading ? O_RDONLY : O_RDWR);
    if (fd < 0)
        return fail("open");
    struct flock lock = {};
    lock.l_type = reading ? F_RDLCK : F_WRLCK;
    lock.l_whence = SEEK_SET; // from the start to the end, however far the file grows
    const int command = std::strcmp(argv[2], "posix") == 0 ? F_SETLK : F_OFD_SETLK;
    if (fcntl(fd, command, &lock) != 0)
        return fail("lock");
    std::printf("locked\n");
    std::fflush(stdout);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {}
    ::close(fd);
    return 0;
}
