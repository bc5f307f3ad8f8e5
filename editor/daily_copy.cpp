#include "editor/daily_copy.h"

#include "shared/store/backup.h"
#include "shared/store/session.h"
#include "shared/store/table.h"

#include <QDateTime>

namespace vocab::vocedit {

void keepDailyCopy(const vocab::store::Table &table)
{
    vocab::store::makeDailyBackup(vocab::store::connectedDirectory(table.databaseName()),
                                  vocab::store::rollingBackupFolder(), QDateTime::currentDateTime());
}

} // namespace vocab::vocedit
