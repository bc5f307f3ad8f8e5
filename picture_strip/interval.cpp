#include "interval.h"

#include "core/failure.h"
#include "core/whole_number.h"

namespace vocstrip {

quint32 intervalMilliseconds(const QString &text)
{
    const qint32 seconds = vocab::strToInt(text);
    // Taken as they are, such numbers would wrap round into some other interval without a word.
    if (seconds < 0 || seconds > kMaxIntervalSeconds)
        throw vocab::Failure(QStringLiteral("Интервал должен быть от 0 до %1 секунд")
                                 .arg(kMaxIntervalSeconds));
    return static_cast<quint32>(seconds) * 1000u;
}

} // namespace vocstrip
