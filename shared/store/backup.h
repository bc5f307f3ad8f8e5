// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Copies of a word table made with SQLite's online backup: safe while the programs read and
// write the table, and always a whole, consistent table as it stood at one moment. And the
// way back: a copy put in place of the table, whatever became of it.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace vocab::store {

// Copies DIR/enru.db to the new file TARGET (its folder made, for its owner alone, if missing),
// whole or not at all: a failure leaves no file, not even SQLite's journal of it. The copy has
// the permission bits of the table file. Fails when TARGET exists.
void backUpWordTable(const QString &directory, const QString &target);
// The same for any table file FILE (the option table blum.db).
void backUpTableFile(const QString &file, const QString &target);

// Copies the table file SOURCE to the new file TARGET, reading SOURCE once and never waiting
// for a writer to come: refused, saying nothing was restored, unless SOURCE is a regular file
// whose SQLite header agrees with its size, and, with ROOMADVICE for what to do, when TARGET's
// disk has no room for it.
void copyBackedUpTable(const QString &source, const QString &target, const QString &roomAdvice);

// Looks at the copy that a restore puts in place (in a folder of its own, as DIR/enru.db) and
// fails, with the message the user reads, when it must not go in; it may mend the copy first.
using RestoreCheck = std::function<void(const QString &copyDirectory)>;

// Puts the copy SOURCE in place of DIR/enru.db, whatever state that file is in (sound, damaged,
// not a database, missing). SOURCE must be a regular file whose SQLite header agrees with its
// size; it is read once, into a file beside the table, which CHECK looks at before it moves in
// whole, with the old table file's permission bits. The old file is kept aside as
// DIR/enru.db.before-restore-<date>-<time> (its path is returned; none when there was no old
// file). Refused, changing nothing, while a program is changing a record of the table or
// writing to it. A restore that was killed leaves at most a folder enru.db.restoring-* in DIR,
// which the next restore removes.
std::optional<QString> restoreWordTable(const QString &source, const QString &directory, const RestoreCheck &check);

// The folder of the rolling copies: $XDG_STATE_HOME/vocab/backups ($HOME/.local/state/...),
// made if missing; it and its vocab folder are for their owner alone (0700), also where an
// earlier version of the kit made them open to others.
QString rollingBackupFolder();

// Which base a copy holds, as its name tells it: LABEL for a person (the base folder's name)
// and KEY, which tells the base from every other one whatever its folder is called (made from
// the base's resolved path, so it is the same for every path to one base).
struct BaseIdentity {
    QString label;
    QString key;
};
BaseIdentity directoryBaseIdentity(const QString &directory);
// The same for the server database that an alias names.
BaseIdentity serverBaseIdentity(const QString &alias);

// The name of a kit's copy of the base IDENTITY made at WHEN: <label>-<key>-<date>-<time>.db.
QString backupFileName(const BaseIdentity &identity, const QDateTime &when);
// The key of the base that the kit's copy FILE holds, as its name says; none when the name is
// not one the kit gives its copies.
std::optional<QString> backedUpBaseKey(const QString &file);

// The rolling copy: when FOLDER holds no copy of the base in DIR made on the day of NOW, copies
// DIR/enru.db into it (named by backupFileName) and keeps only that base's newest KEEP copies.
// Other bases' copies and files that the kit did not name are never counted or removed. Returns
// the new copy's path, or none when today's copy exists already or another program is making
// it now (it holds a lock on a hidden file of that base in FOLDER, which ends with its holder).
std::optional<QString> makeDailyBackup(const QString &directory, const QString &folder, const QDateTime &now,
                                       int keep = 7);

} // namespace vocab::store
