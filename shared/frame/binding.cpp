#include "frame/binding.h"

#include "store/table.h"

namespace vocab::frame {

void bindTables(Memo &, const QString &,
                std::initializer_list<std::pair<vocab::store::Table *, QString>>)
{
}

} // namespace vocab::frame
