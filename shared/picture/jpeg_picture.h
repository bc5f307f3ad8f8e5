// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kit's one JPEG decoder: libjpeg's own, so that a picture it cannot read is reported with
// libjpeg's message number, as the picture strip's users know it.

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>

namespace vocab::picture {

// What libjpeg may hold beside the picture (a progressive file keeps every coefficient of the
// whole image); a file that needs more fails with libjpeg's own message.
inline constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

// Decodes the top-left corner of the JPEG file DEVICE gives, at most LARGEST in size: the whole
// picture when it is no larger. DEVICE is read from where it stands, only as far as the rows of
// that corner need (a progressive file to its end, as libjpeg needs all its scans), and only the
// columns of the corner go through the inverse DCT and colour conversion, so a photograph of any
// size costs about what a picture of LARGEST does. A file libjpeg cannot read throws
// Failure("JPEG error #N") with libjpeg's msg_code as N; damage below the corner goes unnoticed,
// as those rows are never read. A read error counts as the end of the file.
// REQUIRES: DEVICE is open for reading; largest is not empty.
QImage decodeJpeg(QIODevice &device, QSize largest);

// decodeJpeg of DATA, a whole JPEG file in memory.
QImage decodeJpeg(const QByteArray &data, QSize largest);

// decodeJpeg of the whole picture, whatever its size, for callers that check a picture they
// wrote themselves rather than show one from outside.
QImage decodeWholeJpeg(QIODevice &device);

} // namespace vocab::picture
