// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/store/table.h"

#include "shared/core/failure.h"
#include "shared/core/whole_number.h"
#include "shared/store/collation.h"
#include "shared/store/internal/open_table_source.h"
#include "shared/store/table_observer.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace vocab::store {

namespace {

// The engine's own messages, like the record lock's: no component name in front.
QString recordDeleted()
{
    return QStringLiteral("Record was deleted by another user");
}

QString recordChanged()
{
    return QStringLiteral("Record was changed by another user");
}

} // namespace

struct Table::Impl {
    QString component;
    QString databaseName;
    QString tableName;
    QString indexName;
    bool readOnly = false;
    std::optional<ConnectionPurpose> purpose; // none: the program's
    State state = State::Closed;

    // Declared after the source they read from, so they go first.
    std::unique_ptr<TableSource> file;
    std::unique_ptr<RowOrder> rows;
    std::unique_ptr<RowLock> lock;

    std::int64_t count = 0;
    std::int64_t position = -1;
    bool eof = true;
    bool bof = true;
    std::optional<Row> current; // the row at `position`, read when first needed

    Row pending;                       // the record being changed or inserted
    std::vector<QVariant> startedFrom; // what the record being changed held when it was locked
    bool modified = false;
    std::int64_t insertPosition = 0;

    std::vector<TableObserver *> observers;

    [[noreturn]] void fail(const QString &message) const
    {
        throw Failure(QStringLiteral("%1: %2").arg(component, message));
    }
    void requireOpen() const
    {
        if (state == State::Closed)
            fail(QStringLiteral("Cannot perform this operation on a closed dataset"));
    }
    void requireClosedFor(bool changes) const
    {
        if (state != State::Closed && changes)
            fail(QStringLiteral("Cannot perform this operation on an open dataset"));
    }
    void requireModifiable() const
    {
        requireOpen();
        if (!file->writable())
            fail(QStringLiteral("Cannot modify a read-only dataset"));
    }
    int field(const QString &name) const
    {
        const int index = file ? file->fieldIndex(name) : -1;
        if (index < 0)
            fail(QStringLiteral("Field '%1' not found").arg(name));
        return index;
    }

    // The columns of those of FIELDS the table has; the others are passed over.
    std::vector<size_t> columnsOf(const QStringList &fields) const
    {
        std::vector<size_t> columns;
        for (const QString &name : fields) {
            if (const int index = file->fieldIndex(name); index >= 0)
                columns.push_back(size_t(index));
        }
        return columns;
    }

    template <class Call>
    void notify(Call call)
    {
        const auto listeners = observers; // an observer may detach while it is told
        for (TableObserver *observer : listeners)
            call(*observer);
    }

    // The row at the current position. When another program has deleted rows since they were
    // counted, the position may lie past the end by now: the table is counted anew and the
    // position moved into it, so a reader still gets a record, the last one.
    const Row *currentRow()
    {
        if (position < 0)
            return nullptr;
        if (!current)
            current = rows->at(position);
        if (!current) {
            recount();
            setPosition(position);
            if (count == 0)
                eof = bof = true;
            else
                current = rows->at(position);
        }
        return current ? &*current : nullptr;
    }
    // Takes the record lock of the current record, as it was read, for a change or a deletion.
    Row lockCurrent()
    {
        const Row *shown = currentRow();
        if (!shown)
            throw Failure(recordDeleted());
        if (!lock)
            lock = file->recordLock();
        lock->lock(shown->rowid);
        return *shown;
    }
    void setPosition(std::int64_t p)
    {
        position = count == 0 ? -1 : std::clamp<std::int64_t>(p, 0, count - 1);
        current.reset();
    }
    void recount()
    {
        rows->forget();
        count = rows->count();
    }
};

Table::Table(QString componentName)
    : d(std::make_unique<Impl>())
{
    d->component = std::move(componentName);
}

Table::~Table()
{
    d->observers.clear(); // bound controls may be gone already; nobody is left to tell
    close();
}

const QString &Table::componentName() const
{
    return d->component;
}
const QString &Table::databaseName() const
{
    return d->databaseName;
}
const QString &Table::tableName() const
{
    return d->tableName;
}
const QString &Table::indexName() const
{
    return d->indexName;
}
bool Table::readOnly() const
{
    return d->readOnly;
}
ConnectionPurpose Table::purpose() const
{
    return d->purpose.value_or(connectionPurpose());
}
Table::State Table::state() const
{
    return d->state;
}
bool Table::canModify() const
{
    return d->state != State::Closed && d->file->writable();
}
bool Table::eof() const
{
    return d->eof;
}
bool Table::bof() const
{
    return d->bof;
}
bool Table::isEmpty() const
{
    return d->count == 0;
}
std::int64_t Table::recordCount() const
{
    return d->count;
}
bool Table::modified() const
{
    return d->modified;
}

