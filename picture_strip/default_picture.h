#pragma once
// The picture Image1 shows until a picture file has loaded: 500 x 120 JPEG data built into the
// program as a Qt resource.

#include <QImage>
#include <QString>

namespace vocstrip {

inline const QString kDefaultPictureResource = QStringLiteral(":/vocstrip/default_picture.jpg");

QImage defaultPicture();

} // namespace vocstrip
