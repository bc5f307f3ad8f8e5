// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window system a program runs on. In a Wayland session Qt opens native Wayland windows,
// which can neither place themselves nor stay above other windows, and the strips exist for
// both; so where an X server is reachable through Xwayland the programs run on X11 instead.
// A platform the user has chosen (QT_QPA_PLATFORM) always wins.

#include <QByteArray>

namespace vocab::frame {

// The variables the choice reads, each empty when unset.
struct PlatformEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray display;        // DISPLAY
};

// The Qt platform to ask for, or an empty array to leave Qt's own choice alone. The user's
// setting is kept. A Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE "wayland") with
// DISPLAY set gets X11 first and native Wayland as the fallback should the X server not answer;
// one without DISPLAY gets Wayland, which Qt would not pick by itself on every desktop (GNOME).
// Anything else, an X11 session or Windows, is left as it is.
QByteArray chooseQtPlatform(const PlatformEnvironment &environment);

// Reads this process's environment and sets QT_QPA_PLATFORM to the choice. REQUIRES: no
// QGuiApplication exists yet (the platform is chosen when the first one is built).
void choosePlatform();

// Whether the running application shows its windows natively on Wayland, where the compositor
// alone decides their place and stacking.
bool onNativeWayland();

} // namespace vocab::frame
