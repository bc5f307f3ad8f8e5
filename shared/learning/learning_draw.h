// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LearningDraw: the strips' draw in the learning mode. It favours the words the learner does not
// know: a box is chosen by its Leitner weight times the words it holds, then a word of it. A word
// of box 1 (never marked, or missed) is a position in "numpp" order drawn as designed, drawn
// again (a bounded number of times) while it lands on a word of another box; a word of a higher
// box is drawn from the learner's progress file and sought in the base by a seek and a count on
// its indexes. The boxes are read from a snapshot of the progress file, never by a walk over the
// base. As designed, never the record shown last while there are two or more.
//
// With a lesson (lesson.h) the draw stays within the lesson's records: a position of them, kept
// with the chance of its word's box weight against box 1's, drawn again while it is not kept. A
// lesson with no record but the one shown last is drawn as the whole base.

#include "shared/learning/lesson.h"
#include "shared/learning/progress_store.h"
#include "shared/strips/word_draw.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace vocab::strip_tick {
class RandomSource;
}

namespace vocab::learning {

class LearningDraw : public vocab::strip_tick::PairDraw {
public:
    // Draws with RANDOM (the strip's) over the progress file at PATH, opened at the first draw
    // or mark. A file that cannot be opened is said once, in the error box right after the draw,
    // and the draws are then unweighted, every word as likely: the strip goes on showing words,
    // without an error box at every tick.
    LearningDraw(vocab::strip_tick::RandomSource &random, QString progressPath = ProgressStore::defaultPath());
    ~LearningDraw() override;

    std::int64_t drawPosition(vocab::store::Table &table, std::int64_t count, std::int64_t previous) override;
    void shown(const QString &english) override;

    // The English word of the pair shown last; none before the first.
    const std::optional<QString> &shownWord() const { return m_shown; }
    // The learner knows the pair shown last, or does not: returns the word's box now, none when
    // no pair has been shown yet.
    std::optional<int> markShown(bool known);

    ProgressStore &progress();

    // The part of the base the draws teach from now on; none (the default) for the whole base.
    void setLesson(Lesson lesson) { m_lesson = std::move(lesson); }

private:
    // A position of the lesson's records other than PREVIOUS, weighted by the boxes of NOW
    // (every word new without one); none when the lesson holds no other record.
    std::optional<std::int64_t> lessonPosition(vocab::store::Table &table, std::int64_t count, std::int64_t previous,
                                               const ProgressSnapshot *now);

    vocab::strip_tick::RandomSource &m_random;
    QString m_progressPath;
    std::unique_ptr<ProgressStore> m_progress;
    bool m_progressFailed = false; // the file could not be opened: draw unweighted
    std::optional<QString> m_shown;
    Lesson m_lesson;
};

} // namespace vocab::learning
