// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/data_grid.h"

#include "editor/cell_delegate.h"
#include "editor/data_source.h"
#include "editor/delete_confirmation.h"
#include "editor/design_look.h"
#include "editor/grid_columns.h"
#include "editor/grid_header.h"

#include "shared/frame/handler.h"
#include "shared/store/table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace vocab::vocedit {

namespace {
constexpr int kIndicatorWidth = 12;
}

DataGrid::DataGrid(DataSource &source, QWidget *parent)
    : QTableView(parent)
    , m_source(source)
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(&m_source);
    setUpCells();
    setUpHeaders();
    setColor(clBtnFace());
    setUpScrollBars();
    followSource();
    followUserMoves();
    m_source.setPendingInput([this] { commitOpenCell(); });
}

void DataGrid::setUpCells()
{
    auto *cells = new CellDelegate(*this);
    setItemDelegate(cells);
    connect(cells, &CellDelegate::cellOpening, this, [this](int row) {
        const int shown = m_source.windowStart() + row;
        readRows(shown, shown);
    });
    connect(cells, &CellDelegate::cellOpened, this, &DataGrid::cellOpened);
    connect(cells, &CellDelegate::cellTextEdited, this, &DataGrid::cellTextEdited);
    connect(cells, &CellDelegate::cellLeft, this, &DataGrid::leaveCell);
    connect(cells, &CellDelegate::keyPressed, this, &DataGrid::bringCurrentIntoView);
    setFocusPolicy(Qt::ClickFocus);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // A click on the current cell opens it at once (mouseReleaseEvent), not after the double-click
    // interval as Qt's own trigger does: a key typed meanwhile would be lost.
    setEditTriggers(EditKeyPressed | AnyKeyPressed | DoubleClicked);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
}

void DataGrid::setUpHeaders()
{
    const int rowHeight = fontMetrics().height() + 4;
    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);
    rows->setFixedWidth(kIndicatorWidth);
    rows->setSectionsClickable(false);
    QHeaderView *titles = horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setSectionsMovable(true);
    titles->setFixedHeight(rowHeight);
    for (int column = 0; column < int(kGridColumns.size()); ++column)
        titles->resizeSection(column, kGridColumns[column].width);
}

void DataGrid::setUpScrollBars()
{
    m_tableBar = new QScrollBar(Qt::Vertical, this);
    addScrollBarWidget(m_tableBar, Qt::AlignTop);
    verticalScrollBar()->hide();
    QScrollBar *windowBar = verticalScrollBar();
    connect(windowBar, &QScrollBar::rangeChanged, this, &DataGrid::updateTableBar);
    connect(windowBar, &QScrollBar::valueChanged, this, &DataGrid::windowScrolled);
    connect(m_tableBar, &QScrollBar::valueChanged, this, [this](int top) {
        if (!m_barSyncing)
            scrollTableTo(top);
    });
    // The scroll bars take the new window's extent at once, before a scroll to the current record.
    connect(&m_source, &QAbstractItemModel::modelReset, this, [this] {
        updateGeometries();
        updateTableBar();
    });
}

void DataGrid::followSource()
{
    connect(&m_source, &DataSource::recordStateChanged, this, [this] {
        if (!m_source.isPending())
            closeCell();
    });
    connect(&m_source, &DataSource::currentRecordChanged, this, [this] {
        if (m_cellRow != m_source.currentRow())
            closeCell();
    });
    connect(&m_source, &DataSource::tableChanged, this, [this] {
        m_fetchFailed = false;
        syncCurrent();
        verticalHeader()->viewport()->update();
    });
    // A reset (the table re-read or reopened) closes the open cell; the keyboard stays with the
    // grid, not the next button, and the current cell stays in its column.
    connect(&m_source, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (QLineEdit *cell = openCell(); cell && cell->hasFocus())
            setFocus();
        // A window the grid scrolls away from the current record keeps its column for its return.
        if (currentIndex().isValid() || !m_barSyncing)
            m_columnBeforeReset = currentIndex().column();
    });
}

