// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When each of the navigator bar's ten buttons is usable, from the state of its table.

#include <array>

namespace vocab::vocedit {

enum class NavigateButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
inline constexpr int kNavigateButtonCount = 10;

// What the rules look at.
struct NavigatorInputs {
    bool open = false;
    bool atBeginning = false; // the table's beginning flag
    bool atEnd = false;       // the table's end flag
    bool canModify = false;   // open for writing
    bool pending = false;     // a record is being changed or inserted
    bool hasRecord = false;   // a stored record or a pending new one
};

// Usable flags in NavigateButton order.
std::array<bool, kNavigateButtonCount> usableButtons(const NavigatorInputs &in);

} // namespace vocab::vocedit
