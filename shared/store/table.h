// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Table: a dataset over one table file of the word store, the component the programs call
// Table1 and Table2. It walks the records of one SQL table in the order of a named index, reads
// fields as text, and changes records under a record lock shared with other processes.
//
// Every failure is a vocab::Failure carrying the message the user reads. Messages the table
// raises itself start with its component name ("Table1: Cannot modify a read-only dataset");
// the engine's own messages (no such alias, table or index; record locked) do not.
//
// Positions are zero-based places in the current order. The table reads rows on demand: an open
// counts the rows, a step moves a position, and the row under it is fetched when it is read.

#include "shared/store/connection_purpose.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vocab::store {

class TableObserver;
struct Row; // store/row.h

class Table {
public:
    enum class State { Closed, Browse, Edit, Insert };

    explicit Table(QString componentName);
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    const QString &componentName() const;

    // Settings. DatabaseName, TableName and ReadOnly may change only while the table is closed:
    // on an open table a changed value (for ReadOnly any value) fails with
    // "Cannot perform this operation on an open dataset". Setting the current value of
    // DatabaseName or TableName does nothing.
    const QString &databaseName() const;
    void setDatabaseName(const QString &name);
    const QString &tableName() const;
    void setTableName(const QString &name);
    bool readOnly() const;
    void setReadOnly(bool readOnly);
    // What the table's database is used for (ConnectionPurpose): where an alias names several
    // servers, the one the table takes, and the section of the alias file it is read from. The
    // program's purpose unless set; may change only while the table is closed, as DatabaseName.
    ConnectionPurpose purpose() const;
    void setPurpose(ConnectionPurpose purpose);

    // On a closed table the name is kept for the next open. On an open table a pending change
    // is settled first; then a different name re-orders the records at once (first record
    // current) and the name in use changes nothing. An empty name means the table's own order.
    const QString &indexName() const;
    void setIndexName(const QString &name);

    // Open: nothing when already open. Otherwise connects the database on first use, opens the
    // table file shared, in index order; a file that cannot be written opens for reading only.
    // The first record is current; eof() is set exactly when the table has no record. A failed
    // open leaves the table closed.
    void open();
    // Close: nothing when closed. Discards a pending change, releases the record lock.
    void close();

    State state() const;
    bool isOpen() const { return state() != State::Closed; }
    // True while open for writing: opened without the read-only flag on a writable file.
    bool canModify() const;

    // Navigation settles a pending change first (post when modified, else drop).
    // REQUIRES: isOpen() (else "Cannot perform this operation on a closed dataset").
    void first();
    void next();  // with eof() set: nothing; at the last record: sets eof(), stays there
    void prior(); // with bof() set: nothing; at the first record: sets bof(), stays there
    void last();
    void moveTo(std::int64_t position); // clamped into the table
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;             // no record (a pending new record does not count)
    std::int64_t recordCount() const; // records in the store as of the last open or refresh
    std::int64_t position() const;    // of the current record; -1 when there is none

    // Fields of the current record (the pending one while editing or inserting).
    // No value (an invalid QVariant) for a blank field and on a table without records.
    // REQUIRES: the field exists, else "Field 'X' not found".
    QVariant fieldValue(const QString &field) const;
    // As fieldValue, as text; no value fails with "Invalid variant type conversion".
    QString fieldText(const QString &field) const;
    QStringList fieldNames() const;
    // Characters a text field holds; 0 for a field that is not text.
    int fieldWidth(const QString &field) const;

