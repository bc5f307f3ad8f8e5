#include "program_icon.h"

#include "flash_window.h"

#include <QPainter>
#include <QPixmap>

namespace vocblink {

QIcon flashStripIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 8, 32, 16, clGreen);  // the flash around the strip
    painter.fillRect(2, 10, 28, 12, clBlack); // the strip
    painter.fillRect(4, 13, 9, 5, clLime);    // the English word
    painter.fillRect(17, 12, 12, 5, clLime);  // the Russian word, one pixel higher
    painter.end();
    return QIcon(picture);
}

} // namespace vocblink
