// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Light, calm colour sets for the background pictures: navy and maroon words on white labels
// must stay the strongest thing on the strip.

#include <QColor>

#include <array>

namespace vocab::demo {

struct PastelPalette {
    QColor background;
    std::array<QColor, 4> colours;
};

// A palette around BASEHUE (0 to 1, wrapping): a very light background, two neighbours of the
// base hue and two of its complement, all of high lightness and moderate saturation.
PastelPalette pastelPalette(double baseHue);

} // namespace vocab::demo
