// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four columns of the editor's grid, in their designed order: which field each shows, its
// title, its width in pixels and the sort order that is keyed on it (the index an order button
// sets). The grid shows these whatever other fields the table has.

#include <array>

namespace vocab::vocedit {

struct GridColumn {
    const char *field;
    const char *title; // UTF-8
    int width;
    const char *index;
};

inline constexpr std::array<GridColumn, 4> kGridColumns = {{
    {"Npp", "№ П/п", 40, "numpp"},
    {"Eword", "English word", 190, "er"},
    {"Rword", "Русское слово", 190, "re"},
    {"Trans", "Транскрипция", 95, "transcr"},
}};

} // namespace vocab::vocedit
