// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/reliability/actor.h"

#include <gtest/gtest.h>

namespace vocab::reliability {

namespace {

// Long enough for the slowest machine and the sanitizer build; reached only when something hangs.
constexpr int kPatienceMs = 240000;

} // namespace

Actor::Actor(const QStringList &arguments)
{
    m_process.start(QStringLiteral(ACTOR_PATH), arguments);
    EXPECT_TRUE(m_process.waitForStarted(kPatienceMs)) << "cannot start " << ACTOR_PATH;
}

Actor::~Actor()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

void Actor::readAvailable()
{
    m_output += m_process.readAllStandardOutput();
    m_errors += m_process.readAllStandardError();
}

QString Actor::waitForLine(const QString &prefix)
{
    const QByteArray wanted = prefix.toUtf8();
    for (;;) {
        for (qsizetype end = m_output.indexOf('\n', m_scanned); end >= 0; end = m_output.indexOf('\n', m_scanned)) {
            const QByteArray line = m_output.mid(m_scanned, end - m_scanned);
            m_scanned = end + 1;
            if (line.startsWith(wanted))
                return QString::fromUtf8(line);
        }
        if (m_process.state() == QProcess::NotRunning || !m_process.waitForReadyRead(kPatienceMs)) {
            readAvailable();
            if (m_output.indexOf('\n', m_scanned) >= 0)
                continue;
            ADD_FAILURE() << "no line '" << prefix.toStdString() << "' came; errors: " << errors().toStdString();
            return {};
        }
        readAvailable();
    }
}

void Actor::send(const QString &line)
{
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(kPatienceMs);
}

void Actor::stop()
{
    m_process.closeWriteChannel();
    waitForExit();
}

void Actor::kill()
{
    m_process.kill();
    m_process.waitForFinished(kPatienceMs);
    readAvailable();
}

void Actor::waitForExit()
{
    if (m_process.state() != QProcess::NotRunning) {
        EXPECT_TRUE(m_process.waitForFinished(kPatienceMs)) << "the program did not end";
    }
    readAvailable();
}

bool Actor::exitedNormally() const
{
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
}

QString Actor::output()
{
    readAvailable();
    return QString::fromUtf8(m_output);
}

QString Actor::errors()
{
    readAvailable();
    return QString::fromUtf8(m_errors);
}

} // namespace vocab::reliability
