// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/leitner.h"

#include <algorithm>

namespace vocab::learning {

std::int64_t boxWeight(int box)
{
    static constexpr std::array<std::int64_t, kLastBox> kWeights{64, 16, 4, 2, 1};
    return kWeights[size_t(std::clamp(box, kFirstBox, kLastBox) - kFirstBox)];
}

int boxAfterKnown(int box)
{
    return std::min(box + 1, kLastBox);
}

} // namespace vocab::learning
