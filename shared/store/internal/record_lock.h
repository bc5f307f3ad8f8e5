// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// RecordLock: the lock that keeps other writers off a record while it is being changed. It is an
// OFD byte-range lock on a side file next to the table file, one byte per rowid, so the system
// drops it when its holder closes the table or dies, and two tables of one process conflict as
// two processes do.

#include "shared/store/internal/table_source.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vocab::store {

class RecordLock : public RowLock {
public:
    explicit RecordLock(QString tableFilePath);
    ~RecordLock() override;
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

    // Takes the lock of a record, or fails with "Record locked by another user" when another
    // holder has it. Every rowid, zero and negative ones included, has a lock of its own. One
    // record at a time: a held lock is released first. Fails with a message naming the side
    // file when it cannot be opened or made.
    void lock(std::int64_t rowid) override;
    // The same, but false, holding nothing, when another holder has the lock of that record.
    bool tryLock(std::int64_t rowid);
    // Takes the locks of every record at once, as a program that replaces or rebuilds the whole
    // table must: false, taking nothing, when another holder has the lock of any record. Others
    // then find every record locked until release.
    bool lockEveryRecord();
    // Empties the side files (making them where missing) without touching the locks they carry,
    // which are byte ranges, not content.
    void emptySideFiles();
    void release() override;
    std::optional<std::int64_t> lockedRowid() const { return m_rowid; }

    // The side files: lock offsets are file offsets, which cannot be negative, so rowids from 0
    // up lock byte `rowid` of the first file and rowids below 0 lock byte `-1 - rowid` of the
    // second. The first keeps the layout the kit has always used. They lie beside the file the
    // path resolves to, so every path to one table file meets the same locks. Every side file
    // is opened or made by this class alone: never through a symbolic link, only as a regular
    // file, with the table file's permission bits.
    static QString sideFilePath(const QString &tableFilePath, bool belowZero = false);

private:
    struct SideFile {
        QString path;
        std::intptr_t handle = -1;
    };
    SideFile &openSideFile(bool belowZero);

    QString m_tableFile;
    SideFile m_sideFiles[2]; // [0]: rowids from 0 up; [1]: rowids below 0
    std::optional<std::int64_t> m_rowid;
    bool m_everyRecord = false;
};

} // namespace vocab::store
