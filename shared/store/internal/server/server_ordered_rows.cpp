// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/server/server_ordered_rows.h"

#include "shared/store/collation.h"
#include "shared/store/internal/server/server_draw_buckets.h"
#include "shared/store/internal/server/server_schema.h"
#include "shared/store/internal/sql_name.h"

#include <QStringList>

namespace vocab::store::pg {

namespace {

// Reads a server table in the order of one key field and then id, by composing SELECT statements
// around key expressions that the constructor fixes once. Statements that return records go
// through select, which turns result rows into Row values, while positions and counts come from
// countWhere or, where the draw's buckets serve, from their statements. Blank keys come first in
// the order, and since SQL comparisons with null match nothing, the methods handle them in
// conditions of their own. The total that count reads is kept for counted, which uses it to choose
// the end to search from.
const QString kRead = QStringLiteral("Cannot read the table on the server");

} // namespace

// SCHEMA is kept by reference and must outlive this object.
ServerOrderedRows::ServerOrderedRows(std::shared_ptr<ServerLink> link, const ServerTableSchema &schema, int keyField)
    : m_link(std::move(link))
    , m_schema(schema)
    , m_keyField(keyField)
{
    // id comes first, so field i of the schema is column i + 1 of each result; select relies on
    // this.
    m_columns = (QStringList{QStringLiteral("id")} + quotedFieldNames(schema.fields)).join(QLatin1Char(','));
    // Without a key field m_key and m_keyParam stay empty, so each method has to test m_keyField
    // before it uses a condition built on them.
    if (keyField >= 0) {
        const Field &field = schema.fields[size_t(keyField)];
        const QString column = sql::quoted(field.name);
        // A text key is compared through the sort key on both sides, column and parameter;
        // changing one without the other would compare unlike values.
        m_key = field.isInteger ? column : serverSortKey(column);
        m_keyParam = field.isInteger ? QStringLiteral("$1::bigint") : serverSortKey(QStringLiteral("$1::text"));
        // The buckets count by Npp alone, so an order by another field cannot find positions
        // through them even where the table has them.
        m_drawBuckets = schema.drawBuckets && field.name.compare(QLatin1String("Npp"), Qt::CaseInsensitive) == 0;
    }
}

std::vector<Row> ServerOrderedRows::select(const QString &where, const QString &order, const QVariantList &params,
                                           int limit) const
{
    // WHERE and ORDER become part of the statement's text, so they must be SQL built here; values
    // from outside go in PARAMS as $1, $2.
    const Result result = m_link->read(kRead,
                                       QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT %5")
                                           .arg(m_columns, m_schema.sqlName, where, order)
                                           .arg(limit),
                                       params);
    std::vector<Row> rows;
    rows.reserve(size_t(result.rowCount()));
    for (int r = 0; r < result.rowCount(); ++r) {
        Row row;
        row.rowid = result.integer(r, 0);
        for (size_t i = 0; i < m_schema.fields.size(); ++i) {
            const int column = int(i) + 1;
            // A null becomes an invalid QVariant, which is how after and positionOf recognise a
            // blank key.
            if (result.isNull(r, column))
                row.values.emplace_back();
            else if (m_schema.fields[i].isInteger)
                row.values.emplace_back(qlonglong(result.integer(r, column)));
            else
                row.values.emplace_back(result.text(r, column));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::int64_t ServerOrderedRows::countWhere(const QString &where, const QVariantList &params) const
{
    return m_link->read(kRead, QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_schema.sqlName, where), params)
        .integer(0, 0);
}

QVariant ServerOrderedRows::keyOf(const Row &row) const
{
    // Invalid both for a blank key and for the table's own order, so callers test m_keyField first
    // to tell the two apart.
    return m_keyField >= 0 ? row.values[size_t(m_keyField)] : QVariant();
}

std::int64_t ServerOrderedRows::count() const
{
    // Asks whether the table has buckets, not whether they follow this order: the number of
    // records is the same in every order.
    if (m_schema.drawBuckets) { // the total of the records, whatever the order
        m_lastTotal = m_link->read(kRead, serverDrawBucketTotal()).integer(0, 0);
        return m_lastTotal;
    }
    return countWhere(QStringLiteral("true"), {});
}

std::optional<Row> ServerOrderedRows::counted(std::int64_t position) const
{
    if (m_drawBuckets && position >= 0) {
        // Nothing found (past the end, or counts a writer went round) leaves it to the count.
        // The total counted last only picks the nearer end: the statement turns the position
        // round against the total it reads itself.
        const bool fromBack = m_lastTotal > 0 && position > m_lastTotal / 2;
        // If the inner statement yields null or no row, id equals nothing and the result is empty.
        // With a last total of 10000, position 7500 is sought from the back and 5000 still from
        // the front.
        std::vector<Row> rows = select(QStringLiteral("id = (%1)").arg(serverDrawBucketIdAt(fromBack)),
                                       QStringLiteral("id"), {qlonglong(position)}, 1);
        if (!rows.empty())
            return std::move(rows.front());
        // Tells the two reasons for finding nothing apart: a position at or past the total has no
        // record, while one below it means the counts are off, and the slower way below decides.
        const Result total = m_link->read(kRead, serverDrawBucketTotal());
        if (total.rowCount() > 0 && position >= total.integer(0, 0))
            return std::nullopt;
    }
    return RowOrder::counted(position);
}

std::vector<Row> ServerOrderedRows::after(const Row &anchor, int count, bool forward) const
{
    // The order is (key, id) with blank keys first. Past a blank key the seek runs through the
    // blanks by id, then the keys; from a key, one row comparison that the index serves.
    const QVariant id = qlonglong(anchor.rowid);
    const QVariant key = keyOf(anchor);
    std::vector<Row> rows;
    // Appends what one condition finds, up to the number still wanted, and sends no statement once
    // COUNT is reached. Stages must therefore run in order, nearest records first.
    const auto stage = [&](const QString &where, const QString &order, const QVariantList &params) {
        if (int(rows.size()) >= count)
            return;
        std::vector<Row> more = select(where, order, params, count - int(rows.size()));
        std::move(more.begin(), more.end(), std::back_inserter(rows));
    };
    const QString ascending = QStringLiteral("%1 NULLS FIRST, id").arg(m_key);
    const QString descending = QStringLiteral("%1 DESC NULLS LAST, id DESC").arg(m_key);
    if (m_keyField < 0) {
        stage(forward ? QStringLiteral("id > $1") : QStringLiteral("id < $1"),
              forward ? QStringLiteral("id") : QStringLiteral("id DESC"), {id});
    } else if (!key.isValid()) {
        // From a blank with id 4, where the table also has a blank with id 9 and a record with key
        // 3, going forward gives id 9 here and the keyed record in the next stage.
        stage(QStringLiteral("%1 IS NULL AND id %2 $1").arg(m_key, forward ? QStringLiteral(">") : QStringLiteral("<")),
              forward ? ascending : descending, {id});
        // Only forward: blanks lead the order, so nothing stands before the first of them.
        if (forward)
            stage(QStringLiteral("%1 IS NOT NULL").arg(m_key), ascending, {});
    } else {
        const QString cmp = forward ? QStringLiteral(">") : QStringLiteral("<");
        // The pair is compared key first, then id: from key 5, id 8, both (5, 9) and (6, 1) lie
        // ahead. A blank key makes the comparison null, so this stage never returns blanks.
        stage(QStringLiteral("(%1, id) %2 (%3, $2)").arg(m_key, cmp, m_keyParam), forward ? ascending : descending,
              {key, id});
        // Going back past the smallest key leads to the blanks, the highest id first.
        if (!forward)
            stage(QStringLiteral("%1 IS NULL").arg(m_key), descending, {});
    }
    return rows;
}

std::optional<Row> ServerOrderedRows::fromEnd(std::int64_t skip, bool forward) const
{
    const QString order = m_keyField < 0 ? (forward ? QStringLiteral("id") : QStringLiteral("id DESC"))
        : forward                        ? QStringLiteral("%1 NULLS FIRST, id").arg(m_key)
                                         : QStringLiteral("%1 DESC NULLS LAST, id DESC").arg(m_key);
    // A SKIP of 0 gives the first record, or the last one when going backward.
    std::vector<Row> rows = select(QStringLiteral("true"), order + QStringLiteral(" OFFSET $1"), {qlonglong(skip)}, 1);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::optional<Row> ServerOrderedRows::byRowid(std::int64_t rowid) const
{
    std::vector<Row> rows = select(QStringLiteral("id = $1"), QStringLiteral("id"), {qlonglong(rowid)}, 1);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// The position is the number of records ordered before ROW, so the first has 0. With two blanks
// and key 5 on ids 8 and 11, the record with id 11 is at 3: both blanks and id 8 precede it.
std::int64_t ServerOrderedRows::positionOf(const Row &row) const
{
    const QVariant id = qlonglong(row.rowid);
    const QVariant key = keyOf(row);
    if (m_keyField < 0)
        return countWhere(QStringLiteral("id < $1"), {id});
    if (!key.isValid())
        return countWhere(QStringLiteral("%1 IS NULL AND id < $1").arg(m_key), {id});
    return countWhere(QStringLiteral("%1 IS NULL OR (%1, id) < (%2, $2)").arg(m_key, m_keyParam), {key, id});
}

std::int64_t ServerOrderedRows::countBelow(const QVariant &key) const
{
    if (m_keyField < 0)
        return 0;
    if (m_drawBuckets) {
        const Result below = m_link->read(kRead, serverDrawBucketCountBelow(), {key});
        // A null answer means the buckets cannot tell, and the walk below counts instead.
        if (!below.isNull(0, 0))
            return below.integer(0, 0);
    }
    // A walk over the records below KEY.
    return countWhere(QStringLiteral("%1 IS NULL OR %1 < %2").arg(m_key, m_keyParam), {key});
}

std::optional<std::int64_t> ServerOrderedRows::firstWithPrefix(const QString &prefix) const
{
    const std::optional<Row> row = firstRowWithPrefix(prefix);
    if (!row)
        return std::nullopt;
    const std::int64_t position = positionOf(*row);
    // The position has just been paid for with a count, so it is kept together with its record.
    remember(position, *row);
    return position;
}

std::optional<Row> ServerOrderedRows::firstRowWithPrefix(const QString &prefix) const
{
    if (m_keyField < 0 || prefix.isEmpty())
        return std::nullopt;
    const QString ascending = QStringLiteral("%1 NULLS FIRST, id").arg(m_key);
    if (!m_schema.fields[size_t(m_keyField)].isInteger) {
        // Keys that begin with the prefix follow one another from the first key not below it.
        std::vector<Row> rows = select(QStringLiteral("%1 >= %2").arg(m_key, m_keyParam), ascending, {prefix}, 1);
        // Only the first key not below the prefix needs a look: if it does not begin with the
        // prefix, no later key does.
        if (!rows.empty() && startsWithWord(rows.front().values[size_t(m_keyField)].toString(), prefix))
            return std::move(rows.front());
        return std::nullopt;
    }
    return firstWithDigits(prefix, [&](std::int64_t low, std::int64_t high) -> std::optional<Row> {
        // HIGH is excluded: a range from 120 to 130 finds the numbers 120 to 129, and the lowest
        // present is returned.
        std::vector<Row> rows = select(QStringLiteral("%1 >= $1 AND %1 < $2").arg(m_key), ascending,
                                       {qlonglong(low), qlonglong(high)}, 1);
        if (rows.empty())
            return std::nullopt;
        return std::move(rows.front());
    });
}

} // namespace vocab::store::pg
