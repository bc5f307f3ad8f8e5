// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged and foreign background pictures: each one is decoded or refused with a clear message,
// never a crash, and a huge picture costs no more than the corner of it that shows.

#include "tests/reliability/file_lock_holder.h"
#include "tests/reliability/file_maker.h"

#include "picture_strip/picture_file.h"

#include "shared/core/failure.h"
#include "shared/frame/testing/program_directory.h"
#include "shared/picture/testing/jpeg_maker.h"
#include "shared/test_support/files.h"
#include "shared/test_support/qt_print.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jerror.h>
#include <jpeglib.h>

namespace vocab::reliability {
namespace {

using vocab::picture::testing::makeJpeg;
using vocab::picture::testing::withFrameSize;
using vocab::picture::testing::withPrecision;

const QColor kTeal(0, 128, 128);

QByteArray pngFile()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(kTeal);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return data;
}

QString jpegError(int msgCode)
{
    return QStringLiteral("JPEG error #%1").arg(msgCode);
}

QString tooLarge()
{
    return QStringLiteral("Picture file too large: %1 (more than 64 MB)").arg(vocab::vocstrip::pictureFileName(3));
}

QString cannotOpen()
{
    return QStringLiteral("Cannot open file %1").arg(vocab::vocstrip::pictureFileName(3));
}

struct PictureCase {
    const char *name;
    FileMaker make;
    // Decoded: the picture's size and its colour at the top left. Refused: the message.
    std::optional<QSize> size;
    QColor colour;
    QString message;
};

// A fresh current directory with the strip's "shapes" folder; picture 3 is the one under test,
// loaded the way a tick loads it.
class ShapesFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkdir(QStringLiteral("shapes"))); }

    // What loading picture 3 gives: the picture, or the failure's message in MESSAGE.
    static QImage load(QString &message)
    {
        try {
            return vocab::vocstrip::loadPictureFile(vocab::vocstrip::pictureFileName(3));
        } catch (const vocab::Failure &failure) {
            message = failure.message();
        }
        return {};
    }

private:
    vocab::frame::testing::ProgramDirectory m_work;
};

class BadPictureTest : public ShapesFolder, public testing::WithParamInterface<PictureCase> {};

TEST_P(BadPictureTest, IsDecodedOrRefusedClearly)
{
    const PictureCase &c = GetParam();
    c.make(vocab::vocstrip::pictureFileName(3));
    QString message;
    const QImage picture = load(message);
    EXPECT_EQ(message, c.message);
    if (!c.size) {
        EXPECT_TRUE(picture.isNull());
        return;
    }
    ASSERT_EQ(picture.size(), *c.size);
    const QColor pixel = picture.pixelColor(0, 0);
    EXPECT_NEAR(pixel.red(), c.colour.red(), 8);
    EXPECT_NEAR(pixel.green(), c.colour.green(), 8);
    EXPECT_NEAR(pixel.blue(), c.colour.blue(), 8);
}

QByteArray baseline()
{
    return makeJpeg({.width = 200, .height = 60, .colour = kTeal});
}

// The file of baseline() cut off inside its header (before the scan begins) or inside its scan.
QByteArray cutInTheHeader()
{
    const QByteArray data = baseline();
    return data.first(data.indexOf("\xFF\xDA"));
}

QByteArray cutInTheScan()
{
    const QByteArray data = baseline();
    const qsizetype scan = data.indexOf("\xFF\xDA");
    return data.first(scan + (data.size() - scan) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    testing::Values(
        PictureCase{"Empty", contentOf({}), {}, {}, jpegError(JERR_INPUT_EMPTY)},
        // libjpeg pads a picture whose data ends early and warns; the strip shows what there is.
        PictureCase{"TruncatedInTheData", contentOf(cutInTheScan()), QSize(200, 60), kTeal, {}},
        PictureCase{"TruncatedInTheHeader", contentOf(cutInTheHeader()), {}, {}, jpegError(JERR_SOF_NO_SOS)},
        PictureCase{"Progressive",
                    contentOf(makeJpeg({.width = 120, .height = 40, .colour = kTeal, .progressive = true})),
                    QSize(120, 40),
                    kTeal,
                    {}},
        PictureCase{"Cmyk",
                    contentOf(makeJpeg({.width = 120, .height = 40, .colour = kTeal, .cmyk = true})),
                    QSize(120, 40),
                    kTeal,
                    {}},
        PictureCase{
            "OnePixel", contentOf(makeJpeg({.width = 1, .height = 1, .colour = Qt::red})), QSize(1, 1), Qt::red, {}},
        // 20000 x 20000 would take 1.6 GB decoded whole: only the corner that shows is decoded,
        // and the pixels the file lacks are padded as for a file cut short.
        PictureCase{"HugeFrame",
                    contentOf(withFrameSize(makeJpeg({}), 20000, 20000)),
                    vocab::vocstrip::kLargestPictureArea,
                    Qt::red,
                    {}},
        PictureCase{
            "TwelveBitSamples", contentOf(withPrecision(makeJpeg({}), 12)), {}, {}, jpegError(JERR_BAD_PRECISION)},
        // What is not a regular file is never read: a device may have no end, and a named pipe
        // nobody writes would keep the open waiting.
        PictureCase{"EndlessFile", linkTo("/dev/zero"), {}, {}, cannotOpen()},
        PictureCase{"NamedPipe", namedPipe(), {}, {}, cannotOpen()},
        PictureCase{"Directory", folder(), {}, {}, cannotOpen()},
        // A file one byte beyond the limit is refused by its size, before anything is read.
        PictureCase{"BeyondTheFileSizeLimit", holeOf(vocab::vocstrip::kMaxPictureFileSize + 1), {}, {}, tooLarge()},
        PictureCase{"AtTheFileSizeLimit", holeOf(vocab::vocstrip::kMaxPictureFileSize), {}, {}, jpegError(JERR_NO_SOI)},
        PictureCase{"PngFile", contentOf(pngFile()), {}, {}, jpegError(JERR_NO_SOI)},
        PictureCase{
            "Text", contentOf(QByteArray("Not a picture at all.\r\n").repeated(50)), {}, {}, jpegError(JERR_NO_SOI)}),
    [](const testing::TestParamInfo<PictureCase> &info) { return std::string(info.param.name); });

TEST_F(ShapesFolder, APictureAnotherProgramWritesCannotBeOpenedUntilItLetsGo)
{
    test_support::writeFile(vocab::vocstrip::pictureFileName(3), baseline());
    const QString expected = "Cannot open file " + vocab::vocstrip::pictureFileName(3);
    for (const auto kind : {FileLockHolder::Kind::OfdWrite, FileLockHolder::Kind::PosixWrite}) {
        QString message;
        {
            const FileLockHolder writer(vocab::vocstrip::pictureFileName(3), kind);
            ASSERT_TRUE(writer.held()) << writer.answer().toStdString();
            EXPECT_TRUE(load(message).isNull());
            EXPECT_EQ(message, expected);
        }
        message.clear();
        EXPECT_EQ(load(message).size(), QSize(200, 60)) << message.toStdString();
    }
}

} // namespace
} // namespace vocab::reliability
