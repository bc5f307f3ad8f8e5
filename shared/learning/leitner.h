// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Leitner boxes of the learning mode: box 1 holds the new and the missed words, a word the
// learner knows moves up one box, a miss sends it back to box 1. The draw picks a box with a
// chance of its weight times the words it holds, so a word of box 1 comes back 64 times as often
// as one of box 5.

#include <array>
#include <cstdint>

namespace vocab::learning {

inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = 5;

// How often a word of BOX is drawn beside the others: 64, 16, 4, 2, 1 for boxes 1 to 5.
// REQUIRES: kFirstBox <= box <= kLastBox
std::int64_t boxWeight(int box);

// The box a word goes to when the learner says they know it, or that they do not.
int boxAfterKnown(int box);
inline int boxAfterMissed(int)
{
    return kFirstBox;
}

// Words per box, index 0 for box 1.
using BoxCounts = std::array<std::int64_t, kLastBox>;

} // namespace vocab::learning
