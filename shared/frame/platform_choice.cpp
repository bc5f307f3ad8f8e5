// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/frame/platform_choice.h"

#include <QGuiApplication>

namespace vocab::frame {

QByteArray chooseQtPlatform(const PlatformEnvironment &environment)
{
    if (!environment.qpaPlatform.isEmpty())
        return {};
    const bool waylandSession = !environment.waylandDisplay.isEmpty()
        || environment.sessionType == QByteArrayLiteral("wayland");
    if (!waylandSession)
        return {};
    // Qt tries the entries of a list in turn until one of them connects.
    return environment.display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb;wayland");
}

void choosePlatform()
{
    const QByteArray platform = chooseQtPlatform(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

bool onNativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace vocab::frame
