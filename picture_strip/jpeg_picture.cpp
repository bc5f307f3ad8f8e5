#include "jpeg_picture.h"

#include "core/failure.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace vocstrip {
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
void ignoreMessage(j_common_ptr) {}

enum class Outcome { Decoded, JpegError, TooLarge };

struct Decoding {
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    int failureCode = 0;
    int width = 0;
    int height = 0;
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

// The libjpeg half: C-style on purpose, because of setjmp/longjmp. IMAGE is written only
// after the header has been read and checked.
Outcome decodeInto(Decoding &d, const QByteArray &data, QImage &image)
{
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = jumpBack;
    d.errors.manager.output_message = ignoreMessage;
    if (setjmp(d.errors.jump)) {
        d.failureCode = d.errors.manager.msg_code;
        jpeg_destroy_decompress(&d.info);
        return Outcome::JpegError;
    }
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    d.width = static_cast<int>(d.info.image_width);
    d.height = static_cast<int>(d.info.image_height);
    if (d.info.image_width > kMaxPictureSide || d.info.image_height > kMaxPictureSide
        || qint64(d.info.image_width) * d.info.image_height > kMaxPicturePixels) {
        jpeg_destroy_decompress(&d.info);
        return Outcome::TooLarge;
    }
    d.cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.invertedCmyk = d.info.saw_Adobe_marker;
    d.info.out_color_space = d.cmyk ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&d.info);
    image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                   QImage::Format_RGBX8888);
    if (image.isNull()) { // no memory for it
        jpeg_destroy_decompress(&d.info);
        return Outcome::TooLarge;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return Outcome::Decoded;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    Decoding decoding;
    QImage image;
    switch (decodeInto(decoding, data, image)) {
    case Outcome::Decoded:
        if (decoding.cmyk)
            cmykToRgb(image, decoding.invertedCmyk);
        return image;
    case Outcome::TooLarge:
        throw vocab::Failure(QStringLiteral("JPEG picture too large (%1 x %2 pixels)")
                                 .arg(decoding.width)
                                 .arg(decoding.height));
    case Outcome::JpegError:
        break;
    }
    throw vocab::Failure(QStringLiteral("JPEG error #%1").arg(decoding.failureCode));
}

} // namespace vocstrip
