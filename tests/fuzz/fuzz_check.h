// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a fuzz target does when an answer breaks its contract: say which rule, then abort, so that
// libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>

namespace vocab::fuzz {

inline void require(bool holds, const char *rule)
{
    if (!holds) {
        std::fprintf(stderr, "contract broken: %s\n", rule);
        std::abort();
    }
}

} // namespace vocab::fuzz
