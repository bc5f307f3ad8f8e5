// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/learning_draw.h"

#include "shared/core/failure.h"
#include "shared/frame/handler.h"
#include "shared/learning/box_choice.h"
#include "shared/store/table.h"
#include "shared/strips/random_source.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace vocab::learning {

namespace {

// Boxes chosen before the draw gives up weighing and draws as designed: a box of higher words
// whose word is the one shown last, or one no longer in the base, is chosen again.
constexpr int kBoxAttempts = 8;
// Positions drawn for box 1 before one of a higher box is taken all the same: with nine words
// in ten known, 0.1% of box 1's draws end so (0.9^64), with eight in ten, none in a million.
constexpr int kFirstBoxAttempts = 64;
// Records of one number looked at for a word sought by key: numbers are rarely given twice.
constexpr int kTiesLooked = 8;
// Positions of a lesson drawn before the last one drawn is taken whatever its box: a lesson of
// words all in box 5 keeps one within them with a chance of 63%, one of 10% new words (with
// only the new ones asked for) with a chance of 99.9%.
constexpr int kLessonAttempts = 64;

quint32 below(vocab::strip_tick::RandomSource &random, std::int64_t count)
{
    return random.drawBelow(
        static_cast<quint32>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<quint32>::max())));
}

// Where a word of the progress file stands in the table.
struct Place {
    bool inBase = false;                  // the base holds the word
    std::optional<std::int64_t> position; // in "numpp" order, when a seek can find it
};

// A position below COUNT (two or more) other than PREVIOUS, every one as likely.
std::int64_t unweighted(vocab::strip_tick::RandomSource &random, std::int64_t count, std::int64_t previous)
{
    for (;;) {
        const std::int64_t position = below(random, count);
        if (position != previous)
            return position;
    }
}

// The box of the word at POSITION of TABLE, as NOW has it.
int boxAt(vocab::store::Table &table, const ProgressSnapshot &now, std::int64_t position)
{
    table.moveTo(position);
    const QVariant english = table.fieldValue(QStringLiteral("Eword"));
    return english.isValid() ? now.boxOf(english.toString()) : kFirstBox;
}

Place placeOf(vocab::store::Table &table, const QString &word)
{
    const QStringList fields = table.fieldNames();
    const auto english = fields.indexOf(QStringLiteral("Eword"));
    const auto number = fields.indexOf(QStringLiteral("Npp"));
    const auto values = table.firstWithPrefixIn(QStringLiteral("er"), word);
    // The index compares without regard to case: the first word it gives that begins with WORD
    // is WORD when the base holds it, in some case.
    if (!values || english < 0 || !(*values)[size_t(english)].isValid()
        || (*values)[size_t(english)].toString().compare(word, Qt::CaseInsensitive) != 0)
        return {};
    Place place{true, std::nullopt};
    const QVariant npp = number >= 0 ? (*values)[size_t(number)] : QVariant();
    if (!npp.isValid())
        return place;
    // The first record of its number is counted on the number index; a number given twice is
    // followed to the record that holds the word itself, in this very case.
    std::int64_t at = table.positionOfKey(QVariant(npp.toLongLong()));
    for (int tie = 0; tie < kTiesLooked && at < table.recordCount(); ++tie, ++at) {
        table.moveTo(at);
        if (table.fieldValue(QStringLiteral("Npp")).toLongLong() != npp.toLongLong())
            break;
        if (table.fieldValue(QStringLiteral("Eword")).toString() == word) {
            place.position = at;
            break;
        }
    }
    return place;
}

} // namespace

LearningDraw::LearningDraw(vocab::strip_tick::RandomSource &random, QString progressPath)
    : m_random(random)
    , m_progressPath(std::move(progressPath))
{
}

LearningDraw::~LearningDraw() = default;

ProgressStore &LearningDraw::progress()
{
    if (!m_progress)
        m_progress = std::make_unique<ProgressStore>(m_progressPath);
    return *m_progress;
}

