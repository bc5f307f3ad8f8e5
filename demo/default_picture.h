// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture strip's default picture, shown until a background picture has loaded: a calm
// landscape of sky, sun and hills, 500 x 120 pixels.

#include <QImage>
#include <QSize>

namespace vocab::demo {

inline constexpr QSize kDefaultPictureSize(500, 120);

QImage drawDefaultPicture();

} // namespace vocab::demo
