// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/table_file_copy.h"

#include "shared/core/failure.h"
#include "shared/store/internal/sqlite/sqlite.h"

#include <QDeadlineTimer>

#include <sqlite3.h>

namespace vocab::store {

namespace {

// The whole file in one step, under one read lock: a copy made in pieces starts again after
// every write in between, and a busy writer could keep it from ever ending. Writers wait
// for the step within their busy timeout; a copy that cannot get its lock gives up in time.
constexpr int kAllPages = -1;
constexpr int kPauseMs = 10;
constexpr int kBusyDeadlineMs = 20000;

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

void copyTableFileInto(const QString &file, const QString &copy)
{
    const sql::Database source(file, true);
    // The new file needs no journal: whoever asked for it removes it whole on any failure.
    sql::Database target = sql::Database::create(copy);
    target.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    copyDatabase(source, target, QStringLiteral("Cannot back up %1").arg(file));
}

} // namespace vocab::store
