// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture strip's background pictures, shapes/0.jpg to shapes/31.jpg: light geometric
// compositions, the same on every run.

#include <QImage>
#include <QSize>

namespace vocab::demo {

inline constexpr int kShapePictureCount = 32;

// Every background picture is this large; the strip shows its top-left corner.
inline constexpr QSize kShapePictureSize(500, 120);

// Background picture NUMBER (0 to kShapePictureCount - 1).
QImage drawShapePicture(int number);

} // namespace vocab::demo
