#include "default_picture.h"

#include "jpeg_picture.h"

#include <QFile>

namespace vocstrip {

QImage defaultPicture()
{
    QFile resource(kDefaultPictureResource);
    resource.open(QIODevice::ReadOnly); // built in: it cannot be missing
    return decodeJpeg(resource.readAll(), kDefaultPictureSize);
}

} // namespace vocstrip
