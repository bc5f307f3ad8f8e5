// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word store's connection to a table file: the kit's SQLite layer (shared/sqlite) with what
// guards the store's format on top of it. Errors are sql::Error, a vocab::Failure whose message is
// what was being done followed by SQLite's own.

#include "shared/sqlite/sqlite.h"
#include "shared/store/internal/sql_name.h"

#include <QByteArrayView>
#include <QString>

#include <map>
#include <memory>

namespace vocab::store::sql {

using vocab::sqlite::Error;
using vocab::sqlite::inTransaction;
using vocab::sqlite::ReadTogether;
using vocab::sqlite::Statement;

// A table file's connection runs only the SQL the kit gives it: SQLite's defensive settings are
// on (no writes to the schema's own records), functions in the file's schema are not trusted,
// extensions cannot be loaded, and whatever a trigger or a view in the file would do is refused
// when a statement is prepared, but for the kit's own triggers (see trustTriggers). Anything
// else is planted: a statement it would take part in fails with a Failure naming it and
// `voctool repair`, and nothing is written. Reads that no trigger joins in run as before.
class Database : public vocab::sqlite::Database {
public:
    // Opens an existing file; readOnly opens it for reading only. Registers the kit's collation.
    // A Database must stay where it is while statements on it live. Fails, without waiting,
    // for what is not a regular file (a named pipe would block the open for ever).
    Database(const QString &path, bool readOnly);
    // Opens the file for writing, making it when it is not there; trusts no trigger.
    static Database create(const QString &path);
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    ~Database() override;

    // Throws the Failure for a statement that the connection's guard refused, naming the
    // triggers and views it refused; returns when nothing was refused since the last call.
    void failIfRefused() const;
    // Lets the triggers named in EXACT run while the file holds each under its name with exactly
    // that SQL text; any other trigger, or one of those names with other SQL, stays refused.
    // Looked at now, and again whenever a write finds the file changed since it was seen.
    void trustTriggers(const std::map<QString, QString> &exact) const;

    struct Refused; // what the guard refused since failIfRefused last looked

protected:
    QString replacedMessage() const override;
    // Another program may have put other SQL under the name of a trusted trigger.
    void fileChanged() const override;
    void beforeFailing() const override { failIfRefused(); }

private:
    Database(const QString &path, Open open);

    // Where the guard keeps what it refused; SQLite holds its address, so it moves with the
    // connection.
    std::unique_ptr<Refused> m_refused;
};

// Whether the bytes TEXT come back byte for byte from QString::fromUtf8(TEXT).toUtf8(): UTF-8
// with no stray, overlong or cut-off sequence, no surrogate, nothing past U+10FFFF, and no
// byte-order mark in front (which the decoder drops). Other bytes (another tool's) are mended
// on the way through a QString.
bool isFaithfulUtf8(QByteArrayView text);

} // namespace vocab::store::sql
