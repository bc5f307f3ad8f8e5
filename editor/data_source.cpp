// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/data_source.h"

#include "editor/grid_columns.h"

#include "shared/store/table.h"
#include "shared/store/table_observer.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>

namespace vocab::vocedit {

using vocab::store::Table;

namespace {

// Both go to the constructor of m_cache. The cache is keyed by record position in the table, not
// by window row, so moving the window leaves its content valid.
constexpr int kChunkRows = 128;
constexpr int kMaxChunks = 16;
// 1 << 20 is 1,048,576 rows. A table with no more rows than this fits whole, so its window start
// stays 0; a longer one is shown through a window that moves.
constexpr int kWindowRows = 1 << 20;

QString textOf(const QVariant &value)
{
    return value.isValid() ? value.toString() : QString();
}

} // namespace

// The table's notices, turned into the model's signals.
class DataSource::Link : public vocab::store::TableObserver {
public:
    explicit Link(DataSource &source)
        : m_source(source)
    {
    }

    void commitPendingInput(Table &) override
    {
        // The callback is empty until setPendingInput is given one, and calling an empty
        // std::function throws, hence the test.
        if (m_source.m_pendingInput)
            m_source.m_pendingInput();
    }
    void stateChanged(Table &table) override
    {
        // An offer belongs to the new record being entered, so it ends as soon as the table leaves
        // the Insert state.
        if (table.state() != Table::State::Insert)
            m_source.m_offer = {};
        // The shape is taken before the signals go out, so that a listener asking for currentRow()
        // or rowCount() gets the new answer. The same order holds in the other notices.
        m_source.takeShape(false);
        Q_EMIT m_source.recordStateChanged();
        Q_EMIT m_source.tableChanged();
    }
    void currentChanged(Table &) override
    {
        m_source.takeShape(false);
        Q_EMIT m_source.currentRecordChanged();
        Q_EMIT m_source.tableChanged();
    }
    void dataChanged(Table &) override
    {
        // Stored values may differ although the row count and position are the same, so this
        // notice marks the cached texts as stale.
        m_source.takeShape(true);
        Q_EMIT m_source.tableChanged();
    }

private:
    DataSource &m_source;
};

int DataSource::Shape::rows() const
{
    if (!open)
        return 0;
    // The pending record has a row of its own but is not yet counted among the stored ones: 10
    // records and an insert give 11 rows.
    if (insertRow >= 0)
        return int(records + 1);
    // An open table without records still shows one blank row. Starting an insert there turns that
    // row into the new record's, and the count stays 1.
    return records == 0 ? 1 : int(records);
}

int DataSource::Shape::currentRow() const
{
    if (!open)
        return -1;
    if (insertRow >= 0)
        return int(insertRow);
    // An open table without a current position answers row 0, which exists because rows() is then
    // at least 1.
    return current >= 0 ? int(current) : 0;
}

DataSource::DataSource(Table &table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_link(std::make_unique<Link>(*this))
    , m_windowRows(kWindowRows)
    , m_cache(kChunkRows, kMaxChunks)
{
    m_table.addObserver(m_link.get());
    // The first call compares the table with the default shape, so a table that is already open is
    // taken up as an open with a reset.
    takeShape(true);
}

DataSource::~DataSource()
{
    // The table holds a plain pointer to the link, so it must let go of it before m_link is
    // destroyed.
    m_table.removeObserver(m_link.get());
}

DataSource::Shape DataSource::shapeOfTable() const
{
    Shape shape;
    shape.open = m_table.isOpen();
    if (!shape.open)
        return shape;
    shape.records = m_table.recordCount();
    shape.current = m_table.position();
    // The new record takes the row of the table's position and pushes the stored records from
    // there down by one. A negative position becomes row 0, since insertRow below 0 means that
    // there is no insert.
    if (m_table.state() == Table::State::Insert)
        shape.insertRow = std::max<qint64>(shape.current, 0);
    shape.editing = m_table.state() == Table::State::Edit;
    return shape;
}

// The window's start for SHAPE that holds ROW a quarter window or more from either edge, where
// the table goes on beyond that edge; the present start when it does so already.
int DataSource::windowStartFor(const Shape &shape, int row) const
{
    const int last = std::max(0, shape.rows() - m_windowRows);
    const int start = std::clamp(m_windowStart, 0, last);
    if (row < 0)
        return start;
    // With a window of 100 over 1000 rows, last is 900 and margin 25. From start 0, row 74 leaves
    // 26 rows below and the window stays; row 75 leaves 25, so the window moves to 25, with the
    // row in its middle. Not moving for nearer rows avoids a reset at each step.
    const int margin = m_windowRows / 4;
    const bool roomAbove = start == 0 || row - start >= margin;
    const bool roomBelow = start == last || start + m_windowRows - row > margin;
    if (roomAbove && roomBelow)
        return start;
    return std::clamp(row - m_windowRows / 2, 0, last);
}

int DataSource::windowCount(const Shape &shape, int start) const
{
    return std::clamp(shape.rows() - start, 0, m_windowRows);
}

void DataSource::setWindowRows(int rows)
{
    const QScopedValueRollback reshaping(m_reshaping, true);
    beginResetModel();
    // A window of at least one row keeps the clamps in windowStartFor and windowCount valid.
    m_windowRows = std::max(1, rows);
    m_windowStart = windowStartFor(m_shape, m_shape.currentRow());
    endResetModel();
}

bool DataSource::moveWindowTo(int row)
{
    const int start = windowStartFor(m_shape, row);
    // The caller learns from false that no reset took place and that its indexes still hold.
    if (start == m_windowStart)
        return false;
    const QScopedValueRollback reshaping(m_reshaping, true);
    beginResetModel();
    m_windowStart = start;
    endResetModel();
    return true;
}

// Tells the views how the table's rows changed since they last heard: a pending new record
// appearing or being dropped within the window is one row in or out; an open, a close, a
// changed number of stored rows or a move of the window is a reset; anything else changes the
// rows in place.
void DataSource::takeShape(bool dataStale)
{
    const QScopedValueRollback reshaping(m_reshaping, true);
    const Shape old = m_shape;
    const Shape now = shapeOfTable();
    const int oldRows = old.rows();
    const int newRows = now.rows();
    const int start = windowStartFor(now, now.currentRow());
    const int oldCount = windowCount(old, m_windowStart);
    const int newCount = windowCount(now, start);
    // Both the table's rows and the window's must grow by one. When the window is already full, a
    // new row does not change its count, and the change is told as a reset instead.
    const bool oneRowIn = newRows == oldRows + 1 && newCount == oldCount + 1;
    const bool oneRowOut = newRows == oldRows - 1 && newCount == oldCount - 1;
    // Saving an insert need not reset: 10 records with a pending row and 11 records without one
    // are both 11 rows, so the change falls through to the in-place case below, provided that the
    // window start stays.
    if (old.open != now.open || (newRows != oldRows && old.insertRow == now.insertRow)
        || (newRows != oldRows && old.records != now.records) || start != m_windowStart
        || (newRows != oldRows && !oneRowIn && !oneRowOut) || (newRows == oldRows && newCount != oldCount)) {
        beginResetModel();
        m_shape = now;
        m_windowStart = start;
        // The cache and the field places are renewed before endResetModel, because views may ask
        // for data as soon as the reset ends.
        m_cache.clear();
        findFields();
        endResetModel();
        return;
    }
    if (oneRowIn) {
        // Qt wants the new row announced while rowCount() still gives the old count, so m_shape
        // changes between begin and end. Row numbers told to views count from the window's start:
        // insert row 130 with start 100 is row 30.
        beginInsertRows({}, int(now.insertRow) - start, int(now.insertRow) - start);
        m_shape = now;
        endInsertRows();
    } else if (oneRowOut) {
        beginRemoveRows({}, int(old.insertRow) - start, int(old.insertRow) - start);
        m_shape = now;
        endRemoveRows();
    } else {
        m_shape = now;
    }
    const bool wasPending = old.insertRow >= 0 || old.editing;
    const bool isPendingNow = now.insertRow >= 0 || now.editing;
    // A pending record that was saved or dropped may leave changed texts or a changed order
    // behind, so the cache goes. A mere move of the current record, or the start of an edit or
    // insert, keeps it.
    if (dataStale || old.records != now.records || (wasPending && !isPendingNow))
        m_cache.clear();
    if (newCount > 0)
        Q_EMIT dataChanged(index(0, 0), index(newCount - 1, columnCount() - 1));
}

int DataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : windowCount(m_shape, m_windowStart);
}

int DataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kGridColumns.size());
}

