// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/sqlite.h"

#include "shared/core/failure.h"
#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/draw_buckets.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <map>
#include <utility>

namespace vocab::store::sql {

// The triggers and views whose part in a statement the guard refused, in the order met.
struct Database::Refused {
    // Filled while statements are prepared, and emptied by failIfRefused when it reports them.
    QStringList names;
    std::map<QString, QString> kitTriggers; // name -> the exact SQL the kit writes
    QStringList trusted;                    // those the file holds exactly so
};

namespace {

// Called by SQLite for every action a statement being prepared would take. An action on behalf
// of a trigger or a view comes with its name: nothing the kit made, so it is refused.
int refuseTriggersAndViews(void *refused, int, const char *, const char *, const char *, const char *trigger)
{
    // Without a name the action belongs to the statement itself.
    if (!trigger)
        return SQLITE_OK;
    auto *guard = static_cast<Database::Refused *>(refused);
    const QString name = QString::fromUtf8(trigger);
    // The name alone is enough here, because trustTriggers listed it after comparing the stored
    // SQL with the kit's.
    if (guard->trusted.contains(name))
        return SQLITE_OK;
    QStringList &names = guard->names;
    // The guard is called for each action in a trigger's body, so the same name can come many
    // times.
    if (!names.contains(name))
        names << name;
    // Makes the whole preparation fail, so no part of the statement runs.
    return SQLITE_DENY;
}

} // namespace

// SQLite keeps the bare pointer to the guard's record, so the record lives on the heap, where its
// address stays the same when the Database is moved. No kit triggers are listed yet: until
// trustTriggers runs, each trigger met is refused.
Database::Database(const QString &path, Open open)
    : vocab::sqlite::Database(path, open, QStringLiteral("table file"))
    , m_refused(std::make_unique<Refused>())
{
    registerCollation(handle());
    sqlite3_set_authorizer(handle(), refuseTriggersAndViews, m_refused.get());
}

Database::Database(const QString &path, bool readOnly)
    : Database(path, readOnly ? Open::ReadOnly : Open::ReadWrite)
{
    trustTriggers(kitTriggers());
}

// Uses the constructor that lists no kit triggers, so the new file's connection starts with none
// let through.
Database Database::create(const QString &path)
{
    return Database(path, Open::Create);
}

// The base takes just its own part of other, so m_refused is still there to be moved afterwards.
// The moved-from object is left without a record, and failIfRefused or fileChanged must not be
// called on it.
Database::Database(Database &&other) noexcept
    : vocab::sqlite::Database(std::move(other))
    , m_refused(std::move(other.m_refused))
{
}

Database &Database::operator=(Database &&other) noexcept
{
    // Swapped, not overwritten: the old connection's authorizer still points to the old record,
    // which now lives on in other while the base deals with the old handle.
    std::swap(m_refused, other.m_refused);
    vocab::sqlite::Database::operator=(std::move(other));
    return *this;
}

// Defined here because the unique_ptr needs the complete type Refused to delete it.
Database::~Database() = default;

namespace {

// "the trigger wipe", as the file's schema calls the object NAME.
QString schemaObject(sqlite3 *db, const QString &name)
{
    sqlite3_stmt *find = nullptr;
    // Stands when the lookup fails or finds no such name, so the message can still be built.
    QString kind = QStringLiteral("trigger or view");
    const QByteArray utf8 = name.toUtf8();
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1", -1, &find, nullptr) == SQLITE_OK
        && sqlite3_bind_text(find, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC) == SQLITE_OK
        && sqlite3_step(find) == SQLITE_ROW)
        kind = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(find, 0)));
    // Finalizing a null statement does nothing, so this serves the failed preparation too.
    sqlite3_finalize(find);
    return QStringLiteral("the %1 %2").arg(kind, name);
}

} // namespace

void Database::failIfRefused() const
{
    if (m_refused->names.isEmpty())
        return;
    QStringList objects;
    // Takes the names out of the record first, so a later failure on this connection does not
    // report them again.
    for (const QString &name : std::exchange(m_refused->names, {}))
        objects << schemaObject(handle(), name);
    const QString directory = QDir::toNativeSeparators(QFileInfo(path()).absolutePath());
    throw Failure(QStringLiteral("%1 holds %2, which this kit did not make and will not run: nothing was written; "
                                 "run voctool repair %3 to remove %4")
                      .arg(QDir::toNativeSeparators(path()), objects.join(QStringLiteral(", ")), directory,
                           objects.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
}

QString Database::replacedMessage() const
{
    return QStringLiteral("The table file %1 has been replaced or removed since it was opened; "
                          "reconnect to see the file that is there now")
        .arg(path());
}

void Database::fileChanged() const
{
    // The new schema may have lost or altered a kit trigger, so the same list is compared afresh.
    // A copy is passed because trustTriggers assigns to the very member it would otherwise be
    // reading.
    trustTriggers(std::map<QString, QString>(m_refused->kitTriggers));
}

// Lists a trigger only if the file stores exactly the given text; a single differing space leaves
// it out, and the guard then refuses it. A lookup that fails at any step has the same result.
void Database::trustTriggers(const std::map<QString, QString> &exact) const
{
    m_refused->kitTriggers = exact;
    m_refused->trusted.clear();
    for (const auto &[name, text] : exact) {
        sqlite3_stmt *find = nullptr;
        const QByteArray utf8 = name.toUtf8();
        if (sqlite3_prepare_v2(handle(), "SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?1", -1,
                               &find, nullptr)
                == SQLITE_OK
            && sqlite3_bind_text(find, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC) == SQLITE_OK
            && sqlite3_step(find) == SQLITE_ROW
            && QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(find, 0))) == text)
            m_refused->trusted << name;
        sqlite3_finalize(find);
    }
}

// Tells whether the bytes are strict UTF-8 without a leading byte order mark, which Qt drops when
// decoding, so that the text would not come back as the same bytes. Empty text passes.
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
        // The number of bytes that follow the lead. 0x80 to 0xBF cannot begin a character, and
        // 0xC0 and 0xC1 could only begin overlong forms, so these give -1.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        // The bytes left include the lead: E2 82 at the end of the text leaves 2 where 3 are
        // needed, and is refused before reading past the end.
        if (extra < 0 || lead > 0xF4 || size - i <= extra)
            return false;
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following bytes. E2
        // 82 AC goes from 0x2 to 0x82 to 0x20AC.
        char32_t code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((byte[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte[i + k] & 0x3F);
        }
        // The smallest code that needs this length: E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong. ED A0 80 gives 0xD800, a surrogate, and is refused by the last
        // condition.
        const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace vocab::store::sql
