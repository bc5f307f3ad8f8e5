// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/strip_learning.h"

#include "shared/settings/kit_settings.h"

#include <QToolTip>
#include <QWidget>

namespace vocab::learning {

namespace {

// Carries a learner's gesture from the window to the progress file: the two translators only say
// what a click or a key means, and mark() passes that verdict to the draw, then repeats the
// outcome in a tooltip.
constexpr int kConfirmationMs = 1500;

} // namespace

StripLearning::StripLearning(vocab::strip_tick::RandomSource &random, QString progressPath)
    : m_draw(random, std::move(progressPath))
{
}

std::unique_ptr<StripLearning> StripLearning::fromSettings(vocab::strip_tick::RandomSource &random)
{
    if (!vocab::settings::learningMode())
        return nullptr;
    auto learning = std::make_unique<StripLearning>(random);
    learning->draw().setLesson(Lesson::fromSettings());
    return learning;
}

// An empty result means the click says nothing, while false is a real verdict of not known, so
// callers test for a value first. Only Shift changes a left click: with Ctrl held it still says
// known.
std::optional<bool> StripLearning::markOfClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::MiddleButton)
        return false;
    if (button == Qt::LeftButton)
        return !(modifiers & Qt::ShiftModifier);
    return std::nullopt;
}

std::optional<bool> StripLearning::markOfKey(int key)
{
    if (key == Qt::Key_K)
        return true;
    if (key == Qt::Key_N)
        return false;
    return std::nullopt;
}

void StripLearning::mark(bool known, QWidget &where)
{
    // Empty before the first pair; the shownWord() dereferenced below relies on this check.
    const std::optional<int> box = m_draw.markShown(known);
    if (!box)
        return;
    m_confirmation = (known ? QStringLiteral("Known: %1, box %2 of %3")
                            : QStringLiteral("Not known: %1, back to box %2 of %3"))
                         .arg(*m_draw.shownWord())
                         .arg(*box)
                         .arg(kLastBox);
    QToolTip::showText(where.mapToGlobal(where.rect().bottomLeft()), m_confirmation, &where, {}, kConfirmationMs);
}

} // namespace vocab::learning
