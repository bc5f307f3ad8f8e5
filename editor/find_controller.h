// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// FindController: finding a word in the grid. Ctrl+F opens the find box, which names the field
// of the current sort order; as the user types, the current record moves to the first record
// whose field in that order begins with the text (a seek on the index). When no key begins with
// it, the search goes on from the current record through all the grid's four fields before the
// box says "Not found". F3 / Shift+F3, Enter / Shift+Enter in the box and its arrow buttons move
// to the next / previous record holding the text in any of the four fields, wrapping at the
// ends. That search reads the records in order, in chunks between the window's events, so the
// window stays live; it shows its progress after 200 ms and stops on Esc, on new typing and on
// any change of the table. When its first chunk has found nothing and few records hold the text
// (or none), the store finds them all at once by reading the table in its stored order, and the
// next of them in the current order is the answer. A match makes its cell the grid's current one, and the box says
// which field a search through all of them found it in. Every move goes the way an arrow key goes: a pending record is
// settled (saved when changed, dropped when untouched) before the move.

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
        int turns = 0;            // turns taken so far
        QElapsedTimer clock;
    };

    // Where a search through the records begins: after the current record, or at it.
    enum class From { Next, Current };

    void findPrefix(const QString &text);
    void startScan(bool forward, From from = From::Next);
    // Answers the search at once when few records hold its text; false when many do, and the
    // search goes on through the records in order.
    bool answerFromFewMatches();
    void finishAt(std::int64_t position);
    void finishNotFound();
    // One turn of the search; a failure is shown and ends the search.
    void turn();
    // Reads on in order: a chunk's worth of records (round the end), or as many as fit in one turn.
    void scanSome(bool oneChunk);
    void stopScan(const QString &status = {});
    void escape();
    void close();
    // The grid's column the current order is keyed on, -1 for none.
    int orderColumn() const;
    void showField();
    // The grid's first column whose field at POSITION holds the text of the search.
    int matchingColumn(std::int64_t position) const;
    void moveTo(std::int64_t position, int column);

    DataGrid &m_grid;
    DataSource &m_source;
    QPointer<FindBox> m_box;
    QTimer m_step;
    Scan m_scan;
    // Text that a whole search found in no record since the table last changed: typing on after
    // it can find nothing either, and needs no second pass through a big table.
    QString m_absent;
};

} // namespace vocab::vocedit
