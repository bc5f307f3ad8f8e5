// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/internal/sqlite/ordered_rows.h"

#include "shared/store/collation.h"
#include "shared/store/internal/sqlite/draw_buckets.h"
#include "shared/store/internal/sqlite/rows_holding.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace vocab::store {

namespace {

// Whether KEY is a whole number, as the draw's buckets count keys; a key of another kind is
// counted on the index.
bool isWholeNumber(const QVariant &key)
{
    const int type = key.typeId();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || (type == QMetaType::ULongLong && key.toULongLong() <= quint64(std::numeric_limits<qint64>::max()));
}

// Rows between two milestones of an order: a position is counted within this many.
constexpr std::int64_t kMilestoneStep = 4096;
// The most rows a search reads at one go, in about a tenth of a second.
constexpr std::int64_t kMostRowsReadAtOnce = 2'000'000;

struct Stage {
    QString where;
    QString order;
};

} // namespace

OrderedRows::OrderedRows(const TableFile &file, int keyField)
    : m_file(file)
    , m_keyField(keyField)
{
    m_columns = (QStringList{QStringLiteral("rowid")} + quotedFieldNames(file.fields)).join(QLatin1Char(','));
    if (keyField >= 0)
        m_key = sql::quoted(file.fields[size_t(keyField)].name);
    m_totalKept = file.connection->drawBuckets.value_or(false);
    m_drawBuckets = m_totalKept && keyField >= 0
        && file.fields[size_t(keyField)].name.compare(QLatin1String("Npp"), Qt::CaseInsensitive) == 0;
}

OrderedRows::~OrderedRows() = default;

OrderedRows::StoreVersion OrderedRows::storeVersion() const
{
    // data_version moves when another connection commits, total_changes when this one writes.
    auto &statement = m_file.db().prepared(QStringLiteral("PRAGMA data_version"));
    statement.step();
    const StoreVersion version{statement.columnInt(0), m_file.db().totalChanges()};
    statement.reset();
    return version;
}

std::int64_t OrderedRows::count() const
{
    // A count stands while the store has not changed, so a far jump right after an open's count
    // does not count the rows again.
    const sql::ReadTogether together(m_file.db());
    const StoreVersion version = storeVersion();
    if (m_counted && m_counted->version == version)
        return m_counted->rows;
    std::int64_t result = 0;
    if (m_totalKept) {
        result = drawBucketTotal(m_file.db());
    } else {
        auto &statement = m_file.db().prepared(QStringLiteral("SELECT count(*) FROM %1").arg(m_file.sqlName));
        statement.step();
        result = statement.columnInt(0);
        statement.reset();
    }
    m_counted = Counted{version, result};
    return result;
}

Row OrderedRows::readRow(const sql::Statement &statement) const
{
    Row row;
    row.rowid = statement.columnInt(0);
    row.values.reserve(m_file.fields.size());
    for (size_t i = 0; i < m_file.fields.size(); ++i) {
        QVariant value = statement.column(int(i) + 1);
        if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            value = QVariant(); // an empty text is a blank field
        row.values.push_back(std::move(value));
    }
    return row;
}

