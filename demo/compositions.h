// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The geometric compositions of the background pictures. Each one covers the whole canvas,
// including its top rows, which are all the strip shows at its designed size.

#include "demo/pastel_palette.h"
#include "demo/picture_random.h"

#include <QPainter>
#include <QSizeF>

namespace vocab::demo {

// What a composition draws on: the painter of a picture already filled with the palette's
// background, the picture's size, the colours and the seeded number source.
struct Canvas {
    QPainter &painter;
    QSizeF size;
    const PastelPalette &palette;
    PictureRandom &random;

    QColor anyColour() { return palette.colours[static_cast<std::size_t>(random.below(4))]; }
};

using Composition = void (*)(Canvas &canvas);

// Regular tilings (tiling_compositions.cpp).
void drawDiagonalStripes(Canvas &canvas);
void drawCheckerboard(Canvas &canvas);
void drawDiamonds(Canvas &canvas);
void drawHexagons(Canvas &canvas);
void drawTriangles(Canvas &canvas);
void drawChevrons(Canvas &canvas);
void drawScales(Canvas &canvas);
void drawTruchetArcs(Canvas &canvas);

// Free arrangements (free_compositions.cpp).
void drawBubbles(Canvas &canvas);
void drawRings(Canvas &canvas);
void drawWaves(Canvas &canvas);
void drawSunburst(Canvas &canvas);
void drawBlocks(Canvas &canvas);
void drawStars(Canvas &canvas);
void drawConfetti(Canvas &canvas);
void drawHalftone(Canvas &canvas);

} // namespace vocab::demo
