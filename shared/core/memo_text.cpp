#include "core/memo_text.h"

#include "core/failure.h"

namespace vocab {

QString loadMemoText(const QString &fileName)
{
    throw Failure("Cannot open file " + fileName);
}

} // namespace vocab