qint64 DataSource::positionOfRow(int row) const
{
    // With the new record at row 3, row 2 is position 2, row 3 has none (-1) and row 5 is position
    // 4.
    if (m_shape.insertRow >= 0) {
        if (row == m_shape.insertRow)
            return -1;
        return row > m_shape.insertRow ? row - 1 : row;
    }
    // The blank row of an empty table has no stored record either: row 0 is not below 0 records.
    return row < m_shape.records ? row : -1;
}

// Where the grid's fields are among the table's: names as the file spells them, case aside.
void DataSource::findFields()
{
    // A column whose field the table lacks keeps -1 and an empty name; the other methods test for
    // these and show the column as blank.
    m_fieldIndex.fill(-1);
    m_fieldName.fill(QString());
    if (!m_shape.open)
        return;
    const QStringList names = m_table.fieldNames();
    for (int column = 0; column < columnCount(); ++column) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].compare(QLatin1String(kGridColumns[column].field), Qt::CaseInsensitive) == 0) {
                m_fieldIndex[column] = i;
                m_fieldName[column] = names[i];
            }
        }
    }
}

QVariant DataSource::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        // A width of 0 marks a field as a number. fieldWidth also gives 0 for a missing field, so
        // the index is tested first.
        const bool number = m_shape.open && m_fieldIndex[column] >= 0 && fieldWidth(column) == 0;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const int row = m_windowStart + index.row();
    // The pending record's texts come live from the table, since the cache holds what was read
    // from the store and not what has been typed.
    const bool pending = row == m_shape.insertRow || (m_shape.editing && row == m_shape.current);
    if (pending) {
        const QString field = m_fieldName[column];
        if (row == m_shape.insertRow && offerShows(column))
            return m_offer.text;
        return field.isEmpty() ? QString() : textOf(m_table.fieldValue(field));
    }
    // Painting does not read from the store: a row that is not cached shows as blank until
    // fetchRows has brought it in.
    const Row *cached = m_cache.find(positionOfRow(row));
    return cached ? cached->texts[column] : QString();
}

QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < columnCount())
            return QString::fromUtf8(kGridColumns[section].title);
        return {};
    }
    if (role != kRecordMarkRole)
        return {};
    // Sections count from the window's start, while currentRow() counts from the table's. The
    // blank row of an empty table is current but gets no mark.
    if (!hasRecord() || m_windowStart + section != currentRow())
        return int(RecordMark::None);
    if (m_shape.insertRow >= 0)
        return int(RecordMark::Inserting);
    return int(m_shape.editing ? RecordMark::Editing : RecordMark::Current);
}

Qt::ItemFlags DataSource::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

int DataSource::currentRow() const
{
    return m_shape.currentRow();
}

bool DataSource::isPending() const
{
    // Asks the table itself rather than m_shape, which changes with the table's notices.
    const Table::State state = m_table.state();
    return state == Table::State::Edit || state == Table::State::Insert;
}

bool DataSource::hasRecord() const
{
    return m_shape.records > 0 || m_shape.insertRow >= 0;
}

bool DataSource::isUntouchedNewRecordAtEnd() const
{
    return m_shape.insertRow >= 0 && m_shape.insertRow == m_shape.rows() - 1 && !m_table.modified();
}

int DataSource::fieldWidth(int column) const
{
    const QString field = m_fieldName[column];
    return field.isEmpty() ? 0 : m_table.fieldWidth(field);
}

void DataSource::fetchRows(int first, int last)
{
    if (!m_shape.open || m_shape.records == 0)
        return;
    qint64 from = first;
    qint64 to = last;
    if (m_shape.insertRow >= 0) {
        // Rows become positions by leaving out the pending row. With it at row 3, rows 2..5 become
        // positions 2..4. Row 3 alone becomes 3..2, a range without stored records.
        if (from > m_shape.insertRow)
            --from;
        if (to >= m_shape.insertRow)
            --to;
    }
    m_cache.ensure(from, to, m_shape.records, [this](qint64 position, int count) {
        std::vector<Row> rows;
        for (vocab::store::Row &record : m_table.records(position, count)) {
            Row row;
            for (std::size_t column = 0; column < row.texts.size(); ++column) {
                const int index = m_fieldIndex[column];
                if (index >= 0 && std::size_t(index) < record.values.size())
                    row.texts[column] = textOf(record.values[std::size_t(index)]);
            }
            // The record is moved last because its values are read just above. It is kept with the
            // texts so that pinShownRecord can hand it back to the table.
            row.record = std::move(record);
            rows.push_back(std::move(row));
        }
        return rows;
    });
}

