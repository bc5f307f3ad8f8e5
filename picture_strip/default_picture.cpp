// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/default_picture.h"

#include "shared/picture/jpeg_picture.h"

#include <QFile>

namespace vocab::vocstrip {

QImage defaultPicture()
{
    QFile resource(kDefaultPictureResource);
    resource.open(QIODevice::ReadOnly); // built in: it cannot be missing
    return vocab::picture::decodeJpeg(resource.readAll(), kDefaultPictureSize);
}

} // namespace vocab::vocstrip
