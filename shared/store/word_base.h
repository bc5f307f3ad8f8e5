// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// WordBase: a whole word base - its word table and its option table - for the work done on it
// as a whole (making, filling, copying, checking, mending), the same on a directory of table
// files and on a server database. The programs' record-by-record work goes through Table.

#include "shared/store/backup.h"
#include "shared/store/schema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vocab::store {

// A base made whole in one step: what a new base holds.
struct WholeBase {
    std::vector<WordRecord> words;
    std::optional<QString> flashOption; // the option table's one record; none: no record
};

// What a repair did, for the user.
struct RepairOutcome {
    QString copy;        // the copy of the word table kept before anything was changed
    QStringList removed; // each "removed OBJECTS from FILE", naming a copy kept of FILE as it was
};

class WordBase {
public:
    virtual ~WordBase() = default;

    // The name the base was opened by, for messages.
    const QString &name() const { return m_name; }
    // The name a Table opens this base by: a server alias as it is, a directory as its absolute
    // path (which always reads as a directory path, never as an alias).
    virtual QString databaseName() const = 0;

    // Fails, saying how to make one, unless the base holds its word table.
    virtual void requireWordTable() const = 0;

    // Makes the word table and the option table, with no record, both or neither. Fails when
    // either is there already. Returns what was made, for the user.
    virtual QString create() = 0;
    // Makes the base with BASE's records and flash option, whole or not at all: it appears only
    // once it is complete, so a failure or a kill on the way leaves no base and no table.
    // Fails, making nothing, when either table is there already.
    virtual void createWhole(const WholeBase &base) = 0;

    // Makes CHANGES and adds ADDITIONS in one transaction: all of them or, on a failure, none.
    // Empty texts and a missing Npp are stored as blank fields. A failure names its first cause.
    virtual void changeWords(const std::vector<WordChange> &changes, const std::vector<WordRecord> &additions,
                             const WordProgress &progress = {}) = 0;
    void insertWords(const std::vector<WordRecord> &records) { changeWords({}, records); }
    // Adds every record FEED gives, in one transaction: all of them or, on a failure (the
    // feed's own too), none. It holds one record at a time, so a list of any length is loaded
    // in the same memory, and it loads as a bulk load does: a table that gains more records
    // than it held has its indexes built once, after the records. Returns how many it added.
    virtual std::size_t loadWords(const WordFeed &feed, const WordProgress &progress = {}) = 0;
    // The highest Npp; none when no record has a number.
    virtual std::optional<std::int32_t> highestNumber() const = 0;
    // Every record with its row id, in "numpp" order (blank Npp first, then by row id), read by
    // one statement: the table as it stood at one moment.
    virtual std::vector<StoredWord> words() const = 0;
    // Gives every record to TAKE, one at a time, in the order of words(), read by one statement
    // as words() reads them, but holding one record at a time: what a writer of a table of any
    // size needs. Fails, giving nothing, when the word table lacks one of the four fields.
    virtual void readWords(const WordBytesSink &take) const = 0;

    // Copies the word table, as it stands, to the new table file TARGET, whole or not at all.
    // Fails when TARGET exists.
    virtual void backUp(const QString &target) const = 0;
    // Replaces the word table with the table file SOURCE (a backup), in one step that readers
    // and writers wait for, after checking SOURCE as a word table; a directory base's table file
    // may be damaged or missing (see restoreWordTable). Returns where the old table file was
    // kept; none when there was none or the base's kind keeps no such file.
    virtual std::optional<QString> restore(const QString &source) = 0;
    // Which base this is, as the names of its copies tell it.
    virtual BaseIdentity identity() const = 0;
    // The rolling copy the editor keeps when it opens the base (see makeDailyBackup): its path,
    // or none when there was nothing to make today or the base's kind keeps no such copies.
    virtual std::optional<QString> keepDailyCopy(const QDateTime &now) const = 0;

    // What is wrong with the base, each a sentence naming its table; empty when it is sound: the
    // tables, fields and indexes the programs rely on, and the stored data's own integrity.
    virtual QStringList check() const = 0;
    // Rebuilds the word table's indexes (and what else the kind keeps beside the records) and
    // removes the triggers, views and virtual tables of the tables (the kit makes none) after
    // keeping a copy of the table. Refuses, changing nothing, a base whose records themselves
    // are hurt or whose word table is no word table.
    virtual RepairOutcome repair() = 0;

protected:
    explicit WordBase(QString name)
        : m_name(std::move(name))
    {
    }

private:
    QString m_name;
};

// The base NAME stands for: the server database or the directory that NAME names when it is an
// alias defined in the alias file, else the directory NAME itself (which need not exist yet, for
// create). Fails for a server alias that libpq cannot read and for a directory alias whose
// directory is missing.
std::unique_ptr<WordBase> openWordBase(const QString &name);

// Whether PROBLEM, one that check() gives, is a trigger, a view or a virtual table that whoever
// made a table file put there: SQL the kit never runs, which repair removes.
bool isPlantedObjectProblem(const QString &problem);

} // namespace vocab::store
