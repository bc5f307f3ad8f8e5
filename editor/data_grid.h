// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// DataGrid: the editor's data-aware grid DBGrid1. It shows the records of its DataSource in four
// columns with a sky-blue title row and indicator column, keeps the current record of the table
// in view, and turns keys, clicks and typing into the table's moves and changes. Its read-only
// flag stops all editing; the table's own state decides the rest.
//
// The model holds a window of the grid's rows (see DataSource). The view's own vertical scroll
// bar spans that window and stays hidden; the one the user sees spans the whole table, and the
// grid moves the window when the view scrolls near its edge or the user drags beyond it.

#include <QColor>
#include <QPointer>
#include <QTableView>

#include <functional>

class QLineEdit;
class QScrollBar;

namespace vocab::vocedit {

class DataSource;

class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(DataSource &source, QWidget *parent = nullptr);
    ~DataGrid() override;

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // The background of the cells (clBtnFace while browsing, clWindow in input mode).
    QColor color() const;
    void setColor(const QColor &color);

    // Whether an open cell may change the record: the grid is not read-only and the table is
    // open for writing.
    bool canEdit() const;
    // The cell's edit box while one is open, else nullptr.
    QLineEdit *openCell() const;
    // The vertical scroll bar the user sees, over all the grid's rows.
    QScrollBar *tableScrollBar() const { return m_tableBar; }

    // Makes the current record's cell in COLUMN the current cell, scrolled into view.
    void setCurrentColumn(int column) { selectColumn(column); }

    // A move or addition of records as the grid's keys make it: the open cell's text goes into
    // the record and the cell closes first; a failure goes to the error box.
    void runKey(const std::function<void()> &action);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget *editor) override;

private:
    // The steps of building the grid: the cells' edit boxes and how they open, the title row's
    // and the indicator column's sizes, the two scroll bars, what the grid does on the data
    // source's notices, and how the user's moves of the current cell reach the table.
    void setUpCells();
    void setUpHeaders();
    void setUpScrollBars();
    void followSource();
    void followUserMoves();
    // The first change typed into the open cell: the record becomes pending (the store may
    // refuse, e.g. when another program holds it; the text then goes back).
    void cellTextEdited(QLineEdit *cell);
    void cellOpened(QLineEdit *cell);
    // Puts the text of CELL into the record when it was changed. Throws what the store throws;
    // the text then stays changed.
    void commitCell(QLineEdit &cell);
    // The focus went from CELL to another control: its text goes into the record and it closes;
    // it stays open when the store refuses the text.
    void leaveCell(QLineEdit *cell);
    // Reads the rows FIRST..LAST into the data source's cache where it lacks them. A failure is
    // shown once, after the paint or the cell that needed the rows.
    void readRows(int first, int last);
    // Scrolls the current record into view, before a key acts on it.
    void bringCurrentIntoView();
    bool stepRows(int delta, bool appendAtEnd);
    void stepColumn(int direction);
    void escape();
    void enter();
    void closeCell();
    void commitOpenCell();
    void syncCurrent();
    void highlightCurrent();
    void selectColumn(int column);
    // Makes ROW, COLUMN the view's current cell, where the window holds ROW, without scrolling.
    QModelIndex setCurrentCell(int row, int column);
    int visibleRows() const;
    // The view scrolled within its window: near an edge the window moves.
    void windowScrolled();
    // Shows the grid's row TOP at the top, moving the window when it does not hold it.
    void scrollTableTo(int top);
    // Puts the whole table's bar where the view's window and scroll position are.
    void updateTableBar();

    DataSource &m_source;
    bool m_readOnly = true;
    bool m_syncing = false;     // the grid itself is moving its current cell
    bool m_fetchFailed = false; // reading rows failed since the table's last notice
    bool m_barSyncing = false;  // the grid itself is setting a scroll bar
    QScrollBar *m_tableBar = nullptr;
    QPointer<QLineEdit> m_cell;
    QString m_cellText; // the record's text when the cell opened
    int m_cellRow = -1;
    int m_columnBeforeReset = -1;
    bool m_pressedOnCurrent = false; // the left button went down on the current cell
};

} // namespace vocab::vocedit
