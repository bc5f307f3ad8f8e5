// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/picture/testing/jpeg_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace vocab::picture::testing {
namespace {

// The pixel of SHAPE as the compressor takes it. Adobe CMYK is stored inverted (0 = full ink).
std::vector<JSAMPLE> pixelOf(const JpegShape &shape)
{
    if (!shape.cmyk)
        return {JSAMPLE(shape.colour.red()), JSAMPLE(shape.colour.green()), JSAMPLE(shape.colour.blue())};
    const QColor cmyk = shape.colour.toCmyk();
    return {JSAMPLE(255 - cmyk.cyan()), JSAMPLE(255 - cmyk.magenta()), JSAMPLE(255 - cmyk.yellow()),
            JSAMPLE(255 - cmyk.black())};
}

// Offset in DATA of the frame header marker (SOF0, else SOF2); fails the test when there is none.
qsizetype frameHeader(const QByteArray &data)
{
    qsizetype sof = data.indexOf("\xFF\xC0");
    if (sof < 0)
        sof = data.indexOf("\xFF\xC2");
    EXPECT_GE(sof, 0) << "no frame header";
    return sof;
}

} // namespace

QByteArray compressJpeg(int width, int height, JpegKind kind, const Pattern &pattern)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors); // its error exit ends the test program: inputs are sound
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = kind.cmyk ? 4 : 3;
    info.in_color_space = kind.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info); // for CMYK this writes the Adobe marker
    jpeg_set_quality(&info, 95, TRUE);
    if (kind.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const int components = info.input_components;
    std::vector<unsigned char> row(static_cast<size_t>(width) * components);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x)
            pattern(x, y, &row[static_cast<size_t>(x) * components]);
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return data;
}

QByteArray makeJpeg(const JpegShape &shape)
{
    const std::vector<JSAMPLE> pixel = pixelOf(shape);
    return compressJpeg(
        shape.width, shape.height, {.progressive = shape.progressive, .cmyk = shape.cmyk},
        [&pixel](int, int, unsigned char *components) { std::copy(pixel.begin(), pixel.end(), components); });
}

QByteArray withFrameSize(QByteArray data, quint16 width, quint16 height)
{
    const qsizetype sof = frameHeader(data);
    if (sof < 0)
        return data;
    // marker 2 bytes, length 2, precision 1, then height and width, big-endian
    data[sof + 5] = static_cast<char>(height >> 8);
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>(width >> 8);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data;
}

QByteArray withPrecision(QByteArray data, quint8 bits)
{
    const qsizetype sof = frameHeader(data);
    if (sof >= 0)
        data[sof + 4] = static_cast<char>(bits);
    return data;
}

} // namespace vocab::picture::testing
