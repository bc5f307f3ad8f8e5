#pragma once
// JPEG files made in the test itself with libjpeg's compress API, so that no outside tool is
// needed: baseline or progressive, RGB or CMYK, any size, and a frame header with any size.

#include <QByteArray>
#include <QColor>

namespace vocab::reliability {

struct JpegShape {
    int width = 16;
    int height = 16;
    QColor colour = Qt::red;
    bool progressive = false;
    bool cmyk = false; // stored as Adobe CMYK, as print shops deliver photographs
};

// The whole JPEG file of a picture in one colour.
QByteArray makeJpeg(const JpegShape &shape);

// DATA (a baseline JPEG file) with WIDTH x HEIGHT in its frame header and nothing else changed:
// a file that claims a huge picture yet stays tiny.
QByteArray withFrameSize(QByteArray data, quint16 width, quint16 height);

// DATA with its sample precision (bits per sample, 8 in every picture made here) set to BITS.
QByteArray withPrecision(QByteArray data, quint8 bits);

} // namespace vocab::reliability
