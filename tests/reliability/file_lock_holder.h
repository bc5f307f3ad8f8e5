// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FileLockHolder: another process (file_lock_holder) holding a lock on a file for as long as
// the object lives, as a program writing the file would.

#include <QProcess>
#include <QString>

namespace vocab::reliability {

class FileLockHolder {
public:
    enum class Kind { OfdWrite, PosixWrite, OfdRead };

    // Returns once the other process holds the lock (or has failed to take it: see held()).
    FileLockHolder(const QString &fileName, Kind kind);
    // Ends the other process, which releases the lock, and waits until it is gone.
    ~FileLockHolder();
    FileLockHolder(const FileLockHolder &) = delete;
    FileLockHolder &operator=(const FileLockHolder &) = delete;

    bool held() const { return m_held; }
    // What the other process said: "locked", or why it could not lock.
    const QString &answer() const { return m_answer; }

private:
    QProcess m_process;
    QString m_answer;
    bool m_held = false;
};

} // namespace vocab::reliability
