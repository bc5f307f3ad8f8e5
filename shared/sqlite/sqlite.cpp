// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/sqlite/sqlite.h"

#include "shared/core/regular_file.h"

#include <QDir>

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <thread>
#include <utility>

namespace vocab::sqlite {

namespace {

// How long a statement waits for another process's write to end before it gives up, on the clock.
constexpr std::chrono::seconds kBusyTimeout(10);
// How soon a waiting statement tries again. SQLite's own handler backs off to 100 ms between
// tries. Beside a program that writes one change after another, on a busy machine, a reader is
// then often scheduled only while the writer waits for its disk with the file locked, so every
// try falls inside a write and the reader gives up after ten seconds of gaps it never saw.
// Trying every millisecond catches the gaps.
constexpr std::chrono::milliseconds kBusyRetry(1);

// The busy handler: a connection is used by one thread at a time, and SQLite calls this with
// ATTEMPTS at 0 when a wait begins, so the thread's own clock of the wait is enough.
int waitWhileBusy(void *, int attempts)
{
    thread_local std::chrono::steady_clock::time_point waitBegan;
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0)
        waitBegan = now;
    if (now - waitBegan >= kBusyTimeout)
        return 0;
    std::this_thread::sleep_for(kBusyRetry);
    return 1;
}

[[noreturn]] void fail(sqlite3 *db, const QString &what)
{
    const char *message = db ? sqlite3_errmsg(db) : "out of memory";
    throw Error(what, QString::fromUtf8(message));
}

QString running(const QString &sql, const QString &path)
{
    return QStringLiteral("Cannot run \"%1\" on %2").arg(sql, path);
}

// A file someone sent may carry SQL of its own in its schema: it is kept from writing to the
// schema's records, from calling functions in views and triggers, and from loading code.
void defend(sqlite3 *db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

// Fails with "Cannot open KIND PATH: it is a named pipe, not a regular file" (a directory, a
// device, ...) when what stands at PATH is there but is not a regular file.
void requireRegularFile(const QString &path, const QString &kind)
{
    const QString irregular = irregularKindAt(path);
    if (!irregular.isEmpty())
        throw Error(QStringLiteral("Cannot open %1 %2").arg(kind, QDir::toNativeSeparators(path)),
                    QStringLiteral("it is %1, not a regular file").arg(irregular));
}

bool isSameFile(const std::optional<FileIdentity> &now, const std::optional<FileIdentity> &seen)
{
    return now && seen && now->isSameFile(*seen);
}

// SQLite keeps the write-ahead log of a file that was moved or removed when its last connection
// closes, under the name beside the path: the file there now would take it for its own and read
// the old file's pages in place of its own. It is emptied into the file this connection has open
// (the one moved away keeps its last writes), at once, without waiting for other connections.
// A connection that another program opened to the file there now while this one still had the
// old one open shares the log by its name: its writes since go into the old file with it.
void emptyLog(sqlite3 *db)
{
    sqlite3_busy_handler(db, nullptr, nullptr);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_handler(db, waitWhileBusy, nullptr);
}

sqlite3 *openHandle(const QString &path, int flags, const QString &kind)
{
    if (!(flags & SQLITE_OPEN_CREATE))
        requireRegularFile(path, kind);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw Error(QStringLiteral("Cannot open %1 %2").arg(kind, path), message);
    }
    sqlite3_extended_result_codes(db, 1);
    defend(db);
    sqlite3_busy_handler(db, waitWhileBusy, nullptr);
    return db;
}

} // namespace

Error::Error(const QString &what, const QString &reason)
    : Failure(QStringLiteral("%1: %2").arg(what, reason))
    , m_reason(reason)
{
}

struct Database::PreparedStatements {
    std::map<QString, Statement> byText;
};

Database::Database(const QString &path, bool readOnly)
    : Database(path, readOnly ? Open::ReadOnly : Open::ReadWrite, QStringLiteral("file"))
{
}

Database Database::create(const QString &path)
{
    return Database(path, Open::Create, QStringLiteral("file"));
}

Database::Database(const QString &path, Open open, const QString &kind)
    : m_seen(fileIdentity(path))
    , m_db(openHandle(path,
                      open == Open::ReadOnly        ? SQLITE_OPEN_READONLY
                          : open == Open::ReadWrite ? SQLITE_OPEN_READWRITE
                                                    : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      kind))
    , m_readOnly(open == Open::ReadOnly)
    , m_path(path)
    , m_prepared(std::make_unique<PreparedStatements>())
{
    // A file made by this open was not there to be looked at before it.
    if (!m_seen)
        m_seen = fileIdentity(path);
}

Database::Database(Database &&other) noexcept
    : m_seen(other.m_seen)
    , m_readOnly(other.m_readOnly)
    , m_path(std::move(other.m_path))
    , m_prepared(std::make_unique<PreparedStatements>())
{
    other.m_prepared->byText.clear();
    m_db = std::exchange(other.m_db, nullptr);
}

