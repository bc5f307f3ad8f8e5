#include "jpeg_picture.h"

#include "core/failure.h"
#include "draw/testing/qt_print.h"

#include <QBuffer>
#include <QColor>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace vocstrip {
namespace {

// A JPEG file of a WIDTH x HEIGHT picture in one colour, as Qt's own encoder writes it.
QByteArray jpegOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return data;
}

QString failureOf(const QByteArray &data)
{
    try {
        decodeJpeg(data);
    } catch (const vocab::Failure &failure) {
        return failure.message();
    }
    return {};
}

// Puts WIDTH into the frame header (SOF0) of DATA.
// DATA with the size its frame header claims changed; the pixels stay as they were.
QByteArray withSize(QByteArray data, quint16 width, quint16 height)
{
    const qsizetype sof = data.indexOf("\xFF\xC0");
    EXPECT_GE(sof, 0);
    data[sof + 5] = static_cast<char>(height >> 8); // marker 2, length 2, precision 1
    data[sof + 6] = static_cast<char>(height & 0xFF);
    data[sof + 7] = static_cast<char>(width >> 8);
    data[sof + 8] = static_cast<char>(width & 0xFF);
    return data;
}

QByteArray withWidth(QByteArray data, quint16 width)
{
    return withSize(std::move(data), width, 16);
}

TEST(JpegPictureTest, DecodesAtNaturalSize)
{
    const QImage image = decodeJpeg(jpegOf(500, 120, QColor(200, 40, 40)));
    ASSERT_EQ(image.size(), QSize(500, 120));
    const QColor pixel = image.pixelColor(250, 60);
    EXPECT_NEAR(pixel.red(), 200, 6);
    EXPECT_NEAR(pixel.green(), 40, 6);
    EXPECT_NEAR(pixel.blue(), 40, 6);
}

TEST(JpegPictureTest, GreyPicturesDecodeToo)
{
    QImage grey(40, 30, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(grey.save(&buffer, "JPG"));
    EXPECT_EQ(decodeJpeg(data).size(), QSize(40, 30));
}

// A CMYK JPEG of one colour, written by libjpeg with an Adobe marker, as Adobe's programs do
// (they store every value inverted).
QByteArray cmykJpegOf(int width, int height, const unsigned char (&inverted)[4])
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = inverted[i % 4];
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray data(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return data;
}

TEST(JpegPictureTest, CmykPicturesTurnIntoRgb)
{
    // Inverted C, M, Y, K: no cyan, half magenta, full yellow, a little black: a dark orange.
    const unsigned char orange[4] = {255, 128, 0, 200};
    const QImage image = decodeJpeg(cmykJpegOf(24, 16, orange));
    ASSERT_EQ(image.size(), QSize(24, 16));
    const QColor pixel = image.pixelColor(12, 8);
    EXPECT_NEAR(pixel.red(), 200, 6);
    EXPECT_NEAR(pixel.green(), 100, 6);
    EXPECT_NEAR(pixel.blue(), 0, 6);
}

struct BrokenCase {
    const char *name;
    QByteArray data;
    int msgCode;
};

class BrokenJpegTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenJpegTest, ReportsLibjpegsMessageNumber)
{
    EXPECT_EQ(failureOf(GetParam().data), QStringLiteral("JPEG error #%1").arg(GetParam().msgCode));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenJpegTest,
    ::testing::Values(BrokenCase{"NotAJpeg", QByteArray("GIF89a, not a JPEG at all"), JERR_NO_SOI},
                      BrokenCase{"Empty", QByteArray(), JERR_INPUT_EMPTY},
                      BrokenCase{"ZeroWidth", withWidth(jpegOf(16, 16, Qt::blue), 0),
                                 JERR_EMPTY_IMAGE}),
    [](const auto &info) { return info.param.name; });

TEST(JpegPictureTest, RefusesAbsurdSizesBeforeAllocating)
{
    EXPECT_EQ(failureOf(withWidth(jpegOf(16, 16, Qt::blue), 60000)),
              "JPEG picture too large (60000 x 16 pixels)");
    EXPECT_EQ(decodeJpeg(withWidth(jpegOf(16, 16, Qt::blue), kMaxPictureSide)).width(),
              kMaxPictureSide);
    // Each side within the limit, but a gigabyte of pixels in all.
    EXPECT_EQ(failureOf(withSize(jpegOf(16, 16, Qt::blue), kMaxPictureSide, kMaxPictureSide)),
              "JPEG picture too large (16384 x 16384 pixels)");
}

} // namespace
} // namespace vocstrip