void DataGrid::followUserMoves()
{
    // Whatever moves the grid's current cell to another row (a click, a drag) moves the table.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &now) {
        if (m_syncing || m_source.isReshaping() || !now.isValid())
            return;
        const int row = m_source.windowStart() + now.row();
        if (row == m_source.currentRow())
            return;
        vocab::frame::runGuarded([&] { m_source.moveToRow(row); });
        syncCurrent();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto inGrid = [this](QWidget *widget) { return widget && (widget == this || isAncestorOf(widget)); };
        if (inGrid(old) && now && !inGrid(now) && now->window() == window())
            vocab::frame::runGuarded([this] { m_source.dropUntouchedNewRecord(); });
    });
}

DataGrid::~DataGrid()
{
    m_source.setPendingInput({});
}

void DataGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (QLineEdit *cell = openCell())
        cell->setReadOnly(!canEdit());
}

QColor DataGrid::color() const
{
    return palette().color(QPalette::Base);
}

void DataGrid::setColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

bool DataGrid::canEdit() const
{
    return !m_readOnly && m_source.table().canModify();
}

QLineEdit *DataGrid::openCell() const
{
    // A cell closed by a reset of the model is hidden at once and deleted later.
    return m_cell && !m_cell->isHidden() ? m_cell.data() : nullptr;
}

void DataGrid::cellOpened(QLineEdit *cell)
{
    m_cell = cell;
    m_cellText = cell->text();
    m_cellRow = m_source.currentRow();
    cell->setReadOnly(!canEdit());
}

void DataGrid::cellTextEdited(QLineEdit *cell)
{
    if (m_source.isPending())
        return;
    // The change shows only once the store has let the record be changed.
    const QString typed = cell->text();
    const int caret = cell->cursorPosition();
    QPointer<QLineEdit> alive(cell);
    cell->setText(m_cellText);
    if (vocab::frame::runGuarded([this] { m_source.beginChange(); }) && alive) {
        alive->setText(typed);
        alive->setCursorPosition(caret);
        alive->setModified(true);
    }
}

void DataGrid::commitCell(QLineEdit &cell)
{
    if (!cell.isModified())
        return;
    m_source.enterText(currentIndex(), cell.text());
    cell.setModified(false);
}

void DataGrid::leaveCell(QLineEdit *cell)
{
    if (QApplication::focusWidget() == this)
        return; // a click on another cell of the grid: mousePressEvent hands the text over
    if (vocab::frame::runGuarded([&] { commitCell(*cell); }))
        closeCell();
}

void DataGrid::commitOpenCell()
{
    if (QLineEdit *cell = openCell())
        commitCell(*cell);
}

void DataGrid::closeCell()
{
    if (QLineEdit *cell = openCell())
        closeEditor(cell, QAbstractItemDelegate::NoHint);
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_cell)
        m_cell = nullptr;
    QTableView::closeEditor(editor, hint);
}

// Qt hands an open cell's text over on its own when the current cell moves, outside any error
// box; the grid does it itself before every move, where a refusal can keep the cell open.
void DataGrid::commitData(QWidget *)
{
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    bringCurrentIntoView();
    vocab::store::Table &table = m_source.table();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        return runKey([this] { stepRows(-1, false); });
    case Qt::Key_Down:
        return runKey([this] { stepRows(1, true); });
    case Qt::Key_PageUp:
        return runKey([this] { stepRows(-visibleRows(), false); });
    case Qt::Key_PageDown:
        return runKey([this] { stepRows(visibleRows(), false); });
    case Qt::Key_Home:
        if (ctrl)
            return runKey([&table] { table.first(); });
        break;
    case Qt::Key_End:
        if (ctrl)
            return runKey([&table] { table.last(); });
        break;
    case Qt::Key_Tab:
        return runKey([this] { stepColumn(1); });
    case Qt::Key_Backtab:
        return runKey([this] { stepColumn(-1); });
    case Qt::Key_Insert:
        if (event->modifiers() == Qt::NoModifier) {
            if (canEdit())
                runKey([&table] { table.insert(); });
            return;
        }
        break;
    case Qt::Key_Delete:
        if (ctrl) {
            if (canEdit() && m_source.hasRecord())
                vocab::frame::runGuarded([this] { deleteWithConfirmation(m_source); });
            return;
        }
        break;
    case Qt::Key_Escape:
        vocab::frame::runGuarded([this] { escape(); });
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return enter();
    default:
        break;
    }
    QTableView::keyPressEvent(event);
}

