// What the build leaves for the picture strip: shapes/0.jpg to shapes/31.jpg and the default
// picture, both as files and as the Qt resource the strip embeds.

#include "default_picture.h"
#include "shape_pictures.h"
#include "testing/jpeg_decoder.h"
#include "testing/picture_measures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using vocab::demo::testing::decodeJpeg;
using vocab::demo::testing::DecodedJpeg;
using vocab::demo::testing::meanDifference;

TEST(BuiltPictures, HoldAllBackgroundPicturesReadableByLibjpeg)
{
    for (int number = 0; number < vocab::demo::shapePictureCount; ++number) {
        const QString path = QStringLiteral(VOCAB_DEMO_BUILD_DIR "/shapes/%1.jpg").arg(number);
        const DecodedJpeg decoded = decodeJpeg(path);
        ASSERT_TRUE(decoded.ok) << "picture " << number << ": " << decoded.error.toStdString();
        EXPECT_EQ(decoded.image.size(), vocab::demo::shapePictureSize) << "picture " << number;
        EXPECT_LT(meanDifference(decoded.image, vocab::demo::drawShapePicture(number)), 5.0)
            << "picture " << number;
    }
}

TEST(BuiltPictures, EmbedTheDefaultPictureAsAResource)
{
    const QImage embedded(QStringLiteral(":/default.jpg"));
    ASSERT_FALSE(embedded.isNull());
    EXPECT_EQ(embedded.size(), vocab::demo::defaultPictureSize);
    const QImage pixels = embedded.convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(meanDifference(pixels, vocab::demo::drawDefaultPicture()), 5.0);
}

} // namespace
