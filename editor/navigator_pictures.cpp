// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/navigator_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace vocab::vocedit {

namespace {

// Paints each button's picture on its own transparent 16 by 16 pixmap. navigatorPicture sets a
// black pen and brush for solid shapes, and draw replaces them where a picture is made of strokes.
// Since every picture gets a new painter, such changes need no restoring.
constexpr int kSide = 16;

// The parameter is the x of the upright edge; the tip lies 4 pixels to its left, so 11 puts it at
// (7, 8).
void leftTriangle(QPainter &p, int right)
{
    p.drawPolygon(QPolygon({{right, 3}, {right, 12}, {right - 4, 8}}));
}
void rightTriangle(QPainter &p, int left)
{
    p.drawPolygon(QPolygon({{left, 3}, {left, 12}, {left + 4, 8}}));
}

void draw(QPainter &p, NavigateButton button)
{
    switch (button) {
    case NavigateButton::First:
        // An outlined rectangle covers one pixel more than its size each way: this bar is 2 wide
        // and 10 high, from y 3 to 12 like the triangle.
        p.drawRect(4, 3, 1, 9);
        leftTriangle(p, 11);
        break;
    case NavigateButton::Prior:
        leftTriangle(p, 10);
        break;
    case NavigateButton::Next:
        rightTriangle(p, 6);
        break;
    case NavigateButton::Last:
        rightTriangle(p, 4);
        p.drawRect(10, 3, 1, 9);
        break;
    case NavigateButton::Insert:
        p.drawRect(7, 3, 1, 9);
        p.drawRect(3, 7, 9, 1);
        break;
    case NavigateButton::Delete:
        p.drawRect(3, 7, 9, 1);
        break;
    case NavigateButton::Edit:
        p.drawPolygon(QPolygon({{3, 11}, {12, 11}, {7, 5}}));
        break;
    case NavigateButton::Post:
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon({{3, 8}, {6, 11}, {12, 4}}));
        break;
    case NavigateButton::Cancel:
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(4, 4, 11, 11);
        p.drawLine(11, 4, 4, 11);
        break;
    case NavigateButton::Refresh: {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        // Moves to the arc's start first, or arcTo would join it to the path's origin by a line.
        // Angles run counter-clockwise from three o'clock: from 60 through 270 degrees to 330,
        // leaving a gap at the right for the arrowhead.
        arc.arcMoveTo(3, 3, 10, 10, 60);
        arc.arcTo(3, 3, 10, 10, 60, 270);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon({{8, 1}, {13, 3}, {9, 7}}));
        break;
    }
    }
}

} // namespace

QIcon navigatorPicture(NavigateButton button)
{
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    draw(painter, button);
    // Ends the painting before the icon takes the pixmap, so no painter is still active on it.
    painter.end();
    return QIcon(picture);
}

} // namespace vocab::vocedit
