// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/core/failure.h"
#include "shared/store/internal/server/server_access.h"
#include "shared/store/internal/server/server_base.h"
#include "shared/store/internal/server/server_draw_buckets.h"
#include "shared/store/internal/server/server_ordered_rows.h"
#include "shared/store/internal/server/server_record_lock.h"
#include "shared/store/internal/sql_name.h"

#include <QFileInfo>
#include <QStringList>

#include <limits>

namespace vocab::store::pg {

namespace {

// A text field's width is its declared length; an integer field has none.
std::vector<Field> readFields(ServerLink &link, const QString &table)
{
    const Result result = link.read(
        QStringLiteral("Cannot read the fields of %1 on the server").arg(table),
        QStringLiteral("SELECT column_name, data_type IN ('integer', 'smallint', 'bigint'),"
                       " coalesce(character_maximum_length, 0)"
                       " FROM information_schema.columns WHERE table_schema = current_schema()"
                       " AND table_name = $1 AND column_name <> 'id' ORDER BY ordinal_position"),
        {table});
    std::vector<Field> fields;
    for (int r = 0; r < result.rowCount(); ++r) {
        Field field{result.text(r, 0), result.boolean(r, 1), int(result.integer(r, 2))};
        if (field.width == 0 && !field.isInteger)
            field.width = std::numeric_limits<int>::max(); // text without a declared length
        fields.push_back(field);
    }
    return fields;
}

// The information schema shows a role only the tables it has a right on: a table that is there
// for others is found in the catalogue, so that the user is told which right the role lacks
// rather than that the table does not exist.
[[noreturn]] void failToFind(ServerLink &link, const ServerBase &base, const QString &tableName,
                             const QString &baseName)
{
    const Result found = link.read(
        QStringLiteral("Cannot open the table %1 on the server").arg(baseName),
        QStringLiteral("SELECT c.relname, n.nspname, current_user, has_schema_privilege(n.oid, 'USAGE')"
                       " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                       " WHERE c.relkind IN ('r', 'p') AND lower(c.relname) = lower($1)"
                       " AND n.nspname = coalesce(current_schema(), 'public')"
                       " ORDER BY c.relname = $1 DESC LIMIT 1"),
        {baseName});
    if (found.rowCount() == 0)
        throw Failure(QStringLiteral("Table does not exist: %1 (in %2)").arg(tableName, base.name()));
    const QString table = found.text(0, 0), schema = found.text(0, 1), role = found.text(0, 2);
    const bool usage = found.boolean(0, 3);
    const QString right = usage ? QStringLiteral("SELECT on the table %1").arg(table)
                                : QStringLiteral("USAGE on the schema %1").arg(schema);
    const QString grant = usage
        ? QStringLiteral("GRANT SELECT ON %1 TO %2").arg(sql::quoted(table), sql::quoted(role))
        : QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(sql::quoted(schema), sql::quoted(role));
    throw Failure(QStringLiteral("The role %1 lacks the right %2 (in %3): ask the owner of the database to grant it "
                                 "(%4)")
                      .arg(role, right, base.name(), grant));
}

// The table's schema as this connection has seen it, read at its first open on the connection.
ServerTableSchema &schemaOf(ServerLink &link, const ServerBase &base, const QString &tableName)
{
    const QString baseName = QFileInfo(tableName).completeBaseName();
    const QString key = baseName.toCaseFolded();
    auto &tables = link.opened().tables;
    if (auto known = tables.find(key); known != tables.end())
        return known->second;
    const Result found = link.read(
        QStringLiteral("Cannot open the table %1 on the server").arg(baseName),
        QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()"
                       " AND lower(table_name) = lower($1) ORDER BY table_name = $1 DESC LIMIT 1"),
        {baseName});
    if (found.rowCount() == 0)
        failToFind(link, base, tableName, baseName);
    const QString name = found.text(0, 0);
    ServerTableSchema schema{{sql::quoted(name), readFields(link, name), {}}, {}, false};
    if (name == u"enru") {
        schema.drawBuckets = link.reading([](const Connection &connection) {
            // A base of an earlier version is brought up to date where the role owns it;
            // elsewhere it is read by counting and stepping, as that version reads it.
            try {
                bringServerWordTableUpToDate(connection);
            } catch (const ServerFailure &) {
                if (!connection.isAlive())
                    throw;
            }
            return serverDrawBucketsInForce(connection);
        });
    }
    return tables.emplace(key, std::move(schema)).first->second;
}

class ServerTable : public TableSource {
public:
    ServerTable(ServerBase &base, const QString &tableName, bool readOnly)
        : m_link(std::make_shared<ServerLink>(base))
        , m_schema(schemaOf(*m_link, base, tableName))
        , m_where(QStringLiteral("%1 in %2").arg(m_schema.sqlName, base.name()))
    {
        m_fields = m_schema.fields;
        // The role's rights hold while the connection lasts: a strip opening its table at every
        // tick asks once.
        if (!readOnly && !m_schema.mayChange)
            m_schema.mayChange = m_link->reading(
                [this](const Connection &connection) { return mayChangeTable(connection, m_schema.sqlName); });
        m_writable = !readOnly && *m_schema.mayChange;
    }

