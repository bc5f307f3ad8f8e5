#pragma once
// RecordLock: the lock that keeps other writers off a record while it is being changed. It is an
// OFD byte-range lock (offset = rowid) on a side file next to the table file, so the system
// drops it when its holder closes the table or dies, and two tables of one process conflict as
// two processes do.

#include <QString>

#include <cstdint>

namespace vocab::store {

class RecordLock {
public:
    explicit RecordLock(QString tableFilePath);
    ~RecordLock();
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

    // Takes the lock of a record, or fails with "Record locked by another user" when another
    // holder has it. One record at a time: a held lock is released first.
    void lock(std::int64_t rowid);
    void release();
    std::int64_t lockedRowid() const { return m_rowid; }

    static QString sideFilePath(const QString &tableFilePath);

private:
    void openSideFile();

    QString m_sideFile;
    std::intptr_t m_handle = -1;
    std::int64_t m_rowid = 0;
};

} // namespace vocab::store
