#pragma once
// The strip's interval: the whole number of seconds in Edit1 as Timer1's milliseconds.

#include <QString>
#include <QtGlobal>

namespace vocstrip {

// The longest interval whose milliseconds still fit Timer1's unsigned 32-bit count.
inline constexpr qint32 kMaxIntervalSeconds = 4294967;

// TEXT read as whole seconds (vocab::strToInt) times 1000. A text that is no whole number throws
// the reading's own failure; a negative interval or one beyond kMaxIntervalSeconds throws
// "Интервал должен быть от 0 до 4294967 секунд".
quint32 intervalMilliseconds(const QString &text);

} // namespace vocstrip
