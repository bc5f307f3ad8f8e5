// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/file_lock_holder.h"

#include <QStringList>

namespace vocab::reliability {
namespace {

// Long enough for the sanitizer build on a busy machine; reached only when something hangs.
constexpr int kPatienceMs = 60000;

QString kindArgument(FileLockHolder::Kind kind)
{
    switch (kind) {
    case FileLockHolder::Kind::OfdWrite:
        return QStringLiteral("ofd");
    case FileLockHolder::Kind::PosixWrite:
        return QStringLiteral("posix");
    case FileLockHolder::Kind::OfdRead:
        break;
    }
    return QStringLiteral("read");
}

} // namespace

FileLockHolder::FileLockHolder(const QString &fileName, Kind kind)
{
    m_process.start(QStringLiteral(FILE_LOCK_HOLDER_PATH), {fileName, kindArgument(kind)});
    if (!m_process.waitForStarted(kPatienceMs)) {
        m_answer = QStringLiteral("cannot start ") + QStringLiteral(FILE_LOCK_HOLDER_PATH);
        return;
    }
    while (!m_process.canReadLine() && m_process.waitForReadyRead(kPatienceMs)) {}
    m_answer = QString::fromUtf8(m_process.readLine()).trimmed();
    m_held = m_answer == QLatin1String("locked");
}

FileLockHolder::~FileLockHolder()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel(); // its sign to let go
    if (!m_process.waitForFinished(kPatienceMs)) {
        m_process.kill();
        m_process.waitForFinished(kPatienceMs);
    }
}

} // namespace vocab::reliability