std::vector<Row> OrderedRows::after(const Row &anchor, int count, bool forward) const
{
    // The order is (key, rowid) with blank keys first; a seek runs through the stages of that
    // order that lie beyond the anchor, each a range the index serves directly.
    const QVariant key = m_keyField >= 0 ? anchor.values[size_t(m_keyField)] : QVariant();
    const QString k = m_key;
    const QString asc = forward ? QString() : QStringLiteral(" DESC");
    std::vector<Stage> stages;
    if (m_keyField < 0) {
        stages.push_back(
            {forward ? QStringLiteral("rowid > :r") : QStringLiteral("rowid < :r"), QStringLiteral("rowid") + asc});
    } else if (!key.isValid()) {
        stages.push_back(
            {QStringLiteral("%1 IS NULL AND rowid %2 :r").arg(k, forward ? QStringLiteral(">") : QStringLiteral("<")),
             QStringLiteral("rowid") + asc});
        if (forward)
            stages.push_back({k + QStringLiteral(" IS NOT NULL"), QStringLiteral("%1, rowid").arg(k)});
    } else {
        const QString cmp = forward ? QStringLiteral(">") : QStringLiteral("<");
        stages.push_back({QStringLiteral("%1 = :k AND rowid %2 :r").arg(k, cmp), QStringLiteral("rowid") + asc});
        stages.push_back({QStringLiteral("%1 %2 :k").arg(k, cmp), QStringLiteral("%1%2, rowid%2").arg(k, asc)});
        if (!forward)
            stages.push_back({k + QStringLiteral(" IS NULL"), QStringLiteral("rowid DESC")});
    }

    std::vector<Row> rows;
    for (const Stage &stage : stages) {
        if (int(rows.size()) >= count)
            break;
        auto &statement = m_file.db().prepared(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT :n")
                                                   .arg(m_columns, m_file.sqlName, stage.where, stage.order));
        statement.bind(":k", key).bind(":r", QVariant(qlonglong(anchor.rowid)));
        statement.bind(":n", QVariant(qlonglong(count - int(rows.size()))));
        while (statement.step())
            rows.push_back(readRow(statement));
        statement.reset();
    }
    return rows;
}

std::optional<Row> OrderedRows::fromEnd(std::int64_t skip, bool forward) const
{
    // The skip runs over the index alone (the rowid is in every index entry); only the row it
    // lands on is read from the table, in the same statement.
    const QString desc = forward ? QString() : QStringLiteral(" DESC");
    const QString order = m_keyField < 0 ? QStringLiteral("rowid") + desc
                                         : QStringLiteral("%1%2, rowid%2").arg(m_key, desc);
    auto &statement = m_file.db().prepared(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = "
                                                          "(SELECT rowid FROM %2 ORDER BY %3 LIMIT 1 OFFSET :skip)")
                                               .arg(m_columns, m_file.sqlName, order));
    statement.bind(":skip", QVariant(qlonglong(skip)));
    std::optional<Row> row;
    if (statement.step())
        row = readRow(statement);
    statement.reset();
    return row;
}

std::optional<Row> OrderedRows::counted(std::int64_t position) const
{
    // The count and the read on one lock of the file.
    const sql::ReadTogether together(m_file.db());
    if (m_drawBuckets) {
        // Buckets that promise a record they do not hold (a writer that went round the
        // triggers, a file made by hand) leave this answer and the count to count(*) and the
        // step.
        const std::int64_t total = count();
        if (position >= total)
            return std::nullopt;
        if (const std::optional<std::int64_t> rowid = drawBucketRowid(m_file.db(), position, total)) {
            if (std::optional<Row> row = byRowid(*rowid))
                return row;
        }
        m_totalKept = m_drawBuckets = false;
        m_counted.reset();
    }
    return RowOrder::counted(position);
}

std::optional<Row> OrderedRows::byRowid(std::int64_t rowid) const
{
    auto &statement = m_file.db().prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = :r").arg(m_columns, m_file.sqlName));
    statement.bind(":r", QVariant(qlonglong(rowid)));
    std::optional<Row> row;
    if (statement.step())
        row = readRow(statement);
    statement.reset();
    return row;
}

std::int64_t OrderedRows::positionOf(const Row &row) const
{
    QStringList before;
    const QVariant key = m_keyField >= 0 ? row.values[size_t(m_keyField)] : QVariant();
    if (m_keyField < 0) {
        before << QStringLiteral("rowid < :r");
    } else if (!key.isValid()) {
        before << QStringLiteral("%1 IS NULL AND rowid < :r").arg(m_key);
    } else {
        before << QStringLiteral("%1 IS NULL").arg(m_key) << QStringLiteral("%1 < :k").arg(m_key)
               << QStringLiteral("%1 = :k AND rowid < :r").arg(m_key);
    }
    std::int64_t position = 0;
    for (const QString &where : before) {
        auto &statement = m_file.db().prepared(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_file.sqlName, where));
        statement.bind(":k", key).bind(":r", QVariant(qlonglong(row.rowid)));
        statement.step();
        position += statement.columnInt(0);
        statement.reset();
    }
    return position;
}

