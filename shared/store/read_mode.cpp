#include "shared/store/read_mode.h"

#include "shared/store/internal/sqlite.h"

namespace vocab::store {

void setMappedReads(bool on)
{
    sql::setMappedReads(on);
}

} // namespace vocab::store
