// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A directory base's table files as files: where a table's file is and what the file declares.
// For the tools that check and mend a base; the programs open tables through Table.

#include <QString>
#include <QStringList>

#include <vector>

namespace vocab::store {

// The path of table file `tableName` in `directory`: the exact name, else the one entry that
// matches it without regard to case. Fails with "Table does not exist" when there is none.
QString findTableFile(const QString &directory, const QString &tableName);

struct DeclaredField {
    QString name;
    QString type; // as the file declares it ("VARCHAR(255) COLLATE vocab_nocase")
};

struct DeclaredIndex {
    QString name;
    QStringList keys;  // the fields it orders by, without the rowid every index carries
    QString collation; // of its last key
};

// Something in a table file that the kit never makes there: SQL of whoever made the file.
struct PlantedObject {
    QString kind; // "trigger", "view" or "virtual table"
    QString name;
    QString described() const { return QStringLiteral("the %1 %2").arg(kind, name); }
};

// What a table file holds as it declares it, read without opening it as a table (which stops
// at the first thing missing), so that a check can name every problem at once.
struct TableFileLayout {
    QStringList integrityProblems; // what SQLite's integrity check found; empty when sound
    QString table;                 // the SQL table as the file spells it; empty when missing
    std::vector<DeclaredField> fields;
    std::vector<DeclaredIndex> indexes; // the table's indexes
    int collationVersion = 0;           // the version of the kit's order its text indexes were built in
    std::vector<PlantedObject> planted; // every trigger, view and virtual table the kit did not make
    QStringList drawBucketProblems;     // what is wrong with the word table's draw counts, each saying how to mend it
};

// Reads the layout of table file PATH, whose SQL table is TABLENAME (matched without regard to
// case). A writable file is opened for writing, as the programs open it, so that SQLite rolls
// back what a writer killed mid-change left behind before it checks. Fails with "Cannot open
// table file" when SQLite cannot open it, and with SQLite's own reason ("file is not a
// database") when what it opened cannot be read.
TableFileLayout readTableFileLayout(const QString &path, const QString &tableName);

// Drops every trigger, view and virtual table of table file PATH, all or none. Fails, naming the
// file and SQLite's reason, when one cannot be dropped (a virtual table of a module SQLite does
// not have).
void removePlantedObjects(const QString &path);

} // namespace vocab::store
