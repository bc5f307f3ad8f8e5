#pragma once
// The strip's background pictures: "shapes" + separator + number + ".jpg" below the current
// directory, read whole with writers shut out and decoded.

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace vocstrip {

// How many pictures the strip draws among: 0.jpg to 31.jpg.
inline constexpr quint32 kPictureCount = 32;

// "shapes" + the platform's separator + NUMBER in decimal + ".jpg" ("shapes/7.jpg" on POSIX).
QString pictureFileName(quint32 number);

// Reads FILENAME with writers shut out and decodes it (decodeJpeg). A file that is missing,
// unreadable or being written throws Failure("Cannot open file " + fileName).
QImage loadPictureFile(const QString &fileName);

} // namespace vocstrip
