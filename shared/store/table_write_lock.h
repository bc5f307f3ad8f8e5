// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TableWriteLock: what a command holds while it replaces, rebuilds or refills a table file of a
// directory base (restore, repair, copy), so that no program is changing a record of it
// meanwhile and no program begins to.

#include <QString>

#include <memory>

namespace vocab::store {

class RecordLock;

class TableWriteLock {
public:
    // Takes the lock of every record of table file TABLEFILEPATH, as a program changing one
    // record takes that record's. Fails, holding nothing, when a program holds the lock of a
    // record (vocedit in input mode with a change begun), with a message that says so and what
    // to do; fails as the record locks do when a side file cannot be opened or made (a symbolic
    // link or something not a regular file in its place). While it lives, a program that begins
    // a change finds the record locked.
    explicit TableWriteLock(const QString &tableFilePath);
    ~TableWriteLock();
    TableWriteLock(const TableWriteLock &) = delete;
    TableWriteLock &operator=(const TableWriteLock &) = delete;

    // Empties the table's lock side files (making them where missing) through the handles the
    // lock holds: what a link planted later points to is never touched.
    void emptySideFiles();

private:
    std::unique_ptr<RecordLock> m_lock;
};

} // namespace vocab::store
