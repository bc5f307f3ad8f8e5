// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// StripLearning: a strip's learning mode, there only while the setting is on. It gives the strip
// its draw and turns the learner's gestures into marks: a left click on the pair (or K) says
// "known", a middle click, a Shift+left click (or N) "not known". A mark is confirmed in a
// tooltip beside the word, which leaves the strip's layout as it is.

#include "shared/learning/learning_draw.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class QWidget;

namespace vocab::learning {

class StripLearning {
public:
    explicit StripLearning(vocab::strip_tick::RandomSource &random,
                           QString progressPath = ProgressStore::defaultPath());

    // The learning mode of a strip that draws with RANDOM when the kit's setting is on, else none.
    static std::unique_ptr<StripLearning> fromSettings(vocab::strip_tick::RandomSource &random);

    LearningDraw &draw() { return m_draw; }

    // What a click with BUTTON and MODIFIERS says of the pair: known, not known, or nothing.
    static std::optional<bool> markOfClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // What the key KEY says: K known, N not known, any other nothing.
    static std::optional<bool> markOfKey(int key);

    // Marks the pair shown last as KNOWN or not and says so in a tooltip at WHERE; nothing
    // before the first pair. Throws vocab::Failure naming the progress file that cannot be written.
    void mark(bool known, QWidget &where);
    // The confirmation shown last (for tests).
    const QString &lastConfirmation() const { return m_confirmation; }

private:
    LearningDraw m_draw;
    QString m_confirmation;
};

} // namespace vocab::learning
