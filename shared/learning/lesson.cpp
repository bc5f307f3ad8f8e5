// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/learning/lesson.h"

#include "shared/settings/kit_settings.h"
#include "shared/store/table.h"

#include <QVariant>

#include <algorithm>

namespace vocab::learning {

using vocab::settings::NumberRange;

Lesson Lesson::fromSettings()
{
    return {vocab::settings::lessonNumbers(), vocab::settings::lessonOnlyNew()};
}

LessonPositions::LessonPositions(const vocab::store::Table &table, std::int64_t count, std::vector<NumberRange> numbers)
{
    if (numbers.empty()) {
        m_runs.push_back({0, count});
        m_count = count;
        return;
    }
    std::sort(numbers.begin(), numbers.end(),
              [](const NumberRange &a, const NumberRange &b) { return a.first < b.first; });
    std::vector<NumberRange> merged;
    for (const NumberRange &range : numbers) {
        if (!merged.empty() && range.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, range.last);
        else
            merged.push_back(range);
    }
    for (const NumberRange &range : merged) {
        // Another program may have added records since the tick counted them: the runs stay
        // within the count the tick draws below.
        const std::int64_t first = std::min(count, table.positionOfKey(QVariant(qlonglong(range.first))));
        const std::int64_t end = std::min(count, table.positionOfKey(QVariant(qlonglong(range.last + 1))));
        if (end > first) {
            m_runs.push_back({first, end - first});
            m_count += end - first;
        }
    }
}

std::int64_t LessonPositions::position(std::int64_t index) const
{
    for (const Run &run : m_runs) {
        if (index < run.size)
            return run.first + index;
        index -= run.size;
    }
    return m_runs.empty() ? 0 : m_runs.back().first + m_runs.back().size - 1;
}

} // namespace vocab::learning
