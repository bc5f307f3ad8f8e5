#pragma once
// FindController: finding a word in the grid. Ctrl+F opens the find box; as the user types, the
// current record moves to the first record whose field in the current sort order begins with
// the text (a seek on the index). F3 / Shift+F3, and Enter / Shift+Enter in the box, move to the
// next / previous record holding the text in any of the grid's four fields, wrapping at the
// ends. That search reads the records in chunks between the window's events, so the window
// stays live; it shows its progress after 200 ms and stops on Esc, on new typing and on any
// change of the table. Every move goes the way an arrow key goes: a pending record is settled
// (saved when changed, dropped when untouched) before the move.

#include "editor/find_box.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>

namespace vocab::vocedit {

class DataGrid;
class DataSource;

class FindController : public QObject {
    Q_OBJECT
public:
    // Puts the find box over GRID and its keys into GRID's window; lives as long as GRID.
    FindController(DataGrid &grid, DataSource &source);

    // The find box, made at its first use: the window's start-up does not build it.
    FindBox *box();
    bool isSearching() const { return m_scan.active; }

    void open();
    void findNext() { startScan(true); }
    void findPrevious() { startScan(false); }

private:
    struct Scan {
        bool active = false;
        bool forward = true;
        QString text;
        std::int64_t next = 0;    // position read next
        std::int64_t left = 0;    // records still to read, the one current at the start last
        std::int64_t records = 0; // in the table when the search began
        QElapsedTimer clock;
    };

    void findPrefix(const QString &text);
    void startScan(bool forward);
    void scanSome();
    void stopScan(const QString &status = {});
    void escape();
    void moveTo(std::int64_t position);

    DataGrid &m_grid;
    DataSource &m_source;
    QPointer<FindBox> m_box;
    QTimer m_step;
    Scan m_scan;
};

} // namespace vocab::vocedit
