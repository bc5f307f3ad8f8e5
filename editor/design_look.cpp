#include "design_look.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

namespace vocedit {

QFont designFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor clWindow()
{
    return QApplication::palette().color(QPalette::Base);
}

} // namespace vocedit
