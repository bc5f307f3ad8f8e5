// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/jpeg_file.h"

#include "shared/core/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace vocab::demo {

void writeJpeg(const QImage &image, const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw Failure(QStringLiteral("Cannot create folder %1").arg(folder));
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    if (!writer.write(image))
        throw Failure(QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()));
}

} // namespace vocab::demo
