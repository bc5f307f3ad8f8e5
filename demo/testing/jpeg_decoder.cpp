#include "testing/jpeg_decoder.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace vocab::demo::testing {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's default reaction to an error ends the process; return to the caller instead.
[[noreturn]] void leaveOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// The decoded picture as plain C data: the jump back from an error may only cross objects
// without destructors.
struct RawPicture {
    int width;
    int height;
    int components;
    unsigned char *rgb; // width * height * 3 bytes from malloc, or null
};

bool decodeRaw(const unsigned char *data, unsigned long size, RawPicture *picture, ErrorManager *errors)
{
    jpeg_decompress_struct info;
    picture->rgb = nullptr;
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = leaveOnError;
    if (setjmp(errors->escape)) {
        jpeg_destroy_decompress(&info);
        std::free(picture->rgb);
        picture->rgb = nullptr;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture->width = static_cast<int>(info.output_width);
    picture->height = static_cast<int>(info.output_height);
    picture->components = info.num_components;
    const std::size_t stride = static_cast<std::size_t>(picture->width) * 3;
    picture->rgb = static_cast<unsigned char *>(std::malloc(stride * info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture->rgb + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

DecodedJpeg decodeJpeg(const QString &path)
{
    DecodedJpeg result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open ") + path;
        return result;
    }
    const QByteArray data = file.readAll();
    RawPicture picture{};
    ErrorManager errors{};
    if (!decodeRaw(reinterpret_cast<const unsigned char *>(data.constData()),
                   static_cast<unsigned long>(data.size()), &picture, &errors)) {
        result.error = QString::fromLatin1(errors.message);
        return result;
    }
    const QImage view(picture.rgb, picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
    result.image = view.convertToFormat(QImage::Format_RGB32);
    std::free(picture.rgb);
    result.components = picture.components;
    result.ok = true;
    return result;
}

} // namespace vocab::demo::testing
