// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The programs of the school load benchmark, each run on a thread of its own over its own
// Table: a strip ticking every 10 seconds, and an editor in input mode posting a change every
// two to four seconds. Each notes what it met in its outcome, which the run reads once the
// thread has ended.

#include <QString>

#include <chrono>
#include <map>
#include <vector>

namespace vocab::store {
class Table;
}

namespace vocab::bench {

using SchoolClock = std::chrono::steady_clock;

inline constexpr auto kStripInterval = std::chrono::seconds(10);
// How long an editor may go on, once the run is over, to write a change it kept pending.
inline constexpr auto kEditorSettleTime = std::chrono::seconds(30);

double msBetween(SchoolClock::time_point from, SchoolClock::time_point to);

struct StripOutcome {
    std::vector<double> tickMs;
    std::vector<double> failedAtS; // seconds into the run
    QString firstFailure;
};

// Ticks TABLE from START + OFFSET every kStripInterval until SECONDS into the run. A tick is the
// strips' own (word_draw.cpp's tick) minus its labels: open, count by the strips' walk, the
// no-repeat draw of the strips' random source, the pair read, close. The kit's widgets live on
// a program's one user-interface thread, and here a thousand strips tick at once.
void runStrip(store::Table &table, SchoolClock::time_point start, std::chrono::milliseconds offset, int seconds,
              StripOutcome &out);

struct EditorOutcome {
    std::vector<double> postMs;
    std::vector<double> refusedAtS; // actions that failed; a change begun stays pending
    int dropped = 0;                // changes the table gave up (refused as stale)
    QString firstFailure;
    std::map<int, QString> written; // Npp -> the Trans the server acknowledged last
    QString pendingValue;           // a change still pending (at the end: never written)
    int pendingNpp = 0;
};

// An editor in input mode on TABLE (open, writable): every two to four seconds it changes the
// transcription of one of its own records (positions EDITOR, EDITOR + EDITORS, ... below WORDS,
// so that no two editors meet on a record) and posts it. A post that fails keeps the change
// pending and is tried again at the next beat, as the user presses End Input again; after
// SECONDS it only settles such a change, for at most kEditorSettleTime.
void runEditor(store::Table &table, int editor, int editors, int words, SchoolClock::time_point start, int seconds,
               EditorOutcome &out);

} // namespace vocab::bench
