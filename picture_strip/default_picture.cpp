#include "default_picture.h"

#include "jpeg_picture.h"

#include <QFile>

namespace vocstrip {

QImage defaultPicture()
{
    QFile resource(kDefaultPictureResource);
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(resource.readAll());
}

} // namespace vocstrip
