#include "editor/daily_copy.h"

#include "shared/store/backup.h"
#include "shared/store/database_name.h"
#include "shared/store/table.h"

#include <QDateTime>

namespace vocab::vocedit {

void keepDailyCopy(const vocab::store::Table &table)
{
    // A server database is kept by its server's own backups, which its administrator runs.
    if (vocab::store::isServerDatabase(table.databaseName()))
        return;
    vocab::store::makeDailyBackup(vocab::store::resolveDatabaseDirectory(table.databaseName()),
                                  vocab::store::rollingBackupFolder(), QDateTime::currentDateTime());
}

} // namespace vocab::vocedit
