// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ranges of record numbers as the learner writes them for a lesson: "1-50, 120-130, 7".

#include <QString>

#include <cstdint>
#include <vector>

namespace vocab::settings {

// The numbers from FIRST to LAST, both in.
struct NumberRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool operator==(const NumberRange &) const = default;
};

// TEXT read as ranges "N" or "N-M" (0 <= N <= M), parted by commas or spaces, in its order;
// none for blank text. Text that is no such list throws vocab::Failure saying what is wrong in it
// and how to write it.
std::vector<NumberRange> parseNumberRanges(const QString &text);
// RANGES written as parseNumberRanges reads them: "1-50, 120-130, 7".
QString numberRangesText(const std::vector<NumberRange> &ranges);

} // namespace vocab::settings
