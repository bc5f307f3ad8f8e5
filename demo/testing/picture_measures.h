// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Test helper: what a person sees in a picture, reduced to a few numbers.

#include <QImage>

namespace vocab::demo::testing {

// The HSL lightness (0 to 1) of the whole picture on average, and of its darkest pixel.
double meanLightness(const QImage &image);
double lowestLightness(const QImage &image);

// The mean difference per colour channel (0 to 255) between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b);

} // namespace vocab::demo::testing
