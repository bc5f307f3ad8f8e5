#include "editor/find_controller.h"

#include "editor/data_grid.h"
#include "editor/data_source.h"
#include "editor/find_box.h"
#include "editor/grid_columns.h"

#include "shared/frame/handler.h"
#include "shared/store/table.h"

#include <QShortcut>
#include <QStringList>

namespace vocab::vocedit {

namespace {

// Records read at one go: within the reach of a seek from the run before, in either direction.
constexpr int kChunk = 500;
// How long one turn of the search may keep the window's events waiting.
constexpr qint64 kTurnMs = 15;
// A search that takes longer than this shows how far it has got.
constexpr qint64 kQuietMs = 200;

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
    // One turn of the search at a time, between the window's events; a failure ends the search.
    m_step.setSingleShot(true);
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, [this] {
        bool turned = false;
        vocab::frame::runGuarded([&] {
            scanSome();
            turned = true;
        });
        if (!turned)
            stopScan();
    });
    const auto key = [this, &grid](QKeySequence sequence, void (FindController::*action)()) {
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
    });
}

FindBox *FindController::box()
{
    if (m_box)
        return m_box;
    m_box = new FindBox(m_grid);
    connect(m_box, &FindBox::textEdited, this, [this](const QString &text) {
        vocab::frame::runGuarded([&] { findPrefix(text); });
    });
    connect(m_box, &FindBox::nextRequested, this, &FindController::findNext);
    connect(m_box, &FindBox::previousRequested, this, &FindController::findPrevious);
    connect(m_box, &FindBox::escapePressed, this, &FindController::escape);
    return m_box;
}

void FindController::open()
{
    box()->open();
}

void FindController::findPrefix(const QString &text)
{
    stopScan();
    const vocab::store::Table &table = m_source.table();
    if (text.isEmpty() || !table.isOpen())
        return;
    const std::int64_t position = table.findPrefix(text);
    if (position < 0)
        return m_box->setStatus(QStringLiteral("Not found"));
    moveTo(position);
}

void FindController::startScan(bool forward)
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
    m_scan.next = forward ? (inserting ? current : current + 1) : current - 1;
    m_scan.next = (m_scan.next + m_scan.records) % m_scan.records;
    m_scan.clock.start();
    m_step.start();
}

void FindController::scanSome()
{
    const vocab::store::Table &table = m_source.table();
    QElapsedTimer turn;
    turn.start();
    static const QStringList fields = gridFields();
    while (m_scan.active && m_scan.left > 0 && turn.elapsed() < kTurnMs) {
        // Up to the end of the table in the search's direction, then round from the other end.
        const std::int64_t toEnd = m_scan.forward ? m_scan.records - m_scan.next : m_scan.next + 1;
        const int count = int(std::min<std::int64_t>({kChunk, m_scan.left, toEnd}));
        const std::int64_t found = table.findContaining(m_scan.text, fields, m_scan.next, count, m_scan.forward);
        if (found >= 0) {
            stopScan();
            return moveTo(found);
        }
        m_scan.left -= count;
        m_scan.next += m_scan.forward ? count : -count;
        m_scan.next = (m_scan.next + m_scan.records) % m_scan.records;
    }
    if (!m_scan.active)
        return;
    if (m_scan.left == 0)
        return stopScan(QStringLiteral("Not found"));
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
    // The focus goes first: a box hidden with the focus in it would hand it on as a Tab does,
    // which moves the grid's current cell to the next column.
    m_grid.setFocus(Qt::OtherFocusReason);
    m_box->hide();
}

// The record at POSITION among the stored records becomes current as an arrow key makes a record
// current, and stands in the middle of the grid, clear of the box at its bottom.
void FindController::moveTo(std::int64_t position)
{
    const vocab::store::Table &table = m_source.table();
    const bool inserting = table.state() == vocab::store::Table::State::Insert;
    const int row = int(position) + (inserting && position >= table.position() ? 1 : 0);
    m_grid.runKey([&] { m_source.moveToRow(row); });
    const QModelIndex current = m_grid.currentIndex();
    if (current.isValid())
        m_grid.scrollTo(current, QAbstractItemView::PositionAtCenter);
}

} // namespace vocab::vocedit