std::int64_t LearningDraw::drawPosition(vocab::store::Table &table, std::int64_t count, std::int64_t previous)
{
    m_random.reseed(); // once: the draws that follow step on from it
    if (!m_progress && !m_progressFailed) {
        try {
            progress();
        } catch (const vocab::Failure &failure) {
            m_progressFailed = true;
            // Once the draw's handler is over: a failure here would stop the start-up draw with
            // the strip's timer off.
            QTimer::singleShot(0, qApp, [message = failure.message()] { vocab::frame::showErrorBox(message); });
        }
    }
    if (m_lesson.isSet()) {
        if (const auto position = lessonPosition(table, count, previous,
                                                 m_progressFailed ? nullptr : &m_progress->snapshot()))
            return *position;
    }
    if (m_progressFailed)
        return unweighted(m_random, count, previous);
    ProgressStore &store = *m_progress;
    const ProgressSnapshot &now = store.snapshot();
    BoxCounts counts = now.counts;
    const std::int64_t known = std::accumulate(counts.begin() + 1, counts.end(), std::int64_t(0));
    counts[0] = std::max<std::int64_t>(0, count - known); // box 1: every word not in a higher box
    for (int attempt = 0; attempt < kBoxAttempts; ++attempt) {
        const int box = chooseBox(counts, m_random);
        if (box == 0)
            break;
        if (box == kFirstBox) {
            // Box 1 holds every word never marked, which only the base lists: positions drawn as
            // the designed draw draws them, until one holds a word of it.
            std::int64_t position = previous;
            for (int draw = 0; draw < kFirstBoxAttempts; ++draw) {
                const std::int64_t drawn = below(m_random, count);
                if (drawn == previous)
                    continue;
                position = drawn;
                if (boxAt(table, now, position) == kFirstBox)
                    return position;
            }
            if (position != previous)
                return position;
            continue;
        }
        // A word of a higher box from the progress file, as the snapshot has it (a word forgotten
        // on the way stays in it), found in the base by a seek and a count on the indexes.
        const std::vector<QString> &inBox = now.wordsOfBox[size_t(box - kFirstBox - 1)];
        if (inBox.empty())
            continue;
        const QString &word = inBox[below(m_random, std::int64_t(inBox.size()))];
        const Place place = placeOf(table, word);
        if (!place.inBase) {
            // The word has gone from the base: so does the learner's progress with it.
            store.forget(word);
            --counts[size_t(box - kFirstBox)];
            ++counts[0];
            continue;
        }
        if (place.position && *place.position != previous)
            return *place.position;
    }
    return unweighted(m_random, count, previous);
}

std::optional<std::int64_t> LearningDraw::lessonPosition(vocab::store::Table &table, std::int64_t count,
                                                         std::int64_t previous, const ProgressSnapshot *now)
{
    const LessonPositions lesson(table, count, m_lesson.numbers);
    if (lesson.count() == 0)
        return std::nullopt;
    // Kept with the chance of weight(box) / weight(box 1): the lesson's boxes then come by weight
    // times their words in the lesson, which nothing has to count.
    const std::int64_t firstWeight = boxWeight(kFirstBox);
    std::optional<std::int64_t> drawn;
    for (int attempt = 0; attempt < kLessonAttempts; ++attempt) {
        const std::int64_t position = lesson.position(below(m_random, lesson.count()));
        if (position == previous)
            continue;
        drawn = position;
        const int box = now ? boxAt(table, *now, position) : kFirstBox;
        const std::int64_t weight = m_lesson.onlyNew && box != kFirstBox ? 0 : boxWeight(box);
        if (weight == firstWeight || (weight > 0 && below(m_random, firstWeight) < weight))
            return position;
    }
    return drawn;
}

void LearningDraw::shown(const QString &english)
{
    m_shown = english;
}

std::optional<int> LearningDraw::markShown(bool known)
{
    if (!m_shown)
        return std::nullopt;
    return progress().mark(*m_shown, known);
}

} // namespace vocab::learning
