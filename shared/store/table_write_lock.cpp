// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/table_write_lock.h"

#include "shared/core/failure.h"
#include "shared/store/internal/record_lock.h"

namespace vocab::store {

// Holds the locks of all records of one table file through a RecordLock for as long as the object
// lives, and throws from the constructor when lockEveryRecord reports false.
TableWriteLock::TableWriteLock(const QString &tableFilePath)
    : m_lock(std::make_unique<RecordLock>(tableFilePath))
{
    if (!m_lock->lockEveryRecord())
        throw Failure(QStringLiteral("A record of %1 is being edited in another program (vocedit in input mode): "
                                     "end input there first, then try again; nothing was changed")
                          .arg(tableFilePath));
}

// Defined here, where RecordLock is complete, because unique_ptr cannot delete a type that is only
// declared.
TableWriteLock::~TableWriteLock() = default;

void TableWriteLock::emptySideFiles()
{
    m_lock->emptySideFiles();
}

} // namespace vocab::store
