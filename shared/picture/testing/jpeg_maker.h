// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// JPEG files made in the test itself with libjpeg's compress API, so that no outside tool is
// needed: baseline or progressive, RGB or CMYK, any size and pixels, and a frame header that
// claims any size.

#include <QByteArray>
#include <QColor>

#include <functional>

namespace vocab::picture::testing {

// How a picture made by compressJpeg is stored.
struct JpegKind {
    bool progressive = false;
    bool cmyk = false; // with an Adobe marker and every value inverted, as Adobe's programs write it
};

// The colour of a picture's pixel: three components, or four (inverted C, M, Y, K).
using Pattern = std::function<void(int x, int y, unsigned char *components)>;

// A WIDTH x HEIGHT picture of PATTERN, compressed by libjpeg with its defaults (quality 95;
// colour in 2 x 2 subsampled YCbCr, CMYK unsubsampled).
QByteArray compressJpeg(int width, int height, JpegKind kind, const Pattern &pattern);

struct JpegShape {
    int width = 16;
    int height = 16;
    QColor colour = Qt::red;
    bool progressive = false;
    bool cmyk = false; // stored as Adobe CMYK, as print shops deliver photographs
};

// The whole JPEG file of a picture in one colour.
QByteArray makeJpeg(const JpegShape &shape);

// DATA (a JPEG file) with WIDTH x HEIGHT in its frame header (baseline or progressive) and
// nothing else changed: a file that claims a huge picture yet stays tiny.
QByteArray withFrameSize(QByteArray data, quint16 width, quint16 height);

// DATA with its sample precision (bits per sample, 8 in every picture made here) set to BITS.
QByteArray withPrecision(QByteArray data, quint8 bits);

} // namespace vocab::picture::testing
