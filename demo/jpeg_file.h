// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a picture as a baseline JPEG file, the kind the picture strip's decoder reads.

#include <QImage>
#include <QString>

namespace vocab::demo {

// Writes IMAGE to PATH as JPEG through Qt's JPEG image plugin, creating missing folders.
// Throws Failure naming the file when the folder cannot be made or the file not written
// (also when the plugin is missing).
void writeJpeg(const QImage &image, const QString &path);

} // namespace vocab::demo
