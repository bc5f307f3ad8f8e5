// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/shape_pictures.h"

#include "demo/compositions.h"

#include <array>
#include <cmath>

namespace vocab::demo {
namespace {

constexpr std::array<Composition, 16> kCompositions = {
    drawDiagonalStripes, drawBubbles,  drawHexagons,    drawWaves,    drawCheckerboard, drawRings,
    drawTriangles,       drawSunburst, drawDiamonds,    drawBlocks,   drawChevrons,     drawStars,
    drawScales,          drawConfetti, drawTruchetArcs, drawHalftone,
};

} // namespace

QImage drawShapePicture(int number)
{
    QImage image(kShapePictureSize, QImage::Format_RGB32);
    // Successive pictures step round the colour circle by the golden angle, so no two
    // neighbours share a hue; a picture and the one sixteen places on share a composition
    // kind but not its colours or its seeded sizes.
    const double hue = std::fmod(0.58 + number * 0.381966, 1.0);
    const PastelPalette palette = pastelPalette(hue);
    image.fill(palette.background);
    PictureRandom random(0x5eed0000u + static_cast<std::uint32_t>(number));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Canvas canvas{painter, QSizeF(kShapePictureSize), palette, random};
    kCompositions[static_cast<std::size_t>(number) % kCompositions.size()](canvas);
    return image;
}

} // namespace vocab::demo
