// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A number of seconds the user types (the strip's interval, the flash strip's delay) read as a
// timer interval.

#include <QString>
#include <QtGlobal>

namespace vocab::frame {

// The most whole seconds whose milliseconds still fit a timer's unsigned 32-bit interval.
inline constexpr qint32 kMaxTimerSeconds = 4294967;

// TEXT read as whole seconds (vocab::strToInt) times 1000. A text that is no whole number throws
// the reading's own failure. A negative number, or one beyond kMaxTimerSeconds, throws
// Failure(outOfRange): taken as it is, it would wrap round into some other interval unnoticed.
quint32 secondsAsInterval(const QString &text, const QString &outOfRange);

} // namespace vocab::frame
