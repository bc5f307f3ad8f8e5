#pragma once
// Copies of a word table made with SQLite's online backup: safe while the programs read and
// write the table, and always a whole, consistent table as it stood at one moment.

#include <QDateTime>
#include <QString>

#include <optional>

namespace vocab::store {

// Copies DIR/enru.db to the new file TARGET (its folder made if missing), whole or not at all:
// a failure leaves no file. Fails when TARGET exists.
void backUpWordTable(const QString &directory, const QString &target);
// The same for any table file FILE (the option table blum.db).
void backUpTableFile(const QString &file, const QString &target);

// Replaces the records, fields and indexes of DIR/enru.db with those of the copy SOURCE, in one
// step that readers and writers wait for. SOURCE must hold a word table enru; the caller checks
// it further (voctool's check) if it wants to.
void restoreWordTable(const QString &source, const QString &directory);

// The folder of the rolling copies: $XDG_STATE_HOME/vocab/backups ($HOME/.local/state/...).
QString rollingBackupFolder();

// The rolling copy: when FOLDER holds no copy made on the day of NOW, copies DIR/enru.db into
// it as enru-<date>-<time>.db and keeps only the newest KEEP copies. Returns the new copy's
// path, or none when today's copy exists already.
std::optional<QString> makeDailyBackup(const QString &directory, const QString &folder, const QDateTime &now,
                                       int keep = 7);

} // namespace vocab::store
