// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture Image1 shows until a picture file has loaded: 500 x 120 JPEG data built into the
// program as a Qt resource.

#include <QImage>
#include <QSize>
#include <QString>

namespace vocab::vocstrip {

inline constexpr QSize kDefaultPictureSize(500, 120);
inline const QString kDefaultPictureResource = QStringLiteral(":/vocstrip/default_picture.jpg");

// The whole built-in picture, kDefaultPictureSize.
QImage defaultPicture();

} // namespace vocab::vocstrip
