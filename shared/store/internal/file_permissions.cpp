// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/file_permissions.h"

#include "shared/core/failure.h"

#include <QFile>

namespace vocab::store {

void keepPermissions(const QString &from, const QString &to)
{
    // The "user" bits tell what this process may do, not what the file allows.
    constexpr auto kUserBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (!QFile::setPermissions(to, QFile::permissions(from) & ~kUserBits))
        throw Failure(QStringLiteral("Cannot set the permissions of %1").arg(to));
}

} // namespace vocab::store
