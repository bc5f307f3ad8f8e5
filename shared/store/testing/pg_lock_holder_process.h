// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test fixture: another program on a server database (pg_lock_holder, found by
// $VOCAB_PG_LOCK_HOLDER) holding the lock of one record, as an editor with a pending change does.

#include <QProcess>
#include <QString>

#include <cstdint>

namespace vocab::store::testing {

class LockHolderProcess {
public:
    // Returns once the program holds the lock of record ID of TABLE; a test failure when it
    // could not take it within ten seconds.
    LockHolderProcess(const QString &connection, const QString &table, std::int64_t id);
    ~LockHolderProcess();
    LockHolderProcess(const LockHolderProcess &) = delete;
    LockHolderProcess &operator=(const LockHolderProcess &) = delete;

    // Ends its input: it releases the lock and exits, and the lock is gone once this returns.
    void release();
    // Kills it, as a crash would: the server drops the lock when it notices, not at once.
    void kill();

private:
    QProcess m_process;
};

} // namespace vocab::store::testing
