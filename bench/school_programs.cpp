// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/school_programs.h"

#include "shared/core/failure.h"
#include "shared/store/table.h"
#include "shared/strips/random_source.h"
#include "shared/strips/word_draw.h"

#include <random>
#include <thread>

namespace vocab::bench {

namespace {

// PREVIOUS carries the last drawn position from one tick to the next. It changes only once a draw
// is accepted, so a tick that fails earlier leaves it as it was.
void stripTick(store::Table &table, strip_tick::RandomSource &random, std::int64_t &previous)
{
    table.open();
    if (table.eof())
        throw Failure(QStringLiteral("The word table is empty"));
    table.setIndexName(QStringLiteral("numpp"));
    const std::int64_t count = strip_tick::countRecords(table);
    table.first();
    std::int64_t drawn = 0;
    // With two records and PREVIOUS at 0, the loop repeats until 1 comes up. A single record must
    // be let through, or the loop would never end.
    do {
        random.reseed();
        drawn = random.drawBelow(quint32(count));
    } while (count >= 2 && drawn == previous);
    previous = drawn;
    table.moveTo(drawn);
    table.fieldText(QStringLiteral("Eword"));
    table.fieldText(QStringLiteral("Rword"));
    table.close();
}

} // namespace

double msBetween(SchoolClock::time_point from, SchoolClock::time_point to)
{
    // Keeps the fraction: 1500 microseconds give 1.5.
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void runStrip(store::Table &table, SchoolClock::time_point start, std::chrono::milliseconds offset, int seconds,
              StripOutcome &out)
{
    strip_tick::RandomSource random;
    // No position is -1, so the first draw is never rejected.
    std::int64_t previous = -1;
    const SchoolClock::time_point end = start + std::chrono::seconds(seconds);
    // Due times follow the schedule, not the end of the last tick: an offset of 3 s in a 60 s run
    // gives 3, 13, ... 53. After a tick that overruns, the overdue ones start without a wait.
    for (SchoolClock::time_point due = start + offset; due < end; due += kStripInterval) {
        std::this_thread::sleep_until(due); // the strip's timer
        const SchoolClock::time_point began = SchoolClock::now();
        try {
            stripTick(table, random, previous);
            out.tickMs.push_back(msBetween(began, SchoolClock::now()));
        } catch (const Failure &failure) {
            // As a strip's failed tick does, the table stays as the failure left it.
            out.failedAtS.push_back(msBetween(start, began) / 1000);
            if (out.firstFailure.isEmpty())
                out.firstFailure = failure.message();
        }
    }
}

void runEditor(store::Table &table, int editor, int editors, int words, SchoolClock::time_point start, int seconds,
               EditorOutcome &out)
{
    // A fixed seed for each editor gives it the same random sequence in every run.
    std::mt19937 random(std::uint32_t(2026 + editor));
    std::uniform_int_distribution<int> beat(2000, 4000);
    // WORDS must be at least EDITORS, or the range is empty. With 1000 words and 30 editors each
    // has records 0 to 32, and editor 29 reaches at most 29 + 30 * 32 = 989.
    std::uniform_int_distribution<int> record(0, words / editors - 1);
    const SchoolClock::time_point end = start + std::chrono::seconds(seconds);
    int changes = 0;
    for (SchoolClock::time_point due = start + std::chrono::milliseconds(beat(random));;
         due += std::chrono::milliseconds(beat(random))) {
        const bool settling = due >= end;
        if ((settling && out.pendingValue.isEmpty()) || due >= end + kEditorSettleTime)
            return;
        // Settling retries come a second apart, while due still advances by a beat each pass and
        // so bounds their number.
        std::this_thread::sleep_until(settling ? SchoolClock::now() + std::chrono::seconds(1) : due);
        const SchoolClock::time_point began = SchoolClock::now();
        try {
            // A pending change skips this block, so the retry posts the same edit.
            if (out.pendingValue.isEmpty()) {
                table.moveTo(editor + std::int64_t(editors) * record(random));
                const int npp = table.fieldText(QStringLiteral("Npp")).toInt();
                const QString value = QStringLiteral("[e%1-%2]").arg(editor).arg(++changes);
                table.setFieldText(QStringLiteral("Trans"), value); // begins the change: the lock
                // Set only after the edit has begun: if the move or the edit throws, nothing is
                // pending and the next beat draws another record.
                out.pendingNpp = npp;
                out.pendingValue = value;
            }
            table.post();
            out.postMs.push_back(msBetween(began, SchoolClock::now()));
            out.written[out.pendingNpp] = out.pendingValue;
            out.pendingValue.clear();
        } catch (const Failure &failure) {
            out.refusedAtS.push_back(msBetween(start, began) / 1000);
            if (out.firstFailure.isEmpty())
                out.firstFailure = failure.message();
            // Back in Browse, the table holds no edit to post again, so the change is counted as
            // dropped and the next beat starts a new one.
            if (!out.pendingValue.isEmpty() && table.state() == store::Table::State::Browse) {
                ++out.dropped;
                out.pendingValue.clear();
            }
        }
    }
}

} // namespace vocab::bench
