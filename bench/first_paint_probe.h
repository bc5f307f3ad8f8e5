// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FirstPaintProbe: what a program measured by process_bench runs with. It watches the program's
// main window and, once the window's first paint is done, reports on stdout in "name=value"
// lines and ends the program. The mode is the program's first argument:
//   --startup                 the moment the first paint was done (steady clock, ns) and the
//                             peak memory then;
//   --idle SECONDS            after the first paint, SECONDS of serving events as usual; then
//                             the wake-ups in that time: those that led to an expiry of the
//                             program's own timers (vocab::frame::Timer) or the probe's end,
//                             those for a text cursor's blinking, and the others, the other
//                             threads' waits among them; then the main thread's others by the
//                             receiver and type of the event that ended them
//                             (woken_by/CLASS/TYPE);
//   --idle-inactive SECONDS   the same while another window of the probe's is the active one,
//                             as when the user works in another program;
//   --ticks COUNT RECORDS     after the first paint, the program's tick timer at a 1 s interval
//                             for COUNT ticks on a base of RECORDS records, which draw the
//                             positions of tickPositions (tick_positions.h); then how long each
//                             tick took, from the delivery of its timer event to the end of the
//                             window's repaint that shows its words: the median, the quartiles
//                             and the longest (ns), and the resident memory then, the process's
//                             own and that of files mapped in.

#include "bench/probe_application.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace vocab::bench {

class FirstPaintProbe : public QObject {
public:
    // Connects a program's own timers to FIRED, to be called at each expiry.
    using TimerConnector = std::function<void(QWidget &mainWindow, std::function<void()> fired)>;

    // Sets the program's tick timer to INTERVAL ms and connects it to TICKED, to be called at
    // each tick after the program's own handler.
    using TickConnector = std::function<void(QWidget &mainWindow, int intervalMs, std::function<void()> ticked)>;

    // MAINWINDOW gives the window to watch, nullptr while it does not exist yet; OWNTIMERS
    // connects the program's own timers (none when empty), TICKS its tick timer (none: the
    // program has none, and --ticks is refused). Reads the mode from the application's
    // arguments; a missing or unknown mode ends the process with a usage message.
    FirstPaintProbe(ProbeApplication &application, std::function<QWidget *()> mainWindow, TimerConnector ownTimers = {},
                    TickConnector ticks = {});
    ~FirstPaintProbe() override;

    // The ticks --ticks asks for (0 in the other modes) and the records of their base.
    int ticksAsked() const { return m_ticksAsked; }
    int tickRecords() const { return m_tickRecords; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstPaintDone();
    void startIdling();
    void idleDone();
    void ticked();
    void ticksDone();

    ProbeApplication &m_application;
    std::function<QWidget *()> m_mainWindow;
    TimerConnector m_ownTimers;
    TickConnector m_ticks;
    int m_idleSeconds = 0; // 0 and no ticks asked: the start-up mode
    int m_ticksAsked = 0;
    int m_tickRecords = 0;
    int m_ticksSeen = 0;
    bool m_inactive = false;
    bool m_painted = false;
    qint64 m_processSwitchesAtStart = 0;
    qint64 m_threadSwitchesAtStart = 0;
    QTimer m_idleEnd;
    std::unique_ptr<QWidget> m_otherWindow;
};

} // namespace vocab::bench
