// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the build leaves for the picture strip: shapes/0.jpg to shapes/31.jpg and the default
// picture, both as files and as the Qt resource the strip embeds.

#include "demo/default_picture.h"
#include "demo/shape_pictures.h"
#include "demo/testing/picture_measures.h"
#include "shared/picture/jpeg_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

namespace {

using vocab::demo::testing::meanDifference;
using vocab::picture::decodeWholeJpeg;

TEST(BuiltPictures, HoldAllBackgroundPicturesReadableByLibjpeg)
{
    for (int number = 0; number < vocab::demo::kShapePictureCount; ++number) {
        const QString path = QStringLiteral(VOCAB_DEMO_BUILD_DIR "/shapes/%1.jpg").arg(number);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "picture " << number;
        const QImage decoded = decodeWholeJpeg(file);
        EXPECT_EQ(decoded.size(), vocab::demo::kShapePictureSize) << "picture " << number;
        EXPECT_LT(meanDifference(decoded, vocab::demo::drawShapePicture(number)), 5.0) << "picture " << number;
    }
}

TEST(BuiltPictures, EmbedTheDefaultPictureAsAResource)
{
    QFile resource(QStringLiteral(":/default.jpg"));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QImage embedded = decodeWholeJpeg(resource);
    EXPECT_EQ(embedded.size(), vocab::demo::kDefaultPictureSize);
    EXPECT_LT(meanDifference(embedded, vocab::demo::drawDefaultPicture()), 5.0);
}

} // namespace
