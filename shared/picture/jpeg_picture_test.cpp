// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared/picture/jpeg_picture.h"

#include "shared/core/failure.h"
#include "shared/picture/testing/jpeg_maker.h"
#include "shared/test_support/qt_print.h"

#include <QBuffer>
#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <iterator>
#include <string>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

namespace vocab::picture {
namespace {

using testing::compressJpeg;
using testing::JpegKind;
using testing::Pattern;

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

// The corner the strip decodes of its pictures.
const QSize kCorner(498, 65);

QString failureOf(const QByteArray &data)
{
    try {
        decodeJpeg(data, kCorner);
    } catch (const vocab::Failure &failure) {
        return failure.message();
    }
    return {};
}

QByteArray withWidth(QByteArray data, quint16 width)
{
    return testing::withFrameSize(std::move(data), width, 16);
}

TEST(JpegPictureTest, DecodesASmallerPictureWholeAndALargerOneToTheCorner)
{
    EXPECT_EQ(decodeJpeg(jpegOf(120, 40, Qt::darkCyan), kCorner).size(), QSize(120, 40));
    EXPECT_EQ(decodeJpeg(jpegOf(600, 40, Qt::darkCyan), kCorner).size(), QSize(498, 40));
    EXPECT_EQ(decodeJpeg(jpegOf(120, 80, Qt::darkCyan), kCorner).size(), QSize(120, 65));
    const QImage image = decodeJpeg(jpegOf(500, 120, QColor(200, 40, 40)), kCorner);
    ASSERT_EQ(image.size(), kCorner);
    const QColor pixel = image.pixelColor(250, 60);
    EXPECT_NEAR(pixel.red(), 200, 6);
    EXPECT_NEAR(pixel.green(), 40, 6);
    EXPECT_NEAR(pixel.blue(), 40, 6);
}

TEST(JpegPictureTest, DecodesAWholePictureOfAnySize)
{
    QBuffer file;
    file.setData(jpegOf(1200, 300, Qt::darkCyan));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeWholeJpeg(file).size(), QSize(1200, 300));
}

TEST(JpegPictureTest, GreyPicturesDecodeToo)
{
    QImage grey(40, 30, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(grey.save(&buffer, "JPG"));
    EXPECT_EQ(decodeJpeg(data, kCorner).size(), QSize(40, 30));
}

TEST(JpegPictureTest, CmykPicturesTurnIntoRgb)
{
    // Inverted C, M, Y, K: no cyan, half magenta, full yellow, a little black: a dark orange.
    const Pattern orange = [](int, int, unsigned char *ink) {
        const unsigned char inverted[4] = {255, 128, 0, 200};
        std::copy(std::begin(inverted), std::end(inverted), ink);
    };
    const QImage image = decodeJpeg(compressJpeg(24, 16, {.cmyk = true}, orange), kCorner);
    ASSERT_EQ(image.size(), QSize(24, 16));
    const QColor pixel = image.pixelColor(12, 8);
    EXPECT_NEAR(pixel.red(), 200, 6);
    EXPECT_NEAR(pixel.green(), 100, 6);
    EXPECT_NEAR(pixel.blue(), 0, 6);
}

// The pictures below have detail in their top-left 512 x 80 pixels, whole MCUs that cover the
// corner with room for the upsampling's neighbours, and one flat colour beyond, which libjpeg
// compresses quickly.
const QSize kDetail(512, 80);

void detailed(int x, int y, int components, unsigned char *pixel)
{
    const bool inside = x < kDetail.width() && y < kDetail.height();
    for (int c = 0; c < components; ++c)
        pixel[c] = inside ? static_cast<unsigned char>((x * (3 + c) + y * (7 - c) + (x ^ y) * c) & 0xFF) : 128;
}

// Where two pictures of one size and format first differ; empty when they do not.
std::string firstDifference(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .toStdString();
        }
    }
    return {};
}

struct LargeCase {
    const char *name;
    QSize size;
    JpegKind kind;
};

