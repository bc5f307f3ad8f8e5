// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Row: one stored record as a table reads it, with its identity in the store.

#include <QVariant>

#include <cstdint>
#include <vector>

namespace vocab::store {

struct Row {
    std::int64_t rowid = 0;       // the record's identity in its table
    std::vector<QVariant> values; // one per field; an invalid QVariant is a blank field
};

} // namespace vocab::store
