#pragma once
// The four columns of the editor's grid, in their designed order: which field each shows, its
// title and its width in pixels. The grid shows these whatever other fields the table has.

#include <array>

namespace vocab::vocedit {

struct GridColumn {
    const char *field;
    const char *title; // UTF-8
    int width;
};

inline constexpr std::array<GridColumn, 4> kGridColumns = {{
    {"Npp", "№ П/п", 40},
    {"Eword", "English word", 190},
    {"Rword", "Русское слово", 190},
    {"Trans", "Транскрипция", 95},
}};

} // namespace vocab::vocedit
