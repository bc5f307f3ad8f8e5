// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/test_support/write_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace vocab::test_support {

WriteLock::WriteLock(const QString &path)
    : m_descriptor(::open(path.toLocal8Bit().constData(), O_RDWR))
{
    if (m_descriptor < 0) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << " to lock it";
        return;
    }
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET; // from the start, to the end however far the file grows
    if (::fcntl(m_descriptor, F_OFD_SETLK, &lock) != 0)
        ADD_FAILURE() << "cannot lock " << path.toStdString();
}

WriteLock::~WriteLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace vocab::test_support
