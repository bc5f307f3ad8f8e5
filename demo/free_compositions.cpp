// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Free arrangements: seeded positions, sizes and counts rather than a repeating tile.

#include "demo/compositions.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace vocab::demo {
namespace {

QPointF anyPoint(Canvas &canvas, double margin = 0.0)
{
    return QPointF(canvas.random.between(-margin, canvas.size.width() + margin),
                   canvas.random.between(-margin, canvas.size.height() + margin));
}

QColor translucent(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Splits RECT into rectangles down to DEPTH levels and fills each, leaving light seams.
void fillBlocks(Canvas &canvas, const QRectF &rect, int depth)
{
    // Wide pieces are split across, tall ones down, near-square ones either way.
    const bool splitAcross = rect.width() > rect.height() * 1.4
        || (rect.width() > rect.height() && canvas.random.chance(0.5));
    if (depth == 0 || rect.width() < 30 || rect.height() < 18) {
        const bool blank = canvas.random.chance(0.2);
        canvas.painter.setBrush(blank ? canvas.palette.background : canvas.anyColour());
        canvas.painter.drawRect(rect.adjusted(1.5, 1.5, -1.5, -1.5));
        return;
    }
    const double part = canvas.random.between(0.3, 0.7);
    if (splitAcross) {
        const double w = rect.width() * part;
        fillBlocks(canvas, QRectF(rect.left(), rect.top(), w, rect.height()), depth - 1);
        fillBlocks(canvas, QRectF(rect.left() + w, rect.top(), rect.width() - w, rect.height()), depth - 1);
    } else {
        const double h = rect.height() * part;
        fillBlocks(canvas, QRectF(rect.left(), rect.top(), rect.width(), h), depth - 1);
        fillBlocks(canvas, QRectF(rect.left(), rect.top() + h, rect.width(), rect.height() - h), depth - 1);
    }
}

QPolygonF star(QPointF centre, double radius, double turn)
{
    QPolygonF points;
    for (int corner = 0; corner < 10; ++corner) {
        const double a = turn + corner * std::numbers::pi / 5 - std::numbers::pi / 2;
        const double r = corner % 2 == 0 ? radius : radius * 0.42;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

} // namespace

void drawBubbles(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const int count = 40 + canvas.random.below(30);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double radius = canvas.random.between(6.0, 40.0);
        p.setBrush(translucent(canvas.anyColour(), 170));
        p.drawEllipse(anyPoint(canvas, radius / 2), radius, radius);
    }
}

void drawRings(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double width = canvas.random.between(8.0, 16.0);
    const QPointF centre = anyPoint(canvas);
    // Far enough to reach every corner from a centre anywhere on the canvas.
    const double reach = std::hypot(canvas.size.width(), canvas.size.height());
    static constexpr std::size_t kOrder[] = {0, 3, 2, 1};
    p.setPen(Qt::NoPen);
    int ring = static_cast<int>(reach / width) + 1;
    for (double r = ring * width; r > 0; r -= width, --ring) {
        p.setBrush(canvas.palette.colours[kOrder[static_cast<std::size_t>(ring) % 4]]);
        p.drawEllipse(centre, r, r);
    }
}

void drawWaves(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const int bands = 5 + canvas.random.below(3);
    const double spacing = canvas.size.height() / bands;
    p.setPen(Qt::NoPen);
    for (int band = 0; band < bands; ++band) {
        const double amplitude = canvas.random.between(4.0, 12.0);
        const double wavelength = canvas.random.between(60.0, 160.0);
        const double phase = canvas.random.between(0.0, 2 * std::numbers::pi);
        const double base = band * spacing + spacing / 3;
        QPolygonF shape;
        for (double x = 0; x <= canvas.size.width() + 4; x += 4)
            shape << QPointF(x, base + amplitude * std::sin(phase + 2 * std::numbers::pi * x / wavelength));
        shape << QPointF(canvas.size.width() + 4, canvas.size.height()) << QPointF(0, canvas.size.height());
        p.setBrush(canvas.palette.colours[static_cast<std::size_t>(band % 4)]);
        p.drawPolygon(shape);
    }
}

void drawSunburst(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const QPointF centre = anyPoint(canvas);
    const int rays = 2 * (8 + canvas.random.below(7));
    const double reach = 2 * std::hypot(canvas.size.width(), canvas.size.height());
    const double turn = canvas.random.between(0.0, std::numbers::pi);
    p.setPen(Qt::NoPen);
    for (int ray = 0; ray < rays; ++ray) {
        const double a = turn + 2 * std::numbers::pi * ray / rays;
        const double b = turn + 2 * std::numbers::pi * (ray + 1) / rays;
        p.setBrush(ray % 2 == 0 ? canvas.palette.colours[0] : canvas.palette.colours[1]);
        p.drawPolygon(QPolygonF({centre, centre + QPointF(reach * std::cos(a), reach * std::sin(a)),
                                 centre + QPointF(reach * std::cos(b), reach * std::sin(b))}));
    }
    p.setBrush(canvas.palette.colours[3]);
    p.drawEllipse(centre, 14.0, 14.0);
}

void drawBlocks(Canvas &canvas)
{
    canvas.painter.setPen(Qt::NoPen);
    fillBlocks(canvas, QRectF(QPointF(0, 0), canvas.size), 5);
}

void drawStars(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const int count = 45 + canvas.random.below(20);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        p.setBrush(translucent(canvas.anyColour(), 220));
        p.drawPolygon(
            star(anyPoint(canvas), canvas.random.between(6.0, 20.0), canvas.random.between(0.0, std::numbers::pi)));
    }
}

void drawConfetti(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const int count = 140 + canvas.random.below(50);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double size = canvas.random.between(4.0, 12.0);
        p.save();
        p.translate(anyPoint(canvas));
        p.rotate(canvas.random.between(0.0, 180.0));
        p.setBrush(canvas.anyColour());
        switch (canvas.random.below(3)) {
        case 0:
            p.drawRect(QRectF(-size, -size / 3, 2 * size, 2 * size / 3));
            break;
        case 1:
            p.drawPolygon(QPolygonF({QPointF(-size, size / 2), QPointF(0, -size), QPointF(size, size / 2)}));
            break;
        default:
            p.drawEllipse(QPointF(0, 0), size / 1.5, size / 1.5);
            break;
        }
        p.restore();
    }
}

void drawHalftone(Canvas &canvas)
{
    QPainter &p = canvas.painter;
    const double spacing = canvas.random.between(12.0, 16.0);
    const QPointF focus = anyPoint(canvas);
    const double reach = std::hypot(canvas.size.width(), canvas.size.height());
    p.setPen(Qt::NoPen);
    for (int row = 0; row * spacing < canvas.size.height() + spacing; ++row) {
        const double shift = (row % 2 == 0) ? 0.0 : spacing / 2;
        for (double x = shift; x < canvas.size.width() + spacing; x += spacing) {
            const QPointF centre(x, row * spacing);
            const double nearness = 1.0 - std::hypot(centre.x() - focus.x(), centre.y() - focus.y()) / reach;
            p.setBrush(nearness > 0.75 ? canvas.palette.colours[0] : canvas.palette.colours[2]);
            p.drawEllipse(centre, spacing * 0.55 * nearness, spacing * 0.55 * nearness);
        }
    }
}

} // namespace vocab::demo
