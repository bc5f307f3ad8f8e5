// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FullscreenWatcher: tells whether the active window is in fullscreen state (a video, a
// presentation), so that a strip can step out of its way. On X11 it follows the window manager's
// _NET_ACTIVE_WINDOW on the root window and that window's _NET_WM_STATE through property change
// events: the program wakes only when one of them changes, never on a timer. Elsewhere (Windows,
// native Wayland, a Qt without X11) it never reports a fullscreen window.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <memory>

namespace vocab::frame {

class FullscreenWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Starts watching at once. REQUIRES: a QGuiApplication exists.
    explicit FullscreenWatcher(QObject *parent = nullptr);
    ~FullscreenWatcher() override;

    // Whether the window that has the focus is in fullscreen state now.
    bool activeIsFullscreen() const { return m_activeIsFullscreen; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The active window entered fullscreen state or became active in it (true), or it left
    // that state, lost the focus or went away (false).
    void activeIsFullscreenChanged(bool fullscreen);

private:
    void update(bool fullscreen);

    struct X11;
    std::unique_ptr<X11> m_x11; // null where there is no X11 connection to watch
    bool m_activeIsFullscreen = false;
};

} // namespace vocab::frame
