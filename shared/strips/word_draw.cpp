// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/word_draw.h"

#include "shared/core/whole_number.h"
#include "shared/frame/main_window.h"
#include "shared/frame/message_box.h"
#include "shared/frame/timer.h"
#include "shared/store/table.h"
#include "shared/strips/random_source.h"
#include "shared/strips/word_show.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace vocab::strip_tick {

namespace {

const QString kWordOrder = QStringLiteral("numpp");

// A draw below COUNT; a count beyond the random source's 32-bit range draws among the first
// 2^32 - 1 positions.
std::int64_t drawPosition(RandomSource &random, std::int64_t count)
{
    const auto n = static_cast<quint32>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<quint32>::max()));
    random.reseed();
    return random.drawBelow(n);
}

// Lands where a walk from the first record, POSITION steps on, lands: on the record at
// POSITION, or on the last record with the end flag set when there are fewer. A step moves only
// a position over the records the open counted, so the table is put there at once.
void walkTo(vocab::store::Table &table, std::int64_t position)
{
    table.first();
    if (position >= table.recordCount())
        table.last();
    else
        table.moveTo(position);
}

// The transcription of the current record; a word table made before it had one has none.
QString transcriptionOf(const vocab::store::Table &table)
{
    const QString field = QStringLiteral("Trans");
    return table.fieldNames().contains(field) ? table.fieldText(field) : QString();
}

// As designed, Label1 first: when Rword cannot be read, the English word is already shown.
void showPair(StripWords &w)
{
    const QString english = w.table.fieldText(QStringLiteral("Eword"));
    // A mark goes to the English word on the strip: told as soon as it shows.
    const auto shown = [&] {
        if (w.pairDraw)
            w.pairDraw->shown(english);
    };
    const bool designed = w.show.options().answerAfterMs <= 0 && !w.show.options().russianFirst;
    if (designed) {
        showWord(w.Label1, english);
        shown();
    }
    const QString russian = w.table.fieldText(QStringLiteral("Rword"));
    // Read from the record the draw has just read, as its words are: no further look-up.
    const QString transcription = w.show.wantsTranscription() ? transcriptionOf(w.table) : QString();
    w.show.show(w.Label1, w.Label2, english, russian, transcription);
    if (!designed)
        shown();
}

// The strip's own draw with the number in EDPrev, stored into EDPrev. REQUIRES: count >= 2.
std::int64_t ownDraw(StripWords &w, std::int64_t count, std::int64_t previous)
{
    const std::int64_t n = w.pairDraw->drawPosition(w.table, count, previous);
    w.EDPrev.setText(QString::number(n));
    return n;
}

} // namespace

std::int64_t countRecords(vocab::store::Table &table)
{
    // A walk of first() and next() to the end flag visits exactly the records the open counted
    // (a step moves only a position over them), so that count is the walk's result; the table
    // is left where the walk leaves it, on the last record with the end flag set.
    table.first();
    table.last();
    return table.recordCount();
}

void startupDraw(StripWords &w)
{
    w.table.open();
    w.table.setIndexName(kWordOrder);
    const std::int64_t count = countRecords(w.table);
    const std::int64_t n = w.pairDraw && count >= 2 ? w.pairDraw->drawPosition(w.table, count, -1)
                                                    : drawPosition(w.random, count);
    w.EDPrev.setText(QString::number(n));
    walkTo(w.table, n);
    if (w.table.eof()) {
        frame::showPlainMessage(kEmptyStoreMessage);
    } else {
        showPair(w);
        w.Timer1.setEnabled(true);
    }
    w.table.close();
}

std::int64_t noRepeatDraw(StripWords &w, std::int64_t count)
{
    // Every attempt reseeds, so attempts within one clock reading repeat the same position:
    // the loop ends as soon as the clock has moved on to a reading that gives another one.
    for (;;) {
        const std::int64_t n = drawPosition(w.random, count);
        if (n != strToInt(w.EDPrev.text())) {
            w.EDPrev.setText(QString::number(n));
            return n;
        }
    }
}

void tick(StripWords &w)
{
    w.show.tickBegins();
    w.table.open(); // does nothing when a failed tick or the reconnect left it open
    if (w.table.eof()) {
        frame::showPlainMessage(kEmptyStoreMessage);
        frame::closeMainWindow(w.form1);
        w.table.close();
        return;
    }
    w.table.setIndexName(kWordOrder);
    const std::int64_t count = countRecords(w.table);
    w.table.first();
    if (count >= 2)
        walkTo(w.table, w.pairDraw ? ownDraw(w, count, strToInt(w.EDPrev.text())) : noRepeatDraw(w, count));
    // A count of 0 here means another program emptied the table since the emptiness test:
    // the last pair stays, and the next tick reports the empty store.
    if (count >= 1)
        showPair(w);
    w.table.close();
}

} // namespace vocab::strip_tick
