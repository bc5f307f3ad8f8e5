// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The strip's interval: the whole number of seconds in Edit1 as Timer1's milliseconds.

#include <QString>
#include <QtGlobal>

namespace vocab::vocstrip {

// TEXT read as whole seconds times 1000 (vocab::frame::secondsAsInterval). A text that is no
// whole number throws the reading's own failure; a negative interval or one beyond
// vocab::frame::kMaxTimerSeconds throws "Интервал должен быть от 0 до 4294967 секунд".
quint32 intervalMilliseconds(const QString &text);

} // namespace vocab::vocstrip