    bool writable() const override { return m_writable; }

    std::unique_ptr<RowOrder> order(const QString &indexName) const override
    {
        return std::make_unique<ServerOrderedRows>(m_link, m_schema, indexKeyField(indexName));
    }

    std::unique_ptr<RowLock> recordLock() const override
    {
        return std::make_unique<HeldLock>(m_link, m_schema.sqlName);
    }

    std::int64_t insertRow(const std::vector<QVariant> &values) override
    {
        QStringList params;
        for (size_t i = 0; i < values.size(); ++i)
            params << QStringLiteral("$%1").arg(i + 1);
        return write(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
                         .arg(m_schema.sqlName, quotedFieldNames(m_fields).join(','), params.join(',')),
                     QVariantList(values.begin(), values.end()))
            .integer(0, 0);
    }

    bool updateRow(std::int64_t rowid, const std::vector<QVariant> &before,
                   const std::vector<QVariant> &values) override
    {
        QStringList assignments;
        const QStringList names = quotedFieldNames(m_fields);
        for (qsizetype i = 0; i < names.size(); ++i)
            assignments << QStringLiteral("%1=$%2").arg(names[i]).arg(i + 1);
        QVariantList params(values.begin(), values.end());
        params << qlonglong(rowid);
        params.append(QVariantList(before.begin(), before.end()));
        const bool written = write(QStringLiteral("UPDATE %1 SET %2 WHERE id = $%3 AND %4")
                                       .arg(m_schema.sqlName, assignments.join(','))
                                       .arg(values.size() + 1)
                                       .arg(holding(int(values.size()) + 2)),
                                   params)
                                 .affectedRows()
            > 0;
        return written || holdsAlready(rowid, values);
    }

    bool deleteRow(std::int64_t rowid, const std::vector<QVariant> &before) override
    {
        QVariantList params{qlonglong(rowid)};
        params.append(QVariantList(before.begin(), before.end()));
        return write(QStringLiteral("DELETE FROM %1 WHERE id = $1 AND %2").arg(m_schema.sqlName, holding(2)), params)
                   .affectedRows()
            > 0;
    }

private:
    // The server's record lock, on the connection in use, which it keeps for as long as it
    // lives. The server drops the lock with a lost connection: it is taken again on the new one.
    class HeldLock : public RowLock {
    public:
        HeldLock(std::shared_ptr<ServerLink> link, QString table)
            : m_link(std::move(link))
            , m_table(std::move(table))
        {
        }
        void lock(std::int64_t rowid) override
        {
            std::shared_ptr<ServerConnection> live = m_link->liveConnection();
            if (live != m_on) {
                m_lock.reset(); // first: a holder in this process keeps the record's key
                m_lock = std::make_unique<ServerRecordLock>(live->link, m_table);
                m_on = std::move(live);
            }
            m_lock->lock(rowid);
        }
        void release() override
        {
            if (m_lock)
                m_lock->release();
        }
        void keep() override
        {
            if (m_lock && m_lock->lockedId() && m_link->liveConnection() != m_on)
                lock(*m_lock->lockedId());
        }

