// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rule of Splitter1, the thin silver bar between the control bar and the picture area: how
// far a drag may resize the control bar.

#include "shared/frame/splitter_bar.h"

namespace vocab::vocstrip {

// The control bar's smallest height, which the divider collapses it to.
inline constexpr int kCollapsedBarHeight = 2;
// The divider's own height and the smallest height the divider leaves either pane.
inline constexpr int kDividerHeight = 2;
inline constexpr int kSmallestPane = 10;

// The control bar's height after a drag is at most clientHeight - 12 (the picture area keeps 10
// below the divider), and a height of 10 or less collapses the bar to 2.
inline constexpr vocab::frame::SplitterRule kSplitter1Rule{kDividerHeight, kSmallestPane, kCollapsedBarHeight};

} // namespace vocab::vocstrip
