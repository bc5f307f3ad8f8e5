// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The strip's pictures for a test: "shapes/0.jpg" to "shapes/31.jpg" in the current directory,
// picture N (100 + N) x 50 pixels, so that its size tells which one the strip shows.

#include <QSize>

#include <set>

namespace vocab::vocstrip::testing {

QSize pictureSize(int number);
// Writes every picture but the MISSING ones. A picture that cannot be written fails the test.
void writePictures(const std::set<int> &missing = {});

} // namespace vocab::vocstrip::testing
