#include "core/whole_number.h"

#include "core/failure.h"

namespace vocab {

qint32 strToInt(const QString &text)
{
    throw Failure("'" + text + "' is not a valid integer value");
}

} // namespace vocab
