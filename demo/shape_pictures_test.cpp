// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background pictures: the right size, the same on every run, all different, and light
// enough that navy and maroon words stay the strongest thing on the strip.

#include "demo/shape_pictures.h"
#include "demo/testing/picture_measures.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using vocab::demo::drawShapePicture;
using vocab::demo::kShapePictureCount;
using vocab::demo::testing::lowestLightness;
using vocab::demo::testing::meanDifference;
using vocab::demo::testing::meanLightness;

class ShapePictures : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (int number = 0; number < kShapePictureCount; ++number)
            s_pictures.append(drawShapePicture(number));
    }
    static void TearDownTestSuite() { s_pictures.clear(); }
    static QList<QImage> s_pictures;
};
QList<QImage> ShapePictures::s_pictures;

TEST_F(ShapePictures, AreAllOfTheStripPictureSize)
{
    for (int number = 0; number < kShapePictureCount; ++number)
        EXPECT_EQ(s_pictures[number].size(), QSize(500, 120)) << "picture " << number;
}

TEST_F(ShapePictures, AreDrawnTheSameOnEveryRun)
{
    for (int number : {0, 13, 31})
        EXPECT_EQ(drawShapePicture(number), s_pictures[number]) << "picture " << number;
}

TEST_F(ShapePictures, DifferClearlyFromEachOther)
{
    for (int a = 0; a < kShapePictureCount; ++a)
        for (int b = a + 1; b < kShapePictureCount; ++b)
            EXPECT_GT(meanDifference(s_pictures[a], s_pictures[b]), 6.0) << "pictures " << a << " and " << b;
}

TEST_F(ShapePictures, AreLightAllOver)
{
    for (int number = 0; number < kShapePictureCount; ++number) {
        EXPECT_GT(meanLightness(s_pictures[number]), 0.8) << "picture " << number;
        EXPECT_GT(lowestLightness(s_pictures[number]), 0.6) << "picture " << number;
    }
}

TEST_F(ShapePictures, ShowTheCompositionInTheRowsTheStripShows)
{
    // At its designed size the strip shows only the top-left 498 x 40 pixels.
    for (int number = 0; number < kShapePictureCount; ++number) {
        const QImage shown = s_pictures[number].copy(0, 0, 498, 40);
        // Count the pixels unlike the top-left one: a blank band would have next to none.
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += shown.pixel(x, y) != shown.pixel(0, 0) ? 1 : 0;
        EXPECT_GT(differing, shown.width() * shown.height() / 10) << "picture " << number;
    }
}

} // namespace