class LargeJpegTest : public ::testing::TestWithParam<LargeCase> {};

// A small file made of the large picture's top-left MCUs, decoded whole, has the pixels the
// large one must show in its corner: JPEG codes each block for itself.
TEST_P(LargeJpegTest, ShowsItsTopLeftCornerPixelExactly)
{
    const LargeCase &c = GetParam();
    const int components = c.kind.cmyk ? 4 : 3;
    const Pattern pattern = [components](int x, int y, unsigned char *pixel) { detailed(x, y, components, pixel); };
    QBuffer large;
    large.setData(compressJpeg(c.size.width(), c.size.height(), c.kind, pattern));
    ASSERT_TRUE(large.open(QIODevice::ReadOnly));
    const QImage corner = decodeJpeg(large, kCorner);
    // A sequential file is read only as far as its top rows; a progressive one to its end.
    if (!c.kind.progressive) {
        EXPECT_LT(large.pos(), large.size() / 10) << large.pos() << " of " << large.size();
    }
    const QImage crop = decodeJpeg(compressJpeg(kDetail.width(), kDetail.height(), c.kind, pattern), kDetail);
    ASSERT_EQ(crop.size(), kDetail);
    ASSERT_EQ(corner.size(), kCorner);
    EXPECT_EQ(firstDifference(corner, crop.copy(QRect(QPoint(0, 0), kCorner))), "");
}

INSTANTIATE_TEST_SUITE_P(Photographs, LargeJpegTest,
                         ::testing::Values(LargeCase{"Baseline8000x6000", {8000, 6000}, {}},
                                           LargeCase{"Baseline12000x9000", {12000, 9000}, {}},
                                           LargeCase{"Progressive8000x6000", {8000, 6000}, {.progressive = true}},
                                           LargeCase{"Cmyk8000x6000", {8000, 6000}, {.cmyk = true}}),
                         [](const auto &info) { return info.param.name; });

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

INSTANTIATE_TEST_SUITE_P(Files, BrokenJpegTest,
                         ::testing::Values(BrokenCase{"NotAJpeg", QByteArray("GIF89a, not a JPEG at all"), JERR_NO_SOI},
                                           BrokenCase{"Empty", QByteArray(), JERR_INPUT_EMPTY},
                                           BrokenCase{"ZeroWidth", withWidth(jpegOf(16, 16, Qt::blue), 0),
                                                      JERR_EMPTY_IMAGE}),
                         [](const auto &info) { return info.param.name; });

// A header may claim any size libjpeg takes, up to 65500 x 65500 pixels (12 GB decoded): only
// the corner is decoded, and the missing data is padded as libjpeg does with a file cut short.
TEST(JpegPictureTest, AHugeHeaderCostsOnlyItsCorner)
{
    EXPECT_EQ(decodeJpeg(withWidth(jpegOf(16, 16, Qt::blue), 60000), kCorner).size(), QSize(498, 16));
    EXPECT_EQ(decodeJpeg(testing::withFrameSize(jpegOf(16, 16, Qt::blue), 65500, 65500), kCorner).size(), kCorner);
}

// A progressive file keeps the coefficients of its whole picture while libjpeg reads its scans:
// one that would need more than the decoder may hold fails with libjpeg's own message.
TEST(JpegPictureTest, AProgressiveFileBeyondTheDecodersMemoryFails)
{
    const Pattern grey = [](int, int, unsigned char *pixel) { std::fill_n(pixel, 3, 128); };
    const QByteArray progressive = compressJpeg(16, 16, {.progressive = true}, grey);
    EXPECT_EQ(decodeJpeg(progressive, kCorner).size(), QSize(16, 16));
    EXPECT_EQ(failureOf(testing::withFrameSize(progressive, 30000, 30000)),
              QStringLiteral("JPEG error #%1").arg(JERR_NO_BACKING_STORE));
}

} // namespace
} // namespace vocab::picture
