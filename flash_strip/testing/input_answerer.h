// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// InputAnswerer: answers the modal input boxes of a test as a user would. On the watch that the
// message boxes' user keeps too, it notes what each box shows, types the next prepared answer
// and presses OK, or presses Cancel. (Message boxes are the BoxAnswerer's.)

#include "shared/frame/testing/modal_watcher.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace vocab::vocblink::testing {

class InputAnswerer : public vocab::frame::testing::ModalWatcher {
public:
    // The answer to the next input box: a text typed and confirmed with OK, or nullopt for
    // Cancel. A box without a prepared answer is cancelled.
    void willAnswer(std::optional<QString> answer);

    // What an input box showed when the user met it.
    struct Seen {
        QString caption;
        QString prompt;
        QString text;
        int maxLength = 0;
    };
    const std::vector<Seen> &seen() const { return m_seen; }

private:
    void look() override;

    std::deque<std::optional<QString>> m_answers;
    std::vector<Seen> m_seen;
};

} // namespace vocab::vocblink::testing
