// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small RAII layer over the SQLite C API: a connection and a prepared statement, for every
// SQLite file of the kit. Errors become sqlite::Error, a vocab::Failure whose message is what was
// being done followed by SQLite's own. What one kind of file needs beyond plain SQLite (the word
// store's collation, its guard against planted SQL) a connection adds on top of this one.

#include "shared/core/failure.h"
#include "shared/core/file_identity.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace vocab::sqlite {

class Statement;

// A failure of SQLite. Its message names the operation and the file ("Cannot run "PRAGMA
// integrity_check" on /base/enru.db: file is not a database"); reason() is SQLite's own part,
// for a caller that names the operation in its own words.
class Error : public Failure {
public:
    Error(const QString &what, const QString &reason);
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

// A connection to one file. SQLite's defensive settings are on (no writes to the schema's own
// records), functions in the file's schema are not trusted and extensions cannot be loaded: a
// file someone sent may carry SQL of its own. A statement that finds the file locked by another
// process's write waits for it, up to ten seconds. A statement that would write fails when the
// file at the path is no longer the one the connection has open (see prepareToWrite).
class Database {
public:
    // Opens an existing file; readOnly opens it for reading only. A Database must stay where it
    // is while statements on it live. Fails, without waiting, for what is not a regular file (a
    // named pipe would block the open for ever).
    Database(const QString &path, bool readOnly);
    // Opens the file, making it when it is not there.
    static Database create(const QString &path);
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    virtual ~Database();

    sqlite3 *handle() const { return m_db; }
    bool isReadOnly() const { return m_readOnly; }
    const QString &path() const { return m_path; }
    void exec(const QString &sql);
    std::int64_t lastInsertRowId() const;
    int changes() const;               // rows the last statement changed
    std::int64_t totalChanges() const; // rows this connection's statements have changed

    // How the file stood when this connection last made sure that it sees what is in it: when
    // it was opened, and at each write that found the file changed since. While the file at the
    // path still agrees, the connection and all that is cached of the file are good.
    const std::optional<FileIdentity> &seenFile() const { return m_seen; }
    // Called before every statement that begins a write (not within a transaction that writes
    // already; exec() and inTransaction() leave it to their caller). Fails when the file at the
    // path is no longer the one this connection has open (moved away, replaced, removed), so that
    // a write never goes to a file nobody will read again; a write-ahead log the connection
    // keeps beside the path is emptied then, and when it closes. When the file was written to since it
    // was seen, SQLite's page cache is dropped first: a copy over the file whose change counter
    // happens to match the old one would otherwise pass for the file SQLite has cached.
    void prepareToWrite() const;

    // The statement SQL of this connection, prepared at its first use and kept while the
    // connection lasts, so that work repeated at every open (a strip's tick) is not compiled
    // again each time. It comes reset, with nothing bound. A user steps it and resets it before
    // returning: whoever asks for the same text next gets the same statement.
    Statement &prepared(const QString &sql) const;

protected:
    enum class Open { ReadOnly, ReadWrite, Create };
    // KIND names the file in the messages of a failed open ("Cannot open table file ...").
    Database(const QString &path, Open open, const QString &kind);

    // The message of the Failure a write meets when the file at the path is no longer the one
    // open: a connection names its kind of file and what its user can do about it.
    virtual QString replacedMessage() const;
    // Called when a write found the file written to since it was seen, once the page cache is
    // dropped: a connection that keeps more of the file than SQLite does looks at it again here.
    virtual void fileChanged() const {}
    // Called when a statement failed, before its Error is thrown: a connection that refused part
    // of the statement throws its own Failure naming what it refused.
    virtual void beforeFailing() const {}

private:
    friend class Statement;
    struct PreparedStatements;
    // The file is looked at before it is opened: should it be replaced in between, the connection
    // finds it changed at its next write instead of taking the new file for the one it has open.
    mutable std::optional<FileIdentity> m_seen;
    sqlite3 *m_db = nullptr;
    bool m_readOnly = false;
    QString m_path;
    // Statements point back at their connection: a moved connection starts with none.
    mutable std::unique_ptr<PreparedStatements> m_prepared;
};

class Statement {
public:
    Statement(const Database &db, const QString &sql);
    Statement(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    // Bind by 1-based index. An invalid QVariant binds NULL.
    Statement &bind(int index, const QVariant &value);
    Statement &bind(int index, std::int64_t value);
    // Bind by name (":k"); a name the statement does not use is skipped.
    Statement &bind(const char *name, const QVariant &value);
    // Steps once: true while a row is available, false when done.
    bool step();
    void reset();

    int columnCount() const;
    QVariant column(int index) const; // NULL -> invalid QVariant
    std::int64_t columnInt(int index) const;
    QString columnText(int index) const;
    // The column as SQLite gives it as text (UTF-8 bytes, or whatever bytes the file holds),
    // valid until the next step or reset; and its SQLite type (SQLITE_INTEGER, ...).
    QByteArrayView columnBytes(int index) const;
    int columnType(int index) const;

private:
    QString text() const; // the statement's SQL, for messages
    [[noreturn]] void failToBind(int index) const;

    const Database *m_database = nullptr;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

// Reads made while one lives see one state of the file and lock it once, where each statement
// on its own would take and drop the file's lock (several system calls each time). Begins a
// transaction only where none is open, and ends it when it goes; it is for reads within one
// call of the store: readers hold no transaction between calls.
class ReadTogether {
public:
    explicit ReadTogether(const Database &db);
    ReadTogether(const ReadTogether &) = delete;
    ReadTogether &operator=(const ReadTogether &) = delete;
    ~ReadTogether();

private:
    const Database *m_db = nullptr; // set while this one holds the transaction
};

// Runs WORK in one write transaction of DB: all of it or none.
void inTransaction(Database &db, const std::function<void()> &work);

} // namespace vocab::sqlite
