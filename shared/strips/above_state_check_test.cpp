// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/strips/above_state_check.h"

#include <gtest/gtest.h>

namespace {

using vocab::frame::AboveState;

struct AnswerCase {
    bool supported;
    bool set;
    bool waited;
    AboveState verdict;
};

class AboveStateVerdictTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AboveStateVerdictTest, FollowsWhatTheWindowManagerAnswered)
{
    const AnswerCase &c = GetParam();
    EXPECT_EQ(vocab::frame::judgeAboveState(c.supported, c.set, c.waited), c.verdict);
}

// A manager without the state loses it at once, whatever the window's own property says (Qt
// writes the state there itself before the window is mapped); one with the state holds it once
// it is set, and loses it only when the time given has passed without it.
INSTANTIATE_TEST_SUITE_P(
    Table, AboveStateVerdictTest,
    testing::Values(AnswerCase{false, false, false, AboveState::Lost}, AnswerCase{false, true, false, AboveState::Lost},
                    AnswerCase{false, true, true, AboveState::Lost}, AnswerCase{true, true, false, AboveState::Held},
                    AnswerCase{true, true, true, AboveState::Held}, AnswerCase{true, false, false, AboveState::Pending},
                    AnswerCase{true, false, true, AboveState::Lost}));

} // namespace
