// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/box_choice.h"

#include <algorithm>
#include <limits>

namespace vocab::learning {

int chooseBox(const BoxCounts &counts, vocab::strip_tick::RandomSource &random)
{
    std::int64_t total = 0;
    for (int box = kFirstBox; box <= kLastBox; ++box)
        total += boxWeight(box) * std::max<std::int64_t>(0, counts[size_t(box - kFirstBox)]);
    if (total == 0)
        return 0;
    // The random source gives 32 bits: its whole range, scaled to the total weight (which a base
    // of more than 67 million new words would take past 32 bits).
    const quint32 bits = random.drawBelow(std::numeric_limits<quint32>::max());
    auto below = static_cast<std::int64_t>(static_cast<long double>(bits) / 4294967295.0L
                                           * static_cast<long double>(total));
    below = std::min(below, total - 1);
    for (int box = kFirstBox; box <= kLastBox; ++box) {
        below -= boxWeight(box) * std::max<std::int64_t>(0, counts[size_t(box - kFirstBox)]);
        if (below < 0)
            return box;
    }
    return kLastBox;
}

} // namespace vocab::learning
