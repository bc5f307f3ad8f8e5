// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grade KDE Parley keeps under a translation of a KVTML 2 entry: how well the learner knows
// it, 0 (not practised) to 7, with how often it was asked and how often missed.
//     <grade><currentgrade>2</currentgrade><count>6</count><errorcount>1</errorcount></grade>
// And how it maps to the kit's Leitner boxes, both ways.

#include "shared/learning/progress_store.h"

#include <cstdint>
#include <optional>

namespace vocab::voctool {

struct KvtmlGrade {
    int grade = 0;
    std::int64_t count = 0;
    std::int64_t errors = 0;

    bool operator==(const KvtmlGrade &) const = default;
};

inline constexpr int kKvtmlTopGrade = 7;

// Box 1 (marked at least once) is grade 1, boxes 2 to 5 grades 2 to 5; the marks and misses are
// the count and the error count.
KvtmlGrade gradeOfProgress(const vocab::learning::WordProgress &progress);
// Grades 0 and 1 are box 1, 2 to 5 the boxes of their number, 6 and 7 box 5; none for a grade
// never practised (grade 0 asked 0 times): the word stays new.
std::optional<vocab::learning::WordProgress> progressOfGrade(const QString &word, const KvtmlGrade &grade);

} // namespace vocab::voctool
