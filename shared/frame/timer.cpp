// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/timer.h"

#include <algorithm>
#include <limits>

namespace vocab::frame {

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    // One step of at most Qt's int range at a time; onStep emits once the whole interval is due.
    m_step.setSingleShot(true);
    m_step.setTimerType(Qt::PreciseTimer);
    connect(&m_step, &QTimer::timeout, this, &Timer::onStep);
}

void Timer::setInterval(quint32 ms)
{
    m_interval = ms;
    if (m_enabled)
        restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        restart();
    else
        m_step.stop();
}

void Timer::restart()
{
    m_step.stop();
    if (m_interval == 0)
        return; // enabled, and never due
    m_due = QDeadlineTimer(qint64(m_interval), Qt::PreciseTimer);
    armStep();
}

void Timer::armStep()
{
    const qint64 remaining = std::max<qint64>(m_due.remainingTime(), 0);
    m_step.start(int(std::min<qint64>(remaining, std::numeric_limits<int>::max())));
}

void Timer::onStep()
{
    if (m_due.remainingTime() > 0) {
        armStep();
        return;
    }
    // The next interval is counted from this expiry and armed before the handler runs, so the
    // timer goes on while the handler waits in a message box.
    m_due = QDeadlineTimer(qint64(m_interval), Qt::PreciseTimer);
    armStep();
    Q_EMIT timeout();
}

} // namespace vocab::frame