std::int64_t Table::position() const
{
    return d->state == State::Insert ? d->insertPosition : d->position;
}

void Table::setDatabaseName(const QString &name)
{
    if (name == d->databaseName)
        return;
    d->requireClosedFor(true);
    d->databaseName = name;
}

void Table::setTableName(const QString &name)
{
    if (name == d->tableName)
        return;
    d->requireClosedFor(true);
    d->tableName = name;
}

void Table::setReadOnly(bool readOnly)
{
    d->requireClosedFor(true);
    d->readOnly = readOnly;
}

void Table::setPurpose(ConnectionPurpose purpose)
{
    d->requireClosedFor(purpose != this->purpose());
    d->purpose = purpose;
}

void Table::setIndexName(const QString &name)
{
    if (d->state == State::Closed) {
        d->indexName = name;
        return;
    }
    checkBrowseMode();
    if (name.compare(d->indexName, Qt::CaseInsensitive) == 0)
        return;
    d->rows = d->file->order(name);
    d->indexName = name;
    d->notify([this](TableObserver &o) { o.dataChanged(*this); });
    first();
}

void Table::open()
{
    if (d->state != State::Closed)
        return;
    d->file = openTableSource(d->databaseName, d->tableName, d->readOnly, purpose());
    try {
        d->rows = d->file->order(d->indexName);
        d->count = d->rows->count();
    } catch (...) {
        d->rows.reset();
        d->file.reset();
        throw;
    }
    d->state = State::Browse;
    d->setPosition(0);
    d->eof = d->bof = true;
    d->eof = d->count == 0;
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
    d->notify([this](TableObserver &o) { o.dataChanged(*this); });
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::close()
{
    if (d->state == State::Closed)
        return;
    d->lock.reset();
    d->modified = false;
    d->state = State::Closed;
    d->rows.reset();
    d->file.reset();
    d->count = 0;
    d->position = -1;
    d->current.reset();
    d->eof = d->bof = true;
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
    d->notify([this](TableObserver &o) { o.dataChanged(*this); });
}

void Table::first()
{
    d->requireOpen();
    checkBrowseMode();
    d->setPosition(0);
    d->bof = true;
    d->eof = d->count == 0;
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::next()
{
    step(+1);
}

void Table::prior()
{
    step(-1);
}

void Table::step(int direction)
{
    d->requireOpen();
    checkBrowseMode();
    bool &pastEnd = direction > 0 ? d->eof : d->bof;
    bool &pastOtherEnd = direction > 0 ? d->bof : d->eof;
    if (pastEnd)
        return;
    const std::int64_t target = d->position + direction;
    if (target >= 0 && target < d->count) {
        d->setPosition(target);
        pastOtherEnd = false;
    } else {
        pastEnd = true;
    }
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::last()
{
    d->requireOpen();
    checkBrowseMode();
    d->setPosition(d->count - 1);
    d->eof = true;
    d->bof = d->count == 0;
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::moveTo(std::int64_t position)
{
    d->requireOpen();
    if (d->state != State::Browse && position == this->position())
        return;
    checkBrowseMode();
    d->setPosition(position);
    d->bof = d->eof = d->count == 0;
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

QVariant Table::fieldValue(const QString &field) const
{
    const int index = d->field(field);
    if (d->state == State::Edit || d->state == State::Insert)
        return d->pending.values[size_t(index)];
    const Row *row = d->state == State::Browse ? d->currentRow() : nullptr;
    return row ? row->values[size_t(index)] : QVariant();
}

QString Table::fieldText(const QString &field) const
{
    const QVariant value = fieldValue(field);
    if (!value.isValid())
        throw Failure(QStringLiteral("Invalid variant type conversion"));
    return value.toString();
}

QStringList Table::fieldNames() const
{
    QStringList names;
    if (d->file) {
        for (const Field &field : d->file->fields())
            names << field.name;
    }
    return names;
}

int Table::fieldWidth(const QString &field) const
{
    return d->file->fields()[size_t(d->field(field))].width;
}

void Table::edit()
{
    d->requireModifiable();
    if (d->state != State::Browse)
        return;
    if (d->count == 0) {
        insert();
        return;
    }
    d->pending = lockCurrentAsShown();
    d->modified = false;
    d->state = State::Edit;
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
}

// The record is read again under its lock: a change or a deletion acts only on the record the
// user was shown, never on one that took its place.
Row Table::lockCurrentAsShown()
{
    const Row shown = d->lockCurrent();
    std::optional<Row> fresh = d->rows->byRowid(shown.rowid);
    if (!fresh || fresh->values != shown.values) {
        d->lock->release();
        refuseChangedRecord(!fresh);
    }
    d->current = fresh;
    d->startedFrom = fresh->values;
    return *fresh;
}

// Another program deleted or changed the record: the table shows the store as it is now (the
// changed record current at its place there), and the user hears why nothing was done.
void Table::refuseChangedRecord(bool deleted)
{
    refresh();
    throw Failure(deleted ? recordDeleted() : recordChanged());
}

// A write of the record being changed found it no longer holding what the change started
// from. A record that is gone keeps the change pending: the user may drop it. A record that
// another program changed (or that a file put in the table's place holds under the same
// identity) is shown as it is now, current at its place there, and the change is dropped, so
// that no later press writes the text over a change the user has never seen.
void Table::refuseStaleChange()
{
    if (!d->rows->byRowid(d->pending.rowid))
        throw Failure(recordDeleted());
    cancel();
    refuseChangedRecord(false);
}

namespace {

Row blankRow(size_t fields)
{
    Row row;
    row.values.resize(fields);
    return row;
}

} // namespace

void Table::insert()
{
    beginNewRecord(false);
}

void Table::append()
{
    beginNewRecord(true);
}

void Table::beginNewRecord(bool atEnd)
{
    d->requireModifiable();
    checkBrowseMode();
    d->insertPosition = atEnd ? d->count : std::max<std::int64_t>(d->position, 0);
    d->pending = blankRow(d->file->fields().size());
    d->modified = false;
    d->state = State::Insert;
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
}

void Table::setFieldText(const QString &field, const QString &text)
{
    const int index = d->field(field);
    if (d->state == State::Closed || d->state == State::Browse)
        edit();
    const Field &definition = d->file->fields()[size_t(index)];
    QVariant value;
    if (text.isEmpty()) {
        value = QVariant();
    } else if (definition.isInteger) {
        value = QVariant(qlonglong(strToInt(text)));
    } else {
        if (text.size() > definition.width)
            d->fail(
                QStringLiteral("Field '%1' holds at most %2 characters").arg(definition.name).arg(definition.width));
        value = QVariant(text);
    }
    d->pending.values[size_t(index)] = value;
    d->modified = true;
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
}

void Table::post()
{
    d->requireOpen();
    if (d->state == State::Browse)
        d->fail(QStringLiteral("Dataset not in edit or insert mode"));
    d->notify([this](TableObserver &o) { o.commitPendingInput(*this); });

    // A write that fails leaves the record pending, so nothing the user typed is lost; only a
    // change that would have gone over another program's is dropped (refuseStaleChange()).
    if (d->state == State::Edit) {
        d->lock->keep();
        if (!d->file->updateRow(d->pending.rowid, d->startedFrom, d->pending.values))
            refuseStaleChange();
    } else {
        d->pending.rowid = d->file->insertRow(d->pending.values);
    }

    if (d->lock)
        d->lock->release();
    d->state = State::Browse;
    d->modified = false;
    d->recount();
    d->setPosition(d->rows->positionOf(d->pending));
    d->bof = d->eof = false;
    d->notify([this](TableObserver &o) { o.dataChanged(*this); });
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::cancel()
{
    if (d->state != State::Edit && d->state != State::Insert)
        return;
    const bool wasInsert = d->state == State::Insert;
    if (d->lock)
        d->lock->release();
    d->state = State::Browse;
    d->modified = false;
    if (wasInsert)
        d->setPosition(d->insertPosition);
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::remove()
{
    d->requireModifiable();
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    if (d->count == 0)
        d->fail(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (d->state == State::Browse)
        d->pending = lockCurrentAsShown();
    bool deleted = false;
    try {
        d->lock->keep();
        deleted = d->file->deleteRow(d->pending.rowid, d->startedFrom);
    } catch (...) {
        if (d->state == State::Browse)
            d->lock->release();
        throw;
    }
    if (!deleted) {
        // Another program deleted or changed it meanwhile: one that takes no record locks, or
        // a file put in the table's place.
        const bool gone = !d->rows->byRowid(d->pending.rowid);
        cancel();
        d->lock->release();
        refuseChangedRecord(gone);
    }
    d->lock->release();
    d->state = State::Browse;
    d->modified = false;
    d->recount();
    d->setPosition(d->position);
    d->bof = d->eof = d->count == 0;
    d->notify([this](TableObserver &o) { o.dataChanged(*this); });
    d->notify([this](TableObserver &o) { o.stateChanged(*this); });
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

void Table::checkBrowseMode()
{
    d->requireOpen();
    if (d->state == State::Browse)
        return;
    d->notify([this](TableObserver &o) { o.commitPendingInput(*this); });
    if (d->modified)
        post();
    else
        cancel();
}

void Table::refresh()
{
    d->requireOpen();
    checkBrowseMode();
    const Row *shown = d->currentRow();
    const std::optional<Row> kept = shown ? std::optional<Row>(*shown) : std::nullopt;
    d->recount();
    std::int64_t position = d->position;
    if (kept) {
        if (std::optional<Row> fresh = d->rows->byRowid(kept->rowid))
            position = d->rows->positionOf(*fresh);
    }
    d->setPosition(position);
    d->bof = d->eof = d->count == 0;
    d->notify([this](TableObserver &o) { o.dataChanged(*this); });
    d->notify([this](TableObserver &o) { o.currentChanged(*this); });
}

std::vector<std::vector<QVariant>> Table::rows(std::int64_t firstPosition, int count) const
{
    std::vector<std::vector<QVariant>> result;
    for (Row &row : records(firstPosition, count))
        result.push_back(std::move(row.values));
    return result;
}

std::vector<Row> Table::records(std::int64_t firstPosition, int count) const
{
    d->requireOpen();
    return d->rows->run(firstPosition, count);
}

void Table::setShownRecord(const Row &shown)
{
    if (d->state == State::Browse && d->position >= 0)
        d->current = shown;
}

std::int64_t Table::findPrefix(const QString &prefix) const
{
    d->requireOpen();
    return d->rows->firstWithPrefix(prefix).value_or(-1);
}

std::int64_t Table::positionOfKey(const QVariant &key) const
{
    d->requireOpen();
    return d->rows->countBelow(key);
}

std::optional<std::vector<std::int64_t>> Table::positionsContaining(const QString &text, const QStringList &fields,
                                                                    std::size_t most) const
{
    d->requireOpen();
    return d->rows->positionsHolding(WordSearch(text), d->columnsOf(fields), most);
}

std::int64_t Table::findContaining(const QString &text, const QStringList &fields, std::int64_t from, int count,
                                   bool forward) const
{
    d->requireOpen();
    const std::vector<size_t> columns = d->columnsOf(fields);
    if (from < 0 || count <= 0)
        return -1;
    const std::int64_t first = forward ? from : std::max<std::int64_t>(0, from - count + 1);
    const std::vector<Row> run = d->rows->run(first, int(forward ? count : from - first + 1));
    const auto holds = [&](const Row &row) {
        return std::any_of(columns.begin(), columns.end(), [&](size_t column) {
            const QVariant &value = row.values[column];
            return value.isValid() && containsWord(value.toString(), text);
        });
    };
    for (size_t i = 0; i < run.size(); ++i) {
        const size_t at = forward ? i : run.size() - 1 - i;
        if (holds(run[at]))
            return first + std::int64_t(at);
    }
    return -1;
}

std::optional<std::vector<QVariant>> Table::lastIn(const QString &indexName) const
{
    d->requireOpen();
    std::optional<Row> row = d->file->order(indexName)->last();
    if (!row)
        return std::nullopt;
    return std::move(row->values);
}

std::optional<std::vector<QVariant>> Table::firstWithPrefixIn(const QString &indexName, const QString &prefix) const
{
    d->requireOpen();
    std::optional<Row> row = d->file->order(indexName)->firstRowWithPrefix(prefix);
    if (!row)
        return std::nullopt;
    return std::move(row->values);
}

void Table::addObserver(TableObserver *observer)
{
    d->observers.push_back(observer);
}

void Table::removeObserver(TableObserver *observer)
{
    std::erase(d->observers, observer);
}

} // namespace vocab::store
