// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/navigator_rules.h"

namespace vocab::vocedit {

std::array<bool, kNavigateButtonCount> usableButtons(const NavigatorInputs &in)
{
    const bool back = in.open && in.hasRecord && !in.atBeginning;
    const bool on = in.open && in.hasRecord && !in.atEnd;
    const bool change = in.open && in.canModify;
    return {back,
            back,
            on,
            on,
            change,                 // Insert
            change && in.hasRecord, // Delete
            change && !in.pending,  // Edit
            change && in.pending,   // Post
            change && in.pending,   // Cancel
            change};                // Refresh
}

} // namespace vocab::vocedit