    private:
        std::shared_ptr<ServerLink> m_link;
        QString m_table;
        std::shared_ptr<ServerConnection> m_on; // declared before the lock, which lives on it
        std::unique_ptr<ServerRecordLock> m_lock;
    };

    // The condition that the record holds the values bound from parameter FIRST on, one per
    // field, as the table reads them: NULL matches NULL, a number by its value, and a text by
    // its characters under the "C" collation, so that no collation of the column's can call
    // two different texts equal.
    QString holding(int first) const
    {
        QStringList same;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const QString name = sql::quoted(m_fields[i].name);
            const int param = first + int(i);
            same
                << (m_fields[i].isInteger
                        ? QStringLiteral("%1 IS NOT DISTINCT FROM $%2").arg(name).arg(param)
                        : QStringLiteral("%1::text COLLATE \"C\" IS NOT DISTINCT FROM $%2::text").arg(name).arg(param));
        }
        return same.join(QStringLiteral(" AND "));
    }

    // Whether record ROWID holds VALUES. A post whose session was lost under it may have been
    // applied with the answer lost: the user keeps the change and posts it again, and the
    // starting values no longer match. The record holding just what is being written is that
    // post done (or another program's identical change), not a change to refuse; any other
    // value is refused as before, so a post pressed again never writes over anything.
    bool holdsAlready(std::int64_t rowid, const std::vector<QVariant> &values)
    {
        QVariantList params{qlonglong(rowid)};
        params.append(QVariantList(values.begin(), values.end()));
        return m_link
                   ->read(QStringLiteral("Cannot read %1").arg(m_where),
                          QStringLiteral("SELECT 1 FROM %1 WHERE id = $1 AND %2").arg(m_schema.sqlName, holding(2)),
                          params)
                   .rowCount()
            > 0;
    }

    // One statement is one transaction on the server. A connection lost before the answer
    // leaves the outcome unknown: the failure is reported, and the caller keeps its record.
    Result write(const QString &statement, const QVariantList &params)
    {
        return m_link->write(QStringLiteral("Cannot write to %1").arg(m_where), statement, params);
    }

    int indexKeyField(const QString &indexName) const
    {
        if (indexName.isEmpty())
            return -1;
        const QString key = indexName.toCaseFolded();
        if (auto known = m_schema.indexKeys.find(key); known != m_schema.indexKeys.end())
            return known->second;
        // The field the index's first key orders by: a column of its own, or the one column its
        // key expression reads (the sort key of a text field).
        const Result result = m_link->read(
            QStringLiteral("Cannot read the index %1 of %2").arg(indexName, m_where),
            QStringLiteral("SELECT (SELECT a.attname FROM pg_attribute a WHERE a.attrelid = i.indrelid"
                           "  AND a.attname <> 'id' AND a.attnum > 0 AND (a.attnum = i.indkey[0]"
                           "  OR (i.indkey[0] = 0 AND a.attnum IN (SELECT d.refobjsubid FROM pg_depend d"
                           "   WHERE d.classid = 'pg_class'::regclass AND d.objid = i.indexrelid"
                           "   AND d.refobjid = i.indrelid))) LIMIT 1)"
                           " FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid"
                           " WHERE i.indrelid = to_regclass($1) AND lower(c.relname) = lower($2)"),
            {m_schema.sqlName, indexName});
        if (result.rowCount() == 0)
            throw Failure(QStringLiteral("Index not found: %1 (in %2)").arg(indexName, m_where));
        const int field = fieldIndex(result.text(0, 0));
        if (field < 0)
            throw Failure(QStringLiteral("Index %1 orders by no field of the table (in %2)").arg(indexName, m_where));
        m_schema.indexKeys[key] = field;
        return field;
    }

    std::shared_ptr<ServerLink> m_link;
    ServerTableSchema &m_schema; // lives in the connection the table was opened on, kept by the link
    QString m_where;
    bool m_writable = false;
};

} // namespace

std::unique_ptr<TableSource> openServerTable(ServerBase &base, const QString &tableName, bool readOnly)
{
    return std::make_unique<ServerTable>(base, tableName, readOnly);
}

} // namespace vocab::store::pg
