// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// AboveStateCheck: finds out, once, whether the window manager keeps a strip above other
// windows. On X11 a window asks for the "above" state and the manager grants it, or does not:
// a manager that does not list _NET_WM_STATE_ABOVE in _NET_SUPPORTED has no such state (weston's
// Xwayland, for one), and one that lists it grants it by putting it in the window's
// _NET_WM_STATE. The check reads both and hears the window's state changes for a while; it never
// polls. Elsewhere (Windows, native Wayland, offscreen) it says nothing.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QWidget;

namespace vocab::frame {

enum class AboveState {
    Held,    // the manager has granted it
    Lost,    // the manager has no such state, or did not grant it in the time given
    Pending, // the manager knows the state and has not granted it yet
};

// The verdict on what the window manager answered. SUPPORTED: _NET_SUPPORTED lists the state;
// SET: the window's _NET_WM_STATE holds it; WAITED: the time given to the manager is over.
AboveState judgeAboveState(bool supported, bool set, bool waited);

class AboveStateCheck : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Checks WINDOW, shown and asking to stay on top, giving the manager PATIENCE to grant the
    // state. REQUIRES: WINDOW outlives the check (make it the parent).
    AboveStateCheck(QWidget &window, std::chrono::milliseconds patience);
    ~AboveStateCheck() override;

    // Whether the manager's answer is still awaited.
    bool pending() const { return m_x11 != nullptr; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // Once, at most: the window manager cannot keep the window above others.
    void lost();

private:
    // Judges what the manager answers now; once there is a verdict, stops listening.
    void judge(bool waited);

    struct X11;
    std::unique_ptr<X11> m_x11; // null where there is nothing (more) to hear
    QTimer m_patience;
};

} // namespace vocab::frame
