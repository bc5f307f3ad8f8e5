#pragma once
// A small RAII layer over the SQLite C API: a connection and a prepared statement. Errors become
// sql::Error, a vocab::Failure whose message is what was being done followed by SQLite's own.

#include "shared/core/failure.h"
#include "shared/core/file_identity.h"
#include "shared/store/internal/sql_name.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace vocab::store::sql {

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

// A table file's connection runs only the SQL the kit gives it: SQLite's defensive settings are
// on (no writes to the schema's own records), functions in the file's schema are not trusted,
// extensions cannot be loaded, and whatever a trigger or a view in the file would do is refused
// when a statement is prepared, but for the kit's own triggers (see trustTriggers). Anything
// else is planted: a statement it would take part in fails with a Failure naming it and
// `voctool repair`, and nothing is written. Reads that no trigger joins in run as before.
class Database {
public:
    // Opens an existing file; readOnly opens it for reading only. Registers the kit's collation.
    // A Database must stay where it is while statements on it live. Fails, without waiting,
    // for what is not a regular file (a named pipe would block the open for ever).
    Database(const QString &path, bool readOnly);
    // Creates a new file (fails if it exists).
    static Database create(const QString &path);
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    sqlite3 *handle() const { return m_db; }
    bool isReadOnly() const { return m_readOnly; }
    const QString &path() const { return m_path; }
    void exec(const QString &sql);
    std::int64_t lastInsertRowId() const;
    int changes() const;  // rows the last statement changed
    std::int64_t totalChanges() const;  // rows this connection's statements have changed

    // How the file stood when this connection last made sure that it sees what is in it: when
    // it was opened, and at each write that found the file changed since. While the file at the
    // path still agrees, the connection and all that is cached of the file are good.
    const std::optional<FileIdentity> &seenFile() const { return m_seen; }
    // Called before every statement that begins a write (not within a transaction that writes
    // already). Fails when the file at the path is no longer the one this connection has open
    // (moved away, replaced, removed), so that a write never goes to a file nobody will read
    // again. When the file was written to since it was seen, SQLite's page cache is dropped
    // first: a copy over the file whose change counter happens to match the old one would
    // otherwise pass for the file SQLite has cached.
    void prepareToWrite() const;

    // The statement SQL of this connection, prepared at its first use and kept while the
    // connection lasts, so that work repeated at every open (a strip's tick) is not compiled
    // again each time. It comes reset, with nothing bound. A user steps it and resets it before
    // returning: whoever asks for the same text next gets the same statement.
    Statement &prepared(const QString &sql) const;

    // Throws the Failure for a statement that the connection's guard refused, naming the
    // triggers and views it refused; returns when nothing was refused since the last call.
    void failIfRefused() const;
    // Lets the triggers named in EXACT run while the file holds each under its name with exactly
    // that SQL text; any other trigger, or one of those names with other SQL, stays refused.
    // Looked at now, and again whenever a write finds the file changed since it was seen.
    void trustTriggers(const std::map<QString, QString> &exact) const;

    struct Refused;  // what the guard refused since failIfRefused last looked

private:
    struct PreparedStatements;
    Database();
    sqlite3 *m_db = nullptr;
    bool m_readOnly = false;
    QString m_path;
    mutable std::optional<FileIdentity> m_seen;
    // Statements point back at their connection: a moved connection starts with none.
    mutable std::unique_ptr<PreparedStatements> m_prepared;
    // Where the guard keeps what it refused; SQLite holds its address, so it moves with m_db.
    std::unique_ptr<Refused> m_refused;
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
    QVariant column(int index) const;  // NULL -> invalid QVariant
    std::int64_t columnInt(int index) const;
    QString columnText(int index) const;
    // The column as SQLite gives it as text (UTF-8 bytes, or whatever bytes the file holds),
    // valid until the next step or reset; and its SQLite type (SQLITE_INTEGER, ...).
    QByteArrayView columnBytes(int index) const;
    int columnType(int index) const;

private:
    QString text() const;  // the statement's SQL, for messages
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

// Maps the whole file of DB (as far as SQLite's build allows) instead of copying its pages into
// a private page cache; for a connection of raw SQLite in a benchmark. The kit's own
// connections keep the page cache: a tick reads a few pages through the draw's buckets, and a
// map would count every page a program ever read as its resident memory.
void mapWholeFile(sqlite3 *db);

// Fails with "Cannot open table file PATH: it is a named pipe, not a regular file" (a directory,
// a device, ...) when what stands at PATH is there but is not a regular file.
void requireRegularFile(const QString &path);

// Whether the bytes TEXT come back byte for byte from QString::fromUtf8(TEXT).toUtf8(): UTF-8
// with no stray, overlong or cut-off sequence, no surrogate, nothing past U+10FFFF, and no
// byte-order mark in front (which the decoder drops). Other bytes (another tool's) are mended
// on the way through a QString.
bool isFaithfulUtf8(QByteArrayView text);

} // namespace vocab::store::sql