std::int64_t OrderedRows::countBelow(const QVariant &key) const
{
    if (m_keyField < 0)
        return 0;
    if (m_drawBuckets && isWholeNumber(key)) {
        if (const std::optional<std::int64_t> below = drawBucketCountBelow(m_file.db(), key.toLongLong()))
            return *below;
    }
    // Two ranges of the index, each counted on it (SQLite would scan the table for an OR): a
    // walk over the records below KEY.
    std::int64_t below = 0;
    for (const QString &where : {QStringLiteral("%1 IS NULL").arg(m_key), QStringLiteral("%1 < :k").arg(m_key)}) {
        auto &statement = m_file.db().prepared(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_file.sqlName, where));
        if (where.endsWith(QLatin1String(":k")))
            statement.bind(":k", key);
        statement.step();
        below += statement.columnInt(0);
        statement.reset();
    }
    return below;
}

std::optional<Row> OrderedRows::firstInRange(const QString &where, const QVariant &low, const QVariant &high) const
{
    auto &statement = m_file.db().prepared(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, rowid LIMIT 1")
                                               .arg(m_columns, m_file.sqlName, where, m_key));
    statement.bind(":low", low);
    if (high.isValid())
        statement.bind(":high", high);
    std::optional<Row> row;
    if (statement.step())
        row = readRow(statement);
    statement.reset();
    return row;
}

std::optional<std::int64_t> OrderedRows::firstWithPrefix(const QString &prefix) const
{
    const std::optional<Row> row = firstRowWithPrefix(prefix);
    if (!row)
        return std::nullopt;
    // The grid reads the rows around it next: they are reached from here by seeking.
    const std::int64_t position = positionNearMilestone(*row);
    remember(position, *row);
    return position;
}

std::optional<Row> OrderedRows::firstRowWithPrefix(const QString &prefix) const
{
    if (m_keyField < 0 || prefix.isEmpty())
        return std::nullopt;
    if (!m_file.fields[size_t(m_keyField)].isInteger) {
        // Keys that begin with the prefix follow one another from the first key not below it.
        std::optional<Row> row = firstInRange(QStringLiteral("%1 >= :low").arg(m_key), prefix, QVariant());
        if (row && startsWithWord(row->values[size_t(m_keyField)].toString(), prefix))
            return row;
        return std::nullopt;
    }
    const QString where = QStringLiteral("%1 >= :low AND %1 < :high").arg(m_key);
    return firstWithDigits(prefix, [&](std::int64_t low, std::int64_t high) {
        return firstInRange(where, QVariant(qlonglong(low)), QVariant(qlonglong(high)));
    });
}

// Blanks first, then numbers, then texts in the index's collation, as SQLite orders them.
int OrderedRows::compareKeys(const QVariant &a, const QVariant &b) const
{
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText != bText)
        return aText ? 1 : -1;
    if (aText)
        return compareWords(a.toString().toUtf8(), b.toString().toUtf8());
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

