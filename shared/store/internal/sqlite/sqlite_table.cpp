// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/sqlite_table.h"

#include "shared/core/failure.h"
#include "shared/store/internal/record_lock.h"
#include "shared/store/internal/sqlite/ordered_rows.h"
#include "shared/store/internal/sqlite/table_file.h"

#include <QStringList>

namespace vocab::store {

namespace {

class SqliteTable : public TableSource {
public:
    explicit SqliteTable(TableFile file)
        : m_file(std::move(file))
    {
        m_fields = m_file.fields;
    }

    bool writable() const override { return m_file.writable; }

    std::unique_ptr<RowOrder> order(const QString &indexName) const override
    {
        return std::make_unique<OrderedRows>(m_file, indexKeyField(m_file, indexName));
    }

    std::unique_ptr<RowLock> recordLock() const override { return std::make_unique<RecordLock>(m_file.path); }

    std::int64_t insertRow(const std::vector<QVariant> &values) override
    {
        QStringList params;
        for (size_t i = 0; i < values.size(); ++i)
            params << QStringLiteral("?%1").arg(i + 1);
        write(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_file.sqlName, quotedFieldNames(m_fields).join(','), params.join(',')),
              values);
        return m_file.db().lastInsertRowId();
    }

    bool updateRow(std::int64_t rowid, const std::vector<QVariant> &before,
                   const std::vector<QVariant> &values) override
    {
        QStringList assignments;
        const QStringList names = quotedFieldNames(m_fields);
        for (qsizetype i = 0; i < names.size(); ++i)
            assignments << QStringLiteral("%1=?%2").arg(names[i]).arg(i + 1);
        std::vector<QVariant> params = values;
        params.push_back(qlonglong(rowid));
        params.insert(params.end(), before.begin(), before.end());
        write(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3 AND %4")
                  .arg(m_file.sqlName, assignments.join(','))
                  .arg(values.size() + 1)
                  .arg(holding(int(values.size()) + 2)),
              params);
        return m_file.db().changes() > 0;
    }

    bool deleteRow(std::int64_t rowid, const std::vector<QVariant> &before) override
    {
        std::vector<QVariant> params{qlonglong(rowid)};
        params.insert(params.end(), before.begin(), before.end());
        write(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1 AND %2").arg(m_file.sqlName, holding(2)), params);
        return m_file.db().changes() > 0;
    }

private:
    // The condition that the record holds the values bound from parameter FIRST on, one per
    // field, as the table reads them: each side as SQLite writes it out as text (as a value is
    // read, whatever its type), NULL and an empty text alike blank, and compared by the bytes,
    // not by the case-blind collation a column may be declared with, so that a change of case
    // by another program counts too.
    QString holding(int first) const
    {
        QStringList same;
        const QStringList names = quotedFieldNames(m_fields);
        for (qsizetype i = 0; i < names.size(); ++i)
            same << QStringLiteral("ifnull(CAST(%1 AS TEXT), '') = ifnull(CAST(?%2 AS TEXT), '') COLLATE BINARY")
                        .arg(names[i])
                        .arg(first + i);
        return same.join(QStringLiteral(" AND "));
    }

    void write(const QString &text, const std::vector<QVariant> &params)
    {
        sql::Statement statement(m_file.db(), text);
        for (size_t i = 0; i < params.size(); ++i)
            statement.bind(int(i) + 1, params[i]);
        try {
            statement.step();
        } catch (const sql::Error &error) {
            // Said as the server side says it: the user posted, and the file refused the write.
            throw Failure(QStringLiteral("Cannot write to %1: %2").arg(m_file.path, error.reason()));
        }
    }

    TableFile m_file;
};

} // namespace

std::unique_ptr<TableSource> openSqliteTable(const QString &directory, const QString &tableName, bool readOnly)
{
    return std::make_unique<SqliteTable>(openTableFile(directory, tableName, readOnly));
}

} // namespace vocab::store
