#include "shared/store/backup.h"

#include "shared/core/failure.h"
#include "shared/store/internal/sqlite.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace vocab::store {

namespace {

// The whole file in one step, under one read lock: a copy made in pieces starts again after
// every write in between, and a busy writer could keep it from ever ending. Writers wait
// for the step within their busy timeout; a copy that cannot get its lock gives up in time.
constexpr int kAllPages = -1;
constexpr int kPauseMs = 10;
constexpr int kBusyDeadlineMs = 20000;

QString wordFile(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("enru.db"));
}

void copyDatabase(const sql::Database &from, const sql::Database &to, const QString &what)
{
    sqlite3_backup *backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        throw Failure(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(to.handle()))));
    const QDeadlineTimer deadline(kBusyDeadlineMs);
    int result = sqlite3_backup_step(backup, kAllPages);
    while ((result == SQLITE_BUSY || result == SQLITE_LOCKED) && !deadline.hasExpired()) {
        sqlite3_sleep(kPauseMs);
        result = sqlite3_backup_step(backup, kAllPages);
    }
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        throw Failure(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errstr(result))));
}

} // namespace

void backUpWordTable(const QString &directory, const QString &target)
{
    backUpTableFile(wordFile(directory), target);
}

void backUpTableFile(const QString &file, const QString &target)
{
    if (QFileInfo::exists(target))
        throw Failure(QStringLiteral("%1 already exists").arg(target));
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw Failure(QStringLiteral("%1: cannot make the folder").arg(QFileInfo(target).absolutePath()));
    const sql::Database source(file, true);
    // Written under a name of its own and renamed when whole, so a copy is never half there.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    try {
        const sql::Database copy = sql::Database::create(part);
        copyDatabase(source, copy, QStringLiteral("Cannot back up %1").arg(file));
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw Failure(QStringLiteral("Cannot write file %1").arg(target));
    }
}

void restoreWordTable(const QString &source, const QString &directory)
{
    if (!QFileInfo(source).isFile())
        throw Failure(QStringLiteral("Cannot open file %1").arg(source));
    const sql::Database copy(source, true);
    sql::Statement table(copy, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'enru'"));
    if (!table.step() || table.columnInt(0) == 0)
        throw Failure(QStringLiteral("%1 holds no word table enru: nothing was restored").arg(source));
    const sql::Database target(wordFile(directory), false);
    copyDatabase(copy, target, QStringLiteral("Cannot restore %1").arg(wordFile(directory)));
}

QString rollingBackupFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir(QDir::homePath()).filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("vocab/backups"));
}

std::optional<QString> makeDailyBackup(const QString &directory, const QString &folder, const QDateTime &now,
                                       int keep)
{
    const QDir dir(folder);
    const QString today = QStringLiteral("enru-%1-").arg(now.toString(QStringLiteral("yyyyMMdd")));
    if (!dir.entryList({today + QStringLiteral("*.db")}, QDir::Files).isEmpty())
        return std::nullopt;
    const QString copy = dir.filePath(today + now.toString(QStringLiteral("HHmmss")) + QStringLiteral(".db"));
    backUpWordTable(directory, copy);
    // The names sort by the time they were made.
    QStringList copies = dir.entryList({QStringLiteral("enru-*.db")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = keep; i < copies.size(); ++i)
        QFile::remove(dir.filePath(copies[i]));
    return copy;
}

} // namespace vocab::store
