// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Regular tilings: the pattern repeats over the canvas with seeded sizes, angles and colours.

#include "demo/compositions.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace vocab::demo {
namespace {

// A pen of the background colour that separates neighbouring tiles by a thin light seam.
QPen seamPen(const Canvas &canvas, double width)
{
    return QPen(canvas.palette.background, width);
}

} // namespace

void drawDiagonalStripes(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double angle = canvas.random.between(20.0, 70.0) * (canvas.random.chance(0.5) ? 1 : -1);
    const double width = canvas.random.between(10.0, 26.0);
    const double reach = std::hypot(canvas.size.width(), canvas.size.height());
    const QColor colours[] = {canvas.anyColour(), canvas.palette.background, canvas.anyColour()};
    p.save();
    p.translate(canvas.size.width() / 2, canvas.size.height() / 2);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    int index = 0;
    for (double x = -reach; x < reach; x += width, ++index) {
        p.setBrush(colours[index % 3]);
        p.drawRect(QRectF(x, -reach, width, 2 * reach));
    }
    p.restore();
}

void drawCheckerboard(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double side = canvas.random.between(16.0, 30.0);
    const QColor even = canvas.palette.colours[0];
    const QColor odd = canvas.palette.colours[3];
    p.setPen(Qt::NoPen);
    for (int row = 0; row * side < canvas.size.height(); ++row) {
        for (int column = 0; column * side < canvas.size.width(); ++column) {
            QColor colour = (row + column) % 2 == 0 ? even : odd;
            if (canvas.random.chance(0.12))
                colour = canvas.palette.colours[2];
            p.setBrush(colour);
            p.drawRect(QRectF(column * side, row * side, side, side));
        }
    }
}

void drawDiamonds(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double width = canvas.random.between(24.0, 40.0);
    const double height = width * canvas.random.between(0.6, 1.0);
    p.setPen(seamPen(canvas, 2.0));
    for (int row = -1; row * height / 2 < canvas.size.height() + height; ++row) {
        p.setBrush(canvas.palette.colours[static_cast<std::size_t>((row + 4) % 4)]);
        const double shift = (row % 2 == 0) ? 0.0 : width / 2;
        for (double x = -width + shift; x < canvas.size.width() + width; x += width) {
            const double y = row * height / 2;
            p.drawPolygon(QPolygonF({QPointF(x, y - height / 2), QPointF(x + width / 2, y), QPointF(x, y + height / 2),
                                     QPointF(x - width / 2, y)}));
        }
    }
}

void drawHexagons(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double radius = canvas.random.between(12.0, 22.0);
    const double rowHeight = radius * std::sqrt(3.0);
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const double a = corner * std::numbers::pi / 3;
        hexagon << QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    p.setPen(seamPen(canvas, 2.5));
    for (int column = 0; column * 1.5 * radius < canvas.size.width() + radius; ++column) {
        const double shift = (column % 2 == 0) ? 0.0 : rowHeight / 2;
        for (double y = -rowHeight / 2 + shift; y < canvas.size.height() + rowHeight; y += rowHeight) {
            p.setBrush(canvas.anyColour());
            p.drawPolygon(hexagon.translated(column * 1.5 * radius, y));
        }
    }
}

void drawTriangles(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double height = canvas.random.between(20.0, 34.0);
    const double half = height * 0.58;
    p.setPen(seamPen(canvas, 1.5));
    for (int row = 0; row * height < canvas.size.height(); ++row) {
        const double top = row * height;
        for (int step = -1; (step - 1) * half < canvas.size.width(); ++step) {
            const double x = step * half + ((row % 2 == 0) ? 0.0 : half);
            const bool pointsUp = step % 2 == 0;
            p.setBrush(canvas.anyColour());
            if (pointsUp)
                p.drawPolygon(
                    QPolygonF({QPointF(x, top + height), QPointF(x + half, top), QPointF(x + 2 * half, top + height)}));
            else
                p.drawPolygon(
                    QPolygonF({QPointF(x, top), QPointF(x + 2 * half, top), QPointF(x + half, top + height)}));
        }
    }
}

void drawChevrons(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double band = canvas.random.between(12.0, 22.0);
    const double zig = canvas.random.between(20.0, 40.0);
    const double amplitude = zig / 2;
    p.setPen(Qt::NoPen);
    for (int row = -2; (row - 1) * band < canvas.size.height(); ++row) {
        QPolygonF shape;
        for (double x = -zig; x <= canvas.size.width() + zig; x += zig / 2) {
            const bool peak = static_cast<int>(std::lround((x + zig) / (zig / 2))) % 2 == 0;
            shape << QPointF(x, row * band + (peak ? 0.0 : amplitude));
        }
        for (qsizetype i = shape.size() - 1; i >= 0; --i)
            shape << shape[i] + QPointF(0, band);
        p.setBrush(canvas.palette.colours[static_cast<std::size_t>((row + 8) % 4)]);
        p.drawPolygon(shape);
    }
}

void drawScales(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double radius = canvas.random.between(14.0, 24.0);
    p.setPen(seamPen(canvas, 2.0));
    // Lower rows are drawn last, so each row's top edge shows as a row of arcs.
    for (int row = 0; (row - 1) * radius / 2 < canvas.size.height(); ++row) {
        const double y = row * radius / 2;
        const double shift = (row % 2 == 0) ? 0.0 : radius;
        p.setBrush(canvas.palette.colours[static_cast<std::size_t>((row / 2) % 4)]);
        for (double x = -radius + shift; x < canvas.size.width() + radius; x += 2 * radius)
            p.drawEllipse(QPointF(x, y), radius, radius);
    }
}

void drawTruchetArcs(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double side = canvas.random.between(20.0, 34.0);
    const QColor tile = canvas.palette.colours[3];
    QPen arcPen(canvas.palette.colours[0], side / 4, Qt::SolidLine, Qt::FlatCap);
    for (int row = 0; row * side < canvas.size.height(); ++row) {
        for (int column = 0; column * side < canvas.size.width(); ++column) {
            const QRectF cell(column * side, row * side, side, side);
            p.setPen(Qt::NoPen);
            p.setBrush((row + column) % 2 == 0 ? tile : canvas.palette.background);
            p.drawRect(cell);
            // Two quarter circles joining the midpoints of neighbouring edges, in one of the
            // two orientations; the choice per tile makes the meandering paths.
            const bool flipped = canvas.random.chance(0.5);
            const QPointF first = flipped ? cell.topRight() : cell.topLeft();
            const QPointF second = flipped ? cell.bottomLeft() : cell.bottomRight();
            const double r = side / 2;
            p.save();
            p.setClipRect(cell);
            p.setPen(arcPen);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(first, r, r);
            p.drawEllipse(second, r, r);
            p.restore();
        }
    }
}

} // namespace vocab::demo
