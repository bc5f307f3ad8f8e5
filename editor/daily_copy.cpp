#include "daily_copy.h"

#include "store/backup.h"
#include "store/session.h"
#include "store/table.h"

#include <QDateTime>

namespace vocedit {

void keepDailyCopy(const vocab::store::Table &table)
{
    vocab::store::makeDailyBackup(vocab::store::connectedDirectory(table.databaseName()),
                                  vocab::store::rollingBackupFolder(), QDateTime::currentDateTime());
}

} // namespace vocedit
