// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/find_controller.h"

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/find_box.h"
#include "editor/grid_columns.h"

#include "shared/frame/handler.h"
#include "shared/store/table.h"

#include <QShortcut>
#include <QStringList>

#include <algorithm>

namespace vocab::vocedit {

namespace {

// Records read at one go: within the reach of a seek from the run before, in either direction.
constexpr int kChunk = 500;
// How long one turn of the search may keep the window's events waiting.
constexpr qint64 kTurnMs = 15;
// A search that takes longer than this shows how far it has got.
constexpr qint64 kQuietMs = 200;
// Matches few enough to be found all at once, by reading the table in its stored order, and
// placed in the current order one by one; with more, the next is as near as reading in order.
constexpr std::size_t kFewMatches = 64;

QStringList gridFields()
{
    QStringList fields;
    for (const GridColumn &column : kGridColumns)
        fields << QString::fromUtf8(column.field);
    return fields;
}

} // namespace

FindController::FindController(DataGrid &grid, DataSource &source)
    : QObject(&grid)
    , m_grid(grid)
    , m_source(source)
{
    // One turn of the search at a time, between the window's events.
    m_step.setSingleShot(true);
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &FindController::turn);
    const auto key = [this, &grid](const QKeySequence &sequence, void (FindController::*action)()) {
        auto *shortcut = new QShortcut(sequence, &grid);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, action] { (this->*action)(); });
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_F), &FindController::open);
    key(QKeySequence(Qt::Key_F3), &FindController::findNext);
    key(QKeySequence(Qt::SHIFT | Qt::Key_F3), &FindController::findPrevious);
    // Whatever happens to the table meanwhile (a click, a new order, a reconnect) makes the
    // positions of a running search meaningless.
    connect(&m_source, &DataSource::tableChanged, this, [this] {
        if (m_scan.active)
            stopScan();
        m_absent.clear();
        showField();
    });
}

FindBox *FindController::box()
{
    if (m_box)
        return m_box;
    m_box = new FindBox(m_grid);
    connect(m_box, &FindBox::textEdited, this,
            [this](const QString &text) { vocab::frame::runGuarded([&] { findPrefix(text); }); });
    connect(m_box, &FindBox::nextRequested, this, &FindController::findNext);
    connect(m_box, &FindBox::previousRequested, this, &FindController::findPrevious);
    connect(m_box, &FindBox::escapePressed, this, &FindController::escape);
    connect(m_box, &FindBox::closeRequested, this, &FindController::close);
    showField();
    return m_box;
}

void FindController::open()
{
    showField();
    box()->open();
}

// The seek on the order's index costs little on any table; only text that begins no key goes
// on to read the records, and the first turn of that search runs at once, so that on a small
// table the answer is there as the key is typed.
void FindController::findPrefix(const QString &text)
{
    stopScan();
    showField();
    const vocab::store::Table &table = m_source.table();
    if (text.isEmpty() || !table.isOpen())
        return;
    const std::int64_t position = table.findPrefix(text);
    if (position >= 0)
        return moveTo(position, orderColumn());
    if (!m_absent.isEmpty() && text.startsWith(m_absent))
        return m_box->setStatus(QStringLiteral("Not found"));
    startScan(true, From::Current);
    if (m_scan.active)
        turn();
}

void FindController::startScan(bool forward, From from)
{
    stopScan();
    if (!box()->isVisible())
        m_box->open();
    const vocab::store::Table &table = m_source.table();
    if (m_box->text().isEmpty() || !table.isOpen())
        return;
    if (table.recordCount() == 0)
        return m_box->setStatus(QStringLiteral("Not found"));
    // A pending new record stands in front of the stored record at its position.
    const bool inserting = table.state() == vocab::store::Table::State::Insert;
    const std::int64_t current = table.position();
    m_scan.active = true;
    m_scan.forward = forward;
    m_scan.text = m_box->text();
    m_scan.records = table.recordCount();
    m_scan.left = m_scan.records;
    if (from == From::Current || (forward && inserting))
        m_scan.next = current;
    else
        m_scan.next = forward ? current + 1 : current - 1;
    m_scan.next = (m_scan.next + m_scan.records) % m_scan.records;
    m_scan.turns = 0;
    m_scan.clock.start();
    m_step.start();
}

// The first of the positions met going from the search's start in its direction, round the
// ends: the one a walk through the records would have stopped at.
bool FindController::answerFromFewMatches()
{
    static const QStringList fields = gridFields();
    const std::optional<std::vector<std::int64_t>> positions = m_source.table().positionsContaining(m_scan.text, fields,
                                                                                                    kFewMatches);
    if (!positions)
        return false;
    if (positions->empty()) {
        finishNotFound();
        return true;
    }
    const auto distance = [this](std::int64_t position) {
        const std::int64_t steps = m_scan.forward ? position - m_scan.next : m_scan.next - position;
        return ((steps % m_scan.records) + m_scan.records) % m_scan.records;
    };
    finishAt(*std::min_element(positions->begin(), positions->end(),
                               [&](std::int64_t a, std::int64_t b) { return distance(a) < distance(b); }));
    return true;
}

