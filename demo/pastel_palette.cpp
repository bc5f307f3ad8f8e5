// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/pastel_palette.h"

#include <cmath>

namespace vocab::demo {
namespace {

QColor pastel(double hue, double saturation, double lightness)
{
    double wrapped = std::fmod(hue, 1.0);
    if (wrapped < 0)
        wrapped += 1.0;
    return QColor::fromHslF(static_cast<float>(wrapped), static_cast<float>(saturation), static_cast<float>(lightness));
}

} // namespace

PastelPalette pastelPalette(double baseHue)
{
    return PastelPalette{
        pastel(baseHue, 0.40, 0.95),
        {pastel(baseHue, 0.55, 0.82), pastel(baseHue + 0.07, 0.45, 0.87), pastel(baseHue + 0.50, 0.45, 0.84),
         pastel(baseHue + 0.57, 0.35, 0.89)},
    };
}

} // namespace vocab::demo