    // Changes. Each fails with "Cannot modify a read-only dataset" when !canModify().
    // edit() and remove() read the current record again under its lock and act only when it is
    // still as it was read (or shown, see setShownRecord()). When another program has deleted it
    // they fail with "Record was deleted by another user", when it has changed it with "Record
    // was changed by another user"; the table then holds nothing pending, is counted anew and
    // tells its observers, and the changed record stays current at its place now.
    void edit();   // re-read and lock the current record; on an empty table insert(); in Edit
                   // or Insert already: nothing
    void insert(); // a new empty record in front of the current one (pending change settled)
    void append(); // a new empty record at the end (pending change settled)
    // Sets a field of the pending record from text; edit() first when browsing. An integer
    // field refuses text that is not a whole number, a text field text longer than its width;
    // the record stays pending after a refusal. Empty text makes the field blank.
    void setFieldText(const QString &field, const QString &text);
    // Writes the pending record; "Dataset not in edit or insert mode" on Browse. A change is
    // written only while the stored record still holds what it held when the change began,
    // whoever changed it since (a program that takes no record locks, a lost server connection
    // that ended the lock, another table file put in this one's place). A record deleted
    // meanwhile fails with "Record was deleted by another user" and stays pending. A record
    // changed meanwhile fails with "Record was changed by another user": the change is dropped
    // and the record is current as it is now, as after a refused edit().
    void post();
    void cancel(); // drops the pending change and its lock
    void remove(); // deletes the current record (drops a pending new one); the next becomes
                   // current, or the one before when the last was deleted. Refused as
                   // post() is when the record no longer holds what it was read with.
    // Settles a pending change: on Browse nothing; else post when modified, drop otherwise.
    // On a closed table fails with "Cannot perform this operation on a closed dataset".
    void checkBrowseMode();
    void refresh(); // settles, re-reads the store, keeps the current record where it still is
    bool modified() const;

    // A contiguous run of rows in the current order, for bound controls that show many records
    // at once. Each row holds fieldNames().size() values. Reading rows does not move the
    // current record. REQUIRES: isOpen().
    std::vector<std::vector<QVariant>> rows(std::int64_t firstPosition, int count) const;
    // As rows(), each with its identity in the store, for controls that keep what they show.
    std::vector<Row> records(std::int64_t firstPosition, int count) const;
    // A bound control that shows records from a cache of its own says which record it shows as
    // the current one, so that edit() and remove() act on that very record. Nothing while a
    // change is pending. REQUIRES: a record that records() gave for position().
    void setShownRecord(const Row &shown);

    // Finding records. Neither moves the current record; both look at the stored records only
    // (not at a pending change) and return a position, or -1 when nothing matches.
    // The first record in the current order whose key begins with PREFIX: a text key compared
    // as its index compares (case-blind, Ё after Е), a number key by its decimal digits. A seek
    // on the index. REQUIRES: isOpen().
    std::int64_t findPrefix(const QString &prefix) const;
    // The position of the first record in the current order whose key is not below KEY (a
    // number for a number key): the records in front of it, blank keys first, the count of
    // records when every key is below. A count on the index. REQUIRES: isOpen().
    std::int64_t positionOfKey(const QVariant &key) const;
    // The first record holding TEXT (compared as findPrefix compares) in one of FIELDS, among at
    // most COUNT records from position FROM on, towards the end when FORWARD, else towards the
    // beginning. Fields the table lacks are passed over. REQUIRES: isOpen().
    std::int64_t findContaining(const QString &text, const QStringList &fields, std::int64_t from, int count,
                                bool forward) const;
    // The positions, in increasing order, of all records holding TEXT (as findContaining
    // compares) in one of FIELDS, when at most MOST do: found by reading the table in the order
    // it is stored, far faster than findContaining through the whole table. None when more
    // records hold it, or where the table can only be read in its order (findContaining then
    // serves). REQUIRES: isOpen().
    std::optional<std::vector<std::int64_t>> positionsContaining(const QString &text, const QStringList &fields,
                                                                 std::size_t most) const;

    // Looking into another order than the current one, for a control that offers the next
    // number or points out a word the table already holds. Neither moves the current record nor
    // counts positions: each is one seek on the index INDEX_NAME. Both give the record's values
    // in the order of fieldNames(), or nothing. REQUIRES: isOpen().
    // The last record in the order of INDEX_NAME.
    std::optional<std::vector<QVariant>> lastIn(const QString &indexName) const;
    // The first record in the order of INDEX_NAME whose key begins with PREFIX, as findPrefix().
    std::optional<std::vector<QVariant>> firstWithPrefixIn(const QString &indexName, const QString &prefix) const;

    void addObserver(TableObserver *observer);
    void removeObserver(TableObserver *observer);

private:
    void step(int direction);        // next() and prior()
    void beginNewRecord(bool atEnd); // insert() and append()
    Row lockCurrentAsShown();        // edit() and remove()
    [[noreturn]] void refuseChangedRecord(bool deleted);
    [[noreturn]] void refuseStaleChange(); // post() of a change

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vocab::store
