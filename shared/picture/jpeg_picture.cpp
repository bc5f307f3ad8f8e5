// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/picture/jpeg_picture.h"

#include "shared/core/failure.h"

#include <QBuffer>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace vocab::picture {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the setjmp of decodeInto. No C++ object with a destructor lives in that frame.
struct JpegErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager *>(info->err)->jump, 1);
}

// Warnings (damaged data libjpeg works around) are not failures, and stderr is no place for them.
void ignoreMessage(j_common_ptr)
{
}

// libjpeg's input from a QIODevice, a buffer at a time, so that a large file is read only as
// far as the decoding goes.
struct DeviceSource {
    jpeg_source_mgr manager;
    QIODevice *device;
    bool startOfFile;
    JOCTET buffer[16 * 1024];
};

void startSource(j_decompress_ptr info)
{
    reinterpret_cast<DeviceSource *>(info->src)->startOfFile = true;
}

boolean fillBuffer(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    qint64 got = source->device->read(reinterpret_cast<char *>(source->buffer), sizeof source->buffer);
    if (got <= 0 && source->startOfFile)
        ERREXIT(info, JERR_INPUT_EMPTY);
    if (got <= 0) {
        // The file ends early: libjpeg's own file source inserts an end marker and warns, so the
        // missing rest of the picture is padded as for a file cut short.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = static_cast<size_t>(got);
    source->startOfFile = false;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr &manager = *info->src;
    while (count > static_cast<long>(manager.bytes_in_buffer)) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        fillBuffer(info);
    }
    if (count > 0) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= static_cast<size_t>(count);
    }
}

void endSource(j_decompress_ptr)
{
}

void useDevice(jpeg_decompress_struct &info, DeviceSource &source, QIODevice &device)
{
    source.manager = {};
    source.manager.init_source = startSource;
    source.manager.fill_input_buffer = fillBuffer;
    source.manager.skip_input_data = skipInput;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = endSource;
    source.device = &device;
    info.src = &source.manager;
}

struct Decoding {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    DeviceSource source;
    int failureCode = 0;       // libjpeg's msg_code when decodeInto returns false
    int width = 0;             // of the corner that is wanted; the image may be a little wider
    bool cmyk = false;         // decoded as CMYK, which libjpeg does not turn into RGB itself
    bool invertedCmyk = false; // as Adobe's programs write it
};

// CMYK pixels, four bytes each, in place to RGB.
void cmykToRgb(QImage &image, bool inverted)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar *pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            int ink[4] = {pixel[0], pixel[1], pixel[2], pixel[3]};
            if (!inverted) {
                for (int &value : ink)
                    value = 255 - value;
            }
            // Stored inverted, each value is how much of its light remains.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uchar>(ink[channel] * ink[3] / 255);
            pixel[3] = 255;
        }
    }
}

// Narrows libjpeg's output to the first WIDTH columns and one more iMCU column: libjpeg treats
// the crop's right edge as the picture's, and the upsampling of subsampled colour would repeat
// the last colour sample there instead of blending in its neighbour; the caller cuts off the rest.
void cropColumns(jpeg_decompress_struct &info, JDIMENSION width)
{
    JDIMENSION cropWidth = width + JDIMENSION(info.max_h_samp_factor * DCTSIZE);
    if (cropWidth >= info.output_width)
        return;
    JDIMENSION xoffset = 0;
    jpeg_crop_scanline(&info, &xoffset, &cropWidth);
}

// The libjpeg half: C-style on purpose, because of setjmp/longjmp. IMAGE is written only
// after decompression has started; it holds the top rows of LARGEST's height at libjpeg's
// output width, which may be wider than d.width.
bool decodeInto(Decoding &d, QIODevice &device, QSize largest, QImage &image)
{
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = jumpBack;
    d.errors.manager.output_message = ignoreMessage;
    if (setjmp(d.errors.jump)) {
        d.failureCode = d.errors.manager.msg_code;
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxDecoderMemory;
    useDevice(d.info, d.source, device);
    jpeg_read_header(&d.info, TRUE);
    d.cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.invertedCmyk = d.info.saw_Adobe_marker;
    d.info.out_color_space = d.cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&d.info);
    const JDIMENSION width = std::min(d.info.output_width, JDIMENSION(largest.width()));
    const JDIMENSION height = std::min(d.info.output_height, JDIMENSION(largest.height()));
    d.width = static_cast<int>(width);
    cropColumns(d.info, width);
    image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(height), QImage::Format_RGBX8888);
    if (image.isNull()) {
        d.failureCode = JERR_OUT_OF_MEMORY;
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    while (d.info.output_scanline < height) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    // The rows below the corner are never read; a whole picture is finished as libjpeg checks it.
    if (d.info.output_scanline == d.info.output_height)
        jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

} // namespace

QImage decodeJpeg(QIODevice &device, QSize largest)
{
    auto decoding = std::make_unique<Decoding>(); // with its input buffer: too large for a stack
    QImage image;
    if (!decodeInto(*decoding, device, largest, image))
        throw Failure(QStringLiteral("JPEG error #%1").arg(decoding->failureCode));
    if (image.width() > decoding->width)
        image = image.copy(0, 0, decoding->width, image.height());
    if (decoding->cmyk)
        cmykToRgb(image, decoding->invertedCmyk);
    return image;
}

QImage decodeJpeg(const QByteArray &data, QSize largest)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return decodeJpeg(buffer, largest);
}

QImage decodeWholeJpeg(QIODevice &device)
{
    return decodeJpeg(device, QSize(JPEG_MAX_DIMENSION, JPEG_MAX_DIMENSION));
}

} // namespace vocab::picture