// A click on another cell hands the open cell's text over first and is lost when the store
// refuses it, so that the cell stays open for the user to correct.
void DataGrid::mousePressEvent(QMouseEvent *event)
{
    if (QLineEdit *cell = openCell()) {
        const bool elsewhere = indexAt(event->position().toPoint()) != currentIndex();
        if (!elsewhere || !vocab::frame::runGuarded([this] { commitOpenCell(); })) {
            cell->setFocus(); // the cell stays open, and typing goes on in it
            return;
        }
    }
    m_pressedOnCurrent = event->button() == Qt::LeftButton && currentIndex().isValid()
        && indexAt(event->position().toPoint()) == currentIndex();
    QTableView::mousePressEvent(event);
    highlightCurrent();
}

void DataGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    highlightCurrent();
}

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    highlightCurrent();
    const bool onCurrent = m_pressedOnCurrent && indexAt(event->position().toPoint()) == currentIndex();
    m_pressedOnCurrent = false;
    if (onCurrent && event->button() == Qt::LeftButton && !openCell())
        edit(currentIndex());
}

// A key that moves or adds records: the open cell's text goes into the record first, as the
// table will save it before it moves.
void DataGrid::runKey(const std::function<void()> &action)
{
    vocab::frame::runGuarded([&] {
        commitOpenCell();
        closeCell();
        action();
    });
}

// Moves the current record DELTA rows. Down on the last row appends a record in input mode (not
// on an untouched new one); Up on an untouched new record at the end drops it. False when
// nothing moved.
bool DataGrid::stepRows(int delta, bool appendAtEnd)
{
    if (m_source.currentRow() < 0)
        return false;
    if (delta > 0 && m_source.currentRow() >= m_source.rows() - 1) {
        if (!appendAtEnd || !canEdit() || m_source.isUntouchedNewRecordAtEnd())
            return false;
        m_source.table().append();
        return true;
    }
    if (delta == -1 && m_source.isUntouchedNewRecordAtEnd()) {
        m_source.table().cancel();
        return true;
    }
    // The step starts where the settled record stands now: a saved record may have moved to its
    // place in the order, a dropped new one has given its row back.
    m_source.table().checkBrowseMode();
    const int current = m_source.currentRow();
    const int target = std::clamp(current + delta, 0, m_source.rows() - 1);
    if (target == current)
        return false;
    m_source.moveToRow(target);
    return true;
}

// Tab and Shift+Tab: the next or previous column in the order shown; past the last (first)
// column the next (previous) record, as Down (Up) would reach it.
void DataGrid::stepColumn(int direction)
{
    QHeaderView *titles = horizontalHeader();
    const int column = currentIndex().isValid() ? currentIndex().column() : titles->logicalIndex(0);
    const int visual = titles->visualIndex(column) + direction;
    if (visual >= 0 && visual < titles->count())
        return selectColumn(titles->logicalIndex(visual));
    if (stepRows(direction, true))
        selectColumn(titles->logicalIndex(direction > 0 ? 0 : titles->count() - 1));
}

// Esc: an open cell whose text was changed gets the record's text back; otherwise the pending
// record is dropped. The cell closes either way.
void DataGrid::escape()
{
    if (QLineEdit *cell = openCell()) {
        const bool changed = cell->isModified();
        closeCell();
        if (changed)
            return;
    }
    if (m_source.isPending())
        m_source.table().cancel();
}

// Enter: an open cell hands its text to the record and closes (it stays open when the store
// refuses the text); a closed cell opens.
void DataGrid::enter()
{
    if (QLineEdit *cell = openCell()) {
        vocab::frame::runGuarded([&] {
            commitCell(*cell);
            closeCell();
        });
    } else if (currentIndex().isValid()) {
        edit(currentIndex());
    }
}

void DataGrid::selectColumn(int column)
{
    const int row = m_source.currentRow();
    if (row < 0)
        return;
    m_source.moveWindowTo(row);
    const QModelIndex target = setCurrentCell(row, column);
    if (target.isValid())
        scrollTo(target);
}

