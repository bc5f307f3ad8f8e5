// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_strip/picture_file.h"

#include "shared/core/deny_write_file.h"
#include "shared/core/failure.h"
#include "shared/picture/jpeg_picture.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace vocab::vocstrip {
namespace {

vocab::Failure tooLarge(const QString &fileName)
{
    return vocab::Failure(QStringLiteral("Picture file too large: %1 (more than %2 MB)")
                              .arg(fileName)
                              .arg(kMaxPictureFileSize / (qint64(1024) * 1024)));
}

void openPicture(QFile &file, const QString &fileName)
{
    if (!vocab::openDenyingWriters(file, fileName))
        throw vocab::Failure(QStringLiteral("Cannot open file ") + fileName);
}

// A picture is a regular file (openDenyingWriters opens nothing else), decoded as it is read,
// only as far as the corner that shows; its size is known and, with writers shut out, stays as
// it is.
QImage decodePicture(QFile &file, const QString &fileName)
{
    if (file.size() > kMaxPictureFileSize)
        throw tooLarge(fileName);
    return vocab::picture::decodeJpeg(file, kLargestPictureArea);
}

} // namespace

QString pictureFileName(quint32 number)
{
    return QStringLiteral("shapes") + QDir::separator() + QString::number(number) + QStringLiteral(".jpg");
}

QImage loadPictureFile(const QString &fileName)
{
    QFile file;
    openPicture(file, fileName);
    return decodePicture(file, fileName);
}

QImage loadPictureFile(const QString &fileName, PictureCache &cache)
{
    // The file is looked at before it is opened: should it be replaced in between, the corner
    // is kept under a look that no later one matches.
    const std::optional<FileIdentity> identity = fileIdentity(fileName);
    QFile file;
    openPicture(file, fileName);
    const bool keepable = identity.has_value();
    if (keepable) {
        if (QImage kept = cache.find(fileName, *identity); !kept.isNull())
            return kept;
    }
    QImage corner = decodePicture(file, fileName);
    if (keepable)
        cache.insert(fileName, *identity, corner);
    return corner;
}

} // namespace vocab::vocstrip
