// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/default_picture.h"

#include "demo/picture_random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace vocab::demo {
namespace {

void drawSky(QPainter &p, const QSizeF &size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(196, 222, 242));
    sky.setColorAt(0.6, QColor(232, 242, 248));
    sky.setColorAt(1.0, QColor(248, 244, 232));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);

    QRadialGradient glow(QPointF(400, 30), 60);
    glow.setColorAt(0.0, QColor(255, 250, 220));
    glow.setColorAt(0.25, QColor(255, 244, 200));
    glow.setColorAt(1.0, QColor(255, 244, 200, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), glow);
}

void drawClouds(QPainter &p, PictureRandom &random)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    for (int cloud = 0; cloud < 4; ++cloud) {
        const QPointF centre(random.between(20, 360), random.between(10, 38));
        for (int puff = 0; puff < 5; ++puff) {
            const double r = random.between(6, 13);
            p.drawEllipse(centre + QPointF(puff * 9 - 18, random.between(-4, 3)), r * 1.6, r);
        }
    }
}

// A ridge of hills: a sum of two sine curves around BASE, filled down to the bottom edge.
void drawRidge(QPainter &p, const QSizeF &size, double base, double height, const QColor &colour, PictureRandom &random)
{
    const double phase1 = random.between(0, 6.28);
    const double phase2 = random.between(0, 6.28);
    const double length1 = random.between(140, 220);
    const double length2 = random.between(50, 90);
    QPolygonF ridge;
    for (double x = 0; x <= size.width() + 5; x += 5) {
        const double y = base
            - height * (0.65 * std::sin(phase1 + x / length1 * 6.28) + 0.35 * std::sin(phase2 + x / length2 * 6.28));
        ridge << QPointF(x, y);
    }
    ridge << QPointF(size.width() + 5, size.height()) << QPointF(0, size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(ridge);
}

} // namespace

QImage drawDefaultPicture()
{
    QImage image(kDefaultPictureSize, QImage::Format_RGB32);
    const QSizeF size(kDefaultPictureSize);
    PictureRandom random(0xdefa017u);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p, size);
    drawClouds(p, random);
    drawRidge(p, size, 52, 10, QColor(198, 214, 226), random);
    drawRidge(p, size, 70, 12, QColor(184, 212, 196), random);
    drawRidge(p, size, 90, 9, QColor(200, 224, 178), random);
    drawRidge(p, size, 110, 6, QColor(222, 234, 190), random);
    return image;
}

} // namespace vocab::demo
