// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/first_paint_probe.h"

#include "bench/proc_status.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vocab::bench {
namespace {

// How long the other window gets to become active before the idle stretch begins.
constexpr int kActivationMs = 500;
// The tick interval of --ticks.
constexpr int kTickIntervalMs = 1000;

[[noreturn]] void usage()
{
    std::fputs("usage: PROGRAM --startup | --idle SECONDS | --idle-inactive SECONDS | --ticks COUNT RECORDS\n", stderr);
    std::exit(2);
}

void report(const char *name, qint64 value)
{
    std::printf("%s=%lld\n", name, static_cast<long long>(value));
}

} // namespace

FirstPaintProbe::FirstPaintProbe(ProbeApplication &application, std::function<QWidget *()> mainWindow,
                                 TimerConnector ownTimers, TickConnector ticks)
    : m_application(application)
    , m_mainWindow(std::move(mainWindow))
    , m_ownTimers(std::move(ownTimers))
    , m_ticks(std::move(ticks))
{
    // Argument 0 is the program, so the mode is at 1. value() gives an empty string for a missing
    // argument and toInt() gives 0 for one that is no number, so the range checks below refuse
    // both.
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--idle") || mode == QLatin1String("--idle-inactive")) {
        m_idleSeconds = arguments.value(2).toInt();
        m_inactive = mode == QLatin1String("--idle-inactive");
        if (arguments.size() != 3 || m_idleSeconds <= 0)
            usage();
    } else if (mode == QLatin1String("--ticks")) {
        m_ticksAsked = arguments.value(2).toInt();
        m_tickRecords = arguments.value(3).toInt();
        if (arguments.size() != 4 || m_ticksAsked < 2 || m_tickRecords < 3 || !m_ticks)
            usage();
    } else if (mode != QLatin1String("--startup") || arguments.size() != 2) {
        usage();
    }
    m_idleEnd.setSingleShot(true);
    connect(&m_idleEnd, &QTimer::timeout, this, &FirstPaintProbe::idleDone);
    // A filter on the application object sees the events of every widget in the main thread, so
    // the main window need not exist yet.
    m_application.installEventFilter(this);
}

FirstPaintProbe::~FirstPaintProbe() = default;

bool FirstPaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        QWidget *const mainWindow = m_mainWindow();
        // A child's paint counts too, since window() leads from any widget to its top-level one.
        if (widget && mainWindow && widget->window() == mainWindow) {
            m_painted = true;
            // The window paints itself and its children in one go, then the backing store is
            // flushed; a zero timer runs once all of that has returned to the event loop.
            QTimer::singleShot(0, this, &FirstPaintProbe::firstPaintDone);
        }
    }
    // Nothing is filtered out: the probe only watches, and the paint goes on to its widget.
    return false;
}

void FirstPaintProbe::firstPaintDone()
{
    // The modes are told apart by their numbers: a tick count means --ticks, no idle seconds means
    // --startup, and the rest is one of the idle modes.
    if (m_ticksAsked > 0) {
        m_ticks(*m_mainWindow(), kTickIntervalMs, [this] { ticked(); });
        m_application.startTimingTicks();
        return;
    }
    if (m_idleSeconds == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        report("painted_ns", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
        report("peak_kib", peakResidentKiB());
        std::fflush(stdout);
        // exit() only asks the event loop to end, so the return is needed to keep the idle steps
        // below from running.
        QCoreApplication::exit(0);
        return;
    }
    if (m_ownTimers)
        m_ownTimers(*m_mainWindow(), [this] { m_application.markTimerWakeup(); });
    if (!m_inactive) {
        startIdling();
        return;
    }
    // The second window is there to take the activation from the main one. Counting waits for
    // kActivationMs so that the switch itself stays out of the figures, and main_window_active in
    // the report tells whether it worked.
    m_otherWindow = std::make_unique<QWidget>();
    m_otherWindow->setWindowTitle(QStringLiteral("another program"));
    m_otherWindow->show();
    m_otherWindow->activateWindow();
    QTimer::singleShot(kActivationMs, this, &FirstPaintProbe::startIdling);
}

void FirstPaintProbe::startIdling()
{
    // Both switch counters run from the start of the process, so their values here are the
    // baselines that idleDone subtracts.
    m_processSwitchesAtStart = voluntarySwitches();
    m_threadSwitchesAtStart = threadVoluntarySwitches();
    m_application.startCounting();
    m_idleEnd.start(m_idleSeconds * 1000);
}

void FirstPaintProbe::idleDone()
{
    // The expiry that led here is the probe's own, so it is marked as a timer wake-up while
    // counting is still on; otherwise it would stand among the others.
    m_application.markTimerWakeup();
    m_application.stopCounting();
    const qint64 thread = threadVoluntarySwitches() - m_threadSwitchesAtStart;
    // What the process waited beyond the main thread's share belongs to the other threads: with 30
    // switches in the process and 25 in this thread, 5 are theirs.
    const qint64 otherThreads = voluntarySwitches() - m_processSwitchesAtStart - thread;
    report("seconds", m_idleSeconds);
    report("timer_wakeups", m_application.timerWakeups());
    report("caret_wakeups", m_application.caretWakeups());
    // The other threads' waits are included here and given again on the next line, so the two
    // figures must not be added up. The woken_by lines cover the main thread's part only.
    report("other_wakeups", m_application.otherWakeups() + otherThreads);
    report("other_threads_waits", otherThreads);
    report("waits_in_handlers", m_application.waitsInHandlers());
    report("main_window_active", m_mainWindow()->isActiveWindow());
    for (const auto &[cause, wakeups] : m_application.otherWakeupsByCause())
        report(qPrintable(QStringLiteral("woken_by/") + cause), wakeups);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

void FirstPaintProbe::ticked()
{
    m_application.markTick();
    // Each tick's time is taken once the repaint it asked for is done; the last one's ends
    // the probe.
    if (++m_ticksSeen == m_ticksAsked)
        m_application.onTicksTimed(m_ticksAsked, [this] { ticksDone(); });
}

void FirstPaintProbe::ticksDone()
{
    std::vector<qint64> times = m_application.tickNanoseconds();
    std::sort(times.begin(), times.end());
    // The index is cut down to a whole number, with no interpolation: of 10 sorted times, the
    // median is at index 4 (from 4.5) and the first quartile at 2 (from 2.25). The list must not
    // be empty.
    const auto at = [&times](double quantile) { return times[std::size_t(quantile * double(times.size() - 1))]; };
    report("ticks", qint64(times.size()));
    report("ticks_unpainted", m_application.ticksUnpainted());
    report("tick_median_ns", at(0.5));
    report("tick_q1_ns", at(0.25));
    report("tick_q3_ns", at(0.75));
    report("tick_max_ns", times.back());
    report("private_kib", residentPrivateKiB());
    report("file_kib", residentFileKiB());
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace vocab::bench
