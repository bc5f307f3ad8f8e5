// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// DataSource: joins Table1 to the grid and the navigator bar. As a table model it presents the
// table's records in the grid's four columns; data() only reads a row cache (and the pending
// record from the table's own fields), never the store, and the grid fills the cache for the
// rows it is about to paint. As the table's observer it turns the table's notices into model
// signals, so a table of a million records opens without reading them.
//
// Rows of the grid: the stored records in the table's order, plus the pending new record at
// its place while one is being inserted. An open table without records shows one blank row, the
// place where typing starts the first record; a closed table shows none.
//
// The model holds a window of at most windowRows() of those rows, from windowStart() on: a view
// keeps a few bytes for each row of its model, which a table of ten million records would
// multiply into a hundred megabytes. The window follows the current record (it is always in the
// window and never near its edge unless the table ends there) and moves where the grid scrolls
// to (moveWindowTo()); each move is a reset of the model. All rows this class takes and gives
// are rows of the grid; only QModelIndex rows count from the window's start.

#include "editor/row_cache.h"

#include "shared/store/row.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace vocab::store {
class Table;
}

namespace vocab::vocedit {

// headerData(row, Qt::Vertical, kRecordMarkRole): the RecordMark the indicator column shows.
inline constexpr int kRecordMarkRole = Qt::UserRole + 1;
enum class RecordMark { None, Current, Editing, Inserting };

class DataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSource(vocab::store::Table &table, QObject *parent = nullptr);
    ~DataSource() override;

    vocab::store::Table &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Qt's edit of a cell: enterText() with the text of VALUE (Qt::EditRole). False, and the
    // record as it was, when the store refuses the text; it never throws, as Qt's views expect.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // An edit of the grid's cell: puts TEXT into the field of INDEX's column of the pending
    // record, beginning a change when none. Throws what the store throws when it refuses the
    // text, so that the grid can keep the cell open and show why. An index that is no cell of
    // the model changes nothing.
    void enterText(const QModelIndex &index, const QString &text);

    // The rows of the grid.
    int rows() const { return m_shape.rows(); }
    // The grid's row at the model's row 0, and the most rows the model holds.
    int windowStart() const { return m_windowStart; }
    int windowRows() const { return m_windowRows; }
    // Makes the window hold at most ROWS rows (a million at first; tests make it small).
    void setWindowRows(int rows);
    // Moves the window, when it must, so that it holds ROW away from its edges; true when it
    // moved.
    bool moveWindowTo(int row);

    // The row of the current record (the pending one while inserting), 0 for the blank row of
    // a table without records, -1 for a closed table.
    int currentRow() const;
    // The table is changing or inserting a record.
    bool isPending() const;
    // A stored record or a pending new one is there.
    bool hasRecord() const;
    // The pending record is a new one at the end that nothing was typed into.
    bool isUntouchedNewRecordAtEnd() const;
    // Characters the field of COLUMN holds; 0 when it is not a text field.
    int fieldWidth(int column) const;

    // True while the model tells its views that rows came or went: a view's current row that
    // moves meanwhile is not a move of the user's.
    bool isReshaping() const { return m_reshaping; }

    // Reads the rows FIRST..LAST from the table where the cache lacks them.
    void fetchRows(int first, int last);

    // Makes the record shown on ROW current: the pending change is settled first (saved when
    // modified, else dropped), then the record that was on ROW becomes current, wherever the
    // save has put it.
    void moveToRow(int row);
    // The first change of an open cell: begins a change of the current record as the grid shows
    // it (a new record in a table without records). The store refuses it when another program
    // holds the record, or has deleted or changed it since the grid read it.
    void beginChange();
    // Deletes the current record as the grid shows it (drops a pending new one); refused as
    // beginChange() is.
    void removeCurrent();
    // Drops a pending new record that nothing was typed into.
    void dropUntouchedNewRecord();

    // A text the pending new record is offered in COLUMN: shown there while its field is blank,
    // and put into the record when the user enters another field of it, so that a record nobody
    // typed into stays untouched. The user's own text in COLUMN replaces the offer; an empty
    // TEXT withdraws it, and it goes when the new record is saved or dropped.
    void offerText(int column, const QString &text);

    // Where text typed but not yet handed to the record lives (the grid's open cell): COMMIT
    // puts it into the record; the table calls it before every write.
    void setPendingInput(std::function<void()> commit);

Q_SIGNALS:
    // The table opened or closed, or began or ended a change or a new record.
    void recordStateChanged();
    // Another record became current.
    void currentRecordChanged();
    // After every notice of the table, the two above included.
    void tableChanged();
    // The user's text of COLUMN went into the pending record.
    void fieldEntered(int column);

private:
    class Link;
    // What the model last told its views: rows are counted and mapped from this, not from the
    // live table, so every change reaches the views as a proper model signal.
    struct Shape {
        bool open = false;
        qint64 records = 0;
        qint64 current = -1;   // table position of the current record
        qint64 insertRow = -1; // row of the pending new record
        bool editing = false;
        int rows() const;
        int currentRow() const;
    };
    // A record as the store gave it (the table acts on it when it is the one shown as current)
    // and the texts of its four columns, made once when it is read rather than at every paint.
    struct Row {
        vocab::store::Row record;
        std::array<QString, 4> texts;
    };

    Shape shapeOfTable() const;
    void takeShape(bool dataStale);
    qint64 positionOfRow(int row) const;
    int windowStartFor(const Shape &shape, int row) const;
    int windowCount(const Shape &shape, int start) const;
    void findFields();
    void pinShownRecord();
    // The offer is there to show in COLUMN of the pending new record: its field is blank.
    bool offerShows(int column) const;

    vocab::store::Table &m_table;
    std::unique_ptr<Link> m_link;
    std::function<void()> m_pendingInput;
    Shape m_shape;
    bool m_reshaping = false;
    int m_windowRows;
    int m_windowStart = 0;
    std::array<int, 4> m_fieldIndex{}; // in the table's rows; -1 when the table lacks it
    std::array<QString, 4> m_fieldName;
    struct Offer {
        int column = -1;
        QString text;
    } m_offer;
    RowCache<Row> m_cache;
};

} // namespace vocab::vocedit
