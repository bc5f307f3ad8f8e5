#pragma once
// The design's look where it names system things: the "MS Sans Serif" font at its pixel sizes
// (a similar sans-serif where the system lacks it) and the system colours clBtnFace, clWindow.

#include <QColor>
#include <QFont>

namespace vocedit {

inline constexpr int kWindowFontPixels = 11; // 8 points at 96 dpi
inline constexpr int kBoldFontPixels = 13;   // 10 points

QFont designFont(int pixelSize, bool bold = false);

QColor clBtnFace();
QColor clWindow();

} // namespace vocedit
