// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ProbeApplication: the QApplication of a program run under the FirstPaintProbe. While it
// counts, it sorts the main thread's sleeps in the event loop into wake-ups: every run of sleeps
// ends in an event being handled, and the wake-up is a timer's when the handler of that event
// says so (markTimerWakeup), else another's. Waits inside handlers (a file being read during a
// tick) are part of the handler's work, not wake-ups, and are counted apart.

#include <QApplication>
#include <QElapsedTimer>

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace vocab::bench {

class ProbeApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;

    // From then on, times every event the event loop delivers; those in whose handling
    // markTick() is called are the ticks. A tick's time runs from its event's delivery to the
    // end of the next repaint of a window (the update request that paints the words it
    // showed and flushes them to the screen), and is kept.
    void startTimingTicks() { m_timingTicks = true; }
    void markTick() { m_tickSeen = true; }
    const std::vector<qint64> &tickNanoseconds() const { return m_tickNanoseconds; }
    // Ticks whose handler asked for no repaint before the next tick: timed to their handler's
    // return.
    qint64 ticksUnpainted() const { return m_ticksUnpainted; }
    // Calls DONE, from the event loop, once COUNT ticks have been timed.
    void onTicksTimed(int count, std::function<void()> done);

    void startCounting();
    // From a handler: the wake-up that led to this handler is one of the program's timers'.
    void markTimerWakeup() { m_timerWakeup = true; }
    // From a handler: ends the counting, with the wake-up that led to this handler counted.
    void stopCounting();

    qint64 timerWakeups() const { return m_timerWakeups; }
    // Wake-ups for a line edit's text cursor blinking (the focused edit's caret).
    qint64 caretWakeups() const { return m_caretWakeups; }
    qint64 otherWakeups() const { return m_otherWakeups; }
    qint64 waitsInHandlers() const { return m_waitsInHandlers; }
    // The others by what ended them: "ReceiverClass/EventType" (QEvent::Type's number).
    const std::map<QString, qint64> &otherWakeupsByCause() const { return m_otherByCause; }

private:
    void countWakeup();

    bool m_counting = false;
    int m_depth = 0;
    qint64 m_switchesAfterHandler = 0;
    qint64 m_sleeps = 0; // of the wake-up that led to the running handler
    bool m_timerWakeup = false;
    bool m_caretWakeup = false;
    qint64 m_timerWakeups = 0;
    qint64 m_caretWakeups = 0;
    qint64 m_otherWakeups = 0;
    QString m_cause; // of the wake-up that led to the running handler
    std::map<QString, qint64> m_otherByCause;
    qint64 m_waitsInHandlers = 0;
    void keepTickTime(qint64 nanoseconds);

    bool m_timingTicks = false;
    bool m_tickSeen = false;
    bool m_awaitingRepaint = false;
    QElapsedTimer m_tickStart;
    qint64 m_tickHandled = 0; // ns from the tick's delivery to its handler's return
    qint64 m_ticksUnpainted = 0;
    std::vector<qint64> m_tickNanoseconds;
    int m_ticksWanted = 0;
    std::function<void()> m_ticksTimed;
};

} // namespace vocab::bench
