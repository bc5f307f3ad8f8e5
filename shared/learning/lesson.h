// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A lesson of the learning mode: the part of the base the strips teach, chosen in the kit's
// settings: ranges of record numbers (Npp), the words the learner does not know yet, or both.
// A lesson is drawn by position, as the whole base is: each range of numbers is a run of
// positions in "numpp" order, found by counting the records below its first number and below
// the number after its last, never by a walk over the base.

#include "shared/settings/number_ranges.h"

#include <cstdint>
#include <vector>

namespace vocab::store {
class Table;
}

namespace vocab::learning {

struct Lesson {
    std::vector<vocab::settings::NumberRange> numbers; // none: every number
    bool onlyNew = false;                              // only the words of box 1

    bool isSet() const { return !numbers.empty() || onlyNew; }
    // The lesson of the kit's settings now.
    static Lesson fromSettings();
};

// The positions of the records of a lesson's numbers in a table open in "numpp" order: the
// ranges merged where they overlap or touch, so that a record in two ranges is as likely as any.
class LessonPositions {
public:
    // The runs of NUMBERS among the first COUNT positions of TABLE (all of them when NUMBERS is
    // empty): two counts on the index for each merged range.
    LessonPositions(const vocab::store::Table &table, std::int64_t count,
                    std::vector<vocab::settings::NumberRange> numbers);

    // The lesson's records.
    std::int64_t count() const { return m_count; }
    // The position in the table of the lesson's INDEX-th record. REQUIRES: 0 <= index < count()
    std::int64_t position(std::int64_t index) const;

private:
    struct Run {
        std::int64_t first = 0; // the position of its first record
        std::int64_t size = 0;
    };
    std::vector<Run> m_runs;
    std::int64_t m_count = 0;
};

} // namespace vocab::learning
