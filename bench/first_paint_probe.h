#pragma once
// FirstPaintProbe: what a program measured by process_bench runs with. It watches the program's
// main window and, once the window's first paint is done, reports on stdout in "name=value"
// lines and ends the program. The mode is the program's first argument:
//   --startup                 the moment the first paint was done (steady clock, ns) and the
//                             peak memory then;
//   --idle SECONDS            after the first paint, SECONDS of serving events as usual; then
//                             how often the process was woken in that time, and how many of
//                             those wakings the program's own timers and the probe's end
//                             account for;
//   --idle-inactive SECONDS   the same while another window of the probe's is the active one,
//                             as when the user works in another program.

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace vocab::bench {

// The QApplication of a probed program. While counting, it tells the main thread's waits inside
// event handlers (a file being read in a tick) apart from the sleeps of the event loop between
// events, which are the wake-ups the idle figures count.
class ProbeApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override;

    void setCounting(bool counting) { m_counting = counting; }
    // The main thread's voluntary switches made inside handlers while counting.
    qint64 switchesInHandlers() const { return m_switchesInHandlers; }

private:
    bool m_counting = false;
    int m_depth = 0;
    qint64 m_switchesInHandlers = 0;
};

class FirstPaintProbe : public QObject {
public:
    // Connects a program's own timers to FIRED, which counts one expiry per call.
    using TimerConnector = std::function<void(QWidget &mainWindow, std::function<void()> fired)>;

    // MAINWINDOW gives the window to watch, nullptr while it does not exist yet; OWNTIMERS
    // connects the program's own timers (none when empty). Reads the mode from the
    // application's arguments; a missing or unknown mode ends the process with a usage
    // message.
    FirstPaintProbe(ProbeApplication &application, std::function<QWidget *()> mainWindow,
                    TimerConnector ownTimers = {});
    ~FirstPaintProbe() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstPaintDone();
    void startIdling();
    void idleDone();

    ProbeApplication &m_application;
    std::function<QWidget *()> m_mainWindow;
    TimerConnector m_ownTimers;
    int m_idleSeconds = 0; // 0: the start-up mode
    bool m_inactive = false;
    bool m_painted = false;
    bool m_idling = false;
    qint64 m_processSwitchesAtStart = 0;
    qint64 m_threadSwitchesAtStart = 0;
    qint64 m_ownTimerExpiries = 0;
    qint64 m_timerEvents = 0;
    QTimer m_idleEnd;
    std::unique_ptr<QWidget> m_otherWindow;
};

} // namespace vocab::bench
