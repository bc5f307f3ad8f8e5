// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The strip's background pictures: "shapes" + separator + number + ".jpg" below the current
// directory, read with writers shut out and decoded.

#include "picture_strip/picture_cache.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace vocab::vocstrip {

// How many pictures the strip draws among: 0.jpg to 31.jpg.
inline constexpr quint32 kPictureCount = 32;

// "shapes" + the platform's separator + NUMBER in decimal + ".jpg" ("shapes/7.jpg" on POSIX).
QString pictureFileName(quint32 number);

// The most bytes a picture file may have: far beyond any background picture, and a bound on what
// a huge file costs before it is refused.
inline constexpr qint64 kMaxPictureFileSize = qint64(64) * 1024 * 1024;

// The most of a picture Image1 can ever show: the 500 x 71 client area less the collapsed control
// bar (2), the divider (2) and the picture panel's bevel (1 on each side).
inline constexpr QSize kLargestPictureArea(498, 65);

// Opens FILENAME with writers shut out and decodes its top-left corner of at most
// kLargestPictureArea (decodeJpeg), reading a file only as far as that corner needs. A file that
// is missing, unreadable, being written or not a regular file (a named pipe, a device: opening
// never waits for one) throws Failure("Cannot open file " + fileName); one of more than
// kMaxPictureFileSize bytes throws a failure that names it.
QImage loadPictureFile(const QString &fileName);

// The most corners the strip keeps decoded: one of each of its pictures, at most
// kLargestPictureArea in four bytes a pixel.
inline constexpr int kKeptCorners = int(kPictureCount);
inline constexpr qsizetype kKeptCornerBytes = kKeptCorners * qsizetype(kLargestPictureArea.width())
    * kLargestPictureArea.height() * 4;

// loadPictureFile, taking the corner from CACHE while the file still stands as it stood when
// that corner was decoded, and keeping each corner it decodes there. The file is opened with
// writers shut out every time, and a failure is never kept: a file that is missing, being
// written, too large or damaged fails at every call just as loadPictureFile does.
QImage loadPictureFile(const QString &fileName, PictureCache &cache);

} // namespace vocab::vocstrip
