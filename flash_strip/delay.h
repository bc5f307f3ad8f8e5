#pragma once
// The delay command's two halves: the input box that asks for a delay in seconds, and the
// reading of the answer as the interval of Timer1.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace vocblink {

// The longest delay: its milliseconds still fit Timer1's unsigned 32-bit interval.
inline constexpr qint32 kMaxDelaySeconds = 4294967;

// The modal input box "Задержка" with the prompt "Введите задержку (в сек.)", an empty default
// and at most 255 characters. Returns the text on OK; Cancel or closing the box gives the
// default, the empty text.
QString askDelay(QWidget *parent);

// ANSWER read as whole seconds (vocab::strToInt: leading blanks and a sign allowed, nothing may
// follow), times 1000. Throws the whole-number reading's failure for a text that is no number,
// and a failure of its own for a negative delay or one beyond kMaxDelaySeconds.
quint32 delayMilliseconds(const QString &answer);

} // namespace vocblink
