// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Timer: the window timer the programs' Timer1 and Timer2 are. Unlike QTimer, an interval is an
// unsigned 32-bit count of milliseconds (beyond Qt's int range too) and an interval of 0 never
// fires.

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

namespace vocab::frame {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    quint32 interval() const { return m_interval; }
    // While enabled, a new interval (also the same one) counts a full interval from now.
    void setInterval(quint32 ms);

    bool isEnabled() const { return m_enabled; }
    // Switching on counts a full interval from now; switching on an enabled timer, or off a
    // disabled one, changes nothing. An enabled timer with interval 0 never fires.
    void setEnabled(bool enabled);

Q_SIGNALS:
    // Every full interval while enabled. It keeps coming while a handler of it waits in a
    // nested event loop (a message box), as a window timer's does; callers that must not be
    // re-entered guard against it themselves.
    void timeout();

private:
    void restart();
    void armStep();
    void onStep();

    quint32 m_interval = 1000;
    bool m_enabled = false;
    QDeadlineTimer m_due;
    QTimer m_step;
};

} // namespace vocab::frame
