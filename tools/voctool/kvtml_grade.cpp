// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/voctool/kvtml_grade.h"

#include <algorithm>

namespace vocab::voctool {

using vocab::learning::kFirstBox;
using vocab::learning::kLastBox;

// Converts between the kit's learning progress and a KVTML grade, clamping whatever lies outside
// the box range.
KvtmlGrade gradeOfProgress(const vocab::learning::WordProgress &progress)
{
    return {std::clamp(progress.box, kFirstBox, kLastBox), progress.marks, progress.misses};
}

std::optional<vocab::learning::WordProgress> progressOfGrade(const QString &word, const KvtmlGrade &grade)
{
    // Both have to be empty: grade 0 asked 3 times still gives a record, in box 1.
    if (grade.grade <= 0 && grade.count <= 0)
        return std::nullopt;
    // Grade 7 becomes the last box, and a negative count or error count becomes 0.
    return vocab::learning::WordProgress{word, std::clamp(grade.grade, kFirstBox, kLastBox),
                                         std::max<std::int64_t>(0, grade.count),
                                         std::max<std::int64_t>(0, grade.errors)};
}

} // namespace vocab::voctool
