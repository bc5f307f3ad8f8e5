// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first step of the learning mode's draw: a Leitner box chosen with the chance of its weight
// times the words it holds.

#include "shared/learning/leitner.h"
#include "shared/strips/random_source.h"

namespace vocab::learning {

// A box chosen at random with the chance of its weight times its words; 0 when every count is 0.
// One step of RANDOM.
int chooseBox(const BoxCounts &counts, vocab::strip_tick::RandomSource &random);

} // namespace vocab::learning
