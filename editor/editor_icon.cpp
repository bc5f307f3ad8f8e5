/*
 * Paints the editor's icon in code, from filled rectangles and triangles on a transparent pixmap,
 * and returns it as a QIcon; a QPixmap needs the QGuiApplication to exist first.
 */
#include "editor_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace vocedit {

QIcon editorIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.fillRect(1, 2, 6, 28, Qt::gray);           // the grey column
    for (int i = 0; i < 4; ++i)                  // stacked bars
        p.fillRect(9, 2 + i * 4, 21, 3, i % 2 ? Qt::blue : Qt::cyan);
    p.setBrush(Qt::blue);
    for (int i = 0; i < 4; ++i) {                // four arrows down
        const int x = 10 + i * 5;
        p.fillRect(x + 1, 18, 2, 4, Qt::blue);
        p.drawPolygon(QPolygon({{x - 1, 22}, {x + 4, 22}, {x + 2, 25}}));
    }
    p.fillRect(9, 26, 7, 4, Qt::red);            // the base
    p.fillRect(16, 26, 7, 4, Qt::yellow);
    p.fillRect(23, 26, 7, 4, Qt::magenta);
    // Painting ends before the pixmap is copied into the icon.
    p.end();
    return QIcon(picture);
}

} // namespace vocedit