QModelIndex DataGrid::setCurrentCell(int row, int column)
{
    const QModelIndex target = model()->index(row - m_source.windowStart(), column);
    if (!target.isValid())
        return target;
    m_syncing = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
    return target;
}

// The grid's current cell follows the table's current record, and the grid scrolls to it.
void DataGrid::syncCurrent()
{
    const int row = m_source.currentRow();
    if (row < 0 || row >= m_source.rows())
        return;
    const QModelIndex now = currentIndex();
    int column = now.isValid() ? now.column() : m_columnBeforeReset;
    if (column < 0)
        column = horizontalHeader()->logicalIndex(0);
    if (now.isValid() && m_source.windowStart() + now.row() == row)
        return;
    selectColumn(column);
}

int DataGrid::visibleRows() const
{
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

// Typing a character opens the current cell (read-only while browsing); it never searches the
// records for a matching text, which would move the current record behind the user's back.
void DataGrid::keyboardSearch(const QString &)
{
}

// A key may change the current record: the user sees it first, wherever the wheel or the scroll
// bar has taken the view.
void DataGrid::bringCurrentIntoView()
{
    if (!currentIndex().isValid())
        syncCurrent(); // the view has scrolled its window away from the current record
    else
        scrollTo(currentIndex());
}

// After a click the highlighted cell is the current record's, also when a save before the move
// has shifted the rows under the mouse.
void DataGrid::highlightCurrent()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void DataGrid::paintEvent(QPaintEvent *event)
{
    // The rows about to be painted are read here, so that data() finds them in the cache.
    const int first = rowAt(0);
    if (first >= 0) {
        int last = rowAt(viewport()->height() - 1);
        if (last < 0)
            last = model()->rowCount() - 1;
        readRows(m_source.windowStart() + first, m_source.windowStart() + last);
    }
    QTableView::paintEvent(event);
}

// Near the window's edge the window moves on, unless the table ends there.
void DataGrid::windowScrolled()
{
    if (m_barSyncing)
        return;
    const QScrollBar *windowBar = verticalScrollBar();
    const int margin = m_source.windowRows() / 4;
    const int top = windowBar->value();
    const bool nearTop = top < margin && m_source.windowStart() > 0;
    const bool nearBottom = windowBar->maximum() - top < margin
        && m_source.windowStart() + model()->rowCount() < m_source.rows();
    if (nearTop || nearBottom)
        scrollTableTo(m_source.windowStart() + top);
    else
        updateTableBar();
}

// A move of the window is a reset of the model, which would close the open cell with its text:
// the text goes into the record first. The current cell comes back where the window holds it.
void DataGrid::scrollTableTo(int top)
{
    {
        const QScopedValueRollback syncing(m_barSyncing, true);
        const int column = currentIndex().isValid() ? currentIndex().column() : m_columnBeforeReset;
        if (openCell())
            vocab::frame::runGuarded([this] { commitOpenCell(); });
        if (m_source.moveWindowTo(top + visibleRows() / 2))
            setCurrentCell(m_source.currentRow(), column >= 0 ? column : horizontalHeader()->logicalIndex(0));
        verticalScrollBar()->setValue(top - m_source.windowStart());
    }
    updateTableBar();
}

void DataGrid::updateTableBar()
{
    const QScrollBar *windowBar = verticalScrollBar();
    const int start = m_source.windowStart();
    const int beyond = std::max(0, m_source.rows() - start - model()->rowCount());
    const QScopedValueRollback syncing(m_barSyncing, true);
    m_tableBar->setRange(0, windowBar->maximum() + start + beyond);
    m_tableBar->setPageStep(windowBar->pageStep());
    m_tableBar->setSingleStep(windowBar->singleStep());
    m_tableBar->setValue(start + windowBar->value());
}

void DataGrid::readRows(int first, int last)
{
    try {
        m_source.fetchRows(first, last);
    } catch (const std::exception &failure) {
        // No message box may open inside a paint or while a cell opens: it comes right after.
        if (!m_fetchFailed) {
            m_fetchFailed = true;
            QTimer::singleShot(
                0, this, [message = QString::fromStdString(failure.what())] { vocab::frame::showErrorBox(message); });
        }
    }
}

} // namespace vocab::vocedit
