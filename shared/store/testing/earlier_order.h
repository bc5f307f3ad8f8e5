// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: the order the kit's text indexes had before letters outside Windows-1251 were
// folded with their base letters, to check that Windows-1251 text keeps it and to make table
// files as the kit made them then.

struct sqlite3;

namespace vocab::store::testing {

// The sort weight of one character in that order: A..Z, А..Я and Ѐ..Џ folded to lower case,
// ё between е and ж, every other character by its code.
int earlierWeight(char32_t c);

// Registers that order on DB under the kit's collation name, in place of the kit's own.
void registerEarlierOrder(sqlite3 *db);

} // namespace vocab::store::testing
