// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strips' tick in the learning mode beside the same tick without it, in one run, at 10,000
// and 1,000,000 records: the mode's draw (box counts from the progress file, a known word found
// by two seeks, box 1 drawn by position) is to cost at most 1.2 times the designed draw.
// The learner has marked 500 words, spread over boxes 1 to 5, as after some weeks of learning.
// A lesson of two ranges near the end of the base is drawn beside them: its ranges are found by
// counting the records below their numbers at every tick.

#include "bench/bench_bases.h"
#include "bench/raw_tick.h"
#include "bench/run_benchmarks.h"
#include "bench/strip_controls.h"

#include "shared/learning/learning_draw.h"
#include "shared/strips/word_draw.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const int kSizes[] = {10000, 1000000};
constexpr int kMarkedWords = 500;

// How much of the base the learner has marked.
enum class Learner { None, Beginning, MostlyKnown, Lesson };

// The tick of both strips on its controls over the base of RECORDS records; with a LEARNER, in
// the learning mode over a progress file of its own: one beginning has marked 500 words spread
// over boxes 1 to 5, one far on knows nine words in ten (boxes 2 to 5), so that most draws take
// a known word from the progress file and find it in the base.
void tick(benchmark::State &state, Learner learner)
{
    const int records = int(state.range(0));
    vocab::bench::StripControls strip(QDir(vocab::bench::benchBase(records)).absolutePath(),
                                      vocab::bench::SteppingClock{});
    vocab::strip_tick::StripWords &words = strip.words;
    QTemporaryDir progress;
    vocab::learning::LearningDraw draw(strip.random, progress.filePath(QStringLiteral("progress.db")));
    if (learner == Learner::Beginning || learner == Learner::Lesson) {
        for (int i = 0; i < kMarkedWords; ++i) {
            const int number = 1 + int(qint64(i) * records / kMarkedWords);
            draw.progress().put({QStringLiteral("word%1").arg(number), 1 + i % 5, 3, i % 5 == 0 ? 1 : 0});
        }
    } else if (learner == Learner::MostlyKnown) {
        for (int number = 1; number <= records; ++number) {
            if (number % 10 != 0)
                draw.progress().put({QStringLiteral("word%1").arg(number), 2 + number % 4, 3, 0});
        }
    }
    if (learner == Learner::Lesson)
        draw.setLesson({{{records - 1000, records - 500}, {records - 100, records}}, false});
    if (learner != Learner::None)
        words.pairDraw = &draw;
    vocab::strip_tick::startupDraw(words);
    strip.Timer1.setEnabled(false);
    for (auto _ : state)
        vocab::strip_tick::tick(words);
}

} // namespace

int main(int argc, char **argv)
{
    vocab::bench::chooseOffscreenUnlessSet();
    QApplication application(argc, argv); // the tick shows its words in labels
    for (const int size : kSizes) {
        benchmark::RegisterBenchmark("plain_tick", [](benchmark::State &state) { tick(state, Learner::None); })
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("learning_tick", [](benchmark::State &state) { tick(state, Learner::Beginning); })
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("learning_lesson_tick",
                                     [](benchmark::State &state) { tick(state, Learner::Lesson); })
            ->Arg(size)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("learning_tick_mostly_known",
                                 [](benchmark::State &state) { tick(state, Learner::MostlyKnown); })
        ->Arg(kSizes[0])
        ->Unit(benchmark::kMillisecond);
    return vocab::bench::runRegisteredBenchmarks(argc, argv);
}
