// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/testing/pg_lock_holder_process.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace vocab::store::testing {

// Failures are reported with ADD_FAILURE, which does not throw, so the object is made and the test
// goes on even when the lock was not taken.
LockHolderProcess::LockHolderProcess(const QString &connection, const QString &table, std::int64_t id)
{
    m_process.start(qEnvironmentVariable("VOCAB_PG_LOCK_HOLDER"), {connection, table, QString::number(id)});
    if (!m_process.waitForStarted(10000)) {
        ADD_FAILURE() << "the lock holder did not start: " << m_process.errorString().toStdString();
        return;
    }
    // The word may arrive in pieces, so the output is gathered; each wait lasts 100 ms at most, to
    // look at the deadline again.
    QByteArray said;
    for (const QDeadlineTimer deadline(10000); !said.contains("locked") && !deadline.hasExpired();) {
        m_process.waitForReadyRead(100);
        said += m_process.readAllStandardOutput();
    }
    if (!said.contains("locked"))
        ADD_FAILURE() << "the holder said: " << said.toStdString() << " / "
                      << m_process.readAllStandardError().toStdString();
}

LockHolderProcess::~LockHolderProcess()
{
    release();
}

void LockHolderProcess::release()
{
    // The destructor comes here after an earlier release() or kill() too, and then has nothing to
    // do.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // End of input ends the helper's reading loop, and its lock and connection go out of scope
    // before it exits.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        ADD_FAILURE() << "the lock holder did not end";
}

void LockHolderProcess::kill()
{
    m_process.kill();
    if (!m_process.waitForFinished(10000))
        ADD_FAILURE() << "the lock holder did not end when killed";
}

} // namespace vocab::store::testing
