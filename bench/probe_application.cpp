// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/probe_application.h"

#include "bench/proc_status.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace vocab::bench {

namespace {

// A line edit's text cursor blinks by a timer of the edit or of its text control, a child.
bool isLineEditPart(QObject *object)
{
    return qobject_cast<QLineEdit *>(object) || (object && qobject_cast<QLineEdit *>(object->parent()));
}

// A window's repaint: the update request that paints its dirty widgets and flushes them.
bool isWindowRepaint(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest)
        return false;
    const auto *widget = qobject_cast<QWidget *>(receiver);
    return widget ? widget->isWindow() : qobject_cast<QWindow *>(receiver) != nullptr;
}

} // namespace

void ProbeApplication::onTicksTimed(int count, std::function<void()> done)
{
    m_ticksWanted = count;
    m_ticksTimed = std::move(done);
}

void ProbeApplication::keepTickTime(qint64 nanoseconds)
{
    m_tickNanoseconds.push_back(nanoseconds);
    if (m_ticksTimed && int(m_tickNanoseconds.size()) >= m_ticksWanted)
        QTimer::singleShot(0, this, std::exchange(m_ticksTimed, {}));
}

bool ProbeApplication::notify(QObject *receiver, QEvent *event)
{
    // Only an event the event loop itself delivers ends a sleep; those sent from inside a
    // handler belong to that handler.
    const bool fromLoop = m_counting && m_depth == 0;
    qint64 atStart = 0;
    if (fromLoop) {
        atStart = threadVoluntarySwitches();
        m_sleeps = atStart - m_switchesAfterHandler;
        m_timerWakeup = false;
        m_caretWakeup = event->type() == QEvent::Timer && isLineEditPart(receiver);
        m_cause =
            QStringLiteral("%1/%2").arg(QLatin1String(receiver->metaObject()->className())).arg(int(event->type()));
    }
    const bool timed = m_timingTicks && m_depth == 0;
    QElapsedTimer handling;
    if (timed) {
        m_tickSeen = false;
        handling.start();
    }
    ++m_depth;
    const bool handled = QApplication::notify(receiver, event);
    --m_depth;
    if (timed && m_tickSeen) {
        if (m_awaitingRepaint) {
            ++m_ticksUnpainted;
            keepTickTime(m_tickHandled);
        }
        m_tickStart = handling;
        m_tickHandled = handling.nsecsElapsed();
        m_awaitingRepaint = true;
    } else if (timed && m_awaitingRepaint && isWindowRepaint(receiver, event)) {
        m_awaitingRepaint = false;
        keepTickTime(m_tickStart.nsecsElapsed());
    }
    if (fromLoop && m_counting) {
        m_switchesAfterHandler = threadVoluntarySwitches();
        m_waitsInHandlers += m_switchesAfterHandler - atStart;
        countWakeup();
    }
    return handled;
}

void ProbeApplication::startCounting()
{
    m_counting = true;
    m_switchesAfterHandler = threadVoluntarySwitches();
}

void ProbeApplication::stopCounting()
{
    countWakeup();
    m_counting = false;
}

void ProbeApplication::countWakeup()
{
    (m_timerWakeup ? m_timerWakeups : m_caretWakeup ? m_caretWakeups : m_otherWakeups) += m_sleeps;
    if (!m_timerWakeup && !m_caretWakeup && m_sleeps > 0)
        m_otherByCause[m_cause] += m_sleeps;
    m_sleeps = 0;
    m_timerWakeup = false;
    m_caretWakeup = false;
}

} // namespace vocab::bench
