#include "shared/store/internal/sqlite/sqlite.h"

#include "shared/core/failure.h"
#include "shared/core/regular_file.h"
#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/draw_buckets.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <thread>
#include <utility>

namespace vocab::store::sql {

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

sqlite3 *openHandle(const QString &path, int flags)
{
    if (!(flags & SQLITE_OPEN_CREATE))
        requireRegularFile(path);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        throw Error(QStringLiteral("Cannot open table file %1").arg(path), message);
    }
    sqlite3_extended_result_codes(db, 1);
    defend(db);
    sqlite3_busy_handler(db, waitWhileBusy, nullptr);
    registerCollation(db);
    return db;
}

} // namespace

// The triggers and views whose part in a statement the guard refused, in the order met.
struct Database::Refused {
    QStringList names;
    std::map<QString, QString> kitTriggers;  // name -> the exact SQL the kit writes
    QStringList trusted;                     // those the file holds exactly so
};

namespace {

// Called by SQLite for every action a statement being prepared would take. An action on behalf
// of a trigger or a view comes with its name: nothing the kit made, so it is refused.
int refuseTriggersAndViews(void *refused, int, const char *, const char *, const char *, const char *trigger)
{
    if (!trigger)
        return SQLITE_OK;
    auto *guard = static_cast<Database::Refused *>(refused);
    const QString name = QString::fromUtf8(trigger);
    if (guard->trusted.contains(name))
        return SQLITE_OK;
    QStringList &names = guard->names;
    if (!names.contains(name))
        names << name;
    return SQLITE_DENY;
}

} // namespace

Error::Error(const QString &what, const QString &reason)
    : Failure(QStringLiteral("%1: %2").arg(what, reason))
    , m_reason(reason)
{
}

void mapWholeFile(sqlite3 *db)
{
    // SQLite lowers a larger size to its build's limit; a failed mapping falls back to reads.
    sqlite3_exec(db, "PRAGMA mmap_size = 9223372036854775807", nullptr, nullptr, nullptr);
}

struct Database::PreparedStatements {
    std::map<QString, Statement> byText;
};

Database::Database()
    : m_prepared(std::make_unique<PreparedStatements>())
    , m_refused(std::make_unique<Refused>())
{
}

// The file is looked at before it is opened: should it be replaced in between, the connection
// finds it changed at its next use instead of taking the new file for the one it has open.
Database::Database(const QString &path, bool readOnly)
    : m_seen(fileIdentity(path))
    , m_prepared(std::make_unique<PreparedStatements>())
    , m_refused(std::make_unique<Refused>())
{
    m_db = openHandle(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    sqlite3_set_authorizer(m_db, refuseTriggersAndViews, m_refused.get());
    m_readOnly = readOnly;
    m_path = path;
    trustTriggers(kitTriggers());
}

Database Database::create(const QString &path)
{
    Database db;
    db.m_db = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_set_authorizer(db.m_db, refuseTriggersAndViews, db.m_refused.get());
    db.m_path = path;
    db.m_seen = fileIdentity(path);
    return db;
}

Database::Database(Database &&other) noexcept
    : m_readOnly(other.m_readOnly)
    , m_path(std::move(other.m_path))
    , m_seen(other.m_seen)
    , m_prepared(std::make_unique<PreparedStatements>())
    , m_refused(std::move(other.m_refused))
{
    other.m_prepared->byText.clear();
    m_db = std::exchange(other.m_db, nullptr);
}

Database &Database::operator=(Database &&other) noexcept
{
    m_prepared->byText.clear();
    other.m_prepared->byText.clear();
    std::swap(m_db, other.m_db);
    std::swap(m_readOnly, other.m_readOnly);
    std::swap(m_path, other.m_path);
    std::swap(m_seen, other.m_seen);
    std::swap(m_refused, other.m_refused);
    return *this;
}

Database::~Database()
{
    if (m_prepared)
        m_prepared->byText.clear();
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
        failIfRefused();
        throw Error(running(sql, m_path), message);
    }
}

namespace {

// "the trigger wipe", as the file's schema calls the object NAME.
QString schemaObject(sqlite3 *db, const QString &name)
{
    sqlite3_stmt *find = nullptr;
    QString kind = QStringLiteral("trigger or view");
    const QByteArray utf8 = name.toUtf8();
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1", -1, &find, nullptr) == SQLITE_OK
        && sqlite3_bind_text(find, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC) == SQLITE_OK
        && sqlite3_step(find) == SQLITE_ROW)
        kind = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(find, 0)));
    sqlite3_finalize(find);
    return QStringLiteral("the %1 %2").arg(kind, name);
}

} // namespace

void Database::failIfRefused() const
{
    if (m_refused->names.isEmpty())
        return;
    QStringList objects;
    for (const QString &name : std::exchange(m_refused->names, {}))
        objects << schemaObject(m_db, name);
    const QString directory = QDir::toNativeSeparators(QFileInfo(m_path).absolutePath());
    throw Failure(QStringLiteral("%1 holds %2, which this kit did not make and will not run: nothing was written; "
                                 "run voctool repair %3 to remove %4")
                      .arg(QDir::toNativeSeparators(m_path), objects.join(QStringLiteral(", ")), directory,
                           objects.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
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

void Database::prepareToWrite() const
{
    const std::optional<FileIdentity> now = fileIdentity(m_path);
    if (!now || !m_seen || !now->isSameFile(*m_seen))
        throw Failure(QStringLiteral("The table file %1 has been replaced or removed since it was opened; "
                                     "reconnect to see the file that is there now")
                          .arg(m_path));
    if (*now != *m_seen) {
        sqlite3_db_release_memory(m_db);
        m_seen = now;
        // Another program may have put other SQL under the name of a trusted trigger.
        trustTriggers(std::map<QString, QString>(m_refused->kitTriggers));
    }
}

void Database::trustTriggers(const std::map<QString, QString> &exact) const
{
    m_refused->kitTriggers = exact;
    m_refused->trusted.clear();
    for (const auto &[name, text] : exact) {
        sqlite3_stmt *find = nullptr;
        const QByteArray utf8 = name.toUtf8();
        if (sqlite3_prepare_v2(m_db, "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?1", -1, &find, nullptr) == SQLITE_OK
            && sqlite3_bind_text(find, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC) == SQLITE_OK
            && sqlite3_step(find) == SQLITE_ROW
            && QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(find, 0))) == text)
            m_refused->trusted << name;
        sqlite3_finalize(find);
    }
}

Statement::Statement(const Database &db, const QString &sql)
    : m_database(&db)
    , m_db(db.handle())
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK) {
        db.failIfRefused();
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
    if (!sqlite3_stmt_readonly(m_stmt) && !sqlite3_stmt_busy(m_stmt) && sqlite3_txn_state(m_db, nullptr) != SQLITE_TXN_WRITE)
        m_database->prepareToWrite();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    // A statement prepared again for a schema changed since (another program planted a trigger)
    // meets the guard here.
    m_database->failIfRefused();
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

void requireRegularFile(const QString &path)
{
    const QString kind = irregularKindAt(path);
    if (!kind.isEmpty())
        throw Error(QStringLiteral("Cannot open table file %1").arg(QDir::toNativeSeparators(path)),
                    QStringLiteral("it is %1, not a regular file").arg(kind));
}

bool isFaithfulUtf8(QByteArrayView text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        return false;
    const auto *byte = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = byte[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        if (extra < 0 || lead > 0xF4 || size - i <= extra)
            return false;
        char32_t code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((byte[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte[i + k] & 0x3F);
        }
        const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace vocab::store::sql
