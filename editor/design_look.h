// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design's look where it names system things: the "MS Sans Serif" font at its pixel sizes
// (the kit's one font lookup) and the system colours clBtnFace, clWindow.

#include "shared/frame/design_font.h"

#include <QColor>

namespace vocab::vocedit {

inline constexpr int kWindowFontPixels = 11; // 8 points at 96 dpi
inline constexpr int kBoldFontPixels = 13;   // 10 points

using vocab::frame::designFont;

QColor clBtnFace();
QColor clWindow();

} // namespace vocab::vocedit