Database &Database::operator=(Database &&other) noexcept
{
    m_prepared->byText.clear();
    other.m_prepared->byText.clear();
    std::swap(m_seen, other.m_seen);
    std::swap(m_db, other.m_db);
    std::swap(m_readOnly, other.m_readOnly);
    std::swap(m_path, other.m_path);
    return *this;
}

Database::~Database()
{
    if (m_prepared)
        m_prepared->byText.clear();
    if (m_db && !isSameFile(fileIdentity(m_path), m_seen))
        emptyLog(m_db);
    sqlite3_close_v2(m_db);
}

Statement &Database::prepared(const QString &sql) const
{
    auto &byText = m_prepared->byText;
    auto found = byText.find(sql);
    if (found == byText.end())
        found = byText.emplace(sql, Statement(*this, sql)).first;
    found->second.reset();
    return found->second;
}

void Database::exec(const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(m_db));
        sqlite3_free(error);
        beforeFailing();
        throw Error(running(sql, m_path), message);
    }
}

void Database::prepareToWrite() const
{
    const std::optional<FileIdentity> now = fileIdentity(m_path);
    if (!isSameFile(now, m_seen)) {
        emptyLog(m_db);
        throw Failure(replacedMessage());
    }
    if (*now != *m_seen) {
        sqlite3_db_release_memory(m_db);
        m_seen = now;
        fileChanged();
    }
}

QString Database::replacedMessage() const
{
    return QStringLiteral("The file %1 has been replaced or removed since it was opened; "
                          "open it again to see the file that is there now")
        .arg(m_path);
}

std::int64_t Database::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const
{
    return sqlite3_changes(m_db);
}

std::int64_t Database::totalChanges() const
{
    return sqlite3_total_changes64(m_db);
}

Statement::Statement(const Database &db, const QString &sql)
    : m_database(&db)
    , m_db(db.handle())
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
        db.beforeFailing();
        fail(m_db, QStringLiteral("Cannot prepare \"%1\" on %2").arg(sql, db.path()));
    }
}

Statement::Statement(Statement &&other) noexcept
    : m_database(other.m_database)
    , m_db(other.m_db)
    , m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement &Statement::bind(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
    } else {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        failToBind(index);
    return *this;
}

Statement &Statement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        failToBind(index);
    return *this;
}

bool Statement::step()
{
    // A statement that begins a write; inside a transaction that writes already, the file was
    // looked at when the transaction began to write.
    if (!sqlite3_stmt_readonly(m_stmt) && !sqlite3_stmt_busy(m_stmt)
        && sqlite3_txn_state(m_db, nullptr) != SQLITE_TXN_WRITE)
        m_database->prepareToWrite();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    // A statement prepared again for a schema changed since (another program planted a trigger)
    // meets the connection's guard here.
    m_database->beforeFailing();
    throw Error(running(text(), m_database->path()), message);
}

QString Statement::text() const
{
    return QString::fromUtf8(sqlite3_sql(m_stmt));
}

void Statement::failToBind(int index) const
{
    fail(m_db, QStringLiteral("Cannot bind parameter %1 of \"%2\" on %3").arg(index).arg(text(), m_database->path()));
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

Statement &Statement::bind(const char *name, const QVariant &value)
{
    const int index = sqlite3_bind_parameter_index(m_stmt, name);
    return index > 0 ? bind(index, value) : *this;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant Statement::column(int index) const
{
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, index)));
    default:
        return QVariant(columnText(index));
    }
}

std::int64_t Statement::columnInt(int index) const
{
    return sqlite3_column_int64(m_stmt, index);
}

QString Statement::columnText(int index) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index));
}

QByteArrayView Statement::columnBytes(int index) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
    return QByteArrayView(text, sqlite3_column_bytes(m_stmt, index));
}

int Statement::columnType(int index) const
{
    return sqlite3_column_type(m_stmt, index);
}

ReadTogether::ReadTogether(const Database &db)
{
    if (!sqlite3_get_autocommit(db.handle()))
        return;
    db.prepared(QStringLiteral("BEGIN")).step();
    m_db = &db;
}

ReadTogether::~ReadTogether()
{
    // The transaction only read, so ending it loses nothing; should COMMIT fail all the same,
    // it is rolled back, so that the file's lock is not kept past the call.
    if (!m_db || sqlite3_get_autocommit(m_db->handle()))
        return;
    if (sqlite3_exec(m_db->handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void inTransaction(Database &db, const std::function<void()> &work)
{
    db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        // SQLite has already rolled back after some failures (a full disk): a second rollback
        // would only hide the cause behind "no transaction is active".
        if (!sqlite3_get_autocommit(db.handle()))
            db.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

} // namespace vocab::sqlite
