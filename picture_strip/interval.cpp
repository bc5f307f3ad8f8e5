// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/interval.h"

#include "shared/strips/timer_seconds.h"

namespace vocab::vocstrip {

quint32 intervalMilliseconds(const QString &text)
{
    using vocab::frame::kMaxTimerSeconds;
    return vocab::frame::secondsAsInterval(
        text, QStringLiteral("Интервал должен быть от 0 до %1 секунд").arg(kMaxTimerSeconds));
}

} // namespace vocab::vocstrip