void DataSource::moveToRow(int row)
{
    if (!m_shape.open || row == currentRow())
        return;
    // Taken while the pending record still shapes the rows; ending the pending state changes what
    // a row number means.
    qint64 target = positionOfRow(row);
    // The new record's own row and the blank row have no position to move to.
    if (target < 0)
        return;
    // State, position and count are noted now because checkBrowseMode may end the edit or insert.
    // If it throws, the move does not happen.
    const Table::State state = m_table.state();
    const qint64 pendingPosition = m_table.position();
    const qint64 recordsBefore = m_table.recordCount();
    m_table.checkBrowseMode();
    // A saved record may have moved to its place in the order; the records between its old and
    // new place shift by one.
    if (state == Table::State::Insert && m_table.recordCount() > recordsBefore) {
        if (target >= m_table.position())
            ++target;
    } else if (state == Table::State::Edit) {
        // The edited record is first taken out of the order, then put back at its new place. Moved
        // from 3 to 7, it turns target 5 into 4, and 4 is not past 7. Left at 3, it gives 5 to 4
        // and back to 5.
        if (target > pendingPosition)
            --target;
        if (target >= m_table.position())
            ++target;
    }
    m_table.moveTo(target);
}

void DataSource::beginChange()
{
    // The pin must come before edit(), since pinShownRecord does nothing once the table has left
    // the Browse state.
    pinShownRecord();
    m_table.edit();
}

void DataSource::removeCurrent()
{
    pinShownRecord();
    m_table.remove();
}

// The table acts on the record the grid shows, not on whatever stands at its place in the store
// by now: another program may have deleted or changed records since the grid read them.
void DataSource::pinShownRecord()
{
    if (m_table.state() != Table::State::Browse || m_shape.current < 0)
        return;
    // A current record that is not cached has not been read for the grid, so nothing is pinned.
    if (const Row *shown = m_cache.find(m_shape.current))
        m_table.setShownRecord(shown->record);
}

bool DataSource::setData(const QModelIndex &cell, const QVariant &value, int role)
{
    if (!cell.isValid() || role != Qt::EditRole)
        return false;
    try {
        enterText(cell, value.toString());
        return true;
    } catch (const std::exception &) {
        return false; // a view of Qt's keeps its editor open; the grid asks enterText for the reason
    }
}

void DataSource::enterText(const QModelIndex &cell, const QString &text)
{
    if (!cell.isValid())
        return;
    const int column = cell.column();
    // Entering text in another column accepts the offer still on show, and its text is written
    // too. Entering the offered column itself puts the typed text in its place.
    const bool takeOffer = m_offer.column != column && offerShows(m_offer.column);
    m_table.setFieldText(m_fieldName[column], text);
    if (takeOffer)
        m_table.setFieldText(m_fieldName[m_offer.column], m_offer.text);
    // Cleared after the writes, so an exception from setFieldText leaves the offer standing.
    if (m_offer.column == column || takeOffer)
        m_offer = {};
    // The current row may lie outside the window, and views must not be told of a row they do not
    // have.
    const int row = currentRow() - m_windowStart;
    if (row >= 0 && row < rowCount())
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    Q_EMIT fieldEntered(column);
}

void DataSource::offerText(int column, const QString &text)
{
    // An empty text or a column out of range withdraws the present offer. The offer is shown but
    // not stored until enterText takes it.
    m_offer = text.isEmpty() || column < 0 || column >= columnCount() ? Offer{} : Offer{column, text};
    if (m_shape.insertRow >= 0) {
        const int row = int(m_shape.insertRow) - m_windowStart;
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row, column), index(row, column));
    }
}

bool DataSource::offerShows(int column) const
{
    if (column < 0 || column != m_offer.column || m_table.state() != Table::State::Insert
        || m_fieldName[column].isEmpty())
        return false;
    // Text already in the field hides the offer, so it cannot cover or replace what was entered.
    return textOf(m_table.fieldValue(m_fieldName[column])).isEmpty();
}

void DataSource::dropUntouchedNewRecord()
{
    // A new record with anything entered in it is kept; dropping it is then left to the table's
    // own cancel.
    if (m_table.state() == Table::State::Insert && !m_table.modified())
        m_table.cancel();
}

void DataSource::setPendingInput(std::function<void()> commit)
{
    // Replaces the earlier callback; an empty function switches the call off.
    m_pendingInput = std::move(commit);
}

} // namespace vocab::vocedit