void FindController::finishAt(std::int64_t found)
{
    const int column = matchingColumn(found);
    stopScan(column < 0 ? QString()
                        : QStringLiteral("Found in «%1»").arg(QString::fromUtf8(kGridColumns[column].title)));
    moveTo(found, column);
}

void FindController::finishNotFound()
{
    m_absent = m_scan.text;
    stopScan(QStringLiteral("Not found"));
}

void FindController::turn()
{
    const bool turned = vocab::frame::runGuarded([&] {
        // The first turn reads one chunk on in order, which answers a small table and a near
        // match without more; the next asks for all matches at once; later ones read on in
        // order for as long as a frame.
        const int turn = m_scan.turns++;
        if (turn != 1 || !answerFromFewMatches())
            scanSome(turn == 0);
    });
    if (!turned)
        stopScan();
}

void FindController::scanSome(bool oneChunk)
{
    const vocab::store::Table &table = m_source.table();
    QElapsedTimer turn;
    turn.start();
    static const QStringList fields = gridFields();
    std::int64_t read = 0;
    while (m_scan.active && m_scan.left > 0 && turn.elapsed() < kTurnMs) {
        // Up to the end of the table in the search's direction, then round from the other end.
        const std::int64_t toEnd = m_scan.forward ? m_scan.records - m_scan.next : m_scan.next + 1;
        const int count = int(std::min<std::int64_t>({kChunk, m_scan.left, toEnd}));
        const std::int64_t found = table.findContaining(m_scan.text, fields, m_scan.next, count, m_scan.forward);
        if (found >= 0)
            return finishAt(found);
        m_scan.left -= count;
        m_scan.next += m_scan.forward ? count : -count;
        m_scan.next = (m_scan.next + m_scan.records) % m_scan.records;
        read += count;
        if (oneChunk && read >= kChunk)
            break;
    }
    if (!m_scan.active)
        return;
    if (m_scan.left == 0)
        return finishNotFound();
    if (m_scan.clock.elapsed() >= kQuietMs) {
        const auto done = int(100 * (m_scan.records - m_scan.left) / m_scan.records);
        m_box->setStatus(QStringLiteral("Searching… %1%").arg(done));
    }
    m_step.start();
}

void FindController::stopScan(const QString &status)
{
    m_scan.active = false;
    m_step.stop();
    if (m_box)
        m_box->setStatus(status);
}

void FindController::escape()
{
    if (m_scan.active)
        return stopScan();
    close();
}

void FindController::close()
{
    stopScan();
    // The focus goes first: a box hidden with the focus in it would hand it on as a Tab does,
    // which moves the grid's current cell to the next column.
    m_grid.setFocus(Qt::OtherFocusReason);
    m_box->hide();
}

int FindController::orderColumn() const
{
    const QString &index = m_source.table().indexName();
    for (size_t column = 0; column < kGridColumns.size(); ++column) {
        if (index.compare(QLatin1String(kGridColumns[column].index), Qt::CaseInsensitive) == 0)
            return int(column);
    }
    return -1;
}

void FindController::showField()
{
    if (!m_box)
        return;
    const int column = orderColumn();
    m_box->setField(column < 0 ? QString() : QString::fromUtf8(kGridColumns[column].title));
}

// The store compares as it found the record: asked field by field about that one record.
int FindController::matchingColumn(std::int64_t position) const
{
    const vocab::store::Table &table = m_source.table();
    for (size_t column = 0; column < kGridColumns.size(); ++column) {
        const QStringList field{QString::fromUtf8(kGridColumns[column].field)};
        if (table.findContaining(m_scan.text, field, position, 1, true) == position)
            return int(column);
    }
    return -1;
}

// The record at POSITION among the stored records becomes current as an arrow key makes a record
// current, its cell in COLUMN (when not -1) the current cell, and it stands in the middle of the
// grid, clear of the box at its bottom.
void FindController::moveTo(std::int64_t position, int column)
{
    const vocab::store::Table &table = m_source.table();
    const bool inserting = table.state() == vocab::store::Table::State::Insert;
    const int row = int(position) + (inserting && position >= table.position() ? 1 : 0);
    m_grid.runKey([&] { m_source.moveToRow(row); });
    if (column >= 0 && m_source.currentRow() == row)
        m_grid.setCurrentColumn(column);
    const QModelIndex current = m_grid.currentIndex();
    if (current.isValid())
        m_grid.scrollTo(current, QAbstractItemView::PositionAtCenter);
}

} // namespace vocab::vocedit
