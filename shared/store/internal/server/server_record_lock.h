// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ServerRecordLock: the lock that keeps other writers off a record of a server table while it
// is being changed. It is a session-level advisory lock keyed by the table (its oid) and the
// record's id, so the server drops it when its holder's connection ends, however it ends. Two
// holders on one connection conflict as two connections do, as on a directory base.
//
// The commands that rewrite a whole table (restore, repair, an update of its records) meet the
// record locks at one more advisory lock per table, the table's gate: a record lock is taken
// only together with the gate in shared mode, for that one statement, and such a command holds
// the gate exclusively for its transaction after finding no record lock held. So a record lock is
// either there when the command looks, and it refuses, or refused until the command is done.

#include <QString>

#include <cstdint>
#include <optional>

namespace vocab::store::pg {

class Connection;

class ServerRecordLock {
public:
    // CONNECTION must outlive the lock. Fails with "Table does not exist on the server: <table>"
    // when the database has no such table.
    ServerRecordLock(const Connection &connection, const QString &table);
    ~ServerRecordLock();
    ServerRecordLock(const ServerRecordLock &) = delete;
    ServerRecordLock &operator=(const ServerRecordLock &) = delete;

    // Takes the lock of a record, or fails with "Record locked by another user" when another
    // holder has it, and with "<table> is being rewritten ..." while a command rewrites the
    // table. One record at a time: a held lock is released first. Record ids are the tables'
    // integer ids; one outside that range fails. A lost connection fails with the server's
    // message.
    void lock(std::int64_t id);
    // Releases the held lock, if any. On a lost connection there is nothing left to release:
    // the server ended the session and its locks with it.
    void release();
    std::optional<std::int64_t> lockedId() const { return m_id; }

private:
    const Connection &m_connection;
    QString m_table;
    std::int32_t m_tableKey = 0;
    std::optional<std::int64_t> m_id;
};

// Keeps every program from taking a record lock of TABLE until the transaction CONNECTION is in
// ends, after waiting for another command that rewrites it. Fails, naming PLACE (the table and
// its base, never a password), while any session holds a record lock of TABLE.
// REQUIRES: CONNECTION is in a transaction.
void keepRecordLocksOff(const Connection &connection, const QString &table, const QString &place);

} // namespace vocab::store::pg
