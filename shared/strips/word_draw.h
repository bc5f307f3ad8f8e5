// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The strips' word draws: the start-up draw inside FormCreate and the body of every tick of
// Timer1. They walk the word table in "numpp" order, choose a record at random (never the one
// shown last while there are two or more) and show its words in Label1 and Label2.
//
// The previous index lives in EDPrev as decimal text. Like every handler body these throw on
// failure and do no clean-up: the steps done stay done and the table stays open, so the next
// tick finds it open.

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QWidget;

namespace vocab::store {
class Table;
}
namespace vocab::frame {
class Timer;
}

namespace vocab::strip_tick {

class RandomSource;
class WordShow;

// The message shown when the word table holds no record (three lines, one line feed each).
inline const QString kEmptyStoreMessage = QStringLiteral(
    "База пустая.\nЗанесите данные в обучающую базу,\nА затем повторите попытку.");

// A draw of a strip's own in place of the designed one (the learning mode's); a strip without
// one draws exactly as designed.
class PairDraw {
public:
    virtual ~PairDraw() = default;
    // A position below COUNT (two or more) other than PREVIOUS, on TABLE, open in "numpp" order;
    // it may move the table.
    virtual std::int64_t drawPosition(vocab::store::Table &table, std::int64_t count, std::int64_t previous) = 0;
    // The pair of ENGLISH is shown.
    virtual void shown(const QString &english) = 0;
};

// The controls and components of a strip that the draws work on.
struct StripWords {
    vocab::store::Table &table;
    QLineEdit &EDPrev;
    QLabel &Label1;
    QLabel &Label2;
    vocab::frame::Timer &Timer1;
    QWidget &form1;
    RandomSource &random;
    WordShow &show;
    PairDraw *pairDraw = nullptr;
};

// The records a walk from the first record to the end flag visits; leaves the table where such
// a walk ends (the last record, the end flag set). REQUIRES: the table is open.
std::int64_t countRecords(vocab::store::Table &table);

// The start-up draw: open, count, draw a position below the count, store it in EDPrev, show
// that record and switch Timer1 on; with no record shows the empty-store message and leaves
// Timer1 off. Closes the table in both cases.
void startupDraw(StripWords &w);

// A position below COUNT that differs from the number in EDPrev (read anew at every attempt),
// stored into EDPrev. Draws again at once while it repeats. REQUIRES: count >= 2.
std::int64_t noRepeatDraw(StripWords &w, std::int64_t count);

// The tick: ends the wait of the last pair's hidden answer; open (nothing when open already); empty: the empty-store
// message, then closes the main window; else count, draw with no repeat (not with one record), show the record. Closes
// the table in both cases.
void tick(StripWords &w);

} // namespace vocab::strip_tick