void OrderedRows::takeMilestones() const
{
    m_milestones.clear();
    m_milestonesFaithful = true;
    auto &walk = m_file.db().prepared(
        QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %1, rowid").arg(m_key, m_file.sqlName));
    for (std::int64_t i = 0; walk.step(); ++i) {
        if (i % kMilestoneStep == 0) {
            m_milestones.push_back({walk.columnInt(0), walk.column(1)});
            m_milestonesFaithful = m_milestonesFaithful && hasFaithfulKey(walk);
        }
    }
    walk.reset();
    m_milestonesTaken = true;
}

std::int64_t OrderedRows::positionNearMilestone(const Row &row) const
{
    if (!m_milestonesTaken)
        takeMilestones();
    const QVariant &key = row.values[size_t(m_keyField)];
    const auto after = std::upper_bound(m_milestones.begin(), m_milestones.end(), row,
                                        [&](const Row &r, const Milestone &m) {
                                            const int order = compareKeys(r.values[size_t(m_keyField)], m.key);
                                            return order < 0 || (order == 0 && r.rowid < m.rowid);
                                        });
    if (after == m_milestones.begin())
        return positionOf(row); // in front of the first milestone: the store has changed since
    const Milestone &from = *std::prev(after);
    // The rows from the milestone on up to the row, in the stages of the order between them.
    QStringList between;
    if (compareKeys(from.key, key) == 0) {
        between << QStringLiteral("%1 IS :mk AND rowid >= :mr AND rowid < :r").arg(m_key);
    } else {
        between << QStringLiteral("%1 IS :mk AND rowid >= :mr").arg(m_key)
                << (from.key.isValid() ? QStringLiteral("%1 > :mk AND %1 < :k").arg(m_key)
                                       : QStringLiteral("%1 < :k").arg(m_key))
                << QStringLiteral("%1 IS :k AND rowid < :r").arg(m_key);
    }
    std::int64_t position = std::int64_t(std::distance(m_milestones.begin(), after) - 1) * kMilestoneStep;
    for (const QString &where : between) {
        auto &statement = m_file.db().prepared(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_file.sqlName, where));
        statement.bind(":mk", from.key).bind(":mr", QVariant(qlonglong(from.rowid)));
        statement.bind(":k", key).bind(":r", QVariant(qlonglong(row.rowid)));
        statement.step();
        position += statement.columnInt(0);
        statement.reset();
    }
    return position;
}

// Whether the key in column 1 of STATEMENT, bound again as it was read, finds itself: not so for
// text bytes that a QString mends.
bool OrderedRows::hasFaithfulKey(const sql::Statement &statement) const
{
    return statement.columnType(1) != SQLITE_TEXT || sql::isFaithfulUtf8(statement.columnBytes(1));
}

// The position of ROW counted from the milestone in front; none when its key or the milestones'
// cannot be bound again as stored, where counting would miss rows.
std::optional<std::int64_t> OrderedRows::faithfulPosition(const Row &row) const
{
    if (m_keyField < 0)
        return positionOf(row);
    if (!m_milestonesTaken)
        takeMilestones();
    auto &key = m_file.db().prepared(
        QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = :r").arg(m_key, m_file.sqlName));
    key.bind(":r", QVariant(qlonglong(row.rowid)));
    const bool faithful = key.step() && hasFaithfulKey(key);
    key.reset();
    if (!faithful || !m_milestonesFaithful)
        return std::nullopt;
    return positionNearMilestone(row);
}

std::optional<std::vector<std::int64_t>>
OrderedRows::positionsHolding(const WordSearch &search, const std::vector<size_t> &columns, std::size_t most) const
{
    if (count() > kMostRowsReadAtOnce)
        return std::nullopt;
    QStringList names;
    for (const size_t column : columns)
        names << sql::quoted(m_file.fields[column].name);
    const std::optional<std::vector<std::int64_t>> rowids = rowidsHolding(m_file.db().path(), m_file.sqlName, names,
                                                                          search, most);
    if (!rowids)
        return std::nullopt;
    std::vector<std::int64_t> positions;
    for (const std::int64_t rowid : *rowids) {
        // Gone since it was read: another program deleted it.
        const std::optional<Row> row = byRowid(rowid);
        if (!row)
            continue;
        const std::optional<std::int64_t> position = faithfulPosition(*row);
        if (!position)
            return std::nullopt; // the walk in order places it
        positions.push_back(*position);
    }
    std::sort(positions.begin(), positions.end());
    return positions;
}

void OrderedRows::forget() const
{
    RowOrder::forget();
    m_counted.reset();
    m_milestones.clear();
    m_milestonesTaken = false;
}

} // namespace vocab::store
