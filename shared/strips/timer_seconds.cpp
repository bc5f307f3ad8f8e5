// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/timer_seconds.h"

#include "shared/core/failure.h"
#include "shared/core/whole_number.h"

namespace vocab::frame {

// Turns typed seconds into timer milliseconds, checking the range while the number is still
// signed.
quint32 secondsAsInterval(const QString &text, const QString &outOfRange)
{
    const qint32 seconds = strToInt(text);
    if (seconds < 0 || seconds > kMaxTimerSeconds)
        throw Failure(outOfRange);
    // Cannot wrap: the largest accepted value gives 4294967000, below 2^32 = 4294967296.
    return static_cast<quint32>(seconds) * 1000u;
}

} // namespace vocab::frame
