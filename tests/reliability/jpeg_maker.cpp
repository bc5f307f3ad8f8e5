#include "tests/reliability/jpeg_maker.h"

#include <gtest/gtest.h>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace vocab::reliability {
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

// Offset in DATA of the baseline frame header (SOF0) marker; fails the test when there is none.
qsizetype frameHeader(const QByteArray &data)
{
    const qsizetype sof = data.indexOf("\xFF\xC0");
    EXPECT_GE(sof, 0) << "no baseline frame header";
    return sof;
}

} // namespace

QByteArray makeJpeg(const JpegShape &shape)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors); // its error exit ends the test program: inputs are sound
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    const std::vector<JSAMPLE> pixel = pixelOf(shape);
    info.image_width = static_cast<JDIMENSION>(shape.width);
    info.image_height = static_cast<JDIMENSION>(shape.height);
    info.input_components = static_cast<int>(pixel.size());
    info.in_color_space = shape.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (shape.progressive)
        jpeg_simple_progression(&info);
    info.write_Adobe_marker = shape.cmyk ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < shape.width; ++x)
        row.insert(row.end(), pixel.begin(), pixel.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return data;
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

} // namespace vocab::reliability
