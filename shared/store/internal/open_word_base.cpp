#include "shared/store/word_base.h"

#include "shared/store/database_name.h"
#include "shared/store/internal/server/server_word_base.h"
#include "shared/store/internal/sqlite/sqlite_word_base.h"

namespace vocab::store {

// With openTableSource, the one place that tells the kinds of base apart.
std::unique_ptr<WordBase> openWordBase(const QString &name)
{
    if (isServerDatabase(name))
        return pg::openServerBase(name);
    // A defined alias means what it means to the programs; any other name is a folder, as the
    // tools have always taken a bare folder name.
    if (!isDirectoryPath(name) && definedAliasValue(name, aliasFilePath()))
        return openDirectoryBase(name, resolveDatabaseDirectory(name));
    return openDirectoryBase(name, name);
}

} // namespace vocab::store
