// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rule of Splitter1: how far a drag may move the border between the button panel (Panel2)
// and the grid panel (Panel1).

#include "shared/frame/splitter_bar.h"

namespace vocab::vocedit {

inline constexpr int kTopPanelMinHeight = 85; // Panel2's minimum height
inline constexpr int kSplitterHeight = 3;
inline constexpr int kSplitterMinSize = 100; // neither panel is left at or below this

// Panel2's height after a drag is at most the client height minus the splitter and
// kSplitterMinSize; a result of kSplitterMinSize or less snaps to kTopPanelMinHeight.
inline constexpr vocab::frame::SplitterRule kSplitter1Rule{kSplitterHeight, kSplitterMinSize, kTopPanelMinHeight};

} // namespace vocab::vocedit
